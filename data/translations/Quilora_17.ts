<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="de">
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
</TS>
