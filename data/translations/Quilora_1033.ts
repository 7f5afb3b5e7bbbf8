<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de">
<context>
    <name>Klonbase</name>
    <message>
        <source>Die Produktdatenbank %1 wird von einem anderen Programm benutzt. Bitte später noch einmal versuchen.</source>
        <translation>The product database %1 is in use by another program. Please try again later.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>quilora::ProgramWindows</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Herstellerinfo</source>
        <translation>Manufacturer info</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation>Design thermal conductivity F</translation>
    </message>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation>Global thermal bridge</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation>Design thermal conductivity additions</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Default values</translation>
    </message>
    <message>
        <source>Schichtdicke</source>
        <translation>Layer thickness</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation>Thermal conductivity</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Mantel</source>
        <translation>Cladding</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Climate</translation>
    </message>
    <message>
        <source>Tabelle A.1 ISO 12241</source>
        <translation>Table A.1 ISO 12241</translation>
    </message>
    <message>
        <source>Änderungsprotokoll</source>
        <translation>Change Log</translation>
    </message>
</context>
<context>
    <name>quilora::SourceDialog</name>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation>Direct</translation>
    </message>
</context>
<context>
    <name>quilora::TEditForm</name>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;als...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung..</source>
        <translation>Print&amp;er setup..</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Schl&amp;iessen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Ausschnei&amp;den</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Lö&amp;schen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>Der Druckauftrag konnte nicht begonnen werden.</source>
        <translation>The print job could not be started.</translation>
    </message>
    <message>
        <source>Sind die Änderungen gesichert %s?</source>
        <translation>Have the changes been saved %s?</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>quilora::TForm1</name>
    <message>
        <source>Berechnung Wärmestrom und Oberflächentemperaturen</source>
        <translation>Heat flow rate and surface temperatures</translation>
    </message>
    <message>
        <source>Axialer Temperaturabfall</source>
        <translation>Axial temperature decrease</translation>
    </message>
    <message>
        <source>Zeitlicher Temperaturabfall</source>
        <translation>Temperature decrease over time</translation>
    </message>
    <message>
        <source>Dämmdickenermittlung</source>
        <translation>Insulation thickness</translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser</source>
        <translation>Prevention of surface condensation</translation>
    </message>
    <message>
        <source>Innenkondensation</source>
        <translation>Internal condensation</translation>
    </message>
    <message>
        <source>Feuchteanreicherung Diffusion</source>
        <translation>Moisture accumulation by diffusion</translation>
    </message>
    <message>
        <source>U- R- Wert Ermittlung</source>
        <translation>U-value, R-value</translation>
    </message>
    <message>
        <source>Betriebskosten</source>
        <translation>Operating costs</translation>
    </message>
    <message>
        <source>Einsparung</source>
        <translation>Savings</translation>
    </message>
    <message>
        <source>Erdverlegte Rohrleitung</source>
        <translation>Underground pipe</translation>
    </message>
    <message>
        <source>Einfrierzeit Wasser</source>
        <translation>Freezing time of water</translation>
    </message>
    <message>
        <source>Berechnung von radialem Wärmestrom und Oberflächentemperatur</source>
        <translation>Radial heat flow rate and surface temperature</translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Rohr bei strömendem Medium</source>
        <translation>Axial temperature decrease of the flowing medium for a pipe</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Rohr bei ruhendem Medium</source>
        <translation>Temperature decrease over time of the stagnant medium in a pipe</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Rohr</source>
        <translation>Minimum pipe insulation thickness</translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kälteleitungen</source>
        <translation>Prevention of surface condensation on a cooling pipe</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kälteleitungen</source>
        <translation>Moisture accumulation on a cooling pipe</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Rohr</source>
        <translation>Calculation U- R- value of a pipe</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Rohr</source>
        <translation>Pipe operating costs</translation>
    </message>
    <message>
        <source>Berechnung Rohr Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation>Pipe savings and payback compared to uninsulated pipe</translation>
    </message>
    <message>
        <source>Berechnung erdverlegte Rohrleitung</source>
        <translation>Underground pipe</translation>
    </message>
    <message>
        <source>Einfrierzeit von Wasser ab 0°C im Rohr</source>
        <translation>Time it takes for the water in the pipe to freeze (0°C)</translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Rohr bei strömender Luft</source>
        <translation>Prevention of the condensation inside a pipe with flowing air</translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur Kanal</source>
        <translation>Heat flow rate and surface temperature of ducts</translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Kanal bei strömendem Medium</source>
        <translation>Axial temperature decrease of the flowing medium for a duct</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Kanal bei ruhendem Medium</source>
        <translation>Temperature decrease over time of the stagnant medium in a duct</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Kanal</source>
        <translation>Minimum duct insulation thickness</translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kältekanälen</source>
        <translation>Prevention of surface condensation on a cooling duct</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kältekanälen</source>
        <translation>Moisture accumulation on a cooling duct</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Kanal</source>
        <translation>Calculation U- R- value of a duct</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Kanal</source>
        <translation>Duct operating costs</translation>
    </message>
    <message>
        <source>Berechnung Kanal Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation>Duct savings and payback compared to uninsulated duct</translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Kanal bei strömender Luft</source>
        <translation>Prevention of the condensation inside a duct with flowing air</translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur</source>
        <translation>Heat flow rate and surface temperature</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles im Behälter</source>
        <translation>Temperature decrease over time in a tank</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Wand/Behälter</source>
        <translation>Minimum wall/tank insulation thickness</translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser bei Kühlwand,-behältern</source>
        <translation>Prevention of surface condensation on cooling walls, tanks</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühlwand,-behältern</source>
        <translation>Moisture accumulation on cooling walls, tanks</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Wand</source>
        <translation>Calculation U- R- value of a wall</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Wand/Behälter</source>
        <translation>Wall/tank operating costs</translation>
    </message>
    <message>
        <source>Berechnung Einsparung Wand/Behälter, Amortisation zu ungedämmter Variante</source>
        <translation>Wall/tank savings and payback compared to uninsulated variant</translation>
    </message>
    <message>
        <source>Berechnungsdaten eingeben</source>
        <translation>Enter calculation data</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Weitere Projektdaten</source>
        <translation>More project data</translation>
    </message>
    <message>
        <source>Auswahl Berechnungsarten</source>
        <translation>Choice of calculation types</translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation>Project number</translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation>Prepared by</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Contact person</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation>ZIP code, town</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Berechnungsarten</source>
        <translation>Calculation types</translation>
    </message>
    <message>
        <source>&amp;Projekt</source>
        <translation>&amp;Project</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter</source>
        <translation>Save &amp;as</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Ergebnisse</source>
        <translation>&amp;Results</translation>
    </message>
    <message>
        <source>Druck Komponente &amp;PDF</source>
        <translation>Print component &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Text editieren/Drucken</source>
        <translation>Edit/print &amp;text</translation>
    </message>
    <message>
        <source>Grafik &amp;kopieren</source>
        <translation>&amp;Copy chart</translation>
    </message>
    <message>
        <source>Grafik &amp;speichern</source>
        <translation>&amp;Save chart</translation>
    </message>
    <message>
        <source>Grafik &amp;drucken</source>
        <translation>Print c&amp;hart</translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung</source>
        <translation>Print&amp;er setup</translation>
    </message>
    <message>
        <source>&amp;Datenbank</source>
        <translation>&amp;Database</translation>
    </message>
    <message>
        <source>&amp;Startwerte</source>
        <translation>Default &amp;values</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>Quilora-Technik im Inte&amp;rnet</source>
        <translation>Quilora-Technik on the Inte&amp;rnet</translation>
    </message>
    <message>
        <source>In&amp;fo</source>
        <translation>In&amp;fo</translation>
    </message>
    <message>
        <source>&amp;Kontakt</source>
        <translation>C&amp;ontact</translation>
    </message>
    <message>
        <source>&amp;Updateprüfung</source>
        <translation>Check for &amp;updates</translation>
    </message>
    <message>
        <source>Neue Komponente</source>
        <translation>New component</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Kopieren alle </source>
        <translation>Copy all </translation>
    </message>
    <message>
        <source>Kopieren Komponente</source>
        <translation>Copy component</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternative</translation>
    </message>
    <message>
        <source>Umgebung</source>
        <translation>Surroundings</translation>
    </message>
    <message>
        <source>Innen horizontal</source>
        <translation>Indoor horizontal</translation>
    </message>
    <message>
        <source>Innen vertikal</source>
        <translation>Indoor vertical</translation>
    </message>
    <message>
        <source>Außen (im Freien) horizontal</source>
        <translation>Outdoor horizontal</translation>
    </message>
    <message>
        <source>Außen (im Freien) vertikal</source>
        <translation>Outdoor vertical</translation>
    </message>
    <message>
        <source>Näherung vertikale Verlegung</source>
        <translation>Approximation vertical laying</translation>
    </message>
    <message>
        <source>Näherung horizontale Verlegung</source>
        <translation>Approximation horizontal laying</translation>
    </message>
    <message>
        <source>Freie Vorgabe für äußeres hse/hle</source>
        <translation>Enter value of external hse/hle</translation>
    </message>
    <message>
        <source>Verlegung</source>
        <translation>Laying</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>downward</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>upward</translation>
    </message>
    <message>
        <source>Rohr</source>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Duct</translation>
    </message>
    <message>
        <source>Zylinder</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Quader</source>
        <translation>Cuboid</translation>
    </message>
    <message>
        <source>Kugel</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>Flüssigkeit</source>
        <translation>Liquid</translation>
    </message>
    <message>
        <source>Freie Vorgabe hsi/hli</source>
        <translation>Enter value hsi/hli</translation>
    </message>
    <message>
        <source>Oberfläche</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation>Cladding</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Climate</translation>
    </message>
    <message>
        <source>Haustechnik</source>
        <translation>HVAC</translation>
    </message>
    <message>
        <source>Windgeschwindigkeit</source>
        <translation>Wind speed</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Operating hours</translation>
    </message>
    <message>
        <source>max. Wärmestromdichte</source>
        <translation>Max. heat flux density</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Thermal bridges</translation>
    </message>
    <message>
        <source>Außendurchmesser</source>
        <translation>Outside diameter</translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation>Pipe length</translation>
    </message>
    <message>
        <source>Rohroberfläche</source>
        <translation>Pipe surface</translation>
    </message>
    <message>
        <source>Oberfläche der Dämmung</source>
        <translation>Insulation surface</translation>
    </message>
    <message>
        <source>Durchfluss</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Massenstrom kg/h</source>
        <translation>Mass flow rate kg/h</translation>
    </message>
    <message>
        <source>Volumenstrom m³/h</source>
        <translation>Volume flow rate m³/h</translation>
    </message>
    <message>
        <source>Wärmeübergang außen</source>
        <translation>External surface coefficient</translation>
    </message>
    <message>
        <source>Erdreichwiderstand</source>
        <translation>Thermal resistance of the ground</translation>
    </message>
    <message>
        <source>Wärmeübergang innen</source>
        <translation>Internal surface coefficient</translation>
    </message>
    <message>
        <source>Wand, Kanal, Behälter</source>
        <translation>Wall, duct, tank</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Masse des Inhalts</source>
        <translation>Mass of the contents</translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kanal</source>
        <translation>External surface coefficient duct</translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kugel</source>
        <translation>External surface coefficient sphere</translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kanal</source>
        <translation>Internal surface coefficient duct</translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kugel</source>
        <translation>Internal surface coefficient sphere</translation>
    </message>
    <message>
        <source>Wirtschaftlichkeit, Erdverlegung</source>
        <translation>Economics, underground laying</translation>
    </message>
    <message>
        <source>Energiepreis je kWh</source>
        <translation>Energy cost per kWh</translation>
    </message>
    <message>
        <source>Investition</source>
        <translation>Investment</translation>
    </message>
    <message>
        <source>Verlegetiefe</source>
        <translation>Laying depth</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Erdreich</source>
        <translation>Thermal conductivity of the ground</translation>
    </message>
    <message>
        <source>Sandbett Seitenlänge</source>
        <translation>Backfill side length</translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Dicke mm</source>
        <translation>Thickness mm</translation>
    </message>
    <message>
        <source>Neue Schicht</source>
        <translation>New layer</translation>
    </message>
    <message>
        <source>Schicht einfügen</source>
        <translation>Insert layer</translation>
    </message>
    <message>
        <source>Schicht entfernen</source>
        <translation>Remove layer</translation>
    </message>
    <message>
        <source>Mediumtemperatur</source>
        <translation>Fluid temperature</translation>
    </message>
    <message>
        <source>Oberflächentemperatur</source>
        <translation>Surface temperature</translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation>Ambient temperature</translation>
    </message>
    <message>
        <source>Temperatur Erdoberfläche</source>
        <translation>Ground surface temperature</translation>
    </message>
    <message>
        <source>Berechnung starten </source>
        <translation>Start calculation </translation>
    </message>
    <message>
        <source>Strömungsgeschwindigkeit</source>
        <translation>Fluid velocity</translation>
    </message>
    <message>
        <source>Stillstandszeit</source>
        <translation>Standstill time</translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation>Specific heat capacity</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Medium</source>
        <translation>Fluid thermal conductivity</translation>
    </message>
    <message>
        <source>Wärmestrom</source>
        <translation>Heat flow rate</translation>
    </message>
    <message>
        <source>zeitlicher Temperaturabfall</source>
        <translation>temperature decrease over time</translation>
    </message>
    <message>
        <source>axialer Temperaturabfall</source>
        <translation>axial temperature decrease</translation>
    </message>
    <message>
        <source>Diffusionsstrom AGI</source>
        <translation>Diffusion rate AGI</translation>
    </message>
    <message>
        <source>Diffusionsmenge 10 Jahre</source>
        <translation>Diffusion amount 10 years</translation>
    </message>
    <message>
        <source>Diffusionsstrom VDI</source>
        <translation>Diffusion rate VDI</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gespeichert werden:
</source>
        <translation>The chart cannot be saved:
</translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gedruckt werden: es ist kein Drucker bereit.</source>
        <translation>The chart cannot be printed: no printer is ready.</translation>
    </message>
    <message>
        <source>Diese Funktion ist noch nicht verfügbar.</source>
        <translation>This function is not available yet.</translation>
    </message>
    <message>
        <source>Kein Programm kann „%1“ anzeigen.
Die Datei liegt im Ordner %2.</source>
        <translation>No program can display “%1”.
The file is in the folder %2.</translation>
    </message>
    <message>
        <source>Das Projekt „%1“ wurde geändert.
Sollen die Änderungen gespeichert werden?</source>
        <translation>The project “%1” has been changed.
Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Ä&amp;nderungsprotokoll</source>
        <translation>Change &amp;Log</translation>
    </message>
    <message>
        <source>h/a</source>
        <translation>h/year</translation>
    </message>
    <message>
        <source>Unbenannte Berechnung</source>
        <translation>Untitled calculation</translation>
    </message>
    <message>
        <source>Längenbezogene Wärmestromdichte</source>
        <translation>Linear heat flow rate</translation>
    </message>
    <message>
        <source>Längenbezogene Wärmestromdichte mit Wärmebrücken</source>
        <translation>Linear heat flow rate with thermal bridges</translation>
    </message>
    <message>
        <source>max. längenbezogene Wärmestromdichte</source>
        <translation>Max. linear heat flow rate</translation>
    </message>
    <message>
        <source>Wärmestromdichte</source>
        <translation>Heat flux density</translation>
    </message>
    <message>
        <source>Wärmestromdichte mit Wärmebrücken</source>
        <translation>Heat flux density with thermal bridges</translation>
    </message>
    <message>
        <source>Wärmestrom mit Wärmebrücken</source>
        <translation>Heat flow rate with thermal bridges</translation>
    </message>
    <message>
        <source>max. Wärmestrom</source>
        <translation>Max. heat flow rate</translation>
    </message>
    <message>
        <source>Zuerst eine Komponente anwählen!</source>
        <translation>Select a component first!</translation>
    </message>
    <message>
        <source>Charakteristische Länge</source>
        <translation>Characteristic length</translation>
    </message>
    <message>
        <source>Hydraulischer Durchmesser</source>
        <translation>Hydraulic diameter</translation>
    </message>
    <message>
        <source>Anlagenaufwandszahl</source>
        <translation>System expenditure factor</translation>
    </message>
    <message>
        <source>Zulässiger Eisansatz</source>
        <translation>Permitted ice formation</translation>
    </message>
    <message>
        <source>Relative Feuchte innen</source>
        <translation>Internal relative humidity</translation>
    </message>
    <message>
        <source>Relative Feuchte außen</source>
        <translation>External relative humidity</translation>
    </message>
</context>
<context>
    <name>quilora::TForm10</name>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation>Global thermal bridge</translation>
    </message>
    <message>
        <source>Bezeichnung Wärmebrücke</source>
        <translation>Thermal bridge description</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Art der Wärmebrücke</source>
        <translation>Type of thermal bridge</translation>
    </message>
    <message>
        <source>äquivalente Länge Rohr</source>
        <translation>equivalent pipe length</translation>
    </message>
    <message>
        <source>Rohraufhängung pauschal</source>
        <translation>Pipe hangers, lump sum</translation>
    </message>
    <message>
        <source>Wärmebrücke Datenbank</source>
        <translation>Thermal bridge database</translation>
    </message>
    <message>
        <source>direkt</source>
        <translation>direct</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>äquivalente Länge in m</source>
        <translation>equivalent length in m</translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation>Pipe length</translation>
    </message>
    <message>
        <source>Faktor z*</source>
        <translation>Factor z*</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Rohraufhängung in Gebäuden</source>
        <translation>Pipe hangers in buildings</translation>
    </message>
    <message>
        <source>Rohraufhängung im Freien</source>
        <translation>Pipe hangers outdoors</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>ISO 12241 Tabelle A.1</source>
        <translation>ISO 12241 Table A.1</translation>
    </message>
</context>
<context>
    <name>quilora::TForm11</name>
    <message>
        <source>Aktualisierungen automatisch prüfen</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>Ergebnisse auf Englisch</source>
        <translation>Results in English</translation>
    </message>
    <message>
        <source>diese Auswahl ausblenden</source>
        <translation>Hide this selection</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quilora::TForm12</name>
    <message>
        <source>Schichtdicke</source>
        <translation>Layer thickness</translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quilora::TForm13</name>
    <message>
        <source>Grafik</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>quilora::TForm14</name>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Seite 1</source>
        <translation>Page 1</translation>
    </message>
    <message>
        <source>Ausführliche Eingabe- und Ergebnisdokumentation in  Textausgabe.</source>
        <translation>Detailed documentation of input and results in  text output.</translation>
    </message>
    <message>
        <source>Seite 2</source>
        <translation>Page 2</translation>
    </message>
    <message>
        <source>Wärmedämmung technischer Anlagen</source>
        <translation>Thermal insulation of technical plant</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Kein Programm kann „%1“ anzeigen.
Die Datei liegt im Ordner %2.</source>
        <translation>No program can display “%1”.
The file is in the folder %2.</translation>
    </message>
    <message>
        <source>PDF anzeigen</source>
        <translation>Show PDF</translation>
    </message>
    <message>
        <source>Unbenannte Berechnung</source>
        <translation>Untitled calculation</translation>
    </message>
</context>
<context>
    <name>quilora::TForm15</name>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Daten in Berechnung übernehmen</source>
        <translation>Use data in calculation</translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation>Thermal bridge catalogs</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Thermal bridges</translation>
    </message>
    <message>
        <source>Anzahl (Einzel-Zuschlag)</source>
        <translation>Number (single addition)</translation>
    </message>
    <message>
        <source>Anzahl (Anlagen-WB)</source>
        <translation>Number (global TB)</translation>
    </message>
    <message>
        <source>Fläche (Wand, Zylinder, Quader, Kugel) / Länge (Rohr, Kanal)</source>
        <translation>Area (wall, cylinder, cuboid, sphere) / length (pipe, duct)</translation>
    </message>
</context>
<context>
    <name>quilora::TForm16</name>
    <message>
        <source>Klima</source>
        <translation>Climate</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Umgebungstemperatur in °C</source>
        <translation>Ambient temperature in °C</translation>
    </message>
    <message>
        <source>relative Luftfeuchte außen in %</source>
        <translation>external relative humidity in %</translation>
    </message>
    <message>
        <source>Wind m/s</source>
        <translation>Wind m/s</translation>
    </message>
</context>
<context>
    <name>quilora::TForm17</name>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>flüssiges Medium</source>
        <translation>liquid medium</translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation>gaseous medium</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>inneres hi in W/(m²K)</source>
        <translation>internal hi in W/(m²K)</translation>
    </message>
    <message>
        <source>freie Eingabe hi</source>
        <translation>enter value hi</translation>
    </message>
    <message>
        <source>Medium-/Innentemperatur in °C</source>
        <translation>Fluid/internal temperature in °C</translation>
    </message>
    <message>
        <source>Wasser 1°C..99°C</source>
        <translation>Water 1°C..99°C</translation>
    </message>
    <message>
        <source>Luft -20°C..80 °C 1bar</source>
        <translation>Air -20°C..80 °C 1bar</translation>
    </message>
    <message>
        <source>Temperatur Luft/Wasser in ° C</source>
        <translation>Temperature air/water in ° C</translation>
    </message>
    <message>
        <source>Luftgeschwindigkeit in m/s</source>
        <translation>Air velocity in m/s</translation>
    </message>
    <message>
        <source>Industrie</source>
        <translation>Industry</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>HVAC</translation>
    </message>
</context>
<context>
    <name>quilora::TForm18</name>
    <message>
        <source>Mantel</source>
        <translation>Cladding</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>Konstante C der Näherung in W/(m²K)</source>
        <translation>Constant C of the approximation in W/(m²K)</translation>
    </message>
</context>
<context>
    <name>quilora::TForm20</name>
    <message>
        <source>Ungedämmte Flanschpaare und Flanscharmaturen an Stahlrohr: ihre Oberfläche und die Länge ungedämmten Rohres gleicher Oberfläche, L = A / (π·d). Die äquivalente Länge am gedämmten Rohr ist L mal dem Verhältnis der Wärmeverluste je Meter ungedämmt zu gedämmt.
Abgeleitet aus den Normmaßen: Rohr-Außendurchmesser d nach EN 10220 (Reihe 1), Flansch-Außendurchmesser D und Blattdicke C nach EN 1092-1 PN 16 (Vorschweißflansch Typ 11), Baulänge FTF nach EN 558 (Grundreihe 1).
Flanschpaar: A = 2·π·D·C + 2·π/4·(D² − d²), ohne Schrauben und Vorschweißbund. Armatur mit Gegenflanschen: A = 2·A(Flanschpaar) + π·D·(FTF − 2·C), das Gehäuse als Zylinder vom Flanschdurchmesser gerechnet (eher zu viel Verlust).</source>
        <translation>Uninsulated flange pairs and flanged valves on steel pipe: their surface area and the length of uninsulated pipe with the same surface area, L = A / (π·d). The equivalent length on the insulated pipe is L times the ratio of the heat losses per meter uninsulated to insulated.
Derived from the standard dimensions: pipe outside diameter d to EN 10220 (series 1), flange outside diameter D and flange thickness C to EN 1092-1 PN 16 (weld-neck flange type 11), face-to-face length FTF to EN 558 (basic series 1).
Flange pair: A = 2·π·D·C + 2·π/4·(D² − d²), without bolts and weld neck. Valve with mating flanges: A = 2·A(flange pair) + π·D·(FTF − 2·C), the body taken as a cylinder of the flange diameter (rather too much loss).</translation>
    </message>
    <message>
        <source>Nennweite</source>
        <translation>Nominal size</translation>
    </message>
    <message>
        <source>d in mm</source>
        <translation>d in mm</translation>
    </message>
    <message>
        <source>D in mm</source>
        <translation>D in mm</translation>
    </message>
    <message>
        <source>C in mm</source>
        <translation>C in mm</translation>
    </message>
    <message>
        <source>FTF in mm</source>
        <translation>FTF in mm</translation>
    </message>
    <message>
        <source>Flanschpaar
A in m²</source>
        <translation>Flange pair
A in m²</translation>
    </message>
    <message>
        <source>Flanschpaar
L in m</source>
        <translation>Flange pair
L in m</translation>
    </message>
    <message>
        <source>Armatur
A in m²</source>
        <translation>Valve
A in m²</translation>
    </message>
    <message>
        <source>Armatur
L in m</source>
        <translation>Valve
L in m</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tabelle A.1 ISO 12241</source>
        <translation>Table A.1 ISO 12241</translation>
    </message>
</context>
<context>
    <name>quilora::TForm21</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>quilora::TForm3</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Quilora-Technik</source>
        <translation>Quilora-Technik</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Wärmedämmung betriebstechnischer Anlagen
nach EN ISO 12241</source>
        <translation>Thermal insulation for building equipment and industrial installations
according to EN ISO 12241</translation>
    </message>
</context>
<context>
    <name>quilora::TForm6</name>
    <message>
        <source>Standardwerte</source>
        <translation>Default values</translation>
    </message>
    <message>
        <source>Rohrabmessung</source>
        <translation>Pipe dimensions</translation>
    </message>
    <message>
        <source>Durchmesser in mm</source>
        <translation>Diameter in mm</translation>
    </message>
    <message>
        <source>DN Kupferrohre, CU DIN EN 1057</source>
        <translation>DN copper pipes, CU DIN EN 1057</translation>
    </message>
    <message>
        <source>DN Stahlrohre FE DIN EN 10255 (Mittlere Reihe)</source>
        <translation>DN steel pipes FE DIN EN 10255 (medium series)</translation>
    </message>
    <message>
        <source>Standardwerte übernehmen</source>
        <translation>Apply default values</translation>
    </message>
    <message>
        <source>Standardwerte einlesen</source>
        <translation>Load default values</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Projektdaten</source>
        <translation>Project data</translation>
    </message>
    <message>
        <source>Betrieb und Energie</source>
        <translation>Operation and energy</translation>
    </message>
    <message>
        <source>Betriebszeit</source>
        <translation>Operating time</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Operating hours</translation>
    </message>
    <message>
        <source>h/Jahr</source>
        <translation>h/year</translation>
    </message>
    <message>
        <source>/kWh</source>
        <translation>/kWh</translation>
    </message>
    <message>
        <source>Energiepreis</source>
        <translation>Energy cost</translation>
    </message>
    <message>
        <source>Energieträger</source>
        <translation>Energy source</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Heizungsanlage</source>
        <translation>Heating system</translation>
    </message>
    <message>
        <source>Anlage</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Nutzfläche</source>
        <translation>Floor area</translation>
    </message>
    <message>
        <source>Anlagenaufwandszahl</source>
        <translation>System expenditure factor</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>370 x 195 Px</source>
        <translation>370 x 195 Px</translation>
    </message>
    <message>
        <source>Neues Logo</source>
        <translation>New logo</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation>Project number</translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation>Prepared by</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Contact person</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation>ZIP code, town</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Heizperiode 185 Tage *24h,  Neubau (ohne Nachtabsenkung)</source>
        <translation>Heating season 185 days × 24 h, new building (no night setback)</translation>
    </message>
    <message>
        <source>Heizperiode 220Tage *24h, sanierter Altbau (ohne Nachtabsenkung)</source>
        <translation>Heating season 220 days × 24 h, renovated older building (no night setback)</translation>
    </message>
    <message>
        <source>Heizperiode 275 Tage *24h, Altbau (ohne Nachtabsenkung)</source>
        <translation>Heating season 275 days × 24 h, older building (no night setback)</translation>
    </message>
    <message>
        <source>freie Vorgabe</source>
        <translation>Enter value</translation>
    </message>
    <message>
        <source>keine Auswahl = Darstellung in kWh/Jahr ohne CO2-Emissionen</source>
        <translation>No selection = shown in kWh/year without CO2 emissions</translation>
    </message>
    <message>
        <source>kWh/Jahr          Strommix</source>
        <translation>kWh/year   electricity mix</translation>
    </message>
    <message>
        <source>liter Öl/Jahr        ( 10 kWh=1 Liter)</source>
        <translation>liters of fuel oil/year (10 kWh = 1 liter)</translation>
    </message>
    <message>
        <source>m³ Erdgas/Jahr  ( 10 kWh=1 m³)</source>
        <translation>m³ natural gas/year (10 kWh = 1 m³)</translation>
    </message>
    <message>
        <source>kg Pellets           ( 5 kWh=1 kg)</source>
        <translation>kg wood pellets (5 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Holzhackschnitzel   ( 4 kWh=1 kg)</source>
        <translation>kg wood chips (4 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Steinkohle     (8 kWh= 1 kg)</source>
        <translation>kg hard coal (8 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Braunkohle    ( 6 kWh=1 kg)</source>
        <translation>kg lignite (6 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>1: keine Anlage gewählt = ohne Anlagenverluste</source>
        <translation>1: no heating system chosen = without system losses</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel bis 1986  </source>
        <translation>Constant-temperature boiler up to 1986</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel 1987 bis 1994</source>
        <translation>Constant-temperature boiler 1987 to 1994</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel ab 1995 </source>
        <translation>Constant-temperature boiler from 1995</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  bis 1986  </source>
        <translation>Low-temperature boiler up to 1986</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  1987 bis 1994</source>
        <translation>Low-temperature boiler 1987 to 1994</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  ab 1995 </source>
        <translation>Low-temperature boiler from 1995</translation>
    </message>
    <message>
        <source>Brennwertkessel bis 1986  </source>
        <translation>Condensing boiler up to 1986</translation>
    </message>
    <message>
        <source>Brennwertkessel 1987 bis 1994</source>
        <translation>Condensing boiler 1987 to 1994</translation>
    </message>
    <message>
        <source>Brennwertkessel ab 1995 </source>
        <translation>Condensing boiler from 1995</translation>
    </message>
    <message>
        <source>Brennwertkessel verbessert ab 1999</source>
        <translation>Improved condensing boiler from 1999</translation>
    </message>
    <message>
        <source>Fernwärme-Übergabestation </source>
        <translation>District heating substation</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Außenluft 1979 bis 1994</source>
        <translation>Electric air-source heat pump 1979 to 1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Außenluft ab 1995</source>
        <translation>Electric air-source heat pump from 1995</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Erdreich 1979 bis 1994</source>
        <translation>Electric ground-source heat pump 1979 to 1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Erdreich ab 1995</source>
        <translation>Electric ground-source heat pump from 1995</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Grundwasser 1979 bis 1994</source>
        <translation>Electric groundwater heat pump 1979 to 1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Grundwasser ab 1995</source>
        <translation>Electric groundwater heat pump from 1995</translation>
    </message>
    <message>
        <source>Elektro-Speicher</source>
        <translation>Electric storage heating</translation>
    </message>
    <message>
        <source>Therme (Umlaufwasserheizer) bis 1994</source>
        <translation>Wall-hung gas boiler (circulation water heater) up to 1994</translation>
    </message>
    <message>
        <source>Therme (Umlaufwasserheizer) ab 1995</source>
        <translation>Wall-hung gas boiler (circulation water heater) from 1995</translation>
    </message>
    <message>
        <source>Brennwerttherme ab 1995</source>
        <translation>Wall-hung condensing gas boiler from 1995</translation>
    </message>
    <message>
        <source>Öl-Einzelofen</source>
        <translation>Oil-fired room heater</translation>
    </message>
    <message>
        <source>Kohle- oder Holzofen</source>
        <translation>Coal or wood stove</translation>
    </message>
    <message>
        <source>Gas-Raumheizer</source>
        <translation>Gas room heater</translation>
    </message>
    <message>
        <source>Elektro-Nachtspeicherheizung bis 1994</source>
        <translation>Electric night storage heating up to 1994</translation>
    </message>
    <message>
        <source>Elektro-Nachtspeicherheizung ab 1995</source>
        <translation>Electric night storage heating from 1995</translation>
    </message>
    <message>
        <source>Elektrodirektheizung</source>
        <translation>Direct electric heating</translation>
    </message>
    <message>
        <source>freie Eingabe</source>
        <translation>Enter value</translation>
    </message>
</context>
<context>
    <name>quilora::TForm8</name>
    <message>
        <source>Direkteingabe oder Anhaltswerte nach VDI 2055 Anhang A2 bzw. DIN EN ISO 23993 (Default 1,1)</source>
        <translation>Direct input or guide values to VDI 2055 Annex A2 or DIN EN ISO 23993 (default 1.1)</translation>
    </message>
    <message>
        <source>detailliert</source>
        <translation>detailed</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation>Design thermal conductivity F</translation>
    </message>
    <message>
        <source>bei Nennwert Wärmeleitfähigkeit
nach Rohrprüfung =1 </source>
        <translation>for declared thermal conductivity
from pipe test =1 </translation>
    </message>
    <message>
        <source>Gesamt-Umrechnungsfaktor
für die Wärmeleitfähigkeit</source>
        <translation>Overall conversion factor
for thermal conductivity</translation>
    </message>
    <message>
        <source>Faktor für den Einfluss der nichtlinearen Abhängigkeit
der Wärmeleitfähigkeit von der Temperatur</source>
        <translation>Factor for the non-linear dependence
of thermal conductivity on temperature</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung offener Fugen</source>
        <translation>Factor for open joints</translation>
    </message>
    <message>
        <source>einlagig </source>
        <translation>single layer </translation>
    </message>
    <message>
        <source>zweilagig</source>
        <translation>two layers</translation>
    </message>
    <message>
        <source>drei und mehr Lagen </source>
        <translation>three or more layers </translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Konvektion
in der vertikalen Dämmung</source>
        <translation>Factor for convection
in vertical insulation</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Kompression</source>
        <translation>Factor for compression</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Feuchte</source>
        <translation>Factor for moisture</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Alterung</source>
        <translation>Factor for aging</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der IR-Strahlung</source>
        <translation>Factor for IR radiation</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quilora::TForm9</name>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation>Design thermal conductivity additions</translation>
    </message>
    <message>
        <source>Summe Zuschlagswert inkl. Faktor b gesamt</source>
        <translation>Sum of additional values incl. total factor b</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Faktor b</source>
        <translation>Factor b</translation>
    </message>
    <message>
        <source>Mitteltemperatur</source>
        <translation>Mean temperature</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>ebene Flächen</source>
        <translation>flat surfaces</translation>
    </message>
    <message>
        <source>Rohrdurchmesser &gt;300 mm</source>
        <translation>Pipe diameter &gt;300 mm</translation>
    </message>
    <message>
        <source>Rohrdurchmesser =300 mm</source>
        <translation>Pipe diameter =300 mm</translation>
    </message>
    <message>
        <source>Rohrdurchmesser =100 mm</source>
        <translation>Pipe diameter =100 mm</translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation>Cladding</translation>
    </message>
    <message>
        <source>Stahlblech austenitisch</source>
        <translation>Austenitic steel sheet</translation>
    </message>
    <message>
        <source>Stahlblech ferritisch</source>
        <translation>Ferritic steel sheet</translation>
    </message>
    <message>
        <source>Aluminiumblech</source>
        <translation>Aluminum sheet</translation>
    </message>
    <message>
        <source>Dämmdicke</source>
        <translation>Insulation thickness</translation>
    </message>
    <message>
        <source>Trag- und Stützkonstruktionen VDI 2055 Anhang A5 / DIN EN ISO 23993</source>
        <translation>Supports and spacers VDI 2055 Annex A5 / DIN EN ISO 23993</translation>
    </message>
    <message>
        <source>Anzahl
/m oder /m²</source>
        <translation>Quantity
/m or /m²</translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert
Dl W/(mK)</source>
        <translation>Single - additional value
Dl W/(mK)</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Dl in W/(mK)</source>
        <translation>Dl in W/(mK)</translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Bitte Werte entsprechend anpassen!</source>
        <translation>Please adjust the values accordingly!</translation>
    </message>
</context>
<context>
    <name>quilora::UpdateCheck</name>
    <message>
        <source>Updateprüfung: </source>
        <translation>Update check: </translation>
    </message>
    <message>
        <source>In diesem Programm ist kein Updateserver eingestellt.</source>
        <translation>No update server is set in this program.</translation>
    </message>
    <message>
        <source>Der Updateserver %1 ist keine HTTPS-Adresse.</source>
        <translation>The update server %1 is not an HTTPS address.</translation>
    </message>
    <message>
        <source>Der Updateserver konnte nicht gelesen werden (%1).</source>
        <translation>The update server could not be read (%1).</translation>
    </message>
    <message>
        <source>Der Updateserver konnte nicht gelesen werden (keine Releasenummer in qlupdate.txt).</source>
        <translation>The update server could not be read (no release number in qlupdate.txt).</translation>
    </message>
    <message>
        <source>Das Release ist aktuell!</source>
        <translation>Your release is up to date.</translation>
    </message>
    <message>
        <source>Das Release ist nicht aktuell! Sie haben das Release %1. Update herunterladen? Neues Release: %2</source>
        <translation>Your release is not up to date: you have release %1. Download the update? New release: %2</translation>
    </message>
    <message>
        <source>Das Setup wird heruntergeladen ... Bitte warten.</source>
        <translation>Downloading the setup ... Please wait.</translation>
    </message>
    <message>
        <source>Das Setup %1 konnte nicht heruntergeladen werden (%2).</source>
        <translation>The setup %1 could not be downloaded (%2).</translation>
    </message>
    <message>
        <source>Das Setup %1 konnte nicht gestartet werden.</source>
        <translation>The setup %1 could not be started.</translation>
    </message>
</context>
<context>
    <name>quilora::dbupdate::TForm1</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>u.talTechnik.mdb konnte nicht umbenannt werden</source>
        <translation>Could not rename u.talTechnik.mdb</translation>
    </message>
    <message>
        <source>u.talTechniknew.mdb konnte nicht umbenannt werden</source>
        <translation>Could not rename u.talTechniknew.mdb</translation>
    </message>
    <message>
        <source>%1:
%2

Es wurde keine Datei geändert.</source>
        <translation>%1:
%2

No file has been changed.</translation>
    </message>
    <message>
        <source>Ihre eigenen Datensätze können nicht aus %1 gelesen werden</source>
        <translation>Your own records cannot be read from %1</translation>
    </message>
    <message>
        <source>Ihre eigenen Datensätze konnten nicht übertragen werden</source>
        <translation>Your own records could not be transferred</translation>
    </message>
    <message>
        <source>Die neue Datenbank %1 ist nicht verwendbar</source>
        <translation>The new database %1 cannot be used</translation>
    </message>
    <message>
        <source>%1 liegt bereits neben %2</source>
        <translation>%1 already exists beside %2</translation>
    </message>
    <message>
        <source>Sollen Ihre eigenen Daten in die neue Datenbank übertragen werden ?</source>
        <translation>Do you want to transfer your own data to the new database?</translation>
    </message>
    <message>
        <source>Bitte warten...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Datenbankimport</source>
        <translation>Database Import</translation>
    </message>
    <message>
        <source>alte Datenbank: %1</source>
        <translation>old database: %1</translation>
    </message>
    <message>
        <source>Die Datenbank wird schon von einem anderen Update-Programm aktualisiert.

Dieses Programm endet und überlässt die Aktualisierung dem anderen.</source>
        <translation>The database is already being updated by another update program.

This program ends and leaves the update to the other one.</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::ConductivityPreview</name>
    <message>
        <source>Wärmeleitfähigkeiten&lt;br&gt; (Berechnung/Stützwerte)</source>
        <translation>Thermal conductivities&lt;br&gt; (calculated/measured values)</translation>
    </message>
    <message>
        <source>λ in mW/(mK)</source>
        <translation>λ in mW/(mK)</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::DBNavigator</name>
    <message>
        <source>Erster</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Letzter</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::DiagrammProduktformPD</name>
    <message>
        <source>Berechnung</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>Stützwerte</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit in mW/(mK)</source>
        <translation>Thermal conductivity in mW/(mK)</translation>
    </message>
    <message>
        <source>Mitteltemperatur in °C</source>
        <translation>Mean temperature in °C</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeiten (Berechnung/Stützwerte)</source>
        <translation>Thermal conductivities (calculated/measured values)</translation>
    </message>
    <message>
        <source>Diagramm Produkt</source>
        <translation>Product chart</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Druckereinrichtung</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>DiagrammProdukte (*.bmp)|*.BMP</source>
        <extracomment>The name of the files before the parentheses; the patterns stay as they are.</extracomment>
        <translation>Product charts (*.bmp)|*.BMP</translation>
    </message>
    <message>
        <source>Der Druck konnte nicht gestartet werden.</source>
        <translation>Printing could not be started.</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::TForm7</name>
    <message>
        <source>Schichtmaterial</source>
        <translation>Layer material</translation>
    </message>
    <message>
        <source>Materialien</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Kataloge Materialien</source>
        <translation>Material catalogs</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Kataloge Medien</source>
        <translation>Media catalogs</translation>
    </message>
    <message>
        <source>Mantel</source>
        <translation>Cladding</translation>
    </message>
    <message>
        <source>Kataloge Mantel</source>
        <translation>Cladding catalogs</translation>
    </message>
    <message>
        <source>Mantelmaterial</source>
        <translation>Cladding material</translation>
    </message>
    <message>
        <source>Klimadaten</source>
        <translation>Climate data</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Climate</translation>
    </message>
    <message>
        <source>Kataloge Klimadaten</source>
        <translation>Climate data catalogs</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Thermal bridges</translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation>Thermal bridge catalogs</translation>
    </message>
    <message>
        <source>Dicken</source>
        <translation>Thicknesses</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CH Näherungsverfahren</source>
        <translation>Radiation coefficient CH approximation method</translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CV Näherungsverfahren</source>
        <translation>Radiation coefficient CV approximation method</translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation>Ambient temperature</translation>
    </message>
    <message>
        <source>Anpassungsfunktion (0=konstant, 1=Polynomfunktion, 2=Exponentialfunktion)</source>
        <translation>Fitting function (0=constant, 1=polynomial function, 2=exponential function)</translation>
    </message>
    <message>
        <source>Mitteltemperatur 1</source>
        <translation>Mean temperature 1</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 1</source>
        <translation>Thermal conductivity 1</translation>
    </message>
    <message>
        <source>Mitteltemperatur 2</source>
        <translation>Mean temperature 2</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 2</source>
        <translation>Thermal conductivity 2</translation>
    </message>
    <message>
        <source>Mitteltemperatur 3</source>
        <translation>Mean temperature 3</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 3</source>
        <translation>Thermal conductivity 3</translation>
    </message>
    <message>
        <source>Mitteltemperatur 4</source>
        <translation>Mean temperature 4</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 4</source>
        <translation>Thermal conductivity 4</translation>
    </message>
    <message>
        <source>Koeffizient a</source>
        <translation>Coefficient a</translation>
    </message>
    <message>
        <source>Koeffizient b</source>
        <translation>Coefficient b</translation>
    </message>
    <message>
        <source>Koeffizient c</source>
        <translation>Coefficient c</translation>
    </message>
    <message>
        <source>Koeffizient d</source>
        <translation>Coefficient d</translation>
    </message>
    <message>
        <source>Anwendung für Rohrgeometrie</source>
        <translation>Use for pipe geometry</translation>
    </message>
    <message>
        <source>Anwendung für Wandgeometrie</source>
        <translation>Use for wall geometry</translation>
    </message>
    <message>
        <source>Herstellerwerte </source>
        <translation>Manufacturer values </translation>
    </message>
    <message>
        <source>Direkteingabe Koeffizienten</source>
        <translation>Direct input of coefficients</translation>
    </message>
    <message>
        <source>Weitere Produktinformationen</source>
        <translation>More product information</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation>Specific heat capacity</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation>Thermal conductivity</translation>
    </message>
    <message>
        <source>Medientemperatur</source>
        <translation>Fluid temperature</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>flüssiges Medium</source>
        <translation>liquid medium</translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation>gaseous medium</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Lage des Materials</source>
        <translation>Position of the material</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>inside</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>outside</translation>
    </message>
    <message>
        <source>Wandung</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Faktor F</source>
        <translation>Factor F</translation>
    </message>
    <message>
        <source>Summe Zuschlagswerte</source>
        <translation>Sum of additional values</translation>
    </message>
    <message>
        <source>Daten in Berechnung übernehmen</source>
        <translation>Use data in calculation</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Einzel-Zuschlag regelmäßige dämmtechnisch bedingte WB</source>
        <translation>Single addition, regular TB due to the insulation system</translation>
    </message>
    <message>
        <source>Anlagen-WB oder unregelmäßige dämmtechnisch bedingte WB</source>
        <translation>Global TB or irregular TB due to the insulation system</translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert</source>
        <translation>Single - additional value</translation>
    </message>
    <message>
        <source>UB AB Faktor</source>
        <translation>UB AB factor</translation>
    </message>
    <message>
        <source>Mittlere Windgeschwindigkeit (bei Außenklima)</source>
        <translation>Mean wind speed (outdoor climate)</translation>
    </message>
    <message>
        <source>Relative Luftfeuchte</source>
        <translation>Relative humidity</translation>
    </message>
    <message>
        <source>Maximale Temperatur an der Innenseite</source>
        <translation>Maximum temperature on the inner side</translation>
    </message>
    <message>
        <source>Maximale Temperatur an der Außenseite</source>
        <translation>Maximum temperature on the outer side</translation>
    </message>
    <message>
        <source>sd-Wert der Kaschierung (0 = keine Kaschierung)</source>
        <translation>sd value of the facing (0 = no facing)</translation>
    </message>
    <message>
        <source>μ-Wert (–1 = keine Angabe)</source>
        <translation>μ value (–1 = not stated)</translation>
    </message>
    <message>
        <source>Innendurchmesser bei Rohrschalen</source>
        <translation>Inside diameter of pipe sections</translation>
    </message>
</context>
</TS>
