<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="de">
<context>
    <name>Klonbase</name>
    <message>
        <source>Die Produktdatenbank %1 wird von einem anderen Programm benutzt. Bitte später noch einmal versuchen.</source>
        <translation>De productdatabase %1 wordt door een ander programma gebruikt. Probeer het later opnieuw.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
    </message>
</context>
<context>
    <name>quilora::ProgramWindows</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Herstellerinfo</source>
        <translation>Fabrikantinfo</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation>Ontwerpwaarde warmtegeleidingscoëfficiënt F</translation>
    </message>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation>Koudebrug installatie</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation>Ontwerpwaarde warmtegeleidingscoëfficiënt toeslagen</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Standaardwaarden</translation>
    </message>
    <message>
        <source>Schichtdicke</source>
        <translation>Laagdikte</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation>Warmtegeleidingscoëfficiënt</translation>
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
        <translation>Ommanteling</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Klimaat</translation>
    </message>
    <message>
        <source>Tabelle A.1 ISO 12241</source>
        <translation>Tabel A.1 ISO 12241</translation>
    </message>
    <message>
        <source>Änderungsprotokoll</source>
        <translation>Wijzigingsoverzicht</translation>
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
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>Speichern &amp;als...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung..</source>
        <translation>Printer&amp;instellingen..</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>Schl&amp;iessen</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Ausschnei&amp;den</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Lö&amp;schen</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>Der Druckauftrag konnte nicht begonnen werden.</source>
        <translation>De afdruktaak kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Sind die Änderungen gesichert %s?</source>
        <translation>Zijn de wijzigingen opgeslagen %s?</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Naamloos</translation>
    </message>
</context>
<context>
    <name>quilora::TForm1</name>
    <message>
        <source>Berechnung Wärmestrom und Oberflächentemperaturen</source>
        <translation>Warmtestroom en oppervlaktetemperaturen</translation>
    </message>
    <message>
        <source>Axialer Temperaturabfall</source>
        <translation>Axiale temperatuurdaling</translation>
    </message>
    <message>
        <source>Zeitlicher Temperaturabfall</source>
        <translation>Temperatuurdaling in de tijd</translation>
    </message>
    <message>
        <source>Dämmdickenermittlung</source>
        <translation>Bepaling isolatiedikte</translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser</source>
        <translation>Voorkomen van oppervlaktecondensatie</translation>
    </message>
    <message>
        <source>Innenkondensation</source>
        <translation>Inwendige condensatie</translation>
    </message>
    <message>
        <source>Feuchteanreicherung Diffusion</source>
        <translation>Vochtophoping door diffusie</translation>
    </message>
    <message>
        <source>U- R- Wert Ermittlung</source>
        <translation>Bepaling U- en R-waarde</translation>
    </message>
    <message>
        <source>Betriebskosten</source>
        <translation>Bedrijfskosten</translation>
    </message>
    <message>
        <source>Einsparung</source>
        <translation>Besparing</translation>
    </message>
    <message>
        <source>Erdverlegte Rohrleitung</source>
        <translation>Ondergrondse leiding</translation>
    </message>
    <message>
        <source>Einfrierzeit Wasser</source>
        <translation>Bevriezingstijd water</translation>
    </message>
    <message>
        <source>Berechnung von radialem Wärmestrom und Oberflächentemperatur</source>
        <translation>Radiale warmtestroom en oppervlaktetemperatuur</translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Rohr bei strömendem Medium</source>
        <translation>Axiale temperatuurdaling leiding bij stromend medium</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Rohr bei ruhendem Medium</source>
        <translation>Temperatuurdaling in de tijd leiding bij stilstaand medium</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Rohr</source>
        <translation>Benodigde isolatiedikte leiding</translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kälteleitungen</source>
        <translation>Voorkomen van oppervlaktecondensatie bij koelleidingen</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kälteleitungen</source>
        <translation>Vochtophoping bij koelleidingen</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Rohr</source>
        <translation>U-waarde en R-waarde leiding</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Rohr</source>
        <translation>Bedrijfskosten leiding</translation>
    </message>
    <message>
        <source>Berechnung Rohr Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation>Besparing en terugverdientijd leiding t.o.v. ongeïsoleerd</translation>
    </message>
    <message>
        <source>Berechnung erdverlegte Rohrleitung</source>
        <translation>Berekening ondergrondse leiding</translation>
    </message>
    <message>
        <source>Einfrierzeit von Wasser ab 0°C im Rohr</source>
        <translation>Bevriezingstijd van water vanaf 0°C in de leiding</translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Rohr bei strömender Luft</source>
        <translation>Voorkomen van inwendige condensatie leiding bij stromende lucht</translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur Kanal</source>
        <translation>Warmtestroom en oppervlaktetemperatuur kanaal</translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Kanal bei strömendem Medium</source>
        <translation>Axiale temperatuurdaling kanaal bij stromend medium</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Kanal bei ruhendem Medium</source>
        <translation>Temperatuurdaling in de tijd kanaal bij stilstaand medium</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Kanal</source>
        <translation>Benodigde isolatiedikte kanaal</translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kältekanälen</source>
        <translation>Voorkomen van oppervlaktecondensatie bij koelkanalen</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kältekanälen</source>
        <translation>Vochtophoping bij koelkanalen</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Kanal</source>
        <translation>U-waarde en R-waarde kanaal</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Kanal</source>
        <translation>Bedrijfskosten kanaal</translation>
    </message>
    <message>
        <source>Berechnung Kanal Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation>Besparing en terugverdientijd kanaal t.o.v. ongeïsoleerd</translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Kanal bei strömender Luft</source>
        <translation>Voorkomen van inwendige condensatie kanaal bij stromende lucht</translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur</source>
        <translation>Warmtestroom en oppervlaktetemperatuur</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles im Behälter</source>
        <translation>Temperatuurdaling in de tijd in een tank</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Wand/Behälter</source>
        <translation>Benodigde isolatiedikte wand/tank</translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser bei Kühlwand,-behältern</source>
        <translation>Voorkomen van oppervlaktecondensatie bij koelwanden/-tanks</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühlwand,-behältern</source>
        <translation>Vochtophoping bij koelwanden/-tanks</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Wand</source>
        <translation>U-waarde en R-waarde wand</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Wand/Behälter</source>
        <translation>Bedrijfskosten wand/tank</translation>
    </message>
    <message>
        <source>Berechnung Einsparung Wand/Behälter, Amortisation zu ungedämmter Variante</source>
        <translation>Besparing en terugverdientijd wand/tank t.o.v. ongeïsoleerd</translation>
    </message>
    <message>
        <source>Berechnungsdaten eingeben</source>
        <translation>Berekeningsgegevens invoeren</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Weitere Projektdaten</source>
        <translation>Overige projectgegevens</translation>
    </message>
    <message>
        <source>Auswahl Berechnungsarten</source>
        <translation>Keuze berekeningswijzen</translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation>Opdrachtnummer</translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation>Bewerkt door</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Contactpersoon</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Straat</translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation>Postcode, plaats</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Berechnungsarten</source>
        <translation>Berekeningswijzen</translation>
    </message>
    <message>
        <source>&amp;Projekt</source>
        <translation>&amp;Project</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Speichern &amp;unter</source>
        <translation>Opslaan &amp;als</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>Afsl&amp;uiten</translation>
    </message>
    <message>
        <source>&amp;Ergebnisse</source>
        <translation>&amp;Resultaten</translation>
    </message>
    <message>
        <source>Druck Komponente &amp;PDF</source>
        <translation>Component afdrukken als &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Text editieren/Drucken</source>
        <translation>&amp;Tekst bewerken/afdrukken</translation>
    </message>
    <message>
        <source>Grafik &amp;kopieren</source>
        <translation>Grafiek &amp;kopiëren</translation>
    </message>
    <message>
        <source>Grafik &amp;speichern</source>
        <translation>Grafiek op&amp;slaan</translation>
    </message>
    <message>
        <source>Grafik &amp;drucken</source>
        <translation>Grafiek af&amp;drukken</translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung</source>
        <translation>Printer&amp;instellingen</translation>
    </message>
    <message>
        <source>&amp;Datenbank</source>
        <translation>&amp;Database</translation>
    </message>
    <message>
        <source>&amp;Startwerte</source>
        <translation>&amp;Standaardwaarden</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Quilora-Technik im Inte&amp;rnet</source>
        <translation>Quilora-Technik op inte&amp;rnet</translation>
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
        <translation>Naar &amp;updates zoeken</translation>
    </message>
    <message>
        <source>Neue Komponente</source>
        <translation>Nieuwe component</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Situatie</translation>
    </message>
    <message>
        <source>Kopieren alle </source>
        <translation>Alles kopiëren </translation>
    </message>
    <message>
        <source>Kopieren Komponente</source>
        <translation>Component kopiëren</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternatief</translation>
    </message>
    <message>
        <source>Umgebung</source>
        <translation>Omgeving</translation>
    </message>
    <message>
        <source>Innen horizontal</source>
        <translation>Binnen horizontaal</translation>
    </message>
    <message>
        <source>Innen vertikal</source>
        <translation>Binnen verticaal</translation>
    </message>
    <message>
        <source>Außen (im Freien) horizontal</source>
        <translation>Buiten (in de open lucht) horizontaal</translation>
    </message>
    <message>
        <source>Außen (im Freien) vertikal</source>
        <translation>Buiten (in de open lucht) verticaal</translation>
    </message>
    <message>
        <source>Näherung vertikale Verlegung</source>
        <translation>Benadering verticale ligging</translation>
    </message>
    <message>
        <source>Näherung horizontale Verlegung</source>
        <translation>Benadering horizontale ligging</translation>
    </message>
    <message>
        <source>Freie Vorgabe für äußeres hse/hle</source>
        <translation>Vrije invoer uitwendige hse/hle</translation>
    </message>
    <message>
        <source>Verlegung</source>
        <translation>Ligging</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>naar beneden</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>naar boven</translation>
    </message>
    <message>
        <source>Rohr</source>
        <translation>Leiding</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>Zylinder</source>
        <translation>Cilinder</translation>
    </message>
    <message>
        <source>Quader</source>
        <translation>Balk</translation>
    </message>
    <message>
        <source>Kugel</source>
        <translation>Bol</translation>
    </message>
    <message>
        <source>Flüssigkeit</source>
        <translation>Vloeistof</translation>
    </message>
    <message>
        <source>Freie Vorgabe hsi/hli</source>
        <translation>Vrije invoer hsi/hli</translation>
    </message>
    <message>
        <source>Oberfläche</source>
        <translation>Oppervlak</translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation>Ommanteling</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Emissiecoëfficiënt</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Klimaat</translation>
    </message>
    <message>
        <source>Haustechnik</source>
        <translation>Gebouwinstallaties</translation>
    </message>
    <message>
        <source>Windgeschwindigkeit</source>
        <translation>Windsnelheid</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Bedrijfsuren</translation>
    </message>
    <message>
        <source>max. Wärmestromdichte</source>
        <translation>Warmte­stroom­dichtheid max.</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Koudebruggen</translation>
    </message>
    <message>
        <source>Außendurchmesser</source>
        <translation>Buitendiameter</translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation>Leidinglengte</translation>
    </message>
    <message>
        <source>Rohroberfläche</source>
        <translation>Leidingoppervlak</translation>
    </message>
    <message>
        <source>Oberfläche der Dämmung</source>
        <translation>Oppervlak van de isolatie</translation>
    </message>
    <message>
        <source>Durchfluss</source>
        <translation>Doorstroming</translation>
    </message>
    <message>
        <source>Massenstrom kg/h</source>
        <translation>Massastroom kg/h</translation>
    </message>
    <message>
        <source>Volumenstrom m³/h</source>
        <translation>Volumestroom m³/h</translation>
    </message>
    <message>
        <source>Wärmeübergang außen</source>
        <translation>Coëff. warmteovergang buiten</translation>
    </message>
    <message>
        <source>Erdreichwiderstand</source>
        <translation>Grondweerstand</translation>
    </message>
    <message>
        <source>Wärmeübergang innen</source>
        <translation>Coëff. warmteovergang binnen</translation>
    </message>
    <message>
        <source>Wand, Kanal, Behälter</source>
        <translation>Wand, kanaal, tank</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Oppervlakte</translation>
    </message>
    <message>
        <source>Masse des Inhalts</source>
        <translation>Massa van de inhoud</translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kanal</source>
        <translation>Coëff. warmteovergang buiten kanaal</translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kugel</source>
        <translation>Coëff. warmteovergang buiten bol</translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kanal</source>
        <translation>Coëff. warmteovergang binnen kanaal</translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kugel</source>
        <translation>Coëff. warmteovergang binnen bol</translation>
    </message>
    <message>
        <source>Wirtschaftlichkeit, Erdverlegung</source>
        <translation>Rentabiliteit, ondergrondse ligging</translation>
    </message>
    <message>
        <source>Energiepreis je kWh</source>
        <translation>Energieprijs per kWh</translation>
    </message>
    <message>
        <source>Investition</source>
        <translation>Investering</translation>
    </message>
    <message>
        <source>Verlegetiefe</source>
        <translation>Leggingsdiepte</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Erdreich</source>
        <translation>Warmtegeleidingscoëfficiënt grond</translation>
    </message>
    <message>
        <source>Sandbett Seitenlänge</source>
        <translation>Zandbed zijlengte</translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Dicke mm</source>
        <translation>Dikte mm</translation>
    </message>
    <message>
        <source>Neue Schicht</source>
        <translation>Nieuwe laag</translation>
    </message>
    <message>
        <source>Schicht einfügen</source>
        <translation>Laag invoegen</translation>
    </message>
    <message>
        <source>Schicht entfernen</source>
        <translation>Laag verwijderen</translation>
    </message>
    <message>
        <source>Mediumtemperatur</source>
        <translation>Temperatuur medium</translation>
    </message>
    <message>
        <source>Oberflächentemperatur</source>
        <translation>Oppervlaktetemperatuur</translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>Temperatur Erdoberfläche</source>
        <translation>Temperatuur maaiveld</translation>
    </message>
    <message>
        <source>Berechnung starten </source>
        <translation>Berekening starten </translation>
    </message>
    <message>
        <source>Strömungsgeschwindigkeit</source>
        <translation>Stroomsnelheid</translation>
    </message>
    <message>
        <source>Stillstandszeit</source>
        <translation>Stilstandtijd</translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation>Soortelijke warmtecapaciteit</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Medium</source>
        <translation>Warmtegeleidingscoëfficiënt medium</translation>
    </message>
    <message>
        <source>Wärmestrom</source>
        <translation>Warmtestroom</translation>
    </message>
    <message>
        <source>zeitlicher Temperaturabfall</source>
        <translation>Temperatuurdaling in de tijd</translation>
    </message>
    <message>
        <source>axialer Temperaturabfall</source>
        <translation>Axiale temperatuurdaling</translation>
    </message>
    <message>
        <source>Diffusionsstrom AGI</source>
        <translation>Diffusiestroom AGI</translation>
    </message>
    <message>
        <source>Diffusionsmenge 10 Jahre</source>
        <translation>Diffusiehoeveelheid 10 jaar</translation>
    </message>
    <message>
        <source>Diffusionsstrom VDI</source>
        <translation>Diffusiestroom VDI</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gespeichert werden:
</source>
        <translation>De grafiek kan niet worden opgeslagen:
</translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gedruckt werden: es ist kein Drucker bereit.</source>
        <translation>De grafiek kan niet worden afgedrukt: er is geen printer gereed.</translation>
    </message>
    <message>
        <source>Diese Funktion ist noch nicht verfügbar.</source>
        <translation>Deze functie is nog niet beschikbaar.</translation>
    </message>
    <message>
        <source>Kein Programm kann „%1“ anzeigen.
Die Datei liegt im Ordner %2.</source>
        <translation>Geen programma kan &quot;%1&quot; weergeven.
Het bestand staat in de map %2.</translation>
    </message>
    <message>
        <source>Das Projekt „%1“ wurde geändert.
Sollen die Änderungen gespeichert werden?</source>
        <translation>Het project &quot;%1&quot; is gewijzigd.
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Ä&amp;nderungsprotokoll</source>
        <translation>&amp;Wijzigingsoverzicht</translation>
    </message>
    <message>
        <source>h/a</source>
        <translation>h/jaar</translation>
    </message>
    <message>
        <source>Unbenannte Berechnung</source>
        <translation>Naamloze berekening</translation>
    </message>
    <message>
        <source>Längenbezogene Wärmestromdichte</source>
        <translation>Lineaire warmtestroom</translation>
    </message>
    <message>
        <source>Längenbezogene Wärmestromdichte mit Wärmebrücken</source>
        <translation>Lineaire warmtestroom incl. koudebruggen</translation>
    </message>
    <message>
        <source>max. längenbezogene Wärmestromdichte</source>
        <translation>Lineaire warmtestroom max.</translation>
    </message>
    <message>
        <source>Wärmestromdichte</source>
        <translation>Warmte­stroom­dichtheid</translation>
    </message>
    <message>
        <source>Wärmestromdichte mit Wärmebrücken</source>
        <translation>Warmte­stroom­dichtheid incl. koudebruggen</translation>
    </message>
    <message>
        <source>Wärmestrom mit Wärmebrücken</source>
        <translation>Warmtestroom incl. koudebruggen</translation>
    </message>
    <message>
        <source>max. Wärmestrom</source>
        <translation>Warmtestroom max.</translation>
    </message>
    <message>
        <source>Zuerst eine Komponente anwählen!</source>
        <translation>Kies eerst een component!</translation>
    </message>
    <message>
        <source>Charakteristische Länge</source>
        <translation>Karakteristieke lengte</translation>
    </message>
    <message>
        <source>Hydraulischer Durchmesser</source>
        <translation>Hydraulische diameter</translation>
    </message>
    <message>
        <source>Anlagenaufwandszahl</source>
        <translation>Installatiefactor</translation>
    </message>
    <message>
        <source>Zulässiger Eisansatz</source>
        <translation>Toelaatbare ijsvorming</translation>
    </message>
    <message>
        <source>Relative Feuchte innen</source>
        <translation>Relatieve luchtvochtigheid binnen</translation>
    </message>
    <message>
        <source>Relative Feuchte außen</source>
        <translation>Relatieve luchtvochtigheid buiten</translation>
    </message>
</context>
<context>
    <name>quilora::TForm10</name>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation>Koudebrug installatie</translation>
    </message>
    <message>
        <source>Bezeichnung Wärmebrücke</source>
        <translation>Omschrijving koudebrug</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <source>Art der Wärmebrücke</source>
        <translation>Type koudebrug</translation>
    </message>
    <message>
        <source>äquivalente Länge Rohr</source>
        <translation>equivalente leidinglengte</translation>
    </message>
    <message>
        <source>Rohraufhängung pauschal</source>
        <translation>Leidingophanging forfaitair</translation>
    </message>
    <message>
        <source>Wärmebrücke Datenbank</source>
        <translation>Koudebrug database</translation>
    </message>
    <message>
        <source>direkt</source>
        <translation>direct</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>äquivalente Länge in m</source>
        <translation>equivalente lengte in m</translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation>Leidinglengte</translation>
    </message>
    <message>
        <source>Faktor z*</source>
        <translation>Factor z*</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Overnemen</translation>
    </message>
    <message>
        <source>Rohraufhängung in Gebäuden</source>
        <translation>Leidingophanging binnen gebouwen</translation>
    </message>
    <message>
        <source>Rohraufhängung im Freien</source>
        <translation>Leidingophanging buiten</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>ISO 12241 Tabelle A.1</source>
        <translation>ISO 12241 tabel A.1</translation>
    </message>
</context>
<context>
    <name>quilora::TForm11</name>
    <message>
        <source>Aktualisierungen automatisch prüfen</source>
        <translation>Automatisch op updates controleren</translation>
    </message>
    <message>
        <source>Ergebnisse auf Englisch</source>
        <translation>Resultaten in het Engels</translation>
    </message>
    <message>
        <source>diese Auswahl ausblenden</source>
        <translation>Deze keuze verbergen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>quilora::TForm12</name>
    <message>
        <source>Schichtdicke</source>
        <translation>Laagdikte</translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Gebruiken</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>quilora::TForm13</name>
    <message>
        <source>Grafik</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>quilora::TForm14</name>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Seite 1</source>
        <translation>Pagina 1</translation>
    </message>
    <message>
        <source>Ausführliche Eingabe- und Ergebnisdokumentation in  Textausgabe.</source>
        <translation>Uitgebreide documentatie van invoer en resultaten in  tekstuitvoer.</translation>
    </message>
    <message>
        <source>Seite 2</source>
        <translation>Pagina 2</translation>
    </message>
    <message>
        <source>Wärmedämmung technischer Anlagen</source>
        <translation>Thermische isolatie van technische installaties</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Kein Programm kann „%1“ anzeigen.
Die Datei liegt im Ordner %2.</source>
        <translation>Geen programma kan &quot;%1&quot; weergeven.
Het bestand staat in de map %2.</translation>
    </message>
    <message>
        <source>PDF anzeigen</source>
        <translation>PDF tonen</translation>
    </message>
    <message>
        <source>Unbenannte Berechnung</source>
        <translation>Naamloze berekening</translation>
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
        <translation>Gegevens in berekening overnemen</translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation>Catalogi koudebruggen</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Koudebruggen</translation>
    </message>
    <message>
        <source>Anzahl (Einzel-Zuschlag)</source>
        <translation>Aantal (afzonderlijke toeslag)</translation>
    </message>
    <message>
        <source>Anzahl (Anlagen-WB)</source>
        <translation>Aantal (installatie-KB)</translation>
    </message>
    <message>
        <source>Fläche (Wand, Zylinder, Quader, Kugel) / Länge (Rohr, Kanal)</source>
        <translation>Oppervlakte (wand, cilinder, balk, bol) / lengte (leiding, kanaal)</translation>
    </message>
</context>
<context>
    <name>quilora::TForm16</name>
    <message>
        <source>Klima</source>
        <translation>Klimaat</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Umgebungstemperatur in °C</source>
        <translation>Omgevingstemperatuur in °C</translation>
    </message>
    <message>
        <source>relative Luftfeuchte außen in %</source>
        <translation>relatieve luchtvochtigheid buiten in %</translation>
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
        <translation>vloeibaar medium</translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation>gasvormig medium</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>inneres hi in W/(m²K)</source>
        <translation>inwendige hi in W/(m²K)</translation>
    </message>
    <message>
        <source>freie Eingabe hi</source>
        <translation>vrije invoer hi</translation>
    </message>
    <message>
        <source>Medium-/Innentemperatur in °C</source>
        <translation>Medium-/binnentemperatuur in °C</translation>
    </message>
    <message>
        <source>Wasser 1°C..99°C</source>
        <translation>Water 1°C..99°C</translation>
    </message>
    <message>
        <source>Luft -20°C..80 °C 1bar</source>
        <translation>Lucht -20°C..80 °C 1bar</translation>
    </message>
    <message>
        <source>Temperatur Luft/Wasser in ° C</source>
        <translation>Temperatuur lucht/water in ° C</translation>
    </message>
    <message>
        <source>Luftgeschwindigkeit in m/s</source>
        <translation>Luchtsnelheid in m/s</translation>
    </message>
    <message>
        <source>Industrie</source>
        <translation>Industrie</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>Gebouwinstallaties</translation>
    </message>
</context>
<context>
    <name>quilora::TForm18</name>
    <message>
        <source>Mantel</source>
        <translation>Ommanteling</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Emissiecoëfficiënt</translation>
    </message>
    <message>
        <source>Konstante C der Näherung in W/(m²K)</source>
        <translation>Constante C van de benadering in W/(m²K)</translation>
    </message>
</context>
<context>
    <name>quilora::TForm20</name>
    <message>
        <source>Ungedämmte Flanschpaare und Flanscharmaturen an Stahlrohr: ihre Oberfläche und die Länge ungedämmten Rohres gleicher Oberfläche, L = A / (π·d). Die äquivalente Länge am gedämmten Rohr ist L mal dem Verhältnis der Wärmeverluste je Meter ungedämmt zu gedämmt.
Abgeleitet aus den Normmaßen: Rohr-Außendurchmesser d nach EN 10220 (Reihe 1), Flansch-Außendurchmesser D und Blattdicke C nach EN 1092-1 PN 16 (Vorschweißflansch Typ 11), Baulänge FTF nach EN 558 (Grundreihe 1).
Flanschpaar: A = 2·π·D·C + 2·π/4·(D² − d²), ohne Schrauben und Vorschweißbund. Armatur mit Gegenflanschen: A = 2·A(Flanschpaar) + π·D·(FTF − 2·C), das Gehäuse als Zylinder vom Flanschdurchmesser gerechnet (eher zu viel Verlust).</source>
        <translation>Ongeïsoleerde flensparen en flensafsluiters op stalen leiding: hun oppervlak en de lengte ongeïsoleerde leiding met hetzelfde oppervlak, L = A / (π·d). De equivalente lengte op de geïsoleerde leiding is L maal de verhouding van de warmteverliezen per meter ongeïsoleerd tot geïsoleerd.
Afgeleid uit de normmaten: buitendiameter leiding d volgens EN 10220 (reeks 1), buitendiameter flens D en flensdikte C volgens EN 1092-1 PN 16 (lasflens type 11), inbouwlengte FTF volgens EN 558 (basisreeks 1).
Flenspaar: A = 2·π·D·C + 2·π/4·(D² − d²), zonder bouten en lashals. Afsluiter met tegenflenzen: A = 2·A(flenspaar) + π·D·(FTF − 2·C), het huis gerekend als cilinder met de flensdiameter (eerder te veel verlies).</translation>
    </message>
    <message>
        <source>Nennweite</source>
        <translation>Nominale diameter</translation>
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
        <translation>Flenspaar
A in m²</translation>
    </message>
    <message>
        <source>Flanschpaar
L in m</source>
        <translation>Flenspaar
L in m</translation>
    </message>
    <message>
        <source>Armatur
A in m²</source>
        <translation>Afsluiter
A in m²</translation>
    </message>
    <message>
        <source>Armatur
L in m</source>
        <translation>Afsluiter
L in m</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Tabelle A.1 ISO 12241</source>
        <translation>Tabel A.1 ISO 12241</translation>
    </message>
</context>
<context>
    <name>quilora::TForm21</name>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>quilora::TForm3</name>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Quilora-Technik</source>
        <translation>Quilora-Technik</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Wärmedämmung betriebstechnischer Anlagen
nach EN ISO 12241</source>
        <translation>Thermische isolatie van gebouwinstallaties en industriële installaties
volgens EN ISO 12241</translation>
    </message>
</context>
<context>
    <name>quilora::TForm6</name>
    <message>
        <source>Standardwerte</source>
        <translation>Standaardwaarden</translation>
    </message>
    <message>
        <source>Rohrabmessung</source>
        <translation>Leidingafmeting</translation>
    </message>
    <message>
        <source>Durchmesser in mm</source>
        <translation>Diameter in mm</translation>
    </message>
    <message>
        <source>DN Kupferrohre, CU DIN EN 1057</source>
        <translation>DN koperen leidingen, CU DIN EN 1057</translation>
    </message>
    <message>
        <source>DN Stahlrohre FE DIN EN 10255 (Mittlere Reihe)</source>
        <translation>DN stalen leidingen FE DIN EN 10255 (middelzware reeks)</translation>
    </message>
    <message>
        <source>Standardwerte übernehmen</source>
        <translation>Standaardwaarden toepassen</translation>
    </message>
    <message>
        <source>Standardwerte einlesen</source>
        <translation>Standaardwaarden inlezen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Projektdaten</source>
        <translation>Projectgegevens</translation>
    </message>
    <message>
        <source>Betrieb und Energie</source>
        <translation>Bedrijf en energie</translation>
    </message>
    <message>
        <source>Betriebszeit</source>
        <translation>Bedrijfstijd</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Bedrijfsuren</translation>
    </message>
    <message>
        <source>h/Jahr</source>
        <translation>h/jaar</translation>
    </message>
    <message>
        <source>/kWh</source>
        <translation>/kWh</translation>
    </message>
    <message>
        <source>Energiepreis</source>
        <translation>Energieprijs</translation>
    </message>
    <message>
        <source>Energieträger</source>
        <translation>Energiedrager</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Heizungsanlage</source>
        <translation>Verwarmingsinstallatie</translation>
    </message>
    <message>
        <source>Anlage</source>
        <translation>Installatie</translation>
    </message>
    <message>
        <source>Nutzfläche</source>
        <translation>Gebruiksoppervlakte</translation>
    </message>
    <message>
        <source>Anlagenaufwandszahl</source>
        <translation>Installatiefactor</translation>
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
        <translation>Nieuw logo</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation>Opdrachtnummer</translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation>Bewerkt door</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Contactpersoon</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Straat</translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation>Postcode, plaats</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Heizperiode 185 Tage *24h,  Neubau (ohne Nachtabsenkung)</source>
        <translation>Stookseizoen 185 dagen × 24 h, nieuwbouw (zonder nachtverlaging)</translation>
    </message>
    <message>
        <source>Heizperiode 220Tage *24h, sanierter Altbau (ohne Nachtabsenkung)</source>
        <translation>Stookseizoen 220 dagen × 24 h, gerenoveerde bestaande bouw (zonder nachtverlaging)</translation>
    </message>
    <message>
        <source>Heizperiode 275 Tage *24h, Altbau (ohne Nachtabsenkung)</source>
        <translation>Stookseizoen 275 dagen × 24 h, bestaande bouw (zonder nachtverlaging)</translation>
    </message>
    <message>
        <source>freie Vorgabe</source>
        <translation>Vrije invoer</translation>
    </message>
    <message>
        <source>keine Auswahl = Darstellung in kWh/Jahr ohne CO2-Emissionen</source>
        <translation>Geen keuze = weergave in kWh/jaar zonder CO2-uitstoot</translation>
    </message>
    <message>
        <source>kWh/Jahr          Strommix</source>
        <translation>kWh/jaar   stroommix</translation>
    </message>
    <message>
        <source>liter Öl/Jahr        ( 10 kWh=1 Liter)</source>
        <translation>liter stookolie/jaar (10 kWh = 1 liter)</translation>
    </message>
    <message>
        <source>m³ Erdgas/Jahr  ( 10 kWh=1 m³)</source>
        <translation>m³ aardgas/jaar (10 kWh = 1 m³)</translation>
    </message>
    <message>
        <source>kg Pellets           ( 5 kWh=1 kg)</source>
        <translation>kg houtpellets (5 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Holzhackschnitzel   ( 4 kWh=1 kg)</source>
        <translation>kg houtsnippers (4 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Steinkohle     (8 kWh= 1 kg)</source>
        <translation>kg steenkool (8 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Braunkohle    ( 6 kWh=1 kg)</source>
        <translation>kg bruinkool (6 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>1: keine Anlage gewählt = ohne Anlagenverluste</source>
        <translation>1: geen installatie gekozen = zonder installatieverliezen</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel bis 1986  </source>
        <translation>Constante-temperatuurketel tot 1986</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel 1987 bis 1994</source>
        <translation>Constante-temperatuurketel 1987 tot 1994</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel ab 1995 </source>
        <translation>Constante-temperatuurketel vanaf 1995</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  bis 1986  </source>
        <translation>Lagetemperatuurketel tot 1986</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  1987 bis 1994</source>
        <translation>Lagetemperatuurketel 1987 tot 1994</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  ab 1995 </source>
        <translation>Lagetemperatuurketel vanaf 1995</translation>
    </message>
    <message>
        <source>Brennwertkessel bis 1986  </source>
        <translation>Condensatieketel tot 1986</translation>
    </message>
    <message>
        <source>Brennwertkessel 1987 bis 1994</source>
        <translation>Condensatieketel 1987 tot 1994</translation>
    </message>
    <message>
        <source>Brennwertkessel ab 1995 </source>
        <translation>Condensatieketel vanaf 1995</translation>
    </message>
    <message>
        <source>Brennwertkessel verbessert ab 1999</source>
        <translation>Verbeterde condensatieketel vanaf 1999</translation>
    </message>
    <message>
        <source>Fernwärme-Übergabestation </source>
        <translation>Afleverset stadsverwarming</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Außenluft 1979 bis 1994</source>
        <translation>Elektrische warmtepomp buitenlucht 1979 tot 1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Außenluft ab 1995</source>
        <translation>Elektrische warmtepomp buitenlucht vanaf 1995</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Erdreich 1979 bis 1994</source>
        <translation>Elektrische warmtepomp bodem 1979 tot 1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Erdreich ab 1995</source>
        <translation>Elektrische warmtepomp bodem vanaf 1995</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Grundwasser 1979 bis 1994</source>
        <translation>Elektrische warmtepomp grondwater 1979 tot 1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Grundwasser ab 1995</source>
        <translation>Elektrische warmtepomp grondwater vanaf 1995</translation>
    </message>
    <message>
        <source>Elektro-Speicher</source>
        <translation>Elektrische accumulatieverwarming</translation>
    </message>
    <message>
        <source>Therme (Umlaufwasserheizer) bis 1994</source>
        <translation>Gaswandketel tot 1994</translation>
    </message>
    <message>
        <source>Therme (Umlaufwasserheizer) ab 1995</source>
        <translation>Gaswandketel vanaf 1995</translation>
    </message>
    <message>
        <source>Brennwerttherme ab 1995</source>
        <translation>Condenserende gaswandketel vanaf 1995</translation>
    </message>
    <message>
        <source>Öl-Einzelofen</source>
        <translation>Oliekachel</translation>
    </message>
    <message>
        <source>Kohle- oder Holzofen</source>
        <translation>Kolen- of houtkachel</translation>
    </message>
    <message>
        <source>Gas-Raumheizer</source>
        <translation>Gaskachel</translation>
    </message>
    <message>
        <source>Elektro-Nachtspeicherheizung bis 1994</source>
        <translation>Elektrische nachtstroomaccumulatie tot 1994</translation>
    </message>
    <message>
        <source>Elektro-Nachtspeicherheizung ab 1995</source>
        <translation>Elektrische nachtstroomaccumulatie vanaf 1995</translation>
    </message>
    <message>
        <source>Elektrodirektheizung</source>
        <translation>Directe elektrische verwarming</translation>
    </message>
    <message>
        <source>freie Eingabe</source>
        <translation>Vrije invoer</translation>
    </message>
</context>
<context>
    <name>quilora::TForm8</name>
    <message>
        <source>Direkteingabe oder Anhaltswerte nach VDI 2055 Anhang A2 bzw. DIN EN ISO 23993 (Default 1,1)</source>
        <translation>Directe invoer of richtwaarden volgens VDI 2055 bijlage A2 of NEN-EN-ISO 23993 (standaard 1,1)</translation>
    </message>
    <message>
        <source>detailliert</source>
        <translation>gedetailleerd</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation>Ontwerpwaarde warmtegeleidingscoëfficiënt F</translation>
    </message>
    <message>
        <source>bei Nennwert Wärmeleitfähigkeit
nach Rohrprüfung =1 </source>
        <translation>bij nominale warmtegeleidingscoëfficiënt
uit leidingbeproeving =1 </translation>
    </message>
    <message>
        <source>Gesamt-Umrechnungsfaktor
für die Wärmeleitfähigkeit</source>
        <translation>Totale omrekeningsfactor
voor de warmtegeleidingscoëfficiënt</translation>
    </message>
    <message>
        <source>Faktor für den Einfluss der nichtlinearen Abhängigkeit
der Wärmeleitfähigkeit von der Temperatur</source>
        <translation>Factor voor de niet-lineaire temperatuurafhankelijkheid
van de warmtegeleidingscoëfficiënt</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung offener Fugen</source>
        <translation>Factor voor open voegen</translation>
    </message>
    <message>
        <source>einlagig </source>
        <translation>één laag </translation>
    </message>
    <message>
        <source>zweilagig</source>
        <translation>twee lagen</translation>
    </message>
    <message>
        <source>drei und mehr Lagen </source>
        <translation>drie of meer lagen </translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Konvektion
in der vertikalen Dämmung</source>
        <translation>Factor voor convectie
in verticale isolatie</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Kompression</source>
        <translation>Factor voor compressie</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Feuchte</source>
        <translation>Factor voor vocht</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Alterung</source>
        <translation>Factor voor veroudering</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der IR-Strahlung</source>
        <translation>Factor voor IR-straling</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Overnemen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>quilora::TForm9</name>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation>Ontwerpwaarde warmtegeleidingscoëfficiënt toeslagen</translation>
    </message>
    <message>
        <source>Summe Zuschlagswert inkl. Faktor b gesamt</source>
        <translation>Som toeslagwaarden incl. factor b totaal</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Overnemen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Faktor b</source>
        <translation>Factor b</translation>
    </message>
    <message>
        <source>Mitteltemperatur</source>
        <translation>Gemiddelde temperatuur</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>ebene Flächen</source>
        <translation>vlakke oppervlakken</translation>
    </message>
    <message>
        <source>Rohrdurchmesser &gt;300 mm</source>
        <translation>Leidingdiameter &gt;300 mm</translation>
    </message>
    <message>
        <source>Rohrdurchmesser =300 mm</source>
        <translation>Leidingdiameter =300 mm</translation>
    </message>
    <message>
        <source>Rohrdurchmesser =100 mm</source>
        <translation>Leidingdiameter =100 mm</translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation>Ommanteling</translation>
    </message>
    <message>
        <source>Stahlblech austenitisch</source>
        <translation>Staalplaat austenitisch</translation>
    </message>
    <message>
        <source>Stahlblech ferritisch</source>
        <translation>Staalplaat ferritisch</translation>
    </message>
    <message>
        <source>Aluminiumblech</source>
        <translation>Aluminiumplaat</translation>
    </message>
    <message>
        <source>Dämmdicke</source>
        <translation>Isolatiedikte</translation>
    </message>
    <message>
        <source>Trag- und Stützkonstruktionen VDI 2055 Anhang A5 / DIN EN ISO 23993</source>
        <translation>Draag- en steunconstructies VDI 2055 bijlage A5 / NEN-EN-ISO 23993</translation>
    </message>
    <message>
        <source>Anzahl
/m oder /m²</source>
        <translation>Aantal
/m of /m²</translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert
Dl W/(mK)</source>
        <translation>Afzonderlijke toeslagwaarde
Dl W/(mK)</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Aantal</translation>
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
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Bitte Werte entsprechend anpassen!</source>
        <translation>Pas de waarden dienovereenkomstig aan!</translation>
    </message>
</context>
<context>
    <name>quilora::UpdateCheck</name>
    <message>
        <source>Updateprüfung: </source>
        <translation>Naar updates zoeken: </translation>
    </message>
    <message>
        <source>In diesem Programm ist kein Updateserver eingestellt.</source>
        <translation>In dit programma is geen updateserver ingesteld.</translation>
    </message>
    <message>
        <source>Der Updateserver %1 ist keine HTTPS-Adresse.</source>
        <translation>De updateserver %1 is geen HTTPS-adres.</translation>
    </message>
    <message>
        <source>Der Updateserver konnte nicht gelesen werden (%1).</source>
        <translation>De updateserver kon niet worden gelezen (%1).</translation>
    </message>
    <message>
        <source>Der Updateserver konnte nicht gelesen werden (keine Releasenummer in qlupdate.txt).</source>
        <translation>De updateserver kon niet worden gelezen (geen versienummer in qlupdate.txt).</translation>
    </message>
    <message>
        <source>Das Release ist aktuell!</source>
        <translation>Uw versie is actueel.</translation>
    </message>
    <message>
        <source>Das Release ist nicht aktuell! Sie haben das Release %1. Update herunterladen? Neues Release: %2</source>
        <translation>Uw versie is niet actueel: u hebt versie %1. Update downloaden? Nieuwe versie: %2</translation>
    </message>
    <message>
        <source>Das Setup wird heruntergeladen ... Bitte warten.</source>
        <translation>Het installatieprogramma wordt gedownload... Even geduld.</translation>
    </message>
    <message>
        <source>Das Setup %1 konnte nicht heruntergeladen werden (%2).</source>
        <translation>Het installatieprogramma %1 kon niet worden gedownload (%2).</translation>
    </message>
    <message>
        <source>Das Setup %1 konnte nicht gestartet werden.</source>
        <translation>Het installatieprogramma %1 kon niet worden gestart.</translation>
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
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>u.talTechnik.mdb konnte nicht umbenannt werden</source>
        <translation>u.talTechnik.mdb kon niet worden hernoemd</translation>
    </message>
    <message>
        <source>u.talTechniknew.mdb konnte nicht umbenannt werden</source>
        <translation>u.talTechniknew.mdb kon niet worden hernoemd</translation>
    </message>
    <message>
        <source>%1:
%2

Es wurde keine Datei geändert.</source>
        <translation>%1:
%2

Er is geen bestand gewijzigd.</translation>
    </message>
    <message>
        <source>Ihre eigenen Datensätze können nicht aus %1 gelesen werden</source>
        <translation>Uw eigen gegevens kunnen niet worden gelezen uit %1</translation>
    </message>
    <message>
        <source>Ihre eigenen Datensätze konnten nicht übertragen werden</source>
        <translation>Uw eigen gegevens konden niet worden overgezet</translation>
    </message>
    <message>
        <source>Die neue Datenbank %1 ist nicht verwendbar</source>
        <translation>De nieuwe database %1 kan niet worden gebruikt</translation>
    </message>
    <message>
        <source>%1 liegt bereits neben %2</source>
        <translation>%1 staat er al naast %2</translation>
    </message>
    <message>
        <source>Sollen Ihre eigenen Daten in die neue Datenbank übertragen werden ?</source>
        <translation>Wilt u uw eigen gegevens overzetten naar de nieuwe database?</translation>
    </message>
    <message>
        <source>Bitte warten...</source>
        <translation>Even geduld...</translation>
    </message>
    <message>
        <source>Datenbankimport</source>
        <translation>Database importeren</translation>
    </message>
    <message>
        <source>alte Datenbank: %1</source>
        <translation>oude database: %1</translation>
    </message>
    <message>
        <source>Die Datenbank wird schon von einem anderen Update-Programm aktualisiert.

Dieses Programm endet und überlässt die Aktualisierung dem anderen.</source>
        <translation>De database wordt al door een ander updateprogramma bijgewerkt.

Dit programma stopt en laat de update aan het andere over.</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::ConductivityPreview</name>
    <message>
        <source>Wärmeleitfähigkeiten&lt;br&gt; (Berechnung/Stützwerte)</source>
        <translation>Warmtegeleidingscoëfficiënten&lt;br&gt; (berekening/meetwaarden)</translation>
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
        <translation>Eerste</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Letzter</source>
        <translation>Laatste</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Invoegen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Vernieuwen</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::DiagrammProduktformPD</name>
    <message>
        <source>Berechnung</source>
        <translation>Berekening</translation>
    </message>
    <message>
        <source>Stützwerte</source>
        <translation>Meetwaarden</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit in mW/(mK)</source>
        <translation>Warmtegeleidingscoëfficiënt in mW/(mK)</translation>
    </message>
    <message>
        <source>Mitteltemperatur in °C</source>
        <translation>Gemiddelde temperatuur in °C</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeiten (Berechnung/Stützwerte)</source>
        <translation>Warmtegeleidingscoëfficiënten (berekening/meetwaarden)</translation>
    </message>
    <message>
        <source>Diagramm Produkt</source>
        <translation>Diagram product</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Druckereinrichtung</source>
        <translation>Printerinstellingen</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>DiagrammProdukte (*.bmp)|*.BMP</source>
        <extracomment>The name of the files before the parentheses; the patterns stay as they are.</extracomment>
        <translation>Productdiagrammen (*.bmp)|*.BMP</translation>
    </message>
    <message>
        <source>Der Druck konnte nicht gestartet werden.</source>
        <translation>Het afdrukken kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::TForm7</name>
    <message>
        <source>Schichtmaterial</source>
        <translation>Laagmateriaal</translation>
    </message>
    <message>
        <source>Materialien</source>
        <translation>Materialen</translation>
    </message>
    <message>
        <source>Kataloge Materialien</source>
        <translation>Catalogi materialen</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Kataloge Medien</source>
        <translation>Catalogi media</translation>
    </message>
    <message>
        <source>Mantel</source>
        <translation>Ommanteling</translation>
    </message>
    <message>
        <source>Kataloge Mantel</source>
        <translation>Catalogi ommanteling</translation>
    </message>
    <message>
        <source>Mantelmaterial</source>
        <translation>Ommantelingsmateriaal</translation>
    </message>
    <message>
        <source>Klimadaten</source>
        <translation>Klimaatgegevens</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Klimaat</translation>
    </message>
    <message>
        <source>Kataloge Klimadaten</source>
        <translation>Catalogi klimaatgegevens</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Koudebruggen</translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation>Catalogi koudebruggen</translation>
    </message>
    <message>
        <source>Dicken</source>
        <translation>Diktes</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Emissiecoëfficiënt</translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CH Näherungsverfahren</source>
        <translation>Stralingscoëfficiënt CH benaderingsmethode</translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CV Näherungsverfahren</source>
        <translation>Stralingscoëfficiënt CV benaderingsmethode</translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>Anpassungsfunktion (0=konstant, 1=Polynomfunktion, 2=Exponentialfunktion)</source>
        <translation>Benaderingsfunctie (0=constant, 1=polynoomfunctie, 2=exponentiële functie)</translation>
    </message>
    <message>
        <source>Mitteltemperatur 1</source>
        <translation>Gemiddelde temperatuur 1</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 1</source>
        <translation>Warmtegeleidingscoëfficiënt 1</translation>
    </message>
    <message>
        <source>Mitteltemperatur 2</source>
        <translation>Gemiddelde temperatuur 2</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 2</source>
        <translation>Warmtegeleidingscoëfficiënt 2</translation>
    </message>
    <message>
        <source>Mitteltemperatur 3</source>
        <translation>Gemiddelde temperatuur 3</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 3</source>
        <translation>Warmtegeleidingscoëfficiënt 3</translation>
    </message>
    <message>
        <source>Mitteltemperatur 4</source>
        <translation>Gemiddelde temperatuur 4</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 4</source>
        <translation>Warmtegeleidingscoëfficiënt 4</translation>
    </message>
    <message>
        <source>Koeffizient a</source>
        <translation>Coëfficiënt a</translation>
    </message>
    <message>
        <source>Koeffizient b</source>
        <translation>Coëfficiënt b</translation>
    </message>
    <message>
        <source>Koeffizient c</source>
        <translation>Coëfficiënt c</translation>
    </message>
    <message>
        <source>Koeffizient d</source>
        <translation>Coëfficiënt d</translation>
    </message>
    <message>
        <source>Anwendung für Rohrgeometrie</source>
        <translation>Toepassing voor leidinggeometrie</translation>
    </message>
    <message>
        <source>Anwendung für Wandgeometrie</source>
        <translation>Toepassing voor wandgeometrie</translation>
    </message>
    <message>
        <source>Herstellerwerte </source>
        <translation>Fabrikantwaarden </translation>
    </message>
    <message>
        <source>Direkteingabe Koeffizienten</source>
        <translation>Directe invoer coëfficiënten</translation>
    </message>
    <message>
        <source>Weitere Produktinformationen</source>
        <translation>Overige productinformatie</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Dichtheid</translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation>Soortelijke warmtecapaciteit</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation>Warmtegeleidingscoëfficiënt</translation>
    </message>
    <message>
        <source>Medientemperatur</source>
        <translation>Temperatuur medium</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Keuze</translation>
    </message>
    <message>
        <source>flüssiges Medium</source>
        <translation>vloeibaar medium</translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation>gasvormig medium</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Lage des Materials</source>
        <translation>Positie van het materiaal</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>binnen</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>buiten</translation>
    </message>
    <message>
        <source>Wandung</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Faktor F</source>
        <translation>Factor F</translation>
    </message>
    <message>
        <source>Summe Zuschlagswerte</source>
        <translation>Som toeslagwaarden</translation>
    </message>
    <message>
        <source>Daten in Berechnung übernehmen</source>
        <translation>Gegevens in berekening overnemen</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Einzel-Zuschlag regelmäßige dämmtechnisch bedingte WB</source>
        <translation>Afzonderlijke toeslag regelmatige KB door de isolatieconstructie</translation>
    </message>
    <message>
        <source>Anlagen-WB oder unregelmäßige dämmtechnisch bedingte WB</source>
        <translation>Installatie-KB of onregelmatige KB door de isolatieconstructie</translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert</source>
        <translation>Afzonderlijke toeslagwaarde</translation>
    </message>
    <message>
        <source>UB AB Faktor</source>
        <translation>UB AB factor</translation>
    </message>
    <message>
        <source>Mittlere Windgeschwindigkeit (bei Außenklima)</source>
        <translation>Gemiddelde windsnelheid (bij buitenklimaat)</translation>
    </message>
    <message>
        <source>Relative Luftfeuchte</source>
        <translation>Relatieve luchtvochtigheid</translation>
    </message>
    <message>
        <source>Maximale Temperatur an der Innenseite</source>
        <translation>Maximale temperatuur aan de binnenzijde</translation>
    </message>
    <message>
        <source>Maximale Temperatur an der Außenseite</source>
        <translation>Maximale temperatuur aan de buitenzijde</translation>
    </message>
    <message>
        <source>sd-Wert der Kaschierung (0 = keine Kaschierung)</source>
        <translation>sd-waarde van de cachering (0 = geen cachering)</translation>
    </message>
    <message>
        <source>μ-Wert (–1 = keine Angabe)</source>
        <translation>μ-waarde (–1 = geen opgave)</translation>
    </message>
    <message>
        <source>Innendurchmesser bei Rohrschalen</source>
        <translation>Binnendiameter bij leidingschalen</translation>
    </message>
</context>
</TS>
