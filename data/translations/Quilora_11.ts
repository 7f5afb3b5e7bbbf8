<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="de">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::ProgramWindows</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herstellerinfo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schichtdicke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table A.1 ISO 12241</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mantel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klima</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::SourceDialog</name>
    <message>
        <source>Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TEditForm</name>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern &amp;als...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schl&amp;iessen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausschnei&amp;den</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lö&amp;schen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Druckauftrag konnte nicht begonnen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sind die Änderungen gesichert %s?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm1</name>
    <message>
        <source>Berechnung Wärmestrom und Oberflächentemperaturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axialer Temperaturabfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitlicher Temperaturabfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dämmdickenermittlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Innenkondensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feuchteanreicherung Diffusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U- R- Wert Ermittlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebskosten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsparung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erdverlegte Rohrleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfrierzeit Wasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung von radialem Wärmestrom und Oberflächentemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Rohr bei strömendem Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Rohr bei ruhendem Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Rohr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kälteleitungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kälteleitungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Rohr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Rohr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung Rohr Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung erdverlegte Rohrleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfrierzeit von Wasser ab 0°C im Rohr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Rohr bei strömender Luft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur Kanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Kanal bei strömendem Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Kanal bei ruhendem Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Kanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kältekanälen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kältekanälen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Kanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Kanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung Kanal Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Kanal bei strömender Luft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles im Behälter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Wand/Behälter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser bei Kühlwand,-behältern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühlwand,-behältern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Wand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Wand/Behälter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung Einsparung Wand/Behälter, Amortisation zu ungedämmter Variante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungsdaten eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Projektdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl Berechnungsarten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuerst eine Komponente anwählen !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungsarten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern &amp;unter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ergebnisse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druck Komponente &amp;PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text editieren/Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafik &amp;kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafik &amp;speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafik &amp;drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Startwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quilora-Technik im Inte&amp;rnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In&amp;fo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kontakt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Updateprüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Komponente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Situation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren alle </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren Komponente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umgebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Innen horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Innen vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Außen (im Freien) horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Außen (im Freien) vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Näherung vertikale Verlegung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Näherung horizontale Verlegung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freie Vorgabe für äußeres hse/hle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlegung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rohr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kugel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flüssigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freie Vorgabe hsi/hli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oberfläche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haustechnik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windgeschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max. Wärmestromdichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Außendurchmesser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rohroberfläche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oberfläche der Dämmung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchfluss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massenstrom kg/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volumenstrom m³/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeübergang außen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erdreichwiderstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeübergang innen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wand, Kanal, Behälter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>charakteristische Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hydraulischer Durchmesser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masse des Inhalts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kugel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kugel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirtschaftlichkeit, Erdverlegung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energiepreis je kWh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirkungsgrad (1 = 100 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zulässiger Eisansatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlegetiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Erdreich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sandbett Seitenlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dicke mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Schicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schicht einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schicht entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediumtemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>relative Feuchte innen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oberflächentemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur Erdoberfläche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>relative Feuchte außen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung starten </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strömungsgeschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stillstandszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmestrom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeverlust mit Wärmebrücken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zeitlicher Temperaturabfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>axialer Temperaturabfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffusionsstrom AGI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffusionsmenge 10 Jahre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffusionsstrom VDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gespeichert werden:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gedruckt werden: es ist kein Drucker bereit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Funktion ist noch nicht verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm10</name>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung Wärmebrücke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art der Wärmebrücke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>äquivalente Länge Rohr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rohraufhängung pauschal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmebrücke Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>direkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>äquivalente Länge in m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktor z*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 12241 Table A.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rohraufhängung in Gebäuden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rohraufhängung im Freien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm11</name>
    <message>
        <source>check update automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>results in english</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hide this selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm12</name>
    <message>
        <source>Schichtdicke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm13</name>
    <message>
        <source>Grafik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm14</name>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausführliche Eingabe- und Ergebnisdokumentation in  Textausgabe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmedämmung technischer Anlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show PDF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm15</name>
    <message>
        <source>Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten in Berechnung übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl (Einzel-Zuschlag)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl (Anlagen-WB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fläche (Wand, Zylinder, Quader, Kugel) / Länge (Rohr, Kanal)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm16</name>
    <message>
        <source>Klima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umgebungstemperatur in °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>relative Luftfeuchte außen in %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind m/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm17</name>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Industry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flüssiges Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inneres hi in W/(m²K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freie Eingabe hi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium-/Innentemperatur in °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasser 1°C..99°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luft -20°C..80 °C 1bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur Luft/Wasser in ° C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luftgeschwindigkeit in m/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm18</name>
    <message>
        <source>Mantel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm20</name>
    <message>
        <source>Table A.1 ISO 12241</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungedämmte Flanschpaare und Flanscharmaturen an Stahlrohr: ihre Oberfläche und die Länge ungedämmten Rohres gleicher Oberfläche, L = A / (π·d). Die äquivalente Länge am gedämmten Rohr ist L mal dem Verhältnis der Wärmeverluste je Meter ungedämmt zu gedämmt.
Abgeleitet aus den Normmaßen: Rohr-Außendurchmesser d nach EN 10220 (Reihe 1), Flansch-Außendurchmesser D und Blattdicke C nach EN 1092-1 PN 16 (Vorschweißflansch Typ 11), Baulänge FTF nach EN 558 (Grundreihe 1).
Flanschpaar: A = 2·π·D·C + 2·π/4·(D² − d²), ohne Schrauben und Vorschweißbund. Armatur mit Gegenflanschen: A = 2·A(Flanschpaar) + π·D·(FTF − 2·C), das Gehäuse als Zylinder vom Flanschdurchmesser gerechnet (eher zu viel Verlust).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nennweite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d in mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D in mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C in mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTF in mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flanschpaar
A in m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flanschpaar
L in m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armatur
A in m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armatur
L in m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm21</name>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm3</name>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quilora-Technik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm6</name>
    <message>
        <source>Standardwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rohrabmessung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchmesser in mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DN Kupferrohre, CU DIN EN 1057</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DN Stahlrohre FE DIN EN 10255 (Mittlere Reihe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardwerte übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardwerte einlesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrieb und Energie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h/Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/kWh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energiepreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energieträger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Währung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heizungsanlage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anlage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nutzfläche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anlagenaufwandszahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>370 x 195 Px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Land</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm8</name>
    <message>
        <source>Direkteingabe oder Anhaltswerte nach VDI 2055 Anhang A2 bzw. DIN EN ISO 23993 (Default 1,1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>detailliert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bei Nennwert Wärmeleitfähigkeit
nach Rohrprüfung =1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesamt-Umrechnungsfaktor
für die Wärmeleitfähigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktor für den Einfluss der nichtlinearen Abhängigkeit
der Wärmeleitfähigkeit von der Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung offener Fugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>einlagig </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zweilagig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drei und mehr Lagen </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Konvektion
in der vertikalen Dämmung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Feuchte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Alterung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der IR-Strahlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::TForm9</name>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summe Zuschlagswert inkl. Faktor b gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktor b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte Werte entsprechend anpassen !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ebene Flächen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rohrdurchmesser &gt;300 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rohrdurchmesser =300 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rohrdurchmesser =100 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stahlblech austenitisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stahlblech ferritisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aluminiumblech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dämmdicke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trag- und Stützkonstruktionen VDI 2055 Anhang A5 / DIN EN ISO 23993</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl
/m oder /m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert
Dl W/(mK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dl in W/(mK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::dbupdate::TForm1</name>
    <message>
        <source>Could not rename u.talTechnik.mdb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not rename u.talTechniknew.mdb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:
%2

No file has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own records cannot be read from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your own records could not be transferred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new database %1 cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is there already besides %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to transfer your own data in the new database ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>old database: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::productdb::ConductivityPreview</name>
    <message>
        <source>Wärmeleitfähigkeiten&lt;br&gt; (Berechnung/Stützwerte)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::productdb::DBNavigator</name>
    <message>
        <source>Erster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::productdb::DiagrammProduktformPD</name>
    <message>
        <source>Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stützwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit in mW/(mK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltemperatur in °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeiten (Berechnung/Stützwerte)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagramm Produkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druckereinrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiagrammProdukte (*.bmp)|*.BMP</source>
        <extracomment>The name of the files before the parentheses; the patterns stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Druck konnte nicht gestartet werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilora::productdb::TForm7</name>
    <message>
        <source>Schichtmaterial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materialien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kataloge Materialien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kataloge Medien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mantel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kataloge Mantel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mantelmaterial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klimadaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kataloge Klimadaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dicken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CH Näherungsverfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CV Näherungsverfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittlere Windgeschwindigkeit (bei Außenklima)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>relative Luftfeuchte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximale Temperatur an der Innenseite in °C </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximale Temperatur an der Außenseite  in °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sd-Wert der Kaschierung (0=keine Kaschierung) in m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mue-Wert (--1 = keine Angabe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Innendurchmesser bei Rohrschalen in mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anpassungsfunktion (0=konstant, 1=Polynomfunktion, 2=Exponentialfunktion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltemperatur 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltemperatur 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltemperatur 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltemperatur 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koeffizient a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koeffizient b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koeffizient c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koeffizient d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anwendung für Rohrgeometrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anwendung für Wandgeometrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herstellerwerte </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direkteingabe Koeffizienten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weitere Produktinformationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medientemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flüssiges Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lage des Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>innen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>außen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wandung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faktor F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summe Zuschlagswerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten in Berechnung übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzel-Zuschlag regelmäßige dämmtechnisch bedingte WB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anlagen-WB oder unregelmäßige dämmtechnisch bedingte WB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UB AB Faktor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
