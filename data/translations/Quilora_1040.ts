<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de">
<context>
    <name>Klonbase</name>
    <message>
        <source>Die Produktdatenbank %1 wird von einem anderen Programm benutzt. Bitte später noch einmal versuchen.</source>
        <translation>La banca dati dei prodotti %1 è in uso da parte di un altro programma. Riprovare più tardi.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>quilora::ProgramWindows</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Herstellerinfo</source>
        <translation>Info produttore</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation>Conduttività termica di progetto F</translation>
    </message>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation>Ponte termico impianto</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation>Maggiorazioni conduttività termica di progetto</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <source>Schichtdicke</source>
        <translation>Spessore dello strato</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation>Conduttività termica</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Banca dati</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Fluido</translation>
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
        <translation>Rivestimento</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Tabelle A.1 ISO 12241</source>
        <translation>Tabella A.1 ISO 12241</translation>
    </message>
    <message>
        <source>Änderungsprotokoll</source>
        <translation>Registro modifiche</translation>
    </message>
</context>
<context>
    <name>quilora::SourceDialog</name>
    <message>
        <source>Datenbank</source>
        <translation>Banca dati</translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation>Diretto</translation>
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
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Speichern &amp;als...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung..</source>
        <translation>I&amp;mpostazioni di stampa..</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>Schl&amp;iessen</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Ausschnei&amp;den</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>Lö&amp;schen</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>Der Druckauftrag konnte nicht begonnen werden.</source>
        <translation>Impossibile avviare la stampa.</translation>
    </message>
    <message>
        <source>Sind die Änderungen gesichert %s?</source>
        <translation>Salvare le modifiche a %s?</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>quilora::TForm1</name>
    <message>
        <source>Berechnung Wärmestrom und Oberflächentemperaturen</source>
        <translation>Calcolo del flusso termico e delle temperature superficiali</translation>
    </message>
    <message>
        <source>Axialer Temperaturabfall</source>
        <translation>Calo di temperatura assiale</translation>
    </message>
    <message>
        <source>Zeitlicher Temperaturabfall</source>
        <translation>Calo di temperatura nel tempo</translation>
    </message>
    <message>
        <source>Dämmdickenermittlung</source>
        <translation>Determinazione dello spessore di isolamento</translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser</source>
        <translation>Prevenzione della condensa superficiale</translation>
    </message>
    <message>
        <source>Innenkondensation</source>
        <translation>Condensa interna</translation>
    </message>
    <message>
        <source>Feuchteanreicherung Diffusion</source>
        <translation>Accumulo di umidità per diffusione</translation>
    </message>
    <message>
        <source>U- R- Wert Ermittlung</source>
        <translation>Determinazione valori U e R</translation>
    </message>
    <message>
        <source>Betriebskosten</source>
        <translation>Costi di esercizio</translation>
    </message>
    <message>
        <source>Einsparung</source>
        <translation>Risparmio</translation>
    </message>
    <message>
        <source>Erdverlegte Rohrleitung</source>
        <translation>Tubazione interrata</translation>
    </message>
    <message>
        <source>Einfrierzeit Wasser</source>
        <translation>Tempo di congelamento dell&apos;acqua</translation>
    </message>
    <message>
        <source>Berechnung von radialem Wärmestrom und Oberflächentemperatur</source>
        <translation>Flusso termico radiale e temperatura superficiale</translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Rohr bei strömendem Medium</source>
        <translation>Calo di temperatura assiale tubazione con fluido in movimento</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Rohr bei ruhendem Medium</source>
        <translation>Calo di temperatura nel tempo tubazione con fluido fermo</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Rohr</source>
        <translation>Spessore di isolamento necessario tubazione</translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kälteleitungen</source>
        <translation>Prevenzione della condensa superficiale su tubazioni refrigerate</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kälteleitungen</source>
        <translation>Accumulo di umidità su tubazioni refrigerate</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Rohr</source>
        <translation>Valore U e valore R tubazione</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Rohr</source>
        <translation>Costi di esercizio tubazione</translation>
    </message>
    <message>
        <source>Berechnung Rohr Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation>Risparmio e tempo di ritorno tubazione rispetto alla variante non isolata</translation>
    </message>
    <message>
        <source>Berechnung erdverlegte Rohrleitung</source>
        <translation>Tubazione interrata</translation>
    </message>
    <message>
        <source>Einfrierzeit von Wasser ab 0°C im Rohr</source>
        <translation>Tempo di congelamento dell&apos;acqua da 0°C nella tubazione</translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Rohr bei strömender Luft</source>
        <translation>Prevenzione della condensa interna tubazione con aria in movimento</translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur Kanal</source>
        <translation>Flusso termico e temperatura superficiale canale</translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Kanal bei strömendem Medium</source>
        <translation>Calo di temperatura assiale canale con fluido in movimento</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Kanal bei ruhendem Medium</source>
        <translation>Calo di temperatura nel tempo canale con fluido fermo</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Kanal</source>
        <translation>Spessore di isolamento necessario canale</translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kältekanälen</source>
        <translation>Prevenzione della condensa superficiale su canali refrigerati</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kältekanälen</source>
        <translation>Accumulo di umidità su canali refrigerati</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Kanal</source>
        <translation>Valore U e valore R canale</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Kanal</source>
        <translation>Costi di esercizio canale</translation>
    </message>
    <message>
        <source>Berechnung Kanal Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation>Risparmio e tempo di ritorno canale rispetto alla variante non isolata</translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Kanal bei strömender Luft</source>
        <translation>Prevenzione della condensa interna canale con aria in movimento</translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur</source>
        <translation>Flusso termico e temperatura superficiale</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles im Behälter</source>
        <translation>Calo di temperatura nel tempo nel serbatoio</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Wand/Behälter</source>
        <translation>Spessore di isolamento necessario parete/serbatoio</translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser bei Kühlwand,-behältern</source>
        <translation>Prevenzione della condensa superficiale su pareti/serbatoi refrigerati</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühlwand,-behältern</source>
        <translation>Accumulo di umidità su pareti/serbatoi refrigerati</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Wand</source>
        <translation>Valore U e valore R parete</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Wand/Behälter</source>
        <translation>Costi di esercizio parete/serbatoio</translation>
    </message>
    <message>
        <source>Berechnung Einsparung Wand/Behälter, Amortisation zu ungedämmter Variante</source>
        <translation>Risparmio e tempo di ritorno parete/serbatoio rispetto alla variante non isolata</translation>
    </message>
    <message>
        <source>Berechnungsdaten eingeben</source>
        <translation>Inserire i dati di calcolo</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Weitere Projektdaten</source>
        <translation>Altri dati del progetto</translation>
    </message>
    <message>
        <source>Auswahl Berechnungsarten</source>
        <translation>Scelta dei tipi di calcolo</translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation>Numero commessa</translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation>Redatto da</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Ditta</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Referente</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation>CAP, località</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Berechnungsarten</source>
        <translation>Tipi di calcolo</translation>
    </message>
    <message>
        <source>&amp;Projekt</source>
        <translation>&amp;Progetto</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Speichern &amp;unter</source>
        <translation>Salva &amp;con nome</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Ergebnisse</source>
        <translation>&amp;Risultati</translation>
    </message>
    <message>
        <source>Druck Komponente &amp;PDF</source>
        <translation>Stampa componente &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Text editieren/Drucken</source>
        <translation>Modifica/stampa &amp;testo</translation>
    </message>
    <message>
        <source>Grafik &amp;kopieren</source>
        <translation>&amp;Copia grafico</translation>
    </message>
    <message>
        <source>Grafik &amp;speichern</source>
        <translation>&amp;Salva grafico</translation>
    </message>
    <message>
        <source>Grafik &amp;drucken</source>
        <translation>Stampa &amp;grafico</translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung</source>
        <translation>&amp;Impostazioni stampante</translation>
    </message>
    <message>
        <source>&amp;Datenbank</source>
        <translation>&amp;Banca dati</translation>
    </message>
    <message>
        <source>&amp;Startwerte</source>
        <translation>&amp;Valori predefiniti</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Quilora-Technik im Inte&amp;rnet</source>
        <translation>Quilora-Technik su &amp;Internet</translation>
    </message>
    <message>
        <source>In&amp;fo</source>
        <translation>In&amp;formazioni</translation>
    </message>
    <message>
        <source>&amp;Kontakt</source>
        <translation>C&amp;ontatti</translation>
    </message>
    <message>
        <source>&amp;Updateprüfung</source>
        <translation>&amp;Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Neue Komponente</source>
        <translation>Nuovo componente</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Situazione</translation>
    </message>
    <message>
        <source>Kopieren alle </source>
        <translation>Copia tutto </translation>
    </message>
    <message>
        <source>Kopieren Komponente</source>
        <translation>Copia componente</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternativa</translation>
    </message>
    <message>
        <source>Umgebung</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Innen horizontal</source>
        <translation>Interno orizzontale</translation>
    </message>
    <message>
        <source>Innen vertikal</source>
        <translation>Interno verticale</translation>
    </message>
    <message>
        <source>Außen (im Freien) horizontal</source>
        <translation>Esterno (all&apos;aperto) orizzontale</translation>
    </message>
    <message>
        <source>Außen (im Freien) vertikal</source>
        <translation>Esterno (all&apos;aperto) verticale</translation>
    </message>
    <message>
        <source>Näherung vertikale Verlegung</source>
        <translation>Approssimazione posa verticale</translation>
    </message>
    <message>
        <source>Näherung horizontale Verlegung</source>
        <translation>Approssimazione posa orizzontale</translation>
    </message>
    <message>
        <source>Freie Vorgabe für äußeres hse/hle</source>
        <translation>Valore libero per hse/hle esterno</translation>
    </message>
    <message>
        <source>Verlegung</source>
        <translation>Posa</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>verso il basso</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>verso l&apos;alto</translation>
    </message>
    <message>
        <source>Rohr</source>
        <translation>Tubazione</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Parete</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Zylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Quader</source>
        <translation>Parallelepipedo</translation>
    </message>
    <message>
        <source>Kugel</source>
        <translation>Sfera</translation>
    </message>
    <message>
        <source>Flüssigkeit</source>
        <translation>Liquido</translation>
    </message>
    <message>
        <source>Freie Vorgabe hsi/hli</source>
        <translation>Valore libero hsi/hli</translation>
    </message>
    <message>
        <source>Oberfläche</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation>Rivestimento</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Fluido</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Haustechnik</source>
        <translation>Impianti civili</translation>
    </message>
    <message>
        <source>Windgeschwindigkeit</source>
        <translation>Velocità del vento</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Ore di esercizio</translation>
    </message>
    <message>
        <source>max. Wärmestromdichte</source>
        <translation>Densità di flusso termico max.</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Ponti termici</translation>
    </message>
    <message>
        <source>Außendurchmesser</source>
        <translation>Diametro esterno</translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation>Lunghezza tubazione</translation>
    </message>
    <message>
        <source>Rohroberfläche</source>
        <translation>Superficie della tubazione</translation>
    </message>
    <message>
        <source>Oberfläche der Dämmung</source>
        <translation>Superficie dell&apos;isolamento</translation>
    </message>
    <message>
        <source>Durchfluss</source>
        <translation>Portata</translation>
    </message>
    <message>
        <source>Massenstrom kg/h</source>
        <translation>Portata massica kg/h</translation>
    </message>
    <message>
        <source>Volumenstrom m³/h</source>
        <translation>Portata volumetrica m³/h</translation>
    </message>
    <message>
        <source>Wärmeübergang außen</source>
        <translation>Coeff. di scambio termico esterno</translation>
    </message>
    <message>
        <source>Erdreichwiderstand</source>
        <translation>Resistenza termica del terreno</translation>
    </message>
    <message>
        <source>Wärmeübergang innen</source>
        <translation>Coeff. di scambio termico interno</translation>
    </message>
    <message>
        <source>Wand, Kanal, Behälter</source>
        <translation>Parete, canale, serbatoio</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diametro</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Masse des Inhalts</source>
        <translation>Massa del contenuto</translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kanal</source>
        <translation>Coeff. di scambio termico esterno canale</translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kugel</source>
        <translation>Coeff. di scambio termico esterno sfera</translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kanal</source>
        <translation>Coeff. di scambio termico interno canale</translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kugel</source>
        <translation>Coeff. di scambio termico interno sfera</translation>
    </message>
    <message>
        <source>Wirtschaftlichkeit, Erdverlegung</source>
        <translation>Redditività, posa interrata</translation>
    </message>
    <message>
        <source>Energiepreis je kWh</source>
        <translation>Prezzo dell&apos;energia per kWh</translation>
    </message>
    <message>
        <source>Investition</source>
        <translation>Investimento</translation>
    </message>
    <message>
        <source>Verlegetiefe</source>
        <translation>Profondità di posa</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Erdreich</source>
        <translation>Conduttività termica del terreno</translation>
    </message>
    <message>
        <source>Sandbett Seitenlänge</source>
        <translation>Lato del letto di sabbia</translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation>Strato</translation>
    </message>
    <message>
        <source>Dicke mm</source>
        <translation>Spessore mm</translation>
    </message>
    <message>
        <source>Neue Schicht</source>
        <translation>Nuovo strato</translation>
    </message>
    <message>
        <source>Schicht einfügen</source>
        <translation>Inserisci strato</translation>
    </message>
    <message>
        <source>Schicht entfernen</source>
        <translation>Rimuovi strato</translation>
    </message>
    <message>
        <source>Mediumtemperatur</source>
        <translation>Temperatura del fluido</translation>
    </message>
    <message>
        <source>Oberflächentemperatur</source>
        <translation>Temperatura superficiale</translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Temperatur Erdoberfläche</source>
        <translation>Temperatura superficie del terreno</translation>
    </message>
    <message>
        <source>Berechnung starten </source>
        <translation>Avvia calcolo </translation>
    </message>
    <message>
        <source>Strömungsgeschwindigkeit</source>
        <translation>Velocità di flusso</translation>
    </message>
    <message>
        <source>Stillstandszeit</source>
        <translation>Tempo di fermo</translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation>Capacità termica specifica</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Medium</source>
        <translation>Conduttività termica del fluido</translation>
    </message>
    <message>
        <source>Wärmestrom</source>
        <translation>Flusso termico</translation>
    </message>
    <message>
        <source>zeitlicher Temperaturabfall</source>
        <translation>Calo di temperatura nel tempo</translation>
    </message>
    <message>
        <source>axialer Temperaturabfall</source>
        <translation>Calo di temperatura assiale</translation>
    </message>
    <message>
        <source>Diffusionsstrom AGI</source>
        <translation>Flusso di diffusione AGI</translation>
    </message>
    <message>
        <source>Diffusionsmenge 10 Jahre</source>
        <translation>Quantità diffusa in 10 anni</translation>
    </message>
    <message>
        <source>Diffusionsstrom VDI</source>
        <translation>Flusso di diffusione VDI</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gespeichert werden:
</source>
        <translation>Impossibile salvare il grafico:
</translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gedruckt werden: es ist kein Drucker bereit.</source>
        <translation>Impossibile stampare il grafico: nessuna stampante pronta.</translation>
    </message>
    <message>
        <source>Diese Funktion ist noch nicht verfügbar.</source>
        <translation>Questa funzione non è ancora disponibile.</translation>
    </message>
    <message>
        <source>Kein Programm kann „%1“ anzeigen.
Die Datei liegt im Ordner %2.</source>
        <translation>Nessun programma può visualizzare «%1».
Il file si trova nella cartella %2.</translation>
    </message>
    <message>
        <source>Das Projekt „%1“ wurde geändert.
Sollen die Änderungen gespeichert werden?</source>
        <translation>Il progetto «%1» è stato modificato.
Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Ä&amp;nderungsprotokoll</source>
        <translation>&amp;Registro modifiche</translation>
    </message>
    <message>
        <source>h/a</source>
        <translation>h/anno</translation>
    </message>
    <message>
        <source>Unbenannte Berechnung</source>
        <translation>Calcolo senza titolo</translation>
    </message>
    <message>
        <source>Längenbezogene Wärmestromdichte</source>
        <translation>Flusso termico lineico</translation>
    </message>
    <message>
        <source>Längenbezogene Wärmestromdichte mit Wärmebrücken</source>
        <translation>Flusso termico lineico con ponti termici</translation>
    </message>
    <message>
        <source>max. längenbezogene Wärmestromdichte</source>
        <translation>Flusso termico lineico max.</translation>
    </message>
    <message>
        <source>Wärmestromdichte</source>
        <translation>Densità di flusso termico</translation>
    </message>
    <message>
        <source>Wärmestromdichte mit Wärmebrücken</source>
        <translation>Densità di flusso termico con ponti termici</translation>
    </message>
    <message>
        <source>Wärmestrom mit Wärmebrücken</source>
        <translation>Flusso termico con ponti termici</translation>
    </message>
    <message>
        <source>max. Wärmestrom</source>
        <translation>Flusso termico max.</translation>
    </message>
    <message>
        <source>Zuerst eine Komponente anwählen!</source>
        <translation>Selezionare prima un componente!</translation>
    </message>
    <message>
        <source>Charakteristische Länge</source>
        <translation>Lunghezza caratteristica</translation>
    </message>
    <message>
        <source>Hydraulischer Durchmesser</source>
        <translation>Diametro idraulico</translation>
    </message>
    <message>
        <source>Anlagenaufwandszahl</source>
        <translation>Coefficiente di consumo</translation>
    </message>
    <message>
        <source>Zulässiger Eisansatz</source>
        <translation>Formazione di ghiaccio ammessa</translation>
    </message>
    <message>
        <source>Relative Feuchte innen</source>
        <translation>Umidità relativa interna</translation>
    </message>
    <message>
        <source>Relative Feuchte außen</source>
        <translation>Umidità relativa esterna</translation>
    </message>
</context>
<context>
    <name>quilora::TForm10</name>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation>Ponte termico impianto</translation>
    </message>
    <message>
        <source>Bezeichnung Wärmebrücke</source>
        <translation>Denominazione ponte termico</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Art der Wärmebrücke</source>
        <translation>Tipo di ponte termico</translation>
    </message>
    <message>
        <source>äquivalente Länge Rohr</source>
        <translation>Lunghezza equivalente tubazione</translation>
    </message>
    <message>
        <source>Rohraufhängung pauschal</source>
        <translation>Supporto tubazione forfettario</translation>
    </message>
    <message>
        <source>Wärmebrücke Datenbank</source>
        <translation>Banca dati ponti termici</translation>
    </message>
    <message>
        <source>direkt</source>
        <translation>diretto</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Denominazione</translation>
    </message>
    <message>
        <source>äquivalente Länge in m</source>
        <translation>Lunghezza equivalente in m</translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation>Lunghezza tubazione</translation>
    </message>
    <message>
        <source>Faktor z*</source>
        <translation>Fattore z*</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Rohraufhängung in Gebäuden</source>
        <translation>Supporto tubazione all&apos;interno di edifici</translation>
    </message>
    <message>
        <source>Rohraufhängung im Freien</source>
        <translation>Supporto tubazione all&apos;aperto</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>ISO 12241 Tabelle A.1</source>
        <translation>ISO 12241 Tabella A.1</translation>
    </message>
</context>
<context>
    <name>quilora::TForm11</name>
    <message>
        <source>Aktualisierungen automatisch prüfen</source>
        <translation>Verifica aggiornamenti automaticamente</translation>
    </message>
    <message>
        <source>Ergebnisse auf Englisch</source>
        <translation>Risultati in inglese</translation>
    </message>
    <message>
        <source>diese Auswahl ausblenden</source>
        <translation>Nascondi questa scelta</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>quilora::TForm12</name>
    <message>
        <source>Schichtdicke</source>
        <translation>Spessore dello strato</translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation>Strato</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>quilora::TForm13</name>
    <message>
        <source>Grafik</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>quilora::TForm14</name>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Seite 1</source>
        <translation>Pagina 1</translation>
    </message>
    <message>
        <source>Ausführliche Eingabe- und Ergebnisdokumentation in  Textausgabe.</source>
        <translation>Documentazione dettagliata di dati e risultati nell&apos;output di testo.</translation>
    </message>
    <message>
        <source>Seite 2</source>
        <translation>Pagina 2</translation>
    </message>
    <message>
        <source>Wärmedämmung technischer Anlagen</source>
        <translation>Isolamento termico di impianti tecnici</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Kein Programm kann „%1“ anzeigen.
Die Datei liegt im Ordner %2.</source>
        <translation>Nessun programma può visualizzare «%1».
Il file si trova nella cartella %2.</translation>
    </message>
    <message>
        <source>PDF anzeigen</source>
        <translation>Mostra PDF</translation>
    </message>
    <message>
        <source>Unbenannte Berechnung</source>
        <translation>Calcolo senza titolo</translation>
    </message>
</context>
<context>
    <name>quilora::TForm15</name>
    <message>
        <source>Datenbank</source>
        <translation>Banca dati</translation>
    </message>
    <message>
        <source>Daten in Berechnung übernehmen</source>
        <translation>Applica i dati al calcolo</translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation>Cataloghi ponti termici</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Ponti termici</translation>
    </message>
    <message>
        <source>Anzahl (Einzel-Zuschlag)</source>
        <translation>Numero (maggiorazione singola)</translation>
    </message>
    <message>
        <source>Anzahl (Anlagen-WB)</source>
        <translation>Numero (PT impianto)</translation>
    </message>
    <message>
        <source>Fläche (Wand, Zylinder, Quader, Kugel) / Länge (Rohr, Kanal)</source>
        <translation>Superficie (parete, cilindro, parallelepipedo, sfera) / lunghezza (tubazione, canale)</translation>
    </message>
</context>
<context>
    <name>quilora::TForm16</name>
    <message>
        <source>Klima</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Denominazione</translation>
    </message>
    <message>
        <source>Umgebungstemperatur in °C</source>
        <translation>Temperatura ambiente in °C</translation>
    </message>
    <message>
        <source>relative Luftfeuchte außen in %</source>
        <translation>Umidità relativa esterna in %</translation>
    </message>
    <message>
        <source>Wind m/s</source>
        <translation>Vento m/s</translation>
    </message>
</context>
<context>
    <name>quilora::TForm17</name>
    <message>
        <source>Medium</source>
        <translation>Fluido</translation>
    </message>
    <message>
        <source>flüssiges Medium</source>
        <translation>fluido liquido</translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation>fluido gassoso</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Denominazione</translation>
    </message>
    <message>
        <source>inneres hi in W/(m²K)</source>
        <translation>hi interno in W/(m²K)</translation>
    </message>
    <message>
        <source>freie Eingabe hi</source>
        <translation>valore libero hi</translation>
    </message>
    <message>
        <source>Medium-/Innentemperatur in °C</source>
        <translation>Temperatura fluido/interna in °C</translation>
    </message>
    <message>
        <source>Wasser 1°C..99°C</source>
        <translation>Acqua 1°C..99°C</translation>
    </message>
    <message>
        <source>Luft -20°C..80 °C 1bar</source>
        <translation>Aria -20°C..80 °C 1bar</translation>
    </message>
    <message>
        <source>Temperatur Luft/Wasser in ° C</source>
        <translation>Temperatura aria/acqua in ° C</translation>
    </message>
    <message>
        <source>Luftgeschwindigkeit in m/s</source>
        <translation>Velocità dell&apos;aria in m/s</translation>
    </message>
    <message>
        <source>Industrie</source>
        <translation>Industria</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>Impianti civili</translation>
    </message>
</context>
<context>
    <name>quilora::TForm18</name>
    <message>
        <source>Mantel</source>
        <translation>Rivestimento</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Denominazione</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>Konstante C der Näherung in W/(m²K)</source>
        <translation>Costante C dell&apos;approssimazione in W/(m²K)</translation>
    </message>
</context>
<context>
    <name>quilora::TForm20</name>
    <message>
        <source>Ungedämmte Flanschpaare und Flanscharmaturen an Stahlrohr: ihre Oberfläche und die Länge ungedämmten Rohres gleicher Oberfläche, L = A / (π·d). Die äquivalente Länge am gedämmten Rohr ist L mal dem Verhältnis der Wärmeverluste je Meter ungedämmt zu gedämmt.
Abgeleitet aus den Normmaßen: Rohr-Außendurchmesser d nach EN 10220 (Reihe 1), Flansch-Außendurchmesser D und Blattdicke C nach EN 1092-1 PN 16 (Vorschweißflansch Typ 11), Baulänge FTF nach EN 558 (Grundreihe 1).
Flanschpaar: A = 2·π·D·C + 2·π/4·(D² − d²), ohne Schrauben und Vorschweißbund. Armatur mit Gegenflanschen: A = 2·A(Flanschpaar) + π·D·(FTF − 2·C), das Gehäuse als Zylinder vom Flanschdurchmesser gerechnet (eher zu viel Verlust).</source>
        <translation>Coppie di flange e valvole flangiate non isolate su tubo d&apos;acciaio: la loro superficie e la lunghezza di tubo non isolato di pari superficie, L = A / (π·d). La lunghezza equivalente sul tubo isolato è L per il rapporto tra le dispersioni termiche per metro non isolato e isolato.
Ricavato dalle dimensioni normalizzate: diametro esterno del tubo d secondo EN 10220 (serie 1), diametro esterno della flangia D e spessore della flangia C secondo EN 1092-1 PN 16 (flangia a saldare di testa tipo 11), scartamento FTF secondo EN 558 (serie base 1).
Coppia di flange: A = 2·π·D·C + 2·π/4·(D² − d²), senza bulloni né collarino a saldare. Valvola con controflange: A = 2·A(coppia di flange) + π·D·(FTF − 2·C), il corpo calcolato come cilindro del diametro della flangia (dispersione piuttosto sovrastimata).</translation>
    </message>
    <message>
        <source>Nennweite</source>
        <translation>Diametro nominale</translation>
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
        <translation>Coppia di flange
A in m²</translation>
    </message>
    <message>
        <source>Flanschpaar
L in m</source>
        <translation>Coppia di flange
L in m</translation>
    </message>
    <message>
        <source>Armatur
A in m²</source>
        <translation>Valvola
A in m²</translation>
    </message>
    <message>
        <source>Armatur
L in m</source>
        <translation>Valvola
L in m</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Tabelle A.1 ISO 12241</source>
        <translation>Tabella A.1 ISO 12241</translation>
    </message>
</context>
<context>
    <name>quilora::TForm21</name>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>quilora::TForm3</name>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Quilora-Technik</source>
        <translation>Quilora-Technik</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Wärmedämmung betriebstechnischer Anlagen
nach EN ISO 12241</source>
        <translation>Isolamento termico di impianti tecnici degli edifici e installazioni industriali
secondo EN ISO 12241</translation>
    </message>
</context>
<context>
    <name>quilora::TForm6</name>
    <message>
        <source>Standardwerte</source>
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <source>Rohrabmessung</source>
        <translation>Dimensioni tubazione</translation>
    </message>
    <message>
        <source>Durchmesser in mm</source>
        <translation>Diametro in mm</translation>
    </message>
    <message>
        <source>DN Kupferrohre, CU DIN EN 1057</source>
        <translation>DN tubi di rame, CU DIN EN 1057</translation>
    </message>
    <message>
        <source>DN Stahlrohre FE DIN EN 10255 (Mittlere Reihe)</source>
        <translation>DN tubi d&apos;acciaio FE DIN EN 10255 (serie media)</translation>
    </message>
    <message>
        <source>Standardwerte übernehmen</source>
        <translation>Applica valori predefiniti</translation>
    </message>
    <message>
        <source>Standardwerte einlesen</source>
        <translation>Carica valori predefiniti</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Projektdaten</source>
        <translation>Dati del progetto</translation>
    </message>
    <message>
        <source>Betrieb und Energie</source>
        <translation>Esercizio ed energia</translation>
    </message>
    <message>
        <source>Betriebszeit</source>
        <translation>Tempo di esercizio</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Ore di esercizio</translation>
    </message>
    <message>
        <source>h/Jahr</source>
        <translation>h/anno</translation>
    </message>
    <message>
        <source>/kWh</source>
        <translation>/kWh</translation>
    </message>
    <message>
        <source>Energiepreis</source>
        <translation>Prezzo dell&apos;energia</translation>
    </message>
    <message>
        <source>Energieträger</source>
        <translation>Vettore energetico</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Heizungsanlage</source>
        <translation>Impianto di riscaldamento</translation>
    </message>
    <message>
        <source>Anlage</source>
        <translation>Impianto</translation>
    </message>
    <message>
        <source>Nutzfläche</source>
        <translation>Superficie utile</translation>
    </message>
    <message>
        <source>Anlagenaufwandszahl</source>
        <translation>Coefficiente di consumo</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>370 x 195 Px</source>
        <translation>370 x 195 px</translation>
    </message>
    <message>
        <source>Neues Logo</source>
        <translation>Nuovo logo</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation>Numero commessa</translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation>Redatto da</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Ditta</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Referente</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Via</translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation>CAP, località</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefono</translation>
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
        <translation>Paese</translation>
    </message>
    <message>
        <source>Heizperiode 185 Tage *24h,  Neubau (ohne Nachtabsenkung)</source>
        <translation>Stagione di riscaldamento 185 giorni × 24 h, edificio nuovo (senza attenuazione notturna)</translation>
    </message>
    <message>
        <source>Heizperiode 220Tage *24h, sanierter Altbau (ohne Nachtabsenkung)</source>
        <translation>Stagione di riscaldamento 220 giorni × 24 h, edificio esistente ristrutturato (senza attenuazione notturna)</translation>
    </message>
    <message>
        <source>Heizperiode 275 Tage *24h, Altbau (ohne Nachtabsenkung)</source>
        <translation>Stagione di riscaldamento 275 giorni × 24 h, edificio esistente (senza attenuazione notturna)</translation>
    </message>
    <message>
        <source>freie Vorgabe</source>
        <translation>Valore libero</translation>
    </message>
    <message>
        <source>keine Auswahl = Darstellung in kWh/Jahr ohne CO2-Emissionen</source>
        <translation>Nessuna scelta = indicazione in kWh/anno senza emissioni di CO2</translation>
    </message>
    <message>
        <source>kWh/Jahr          Strommix</source>
        <translation>kWh/anno   mix elettrico</translation>
    </message>
    <message>
        <source>liter Öl/Jahr        ( 10 kWh=1 Liter)</source>
        <translation>litri di gasolio/anno (10 kWh = 1 litro)</translation>
    </message>
    <message>
        <source>m³ Erdgas/Jahr  ( 10 kWh=1 m³)</source>
        <translation>m³ di gas naturale/anno (10 kWh = 1 m³)</translation>
    </message>
    <message>
        <source>kg Pellets           ( 5 kWh=1 kg)</source>
        <translation>kg di pellet (5 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Holzhackschnitzel   ( 4 kWh=1 kg)</source>
        <translation>kg di cippato (4 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Steinkohle     (8 kWh= 1 kg)</source>
        <translation>kg di carbon fossile (8 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Braunkohle    ( 6 kWh=1 kg)</source>
        <translation>kg di lignite (6 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>1: keine Anlage gewählt = ohne Anlagenverluste</source>
        <translation>1: nessun impianto scelto = senza perdite d&apos;impianto</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel bis 1986  </source>
        <translation>Caldaia a temperatura costante fino al 1986</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel 1987 bis 1994</source>
        <translation>Caldaia a temperatura costante dal 1987 al 1994</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel ab 1995 </source>
        <translation>Caldaia a temperatura costante dal 1995</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  bis 1986  </source>
        <translation>Caldaia a bassa temperatura fino al 1986</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  1987 bis 1994</source>
        <translation>Caldaia a bassa temperatura dal 1987 al 1994</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  ab 1995 </source>
        <translation>Caldaia a bassa temperatura dal 1995</translation>
    </message>
    <message>
        <source>Brennwertkessel bis 1986  </source>
        <translation>Caldaia a condensazione fino al 1986</translation>
    </message>
    <message>
        <source>Brennwertkessel 1987 bis 1994</source>
        <translation>Caldaia a condensazione dal 1987 al 1994</translation>
    </message>
    <message>
        <source>Brennwertkessel ab 1995 </source>
        <translation>Caldaia a condensazione dal 1995</translation>
    </message>
    <message>
        <source>Brennwertkessel verbessert ab 1999</source>
        <translation>Caldaia a condensazione migliorata dal 1999</translation>
    </message>
    <message>
        <source>Fernwärme-Übergabestation </source>
        <translation>Sottostazione di teleriscaldamento</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Außenluft 1979 bis 1994</source>
        <translation>Pompa di calore elettrica ad aria esterna dal 1979 al 1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Außenluft ab 1995</source>
        <translation>Pompa di calore elettrica ad aria esterna dal 1995</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Erdreich 1979 bis 1994</source>
        <translation>Pompa di calore elettrica geotermica (terreno) dal 1979 al 1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Erdreich ab 1995</source>
        <translation>Pompa di calore elettrica geotermica (terreno) dal 1995</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Grundwasser 1979 bis 1994</source>
        <translation>Pompa di calore elettrica ad acqua di falda dal 1979 al 1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Grundwasser ab 1995</source>
        <translation>Pompa di calore elettrica ad acqua di falda dal 1995</translation>
    </message>
    <message>
        <source>Elektro-Speicher</source>
        <translation>Accumulo elettrico</translation>
    </message>
    <message>
        <source>Therme (Umlaufwasserheizer) bis 1994</source>
        <translation>Caldaia murale a gas (scaldacqua a circolazione) fino al 1994</translation>
    </message>
    <message>
        <source>Therme (Umlaufwasserheizer) ab 1995</source>
        <translation>Caldaia murale a gas (scaldacqua a circolazione) dal 1995</translation>
    </message>
    <message>
        <source>Brennwerttherme ab 1995</source>
        <translation>Caldaia murale a gas a condensazione dal 1995</translation>
    </message>
    <message>
        <source>Öl-Einzelofen</source>
        <translation>Stufa a gasolio</translation>
    </message>
    <message>
        <source>Kohle- oder Holzofen</source>
        <translation>Stufa a carbone o a legna</translation>
    </message>
    <message>
        <source>Gas-Raumheizer</source>
        <translation>Stufa a gas</translation>
    </message>
    <message>
        <source>Elektro-Nachtspeicherheizung bis 1994</source>
        <translation>Riscaldamento elettrico ad accumulo notturno fino al 1994</translation>
    </message>
    <message>
        <source>Elektro-Nachtspeicherheizung ab 1995</source>
        <translation>Riscaldamento elettrico ad accumulo notturno dal 1995</translation>
    </message>
    <message>
        <source>Elektrodirektheizung</source>
        <translation>Riscaldamento elettrico diretto</translation>
    </message>
    <message>
        <source>freie Eingabe</source>
        <translation>Valore libero</translation>
    </message>
</context>
<context>
    <name>quilora::TForm8</name>
    <message>
        <source>Direkteingabe oder Anhaltswerte nach VDI 2055 Anhang A2 bzw. DIN EN ISO 23993 (Default 1,1)</source>
        <translation>Inserimento diretto o valori indicativi secondo VDI 2055 appendice A2 o UNI EN ISO 23993 (predefinito 1,1)</translation>
    </message>
    <message>
        <source>detailliert</source>
        <translation>dettagliato</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation>Conduttività termica di progetto F</translation>
    </message>
    <message>
        <source>bei Nennwert Wärmeleitfähigkeit
nach Rohrprüfung =1 </source>
        <translation>con conduttività termica nominale
da prova su tubo =1 </translation>
    </message>
    <message>
        <source>Gesamt-Umrechnungsfaktor
für die Wärmeleitfähigkeit</source>
        <translation>Fattore di conversione complessivo
per la conduttività termica</translation>
    </message>
    <message>
        <source>Faktor für den Einfluss der nichtlinearen Abhängigkeit
der Wärmeleitfähigkeit von der Temperatur</source>
        <translation>Fattore per la dipendenza non lineare
della conduttività termica dalla temperatura</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung offener Fugen</source>
        <translation>Fattore per giunti aperti</translation>
    </message>
    <message>
        <source>einlagig </source>
        <translation>monostrato </translation>
    </message>
    <message>
        <source>zweilagig</source>
        <translation>doppio strato</translation>
    </message>
    <message>
        <source>drei und mehr Lagen </source>
        <translation>tre o più strati </translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Konvektion
in der vertikalen Dämmung</source>
        <translation>Fattore per la convezione
nell&apos;isolamento verticale</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Kompression</source>
        <translation>Fattore per la compressione</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Feuchte</source>
        <translation>Fattore per l&apos;umidità</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Alterung</source>
        <translation>Fattore per l&apos;invecchiamento</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der IR-Strahlung</source>
        <translation>Fattore per l&apos;irraggiamento IR</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>quilora::TForm9</name>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation>Maggiorazioni conduttività termica di progetto</translation>
    </message>
    <message>
        <source>Summe Zuschlagswert inkl. Faktor b gesamt</source>
        <translation>Somma valori di maggiorazione incl. fattore b totale</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Faktor b</source>
        <translation>Fattore b</translation>
    </message>
    <message>
        <source>Mitteltemperatur</source>
        <translation>Temperatura media</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>ebene Flächen</source>
        <translation>superfici piane</translation>
    </message>
    <message>
        <source>Rohrdurchmesser &gt;300 mm</source>
        <translation>Diametro tubazione &gt;300 mm</translation>
    </message>
    <message>
        <source>Rohrdurchmesser =300 mm</source>
        <translation>Diametro tubazione =300 mm</translation>
    </message>
    <message>
        <source>Rohrdurchmesser =100 mm</source>
        <translation>Diametro tubazione =100 mm</translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation>Rivestimento</translation>
    </message>
    <message>
        <source>Stahlblech austenitisch</source>
        <translation>Lamiera d&apos;acciaio austenitico</translation>
    </message>
    <message>
        <source>Stahlblech ferritisch</source>
        <translation>Lamiera d&apos;acciaio ferritico</translation>
    </message>
    <message>
        <source>Aluminiumblech</source>
        <translation>Lamiera di alluminio</translation>
    </message>
    <message>
        <source>Dämmdicke</source>
        <translation>Spessore di isolamento</translation>
    </message>
    <message>
        <source>Trag- und Stützkonstruktionen VDI 2055 Anhang A5 / DIN EN ISO 23993</source>
        <translation>Strutture portanti e di sostegno VDI 2055 appendice A5 / UNI EN ISO 23993</translation>
    </message>
    <message>
        <source>Anzahl
/m oder /m²</source>
        <translation>Numero
/m o /m²</translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert
Dl W/(mK)</source>
        <translation>Maggiorazione singola
Dl W/(mK)</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Denominazione</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Dl in W/(mK)</source>
        <translation>Dl in W/(mK)</translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation>Diretto</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Banca dati</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Bitte Werte entsprechend anpassen!</source>
        <translation>Adattare i valori di conseguenza!</translation>
    </message>
</context>
<context>
    <name>quilora::UpdateCheck</name>
    <message>
        <source>Updateprüfung: </source>
        <translation>Verifica aggiornamenti: </translation>
    </message>
    <message>
        <source>In diesem Programm ist kein Updateserver eingestellt.</source>
        <translation>In questo programma non è impostato alcun server di aggiornamento.</translation>
    </message>
    <message>
        <source>Der Updateserver %1 ist keine HTTPS-Adresse.</source>
        <translation>Il server di aggiornamento %1 non è un indirizzo HTTPS.</translation>
    </message>
    <message>
        <source>Der Updateserver konnte nicht gelesen werden (%1).</source>
        <translation>Impossibile leggere il server di aggiornamento (%1).</translation>
    </message>
    <message>
        <source>Der Updateserver konnte nicht gelesen werden (keine Releasenummer in qlupdate.txt).</source>
        <translation>Impossibile leggere il server di aggiornamento (nessun numero di versione in qlupdate.txt).</translation>
    </message>
    <message>
        <source>Das Release ist aktuell!</source>
        <translation>La versione è aggiornata.</translation>
    </message>
    <message>
        <source>Das Release ist nicht aktuell! Sie haben das Release %1. Update herunterladen? Neues Release: %2</source>
        <translation>La versione non è aggiornata: è installata la versione %1. Scaricare l&apos;aggiornamento? Nuova versione: %2</translation>
    </message>
    <message>
        <source>Das Setup wird heruntergeladen ... Bitte warten.</source>
        <translation>Download del programma di installazione in corso... Attendere prego.</translation>
    </message>
    <message>
        <source>Das Setup %1 konnte nicht heruntergeladen werden (%2).</source>
        <translation>Impossibile scaricare il programma di installazione %1 (%2).</translation>
    </message>
    <message>
        <source>Das Setup %1 konnte nicht gestartet werden.</source>
        <translation>Impossibile avviare il programma di installazione %1.</translation>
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
        <translation>Impossibile rinominare u.talTechnik.mdb</translation>
    </message>
    <message>
        <source>u.talTechniknew.mdb konnte nicht umbenannt werden</source>
        <translation>Impossibile rinominare u.talTechniknew.mdb</translation>
    </message>
    <message>
        <source>%1:
%2

Es wurde keine Datei geändert.</source>
        <translation>%1:
%2

Nessun file è stato modificato.</translation>
    </message>
    <message>
        <source>Ihre eigenen Datensätze können nicht aus %1 gelesen werden</source>
        <translation>Impossibile leggere i propri record da %1</translation>
    </message>
    <message>
        <source>Ihre eigenen Datensätze konnten nicht übertragen werden</source>
        <translation>Impossibile trasferire i propri record</translation>
    </message>
    <message>
        <source>Die neue Datenbank %1 ist nicht verwendbar</source>
        <translation>La nuova banca dati %1 non è utilizzabile</translation>
    </message>
    <message>
        <source>%1 liegt bereits neben %2</source>
        <translation>%1 esiste già accanto a %2</translation>
    </message>
    <message>
        <source>Sollen Ihre eigenen Daten in die neue Datenbank übertragen werden ?</source>
        <translation>Trasferire i propri dati nella nuova banca dati?</translation>
    </message>
    <message>
        <source>Bitte warten...</source>
        <translation>Attendere prego...</translation>
    </message>
    <message>
        <source>Datenbankimport</source>
        <translation>Importazione banca dati</translation>
    </message>
    <message>
        <source>alte Datenbank: %1</source>
        <translation>vecchia banca dati: %1</translation>
    </message>
    <message>
        <source>Die Datenbank wird schon von einem anderen Update-Programm aktualisiert.

Dieses Programm endet und überlässt die Aktualisierung dem anderen.</source>
        <translation>La banca dati è già in fase di aggiornamento da parte di un altro programma di aggiornamento.

Questo programma termina e lascia l&apos;aggiornamento all&apos;altro.</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::ConductivityPreview</name>
    <message>
        <source>Wärmeleitfähigkeiten&lt;br&gt; (Berechnung/Stützwerte)</source>
        <translation>Conduttività termiche&lt;br&gt; (calcolo/valori misurati)</translation>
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
        <translation>Primo</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Letzter</source>
        <translation>Ultimo</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::DiagrammProduktformPD</name>
    <message>
        <source>Berechnung</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Stützwerte</source>
        <translation>Valori misurati</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit in mW/(mK)</source>
        <translation>Conduttività termica in mW/(mK)</translation>
    </message>
    <message>
        <source>Mitteltemperatur in °C</source>
        <translation>Temperatura media in °C</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeiten (Berechnung/Stützwerte)</source>
        <translation>Conduttività termiche (calcolo/valori misurati)</translation>
    </message>
    <message>
        <source>Diagramm Produkt</source>
        <translation>Diagramma prodotto</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Druckereinrichtung</source>
        <translation>Impostazioni di stampa</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>DiagrammProdukte (*.bmp)|*.BMP</source>
        <extracomment>The name of the files before the parentheses; the patterns stay as they are.</extracomment>
        <translation>Diagrammi prodotti (*.bmp)|*.BMP</translation>
    </message>
    <message>
        <source>Der Druck konnte nicht gestartet werden.</source>
        <translation>Impossibile avviare la stampa.</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::TForm7</name>
    <message>
        <source>Schichtmaterial</source>
        <translation>Materiale dello strato</translation>
    </message>
    <message>
        <source>Materialien</source>
        <translation>Materiali</translation>
    </message>
    <message>
        <source>Kataloge Materialien</source>
        <translation>Cataloghi materiali</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>Fluidi</translation>
    </message>
    <message>
        <source>Kataloge Medien</source>
        <translation>Cataloghi fluidi</translation>
    </message>
    <message>
        <source>Mantel</source>
        <translation>Rivestimento</translation>
    </message>
    <message>
        <source>Kataloge Mantel</source>
        <translation>Cataloghi rivestimenti</translation>
    </message>
    <message>
        <source>Mantelmaterial</source>
        <translation>Materiale di rivestimento</translation>
    </message>
    <message>
        <source>Klimadaten</source>
        <translation>Dati climatici</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Kataloge Klimadaten</source>
        <translation>Cataloghi dati climatici</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Ponti termici</translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation>Cataloghi ponti termici</translation>
    </message>
    <message>
        <source>Dicken</source>
        <translation>Spessori</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CH Näherungsverfahren</source>
        <translation>Coefficiente di irraggiamento CH metodo approssimato</translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CV Näherungsverfahren</source>
        <translation>Coefficiente di irraggiamento CV metodo approssimato</translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Anpassungsfunktion (0=konstant, 1=Polynomfunktion, 2=Exponentialfunktion)</source>
        <translation>funzione di adattamento (0=costante, 1=polinomiale, 2=esponenziale)</translation>
    </message>
    <message>
        <source>Mitteltemperatur 1</source>
        <translation>Temperatura media 1</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 1</source>
        <translation>Conduttività termica 1</translation>
    </message>
    <message>
        <source>Mitteltemperatur 2</source>
        <translation>Temperatura media 2</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 2</source>
        <translation>Conduttività termica 2</translation>
    </message>
    <message>
        <source>Mitteltemperatur 3</source>
        <translation>Temperatura media 3</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 3</source>
        <translation>Conduttività termica 3</translation>
    </message>
    <message>
        <source>Mitteltemperatur 4</source>
        <translation>Temperatura media 4</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 4</source>
        <translation>Conduttività termica 4</translation>
    </message>
    <message>
        <source>Koeffizient a</source>
        <translation>Coefficiente a</translation>
    </message>
    <message>
        <source>Koeffizient b</source>
        <translation>Coefficiente b</translation>
    </message>
    <message>
        <source>Koeffizient c</source>
        <translation>Coefficiente c</translation>
    </message>
    <message>
        <source>Koeffizient d</source>
        <translation>Coefficiente d</translation>
    </message>
    <message>
        <source>Anwendung für Rohrgeometrie</source>
        <translation>Applicazione per geometria tubazione</translation>
    </message>
    <message>
        <source>Anwendung für Wandgeometrie</source>
        <translation>Applicazione per geometria parete</translation>
    </message>
    <message>
        <source>Herstellerwerte </source>
        <translation>Valori del produttore </translation>
    </message>
    <message>
        <source>Direkteingabe Koeffizienten</source>
        <translation>Inserimento diretto coefficienti</translation>
    </message>
    <message>
        <source>Weitere Produktinformationen</source>
        <translation>Altre informazioni sul prodotto</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation>Capacità termica specifica</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation>Conduttività termica</translation>
    </message>
    <message>
        <source>Medientemperatur</source>
        <translation>Temperatura del fluido</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Scelta</translation>
    </message>
    <message>
        <source>flüssiges Medium</source>
        <translation>fluido liquido</translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation>fluido gassoso</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Banca dati</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Lage des Materials</source>
        <translation>Posizione del materiale</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>interno</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>esterno</translation>
    </message>
    <message>
        <source>Wandung</source>
        <translation>parete</translation>
    </message>
    <message>
        <source>Faktor F</source>
        <translation>Fattore F</translation>
    </message>
    <message>
        <source>Summe Zuschlagswerte</source>
        <translation>Somma valori di maggiorazione</translation>
    </message>
    <message>
        <source>Daten in Berechnung übernehmen</source>
        <translation>Applica i dati al calcolo</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Einzel-Zuschlag regelmäßige dämmtechnisch bedingte WB</source>
        <translation>Maggiorazione singola PT regolari dovuti all&apos;isolamento</translation>
    </message>
    <message>
        <source>Anlagen-WB oder unregelmäßige dämmtechnisch bedingte WB</source>
        <translation>PT impianto o PT irregolari dovuti all&apos;isolamento</translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert</source>
        <translation>Maggiorazione singola</translation>
    </message>
    <message>
        <source>UB AB Faktor</source>
        <translation>Fattore UB AB</translation>
    </message>
    <message>
        <source>Mittlere Windgeschwindigkeit (bei Außenklima)</source>
        <translation>Velocità media del vento (clima esterno)</translation>
    </message>
    <message>
        <source>Relative Luftfeuchte</source>
        <translation>Umidità relativa dell&apos;aria</translation>
    </message>
    <message>
        <source>Maximale Temperatur an der Innenseite</source>
        <translation>Temperatura massima sul lato interno</translation>
    </message>
    <message>
        <source>Maximale Temperatur an der Außenseite</source>
        <translation>Temperatura massima sul lato esterno</translation>
    </message>
    <message>
        <source>sd-Wert der Kaschierung (0 = keine Kaschierung)</source>
        <translation>Valore sd del rivestimento accoppiato (0 = nessuno)</translation>
    </message>
    <message>
        <source>μ-Wert (–1 = keine Angabe)</source>
        <translation>Valore μ (–1 = non indicato)</translation>
    </message>
    <message>
        <source>Innendurchmesser bei Rohrschalen</source>
        <translation>Diametro interno delle coppelle</translation>
    </message>
</context>
</TS>
