<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="de">
<context>
    <name>Klonbase</name>
    <message>
        <source>Die Produktdatenbank %1 wird von einem anderen Programm benutzt. Bitte später noch einmal versuchen.</source>
        <translation>Toinen ohjelma käyttää tuotetietokantaa %1. Yritä myöhemmin uudelleen.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 on jo olemassa.
Haluatko korvata sen?</translation>
    </message>
</context>
<context>
    <name>quilora::ProgramWindows</name>
    <message>
        <source>Information</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Herstellerinfo</source>
        <translation>Valmistajan tiedot</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation>Lämmönjohtavuuden suunnitteluarvo F</translation>
    </message>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation>Laitteiston kylmäsilta</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation>Lämmönjohtavuuden suunnitteluarvon lisät</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Oletusarvot</translation>
    </message>
    <message>
        <source>Schichtdicke</source>
        <translation>Kerrospaksuus</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Kaavio</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation>Lämmönjohtavuus</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Tietokanta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Väliaine</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editori</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Mantel</source>
        <translation>Päällyste</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Ilmasto</translation>
    </message>
    <message>
        <source>Tabelle A.1 ISO 12241</source>
        <translation>Taulukko A.1 ISO 12241</translation>
    </message>
    <message>
        <source>Änderungsprotokoll</source>
        <translation>Muutosloki</translation>
    </message>
</context>
<context>
    <name>quilora::SourceDialog</name>
    <message>
        <source>Datenbank</source>
        <translation>Tietokanta</translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation>Suora syöttö</translation>
    </message>
</context>
<context>
    <name>quilora::TEditForm</name>
    <message>
        <source>Editor</source>
        <translation>Editori</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>Speichern &amp;als...</source>
        <translation>Tallenna &amp;nimellä...</translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung..</source>
        <translation>Tulostin&amp;asetukset..</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>T&amp;ulosta</translation>
    </message>
    <message>
        <source>Schl&amp;iessen</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>Ausschnei&amp;den</source>
        <translation>&amp;Leikkaa</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Kopioi</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>L&amp;iitä</translation>
    </message>
    <message>
        <source>Lö&amp;schen</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <translation>Valitse k&amp;aikki</translation>
    </message>
    <message>
        <source>Der Druckauftrag konnte nicht begonnen werden.</source>
        <translation>Tulostustyötä ei voitu aloittaa.</translation>
    </message>
    <message>
        <source>Sind die Änderungen gesichert %s?</source>
        <translation>Tallennetaanko muutokset %s?</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Nimetön</translation>
    </message>
</context>
<context>
    <name>quilora::TForm1</name>
    <message>
        <source>Berechnung Wärmestrom und Oberflächentemperaturen</source>
        <translation>Lämpövirta ja pintalämpötilat</translation>
    </message>
    <message>
        <source>Axialer Temperaturabfall</source>
        <translation>Aksiaalinen lämpötilan aleneminen</translation>
    </message>
    <message>
        <source>Zeitlicher Temperaturabfall</source>
        <translation>Lämpötilan aleneminen ajan funktiona</translation>
    </message>
    <message>
        <source>Dämmdickenermittlung</source>
        <translation>Eristyspaksuuden määritys</translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser</source>
        <translation>Pintakondenssin estäminen</translation>
    </message>
    <message>
        <source>Innenkondensation</source>
        <translation>Sisäpinnan kondenssi</translation>
    </message>
    <message>
        <source>Feuchteanreicherung Diffusion</source>
        <translation>Kosteuden kertyminen, diffuusio</translation>
    </message>
    <message>
        <source>U- R- Wert Ermittlung</source>
        <translation>U- ja R-arvon määritys</translation>
    </message>
    <message>
        <source>Betriebskosten</source>
        <translation>Käyttökustannukset</translation>
    </message>
    <message>
        <source>Einsparung</source>
        <translation>Säästö</translation>
    </message>
    <message>
        <source>Erdverlegte Rohrleitung</source>
        <translation>Maahan asennettu putki</translation>
    </message>
    <message>
        <source>Einfrierzeit Wasser</source>
        <translation>Veden jäätymisaika</translation>
    </message>
    <message>
        <source>Berechnung von radialem Wärmestrom und Oberflächentemperatur</source>
        <translation>Säteittäisen lämpövirran ja pintalämpötilan laskenta</translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Rohr bei strömendem Medium</source>
        <translation>Aksiaalinen lämpötilan aleneminen, putki, virtaava väliaine</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Rohr bei ruhendem Medium</source>
        <translation>Lämpötilan aleneminen ajan funktiona, putki, seisova väliaine</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Rohr</source>
        <translation>Tarvittavan eristyspaksuuden laskenta, putki</translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kälteleitungen</source>
        <translation>Pintakondenssin estäminen, jäähdytys- ja kylmäputket</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kälteleitungen</source>
        <translation>Kosteuden kertymisen laskenta, jäähdytys- ja kylmäputket</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Rohr</source>
        <translation>U- ja R-arvon määritys, putki</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Rohr</source>
        <translation>Käyttökustannusten laskenta, putki</translation>
    </message>
    <message>
        <source>Berechnung Rohr Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation>Säästö ja takaisinmaksuaika eristämättömään verrattuna, putki</translation>
    </message>
    <message>
        <source>Berechnung erdverlegte Rohrleitung</source>
        <translation>Maahan asennetun putken laskenta</translation>
    </message>
    <message>
        <source>Einfrierzeit von Wasser ab 0°C im Rohr</source>
        <translation>Veden jäätymisaika putkessa 0°C:sta</translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Rohr bei strömender Luft</source>
        <translation>Sisäpinnan kondenssin estäminen, putki, virtaava ilma</translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur Kanal</source>
        <translation>Lämpövirran ja pintalämpötilan laskenta, kanava</translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Kanal bei strömendem Medium</source>
        <translation>Aksiaalinen lämpötilan aleneminen, kanava, virtaava väliaine</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Kanal bei ruhendem Medium</source>
        <translation>Lämpötilan aleneminen ajan funktiona, kanava, seisova väliaine</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Kanal</source>
        <translation>Tarvittavan eristyspaksuuden laskenta, kanava</translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kältekanälen</source>
        <translation>Pintakondenssin estäminen, jäähdytys- ja kylmäkanavat</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kältekanälen</source>
        <translation>Kosteuden kertymisen laskenta, jäähdytys- ja kylmäkanavat</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Kanal</source>
        <translation>U- ja R-arvon määritys, kanava</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Kanal</source>
        <translation>Käyttökustannusten laskenta, kanava</translation>
    </message>
    <message>
        <source>Berechnung Kanal Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation>Säästö ja takaisinmaksuaika eristämättömään verrattuna, kanava</translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Kanal bei strömender Luft</source>
        <translation>Sisäpinnan kondenssin estäminen, kanava, virtaava ilma</translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur</source>
        <translation>Lämpövirran ja pintalämpötilan laskenta</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles im Behälter</source>
        <translation>Lämpötilan aleneminen ajan funktiona, säiliö</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Wand/Behälter</source>
        <translation>Tarvittavan eristyspaksuuden laskenta, seinä/säiliö</translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser bei Kühlwand,-behältern</source>
        <translation>Pintakondenssin estäminen, kylmät seinät ja säiliöt</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühlwand,-behältern</source>
        <translation>Kosteuden kertymisen laskenta, kylmät seinät ja säiliöt</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Wand</source>
        <translation>U- ja R-arvon määritys, seinä</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Wand/Behälter</source>
        <translation>Käyttökustannusten laskenta, seinä/säiliö</translation>
    </message>
    <message>
        <source>Berechnung Einsparung Wand/Behälter, Amortisation zu ungedämmter Variante</source>
        <translation>Säästö ja takaisinmaksuaika eristämättömään verrattuna, seinä/säiliö</translation>
    </message>
    <message>
        <source>Berechnungsdaten eingeben</source>
        <translation>Syötä laskentatiedot</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Kohde</translation>
    </message>
    <message>
        <source>Weitere Projektdaten</source>
        <translation>Muut projektitiedot</translation>
    </message>
    <message>
        <source>Auswahl Berechnungsarten</source>
        <translation>Laskentatapojen valinta</translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation>Projektinumero</translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation>Laatija</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Yritys</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Yhteyshenkilö</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Katuosoite</translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation>Postinumero, paikkakunta</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Maa</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Puhelin</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>Berechnungsarten</source>
        <translation>Laskentatavat</translation>
    </message>
    <message>
        <source>&amp;Projekt</source>
        <translation>&amp;Projekti</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Uusi</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Avaa</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>Speichern &amp;unter</source>
        <translation>Tallenna &amp;nimellä</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Ergebnisse</source>
        <translation>&amp;Tulokset</translation>
    </message>
    <message>
        <source>Druck Komponente &amp;PDF</source>
        <translation>Tulosta komponentti &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Text editieren/Drucken</source>
        <translation>&amp;Muokkaa/tulosta teksti</translation>
    </message>
    <message>
        <source>Grafik &amp;kopieren</source>
        <translation>&amp;Kopioi kaavio</translation>
    </message>
    <message>
        <source>Grafik &amp;speichern</source>
        <translation>&amp;Tallenna kaavio</translation>
    </message>
    <message>
        <source>Grafik &amp;drucken</source>
        <translation>Tul&amp;osta kaavio</translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung</source>
        <translation>Tulostin&amp;asetukset</translation>
    </message>
    <message>
        <source>&amp;Datenbank</source>
        <translation>T&amp;ietokanta</translation>
    </message>
    <message>
        <source>&amp;Startwerte</source>
        <translation>&amp;Oletusarvot</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Sisältö</translation>
    </message>
    <message>
        <source>Quilora-Technik im Inte&amp;rnet</source>
        <translation>Quilora-Technik &amp;Internetissä</translation>
    </message>
    <message>
        <source>In&amp;fo</source>
        <translation>&amp;Tietoja</translation>
    </message>
    <message>
        <source>&amp;Kontakt</source>
        <translation>&amp;Yhteystiedot</translation>
    </message>
    <message>
        <source>&amp;Updateprüfung</source>
        <translation>&amp;Päivitysten tarkistus</translation>
    </message>
    <message>
        <source>Neue Komponente</source>
        <translation>Uusi komponentti</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Tilanne</translation>
    </message>
    <message>
        <source>Kopieren alle </source>
        <translation>Kopioi kaikki </translation>
    </message>
    <message>
        <source>Kopieren Komponente</source>
        <translation>Kopioi komponentti</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Vaihtoehto</translation>
    </message>
    <message>
        <source>Umgebung</source>
        <translation>Ympäristö</translation>
    </message>
    <message>
        <source>Innen horizontal</source>
        <translation>Sisällä vaakasuora</translation>
    </message>
    <message>
        <source>Innen vertikal</source>
        <translation>Sisällä pystysuora</translation>
    </message>
    <message>
        <source>Außen (im Freien) horizontal</source>
        <translation>Ulkona vaakasuora</translation>
    </message>
    <message>
        <source>Außen (im Freien) vertikal</source>
        <translation>Ulkona pystysuora</translation>
    </message>
    <message>
        <source>Näherung vertikale Verlegung</source>
        <translation>Likiarvo, pystyasennus</translation>
    </message>
    <message>
        <source>Näherung horizontale Verlegung</source>
        <translation>Likiarvo, vaaka-asennus</translation>
    </message>
    <message>
        <source>Freie Vorgabe für äußeres hse/hle</source>
        <translation>Ulkoisen hse/hle:n vapaa syöttö</translation>
    </message>
    <message>
        <source>Verlegung</source>
        <translation>Asennustapa</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>alaspäin</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>ylöspäin</translation>
    </message>
    <message>
        <source>Rohr</source>
        <translation>Putki</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Seinä</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Kanava</translation>
    </message>
    <message>
        <source>Zylinder</source>
        <translation>Sylinteri</translation>
    </message>
    <message>
        <source>Quader</source>
        <translation>Särmiö</translation>
    </message>
    <message>
        <source>Kugel</source>
        <translation>Pallo</translation>
    </message>
    <message>
        <source>Flüssigkeit</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Freie Vorgabe hsi/hli</source>
        <translation>hsi/hli:n vapaa syöttö</translation>
    </message>
    <message>
        <source>Oberfläche</source>
        <translation>Pinta</translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation>Päällyste</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Emissiivisyys</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Väliaine</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Ilmasto</translation>
    </message>
    <message>
        <source>Haustechnik</source>
        <translation>LVI</translation>
    </message>
    <message>
        <source>Windgeschwindigkeit</source>
        <translation>Tuulen nopeus</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Käyttötunnit</translation>
    </message>
    <message>
        <source>max. Wärmestromdichte</source>
        <translation>Suurin lämpövirran tiheys</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Kylmäsillat</translation>
    </message>
    <message>
        <source>Außendurchmesser</source>
        <translation>Ulkohalkaisija</translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation>Putken pituus</translation>
    </message>
    <message>
        <source>Rohroberfläche</source>
        <translation>Putken pinta</translation>
    </message>
    <message>
        <source>Oberfläche der Dämmung</source>
        <translation>Eristeen pinta</translation>
    </message>
    <message>
        <source>Durchfluss</source>
        <translation>Virtaama</translation>
    </message>
    <message>
        <source>Massenstrom kg/h</source>
        <translation>Massavirta kg/h</translation>
    </message>
    <message>
        <source>Volumenstrom m³/h</source>
        <translation>Tilavuusvirta m³/h</translation>
    </message>
    <message>
        <source>Wärmeübergang außen</source>
        <translation>Ulkopinnan lämmönsiirtokerroin</translation>
    </message>
    <message>
        <source>Erdreichwiderstand</source>
        <translation>Maaperän lämmönvastus</translation>
    </message>
    <message>
        <source>Wärmeübergang innen</source>
        <translation>Sisäpinnan lämmönsiirtokerroin</translation>
    </message>
    <message>
        <source>Wand, Kanal, Behälter</source>
        <translation>Seinä, kanava, säiliö</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Pituus</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Leveys</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Korkeus</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Halkaisija</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Pinta-ala</translation>
    </message>
    <message>
        <source>Masse des Inhalts</source>
        <translation>Sisällön massa</translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kanal</source>
        <translation>Ulkopinnan lämmönsiirtokerroin, kanava</translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kugel</source>
        <translation>Ulkopinnan lämmönsiirtokerroin, pallo</translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kanal</source>
        <translation>Sisäpinnan lämmönsiirtokerroin, kanava</translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kugel</source>
        <translation>Sisäpinnan lämmönsiirtokerroin, pallo</translation>
    </message>
    <message>
        <source>Wirtschaftlichkeit, Erdverlegung</source>
        <translation>Kannattavuus, maahan asennus</translation>
    </message>
    <message>
        <source>Energiepreis je kWh</source>
        <translation>Energian hinta / kWh</translation>
    </message>
    <message>
        <source>Investition</source>
        <translation>Investointi</translation>
    </message>
    <message>
        <source>Verlegetiefe</source>
        <translation>Asennussyvyys</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Erdreich</source>
        <translation>Maaperän lämmönjohtavuus</translation>
    </message>
    <message>
        <source>Sandbett Seitenlänge</source>
        <translation>Hiekkapedin sivun pituus</translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation>Kerros</translation>
    </message>
    <message>
        <source>Dicke mm</source>
        <translation>Paksuus mm</translation>
    </message>
    <message>
        <source>Neue Schicht</source>
        <translation>Uusi kerros</translation>
    </message>
    <message>
        <source>Schicht einfügen</source>
        <translation>Lisää kerros</translation>
    </message>
    <message>
        <source>Schicht entfernen</source>
        <translation>Poista kerros</translation>
    </message>
    <message>
        <source>Mediumtemperatur</source>
        <translation>Väliaineen lämpötila</translation>
    </message>
    <message>
        <source>Oberflächentemperatur</source>
        <translation>Pintalämpötila</translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation>Ympäristön lämpötila</translation>
    </message>
    <message>
        <source>Temperatur Erdoberfläche</source>
        <translation>Maanpinnan lämpötila</translation>
    </message>
    <message>
        <source>Berechnung starten </source>
        <translation>Aloita laskenta </translation>
    </message>
    <message>
        <source>Strömungsgeschwindigkeit</source>
        <translation>Virtausnopeus</translation>
    </message>
    <message>
        <source>Stillstandszeit</source>
        <translation>Seisonta-aika</translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation>Ominaislämpökapasiteetti</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Tiheys</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Medium</source>
        <translation>Väliaineen lämmönjohtavuus</translation>
    </message>
    <message>
        <source>Wärmestrom</source>
        <translation>Lämpövirta</translation>
    </message>
    <message>
        <source>zeitlicher Temperaturabfall</source>
        <translation>Lämpötilan aleneminen ajan funktiona</translation>
    </message>
    <message>
        <source>axialer Temperaturabfall</source>
        <translation>Aksiaalinen lämpötilan aleneminen</translation>
    </message>
    <message>
        <source>Diffusionsstrom AGI</source>
        <translation>Diffuusiovirta AGI</translation>
    </message>
    <message>
        <source>Diffusionsmenge 10 Jahre</source>
        <translation>Diffuusiomäärä 10 vuotta</translation>
    </message>
    <message>
        <source>Diffusionsstrom VDI</source>
        <translation>Diffuusiovirta VDI</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Kaasu</translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gespeichert werden:
</source>
        <translation>Kaaviota ei voi tallentaa:
</translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gedruckt werden: es ist kein Drucker bereit.</source>
        <translation>Kaaviota ei voi tulostaa: tulostinta ei ole valmiina.</translation>
    </message>
    <message>
        <source>Diese Funktion ist noch nicht verfügbar.</source>
        <translation>Tämä toiminto ei ole vielä käytettävissä.</translation>
    </message>
    <message>
        <source>Kein Programm kann „%1“ anzeigen.
Die Datei liegt im Ordner %2.</source>
        <translation>Mikään ohjelma ei voi näyttää tiedostoa ”%1”.
Tiedosto on kansiossa %2.</translation>
    </message>
    <message>
        <source>Das Projekt „%1“ wurde geändert.
Sollen die Änderungen gespeichert werden?</source>
        <translation>Projektia ”%1” on muutettu.
Tallennetaanko muutokset?</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Faksi</translation>
    </message>
    <message>
        <source>Ä&amp;nderungsprotokoll</source>
        <translation>&amp;Muutosloki</translation>
    </message>
    <message>
        <source>h/a</source>
        <translation>h/vuosi</translation>
    </message>
    <message>
        <source>Unbenannte Berechnung</source>
        <translation>Nimetön laskelma</translation>
    </message>
    <message>
        <source>Längenbezogene Wärmestromdichte</source>
        <translation>Lämpövirta pituusyksikköä kohti</translation>
    </message>
    <message>
        <source>Längenbezogene Wärmestromdichte mit Wärmebrücken</source>
        <translation>Lämpövirta pituusyksikköä kohti kylmäsillat huomioiden</translation>
    </message>
    <message>
        <source>max. längenbezogene Wärmestromdichte</source>
        <translation>Suurin lämpövirta pituusyksikköä kohti</translation>
    </message>
    <message>
        <source>Wärmestromdichte</source>
        <translation>Lämpövirran tiheys</translation>
    </message>
    <message>
        <source>Wärmestromdichte mit Wärmebrücken</source>
        <translation>Lämpövirran tiheys kylmäsillat huomioiden</translation>
    </message>
    <message>
        <source>Wärmestrom mit Wärmebrücken</source>
        <translation>Lämpövirta kylmäsillat huomioiden</translation>
    </message>
    <message>
        <source>max. Wärmestrom</source>
        <translation>Suurin lämpövirta</translation>
    </message>
    <message>
        <source>Zuerst eine Komponente anwählen!</source>
        <translation>Valitse ensin komponentti!</translation>
    </message>
    <message>
        <source>Charakteristische Länge</source>
        <translation>Karakteristinen pituus</translation>
    </message>
    <message>
        <source>Hydraulischer Durchmesser</source>
        <translation>Hydraulinen halkaisija</translation>
    </message>
    <message>
        <source>Anlagenaufwandszahl</source>
        <translation>Energiankulutuskerroin</translation>
    </message>
    <message>
        <source>Zulässiger Eisansatz</source>
        <translation>Sallittu jään muodostuminen</translation>
    </message>
    <message>
        <source>Relative Feuchte innen</source>
        <translation>Suhteellinen kosteus sisällä</translation>
    </message>
    <message>
        <source>Relative Feuchte außen</source>
        <translation>Suhteellinen kosteus ulkona</translation>
    </message>
</context>
<context>
    <name>quilora::TForm10</name>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation>Laitteiston kylmäsilta</translation>
    </message>
    <message>
        <source>Bezeichnung Wärmebrücke</source>
        <translation>Kylmäsillan nimi</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Lukumäärä</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Arvot</translation>
    </message>
    <message>
        <source>Art der Wärmebrücke</source>
        <translation>Kylmäsillan tyyppi</translation>
    </message>
    <message>
        <source>äquivalente Länge Rohr</source>
        <translation>ekvivalentti putken pituus</translation>
    </message>
    <message>
        <source>Rohraufhängung pauschal</source>
        <translation>Putkikannakkeet, kiinteä lisä</translation>
    </message>
    <message>
        <source>Wärmebrücke Datenbank</source>
        <translation>Kylmäsilta tietokannasta</translation>
    </message>
    <message>
        <source>direkt</source>
        <translation>suora syöttö</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>äquivalente Länge in m</source>
        <translation>ekvivalentti pituus, m</translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation>Putken pituus</translation>
    </message>
    <message>
        <source>Faktor z*</source>
        <translation>Kerroin z*</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Rohraufhängung in Gebäuden</source>
        <translation>Putkikannake sisätiloissa</translation>
    </message>
    <message>
        <source>Rohraufhängung im Freien</source>
        <translation>Putkikannake ulkona</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Laske</translation>
    </message>
    <message>
        <source>ISO 12241 Tabelle A.1</source>
        <translation>ISO 12241 taulukko A.1</translation>
    </message>
</context>
<context>
    <name>quilora::TForm11</name>
    <message>
        <source>Aktualisierungen automatisch prüfen</source>
        <translation>Tarkista päivitykset automaattisesti</translation>
    </message>
    <message>
        <source>Ergebnisse auf Englisch</source>
        <translation>Tulokset englanniksi</translation>
    </message>
    <message>
        <source>diese Auswahl ausblenden</source>
        <translation>Piilota tämä valinta</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>quilora::TForm12</name>
    <message>
        <source>Schichtdicke</source>
        <translation>Kerrospaksuus</translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation>Kerros</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Paksuus</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>quilora::TForm13</name>
    <message>
        <source>Grafik</source>
        <translation>Kaavio</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>quilora::TForm14</name>
    <message>
        <source>Version:</source>
        <translation>Versio:</translation>
    </message>
    <message>
        <source>Seite 1</source>
        <translation>Sivu 1</translation>
    </message>
    <message>
        <source>Ausführliche Eingabe- und Ergebnisdokumentation in  Textausgabe.</source>
        <translation>Yksityiskohtainen lähtötietojen ja tulosten dokumentaatio  tekstitulosteessa.</translation>
    </message>
    <message>
        <source>Seite 2</source>
        <translation>Sivu 2</translation>
    </message>
    <message>
        <source>Wärmedämmung technischer Anlagen</source>
        <translation>Teknisten laitteistojen lämmöneristys</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Kein Programm kann „%1“ anzeigen.
Die Datei liegt im Ordner %2.</source>
        <translation>Mikään ohjelma ei voi näyttää tiedostoa ”%1”.
Tiedosto on kansiossa %2.</translation>
    </message>
    <message>
        <source>PDF anzeigen</source>
        <translation>Näytä PDF</translation>
    </message>
    <message>
        <source>Unbenannte Berechnung</source>
        <translation>Nimetön laskelma</translation>
    </message>
</context>
<context>
    <name>quilora::TForm15</name>
    <message>
        <source>Datenbank</source>
        <translation>Tietokanta</translation>
    </message>
    <message>
        <source>Daten in Berechnung übernehmen</source>
        <translation>Siirrä tiedot laskentaan</translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation>Kylmäsiltaluettelot</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Kylmäsillat</translation>
    </message>
    <message>
        <source>Anzahl (Einzel-Zuschlag)</source>
        <translation>Lukumäärä (yksittäislisä)</translation>
    </message>
    <message>
        <source>Anzahl (Anlagen-WB)</source>
        <translation>Lukumäärä (laitteiston kylmäsilta)</translation>
    </message>
    <message>
        <source>Fläche (Wand, Zylinder, Quader, Kugel) / Länge (Rohr, Kanal)</source>
        <translation>Pinta-ala (seinä, sylinteri, särmiö, pallo) / pituus (putki, kanava)</translation>
    </message>
</context>
<context>
    <name>quilora::TForm16</name>
    <message>
        <source>Klima</source>
        <translation>Ilmasto</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Umgebungstemperatur in °C</source>
        <translation>Ympäristön lämpötila, °C</translation>
    </message>
    <message>
        <source>relative Luftfeuchte außen in %</source>
        <translation>ulkoilman suhteellinen kosteus, %</translation>
    </message>
    <message>
        <source>Wind m/s</source>
        <translation>Tuuli m/s</translation>
    </message>
</context>
<context>
    <name>quilora::TForm17</name>
    <message>
        <source>Medium</source>
        <translation>Väliaine</translation>
    </message>
    <message>
        <source>flüssiges Medium</source>
        <translation>nestemäinen väliaine</translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation>kaasumainen väliaine</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>inneres hi in W/(m²K)</source>
        <translation>sisäpuolen hi, W/(m²K)</translation>
    </message>
    <message>
        <source>freie Eingabe hi</source>
        <translation>hi:n vapaa syöttö</translation>
    </message>
    <message>
        <source>Medium-/Innentemperatur in °C</source>
        <translation>Väliaineen/sisälämpötila, °C</translation>
    </message>
    <message>
        <source>Wasser 1°C..99°C</source>
        <translation>Vesi 1°C..99°C</translation>
    </message>
    <message>
        <source>Luft -20°C..80 °C 1bar</source>
        <translation>Ilma -20°C..80 °C 1bar</translation>
    </message>
    <message>
        <source>Temperatur Luft/Wasser in ° C</source>
        <translation>Ilman/veden lämpötila, ° C</translation>
    </message>
    <message>
        <source>Luftgeschwindigkeit in m/s</source>
        <translation>Ilman nopeus, m/s</translation>
    </message>
    <message>
        <source>Industrie</source>
        <translation>Teollisuus</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>LVI</translation>
    </message>
</context>
<context>
    <name>quilora::TForm18</name>
    <message>
        <source>Mantel</source>
        <translation>Päällyste</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Emissiivisyys</translation>
    </message>
    <message>
        <source>Konstante C der Näherung in W/(m²K)</source>
        <translation>Likiarvon vakio C, W/(m²K)</translation>
    </message>
</context>
<context>
    <name>quilora::TForm20</name>
    <message>
        <source>Ungedämmte Flanschpaare und Flanscharmaturen an Stahlrohr: ihre Oberfläche und die Länge ungedämmten Rohres gleicher Oberfläche, L = A / (π·d). Die äquivalente Länge am gedämmten Rohr ist L mal dem Verhältnis der Wärmeverluste je Meter ungedämmt zu gedämmt.
Abgeleitet aus den Normmaßen: Rohr-Außendurchmesser d nach EN 10220 (Reihe 1), Flansch-Außendurchmesser D und Blattdicke C nach EN 1092-1 PN 16 (Vorschweißflansch Typ 11), Baulänge FTF nach EN 558 (Grundreihe 1).
Flanschpaar: A = 2·π·D·C + 2·π/4·(D² − d²), ohne Schrauben und Vorschweißbund. Armatur mit Gegenflanschen: A = 2·A(Flanschpaar) + π·D·(FTF − 2·C), das Gehäuse als Zylinder vom Flanschdurchmesser gerechnet (eher zu viel Verlust).</source>
        <translation>Eristämättömät laippaparit ja laipalliset venttiilit teräsputkessa: niiden pinta-ala ja saman pinta-alan omaavan eristämättömän putken pituus L = A / (π·d). Ekvivalentti pituus eristetyssä putkessa on L kertaa eristämättömän ja eristetyn putken metrikohtaisten lämpöhäviöiden suhde.
Johdettu standardimitoista: putken ulkohalkaisija d standardin EN 10220 mukaan (sarja 1), laipan ulkohalkaisija D ja laippalevyn paksuus C standardin EN 1092-1 PN 16 mukaan (hitsauskaulalaippa tyyppi 11), rakennepituus FTF standardin EN 558 mukaan (perussarja 1).
Laippapari: A = 2·π·D·C + 2·π/4·(D² − d²), ilman pultteja ja hitsauskaulaa. Venttiili vastalaippoineen: A = 2·A(laippapari) + π·D·(FTF − 2·C), runko laskettuna laipan halkaisijan kokoisena sylinterinä (häviö pikemmin liian suuri).</translation>
    </message>
    <message>
        <source>Nennweite</source>
        <translation>Nimelliskoko</translation>
    </message>
    <message>
        <source>d in mm</source>
        <translation>d, mm</translation>
    </message>
    <message>
        <source>D in mm</source>
        <translation>D, mm</translation>
    </message>
    <message>
        <source>C in mm</source>
        <translation>C, mm</translation>
    </message>
    <message>
        <source>FTF in mm</source>
        <translation>FTF, mm</translation>
    </message>
    <message>
        <source>Flanschpaar
A in m²</source>
        <translation>Laippapari
A, m²</translation>
    </message>
    <message>
        <source>Flanschpaar
L in m</source>
        <translation>Laippapari
L, m</translation>
    </message>
    <message>
        <source>Armatur
A in m²</source>
        <translation>Venttiili
A, m²</translation>
    </message>
    <message>
        <source>Armatur
L in m</source>
        <translation>Venttiili
L, m</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Tabelle A.1 ISO 12241</source>
        <translation>Taulukko A.1 ISO 12241</translation>
    </message>
</context>
<context>
    <name>quilora::TForm21</name>
    <message>
        <source>Schließen</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>quilora::TForm3</name>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Quilora-Technik</source>
        <translation>Quilora-Technik</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Wärmedämmung betriebstechnischer Anlagen
nach EN ISO 12241</source>
        <translation>Rakennusten teknisten järjestelmien ja teollisuuslaitosten lämmöneristys
standardin EN ISO 12241 mukaan</translation>
    </message>
</context>
<context>
    <name>quilora::TForm6</name>
    <message>
        <source>Standardwerte</source>
        <translation>Oletusarvot</translation>
    </message>
    <message>
        <source>Rohrabmessung</source>
        <translation>Putken mitat</translation>
    </message>
    <message>
        <source>Durchmesser in mm</source>
        <translation>Halkaisija, mm</translation>
    </message>
    <message>
        <source>DN Kupferrohre, CU DIN EN 1057</source>
        <translation>DN kupariputket, CU DIN EN 1057</translation>
    </message>
    <message>
        <source>DN Stahlrohre FE DIN EN 10255 (Mittlere Reihe)</source>
        <translation>DN teräsputket FE DIN EN 10255 (keskiraskas sarja)</translation>
    </message>
    <message>
        <source>Standardwerte übernehmen</source>
        <translation>Käytä oletusarvoja</translation>
    </message>
    <message>
        <source>Standardwerte einlesen</source>
        <translation>Lue oletusarvot</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Projektdaten</source>
        <translation>Projektin tiedot</translation>
    </message>
    <message>
        <source>Betrieb und Energie</source>
        <translation>Käyttö ja energia</translation>
    </message>
    <message>
        <source>Betriebszeit</source>
        <translation>Käyttöaika</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Käyttötunnit</translation>
    </message>
    <message>
        <source>h/Jahr</source>
        <translation>h/vuosi</translation>
    </message>
    <message>
        <source>/kWh</source>
        <translation>/kWh</translation>
    </message>
    <message>
        <source>Energiepreis</source>
        <translation>Energian hinta</translation>
    </message>
    <message>
        <source>Energieträger</source>
        <translation>Energialähde</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Valuutta</translation>
    </message>
    <message>
        <source>Heizungsanlage</source>
        <translation>Lämmitysjärjestelmä</translation>
    </message>
    <message>
        <source>Anlage</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>Nutzfläche</source>
        <translation>Hyötypinta-ala</translation>
    </message>
    <message>
        <source>Anlagenaufwandszahl</source>
        <translation>Energiankulutuskerroin</translation>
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
        <translation>Uusi logo</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Kohde</translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation>Projektinumero</translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation>Laatija</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Yritys</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Yhteyshenkilö</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Katuosoite</translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation>Postinumero, paikkakunta</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Puhelin</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Faksi</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Sähköposti</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Maa</translation>
    </message>
    <message>
        <source>Heizperiode 185 Tage *24h,  Neubau (ohne Nachtabsenkung)</source>
        <translation>Lämmityskausi 185 vrk × 24 h, uudisrakennus (ilman yöpudotusta)</translation>
    </message>
    <message>
        <source>Heizperiode 220Tage *24h, sanierter Altbau (ohne Nachtabsenkung)</source>
        <translation>Lämmityskausi 220 vrk × 24 h, peruskorjattu vanha rakennus (ilman yöpudotusta)</translation>
    </message>
    <message>
        <source>Heizperiode 275 Tage *24h, Altbau (ohne Nachtabsenkung)</source>
        <translation>Lämmityskausi 275 vrk × 24 h, vanha rakennus (ilman yöpudotusta)</translation>
    </message>
    <message>
        <source>freie Vorgabe</source>
        <translation>Vapaa syöttö</translation>
    </message>
    <message>
        <source>keine Auswahl = Darstellung in kWh/Jahr ohne CO2-Emissionen</source>
        <translation>Ei valintaa = esitys yksikössä kWh/vuosi ilman CO2-päästöjä</translation>
    </message>
    <message>
        <source>kWh/Jahr          Strommix</source>
        <translation>kWh/vuosi   verkkosähkö</translation>
    </message>
    <message>
        <source>liter Öl/Jahr        ( 10 kWh=1 Liter)</source>
        <translation>litraa lämmitysöljyä/vuosi (10 kWh = 1 litra)</translation>
    </message>
    <message>
        <source>m³ Erdgas/Jahr  ( 10 kWh=1 m³)</source>
        <translation>m³ maakaasua/vuosi (10 kWh = 1 m³)</translation>
    </message>
    <message>
        <source>kg Pellets           ( 5 kWh=1 kg)</source>
        <translation>kg puupellettiä (5 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Holzhackschnitzel   ( 4 kWh=1 kg)</source>
        <translation>kg puuhaketta (4 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Steinkohle     (8 kWh= 1 kg)</source>
        <translation>kg kivihiiltä (8 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Braunkohle    ( 6 kWh=1 kg)</source>
        <translation>kg ruskohiiltä (6 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>1: keine Anlage gewählt = ohne Anlagenverluste</source>
        <translation>1: ei valittua järjestelmää = ilman järjestelmähäviöitä</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel bis 1986  </source>
        <translation>Vakiolämpötilakattila vuoteen 1986</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel 1987 bis 1994</source>
        <translation>Vakiolämpötilakattila 1987–1994</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel ab 1995 </source>
        <translation>Vakiolämpötilakattila vuodesta 1995</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  bis 1986  </source>
        <translation>Matalalämpötilakattila vuoteen 1986</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  1987 bis 1994</source>
        <translation>Matalalämpötilakattila 1987–1994</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  ab 1995 </source>
        <translation>Matalalämpötilakattila vuodesta 1995</translation>
    </message>
    <message>
        <source>Brennwertkessel bis 1986  </source>
        <translation>Kondenssikattila vuoteen 1986</translation>
    </message>
    <message>
        <source>Brennwertkessel 1987 bis 1994</source>
        <translation>Kondenssikattila 1987–1994</translation>
    </message>
    <message>
        <source>Brennwertkessel ab 1995 </source>
        <translation>Kondenssikattila vuodesta 1995</translation>
    </message>
    <message>
        <source>Brennwertkessel verbessert ab 1999</source>
        <translation>Parannettu kondenssikattila vuodesta 1999</translation>
    </message>
    <message>
        <source>Fernwärme-Übergabestation </source>
        <translation>Kaukolämmön lämmönjakokeskus</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Außenluft 1979 bis 1994</source>
        <translation>Sähkökäyttöinen ulkoilmalämpöpumppu 1979–1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Außenluft ab 1995</source>
        <translation>Sähkökäyttöinen ulkoilmalämpöpumppu vuodesta 1995</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Erdreich 1979 bis 1994</source>
        <translation>Sähkökäyttöinen maalämpöpumppu 1979–1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Erdreich ab 1995</source>
        <translation>Sähkökäyttöinen maalämpöpumppu vuodesta 1995</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Grundwasser 1979 bis 1994</source>
        <translation>Sähkökäyttöinen pohjavesilämpöpumppu 1979–1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Grundwasser ab 1995</source>
        <translation>Sähkökäyttöinen pohjavesilämpöpumppu vuodesta 1995</translation>
    </message>
    <message>
        <source>Elektro-Speicher</source>
        <translation>Sähkövaraaja</translation>
    </message>
    <message>
        <source>Therme (Umlaufwasserheizer) bis 1994</source>
        <translation>Seinäkaasukattila (kiertovesilämmitin) vuoteen 1994</translation>
    </message>
    <message>
        <source>Therme (Umlaufwasserheizer) ab 1995</source>
        <translation>Seinäkaasukattila (kiertovesilämmitin) vuodesta 1995</translation>
    </message>
    <message>
        <source>Brennwerttherme ab 1995</source>
        <translation>Seinäkaasukondenssikattila vuodesta 1995</translation>
    </message>
    <message>
        <source>Öl-Einzelofen</source>
        <translation>Öljykamiina</translation>
    </message>
    <message>
        <source>Kohle- oder Holzofen</source>
        <translation>Hiili- tai puukamiina</translation>
    </message>
    <message>
        <source>Gas-Raumheizer</source>
        <translation>Kaasulämmitin</translation>
    </message>
    <message>
        <source>Elektro-Nachtspeicherheizung bis 1994</source>
        <translation>Varaava sähkölämmitys (yösähkö) vuoteen 1994</translation>
    </message>
    <message>
        <source>Elektro-Nachtspeicherheizung ab 1995</source>
        <translation>Varaava sähkölämmitys (yösähkö) vuodesta 1995</translation>
    </message>
    <message>
        <source>Elektrodirektheizung</source>
        <translation>Suora sähkölämmitys</translation>
    </message>
    <message>
        <source>freie Eingabe</source>
        <translation>Vapaa syöttö</translation>
    </message>
</context>
<context>
    <name>quilora::TForm8</name>
    <message>
        <source>Direkteingabe oder Anhaltswerte nach VDI 2055 Anhang A2 bzw. DIN EN ISO 23993 (Default 1,1)</source>
        <translation>Suora syöttö tai ohjearvot VDI 2055 liite A2 tai DIN EN ISO 23993 mukaan (oletus 1,1)</translation>
    </message>
    <message>
        <source>detailliert</source>
        <translation>yksityiskohtainen</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation>Lämmönjohtavuuden suunnitteluarvo F</translation>
    </message>
    <message>
        <source>bei Nennwert Wärmeleitfähigkeit
nach Rohrprüfung =1 </source>
        <translation>lämmönjohtavuuden nimellisarvolla
putkitestin mukaan =1 </translation>
    </message>
    <message>
        <source>Gesamt-Umrechnungsfaktor
für die Wärmeleitfähigkeit</source>
        <translation>Kokonaismuuntokerroin
lämmönjohtavuudelle</translation>
    </message>
    <message>
        <source>Faktor für den Einfluss der nichtlinearen Abhängigkeit
der Wärmeleitfähigkeit von der Temperatur</source>
        <translation>Kerroin lämmönjohtavuuden epälineaarisen
lämpötilariippuvuuden vaikutukselle</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung offener Fugen</source>
        <translation>Kerroin avoimien saumojen huomioimiseksi</translation>
    </message>
    <message>
        <source>einlagig </source>
        <translation>yksikerroksinen </translation>
    </message>
    <message>
        <source>zweilagig</source>
        <translation>kaksikerroksinen</translation>
    </message>
    <message>
        <source>drei und mehr Lagen </source>
        <translation>kolme tai useampia kerroksia </translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Konvektion
in der vertikalen Dämmung</source>
        <translation>Kerroin konvektion huomioimiseksi
pystysuorassa eristyksessä</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Kompression</source>
        <translation>Kerroin puristuman huomioimiseksi</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Feuchte</source>
        <translation>Kerroin kosteuden huomioimiseksi</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Alterung</source>
        <translation>Kerroin vanhenemisen huomioimiseksi</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der IR-Strahlung</source>
        <translation>Kerroin IR-säteilyn huomioimiseksi</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Laske</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>quilora::TForm9</name>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation>Lämmönjohtavuuden suunnitteluarvon lisät</translation>
    </message>
    <message>
        <source>Summe Zuschlagswert inkl. Faktor b gesamt</source>
        <translation>Lisäarvojen summa kerroin b mukaan lukien</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Laske</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Faktor b</source>
        <translation>Kerroin b</translation>
    </message>
    <message>
        <source>Mitteltemperatur</source>
        <translation>Keskilämpötila</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>ebene Flächen</source>
        <translation>tasopinnat</translation>
    </message>
    <message>
        <source>Rohrdurchmesser &gt;300 mm</source>
        <translation>Putken halkaisija &gt;300 mm</translation>
    </message>
    <message>
        <source>Rohrdurchmesser =300 mm</source>
        <translation>Putken halkaisija =300 mm</translation>
    </message>
    <message>
        <source>Rohrdurchmesser =100 mm</source>
        <translation>Putken halkaisija =100 mm</translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation>Päällyste</translation>
    </message>
    <message>
        <source>Stahlblech austenitisch</source>
        <translation>Austeniittinen teräslevy</translation>
    </message>
    <message>
        <source>Stahlblech ferritisch</source>
        <translation>Ferriittinen teräslevy</translation>
    </message>
    <message>
        <source>Aluminiumblech</source>
        <translation>Alumiinilevy</translation>
    </message>
    <message>
        <source>Dämmdicke</source>
        <translation>Eristyspaksuus</translation>
    </message>
    <message>
        <source>Trag- und Stützkonstruktionen VDI 2055 Anhang A5 / DIN EN ISO 23993</source>
        <translation>Kannakkeet ja tukirakenteet VDI 2055 liite A5 / DIN EN ISO 23993</translation>
    </message>
    <message>
        <source>Anzahl
/m oder /m²</source>
        <translation>Lukumäärä
/m tai /m²</translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert
Dl W/(mK)</source>
        <translation>Yksittäislisä
Dl W/(mK)</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Lukumäärä</translation>
    </message>
    <message>
        <source>Dl in W/(mK)</source>
        <translation>Dl, W/(mK)</translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation>Suora syöttö</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Tietokanta</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Bitte Werte entsprechend anpassen!</source>
        <translation>Säädä arvot vastaavasti!</translation>
    </message>
</context>
<context>
    <name>quilora::UpdateCheck</name>
    <message>
        <source>Updateprüfung: </source>
        <translation>Päivitysten tarkistus: </translation>
    </message>
    <message>
        <source>In diesem Programm ist kein Updateserver eingestellt.</source>
        <translation>Tähän ohjelmaan ei ole määritetty päivityspalvelinta.</translation>
    </message>
    <message>
        <source>Der Updateserver %1 ist keine HTTPS-Adresse.</source>
        <translation>Päivityspalvelin %1 ei ole HTTPS-osoite.</translation>
    </message>
    <message>
        <source>Der Updateserver konnte nicht gelesen werden (%1).</source>
        <translation>Päivityspalvelinta ei voitu lukea (%1).</translation>
    </message>
    <message>
        <source>Der Updateserver konnte nicht gelesen werden (keine Releasenummer in qlupdate.txt).</source>
        <translation>Päivityspalvelinta ei voitu lukea (qlupdate.txt ei sisällä versionumeroa).</translation>
    </message>
    <message>
        <source>Das Release ist aktuell!</source>
        <translation>Versio on ajan tasalla.</translation>
    </message>
    <message>
        <source>Das Release ist nicht aktuell! Sie haben das Release %1. Update herunterladen? Neues Release: %2</source>
        <translation>Versio ei ole ajan tasalla: käytössä on versio %1. Ladataanko päivitys? Uusi versio: %2</translation>
    </message>
    <message>
        <source>Das Setup wird heruntergeladen ... Bitte warten.</source>
        <translation>Asennusohjelmaa ladataan... Odota.</translation>
    </message>
    <message>
        <source>Das Setup %1 konnte nicht heruntergeladen werden (%2).</source>
        <translation>Asennusohjelmaa %1 ei voitu ladata (%2).</translation>
    </message>
    <message>
        <source>Das Setup %1 konnte nicht gestartet werden.</source>
        <translation>Asennusohjelmaa %1 ei voitu käynnistää.</translation>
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
        <translation>&amp;Ei</translation>
    </message>
    <message>
        <source>u.talTechnik.mdb konnte nicht umbenannt werden</source>
        <translation>Tiedostoa u.talTechnik.mdb ei voitu nimetä uudelleen</translation>
    </message>
    <message>
        <source>u.talTechniknew.mdb konnte nicht umbenannt werden</source>
        <translation>Tiedostoa u.talTechniknew.mdb ei voitu nimetä uudelleen</translation>
    </message>
    <message>
        <source>%1:
%2

Es wurde keine Datei geändert.</source>
        <translation>%1:
%2

Mitään tiedostoa ei muutettu.</translation>
    </message>
    <message>
        <source>Ihre eigenen Datensätze können nicht aus %1 gelesen werden</source>
        <translation>Omia tietojasi ei voi lukea kohteesta %1</translation>
    </message>
    <message>
        <source>Ihre eigenen Datensätze konnten nicht übertragen werden</source>
        <translation>Omia tietojasi ei voitu siirtää</translation>
    </message>
    <message>
        <source>Die neue Datenbank %1 ist nicht verwendbar</source>
        <translation>Uutta tietokantaa %1 ei voi käyttää</translation>
    </message>
    <message>
        <source>%1 liegt bereits neben %2</source>
        <translation>%1 on jo olemassa tiedoston %2 rinnalla</translation>
    </message>
    <message>
        <source>Sollen Ihre eigenen Daten in die neue Datenbank übertragen werden ?</source>
        <translation>Siirretäänkö omat tietonne uuteen tietokantaan?</translation>
    </message>
    <message>
        <source>Bitte warten...</source>
        <translation>Odota...</translation>
    </message>
    <message>
        <source>Datenbankimport</source>
        <translation>Tietokannan tuonti</translation>
    </message>
    <message>
        <source>alte Datenbank: %1</source>
        <translation>vanha tietokanta: %1</translation>
    </message>
    <message>
        <source>Die Datenbank wird schon von einem anderen Update-Programm aktualisiert.

Dieses Programm endet und überlässt die Aktualisierung dem anderen.</source>
        <translation>Toinen päivitysohjelma päivittää jo tietokantaa.

Tämä ohjelma päättyy ja jättää päivityksen sille.</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::ConductivityPreview</name>
    <message>
        <source>Wärmeleitfähigkeiten&lt;br&gt; (Berechnung/Stützwerte)</source>
        <translation>Lämmönjohtavuudet&lt;br&gt; (laskenta/mittausarvot)</translation>
    </message>
    <message>
        <source>λ in mW/(mK)</source>
        <translation>λ, mW/(mK)</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::DBNavigator</name>
    <message>
        <source>Erster</source>
        <translation>Ensimmäinen</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>Letzter</source>
        <translation>Viimeinen</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Päivitä</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::DiagrammProduktformPD</name>
    <message>
        <source>Berechnung</source>
        <translation>Laskenta</translation>
    </message>
    <message>
        <source>Stützwerte</source>
        <translation>Mittausarvot</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit in mW/(mK)</source>
        <translation>Lämmönjohtavuus, mW/(mK)</translation>
    </message>
    <message>
        <source>Mitteltemperatur in °C</source>
        <translation>Keskilämpötila, °C</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeiten (Berechnung/Stützwerte)</source>
        <translation>Lämmönjohtavuudet (laskenta/mittausarvot)</translation>
    </message>
    <message>
        <source>Diagramm Produkt</source>
        <translation>Tuotekaavio</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Druckereinrichtung</source>
        <translation>Tulostinasetukset</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>DiagrammProdukte (*.bmp)|*.BMP</source>
        <extracomment>The name of the files before the parentheses; the patterns stay as they are.</extracomment>
        <translation>Kaaviot (*.bmp)|*.BMP</translation>
    </message>
    <message>
        <source>Der Druck konnte nicht gestartet werden.</source>
        <translation>Tulostusta ei voitu aloittaa.</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::TForm7</name>
    <message>
        <source>Schichtmaterial</source>
        <translation>Kerrosmateriaali</translation>
    </message>
    <message>
        <source>Materialien</source>
        <translation>Materiaalit</translation>
    </message>
    <message>
        <source>Kataloge Materialien</source>
        <translation>Materiaaliluettelot</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>Väliaineet</translation>
    </message>
    <message>
        <source>Kataloge Medien</source>
        <translation>Väliaineluettelot</translation>
    </message>
    <message>
        <source>Mantel</source>
        <translation>Päällyste</translation>
    </message>
    <message>
        <source>Kataloge Mantel</source>
        <translation>Päällysteluettelot</translation>
    </message>
    <message>
        <source>Mantelmaterial</source>
        <translation>Päällystemateriaali</translation>
    </message>
    <message>
        <source>Klimadaten</source>
        <translation>Ilmastotiedot</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Ilmasto</translation>
    </message>
    <message>
        <source>Kataloge Klimadaten</source>
        <translation>Ilmastotietoluettelot</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Kylmäsillat</translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation>Kylmäsiltaluettelot</translation>
    </message>
    <message>
        <source>Dicken</source>
        <translation>Paksuudet</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Emissiivisyys</translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CH Näherungsverfahren</source>
        <translation>Säteilykerroin CH, likimääräismenetelmä</translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CV Näherungsverfahren</source>
        <translation>Säteilykerroin CV, likimääräismenetelmä</translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation>Ympäristön lämpötila</translation>
    </message>
    <message>
        <source>Anpassungsfunktion (0=konstant, 1=Polynomfunktion, 2=Exponentialfunktion)</source>
        <translation>Sovitusfunktio (0=vakio, 1=polynomifunktio, 2=eksponenttifunktio)</translation>
    </message>
    <message>
        <source>Mitteltemperatur 1</source>
        <translation>Keskilämpötila 1</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 1</source>
        <translation>Lämmönjohtavuus 1</translation>
    </message>
    <message>
        <source>Mitteltemperatur 2</source>
        <translation>Keskilämpötila 2</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 2</source>
        <translation>Lämmönjohtavuus 2</translation>
    </message>
    <message>
        <source>Mitteltemperatur 3</source>
        <translation>Keskilämpötila 3</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 3</source>
        <translation>Lämmönjohtavuus 3</translation>
    </message>
    <message>
        <source>Mitteltemperatur 4</source>
        <translation>Keskilämpötila 4</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 4</source>
        <translation>Lämmönjohtavuus 4</translation>
    </message>
    <message>
        <source>Koeffizient a</source>
        <translation>Kerroin a</translation>
    </message>
    <message>
        <source>Koeffizient b</source>
        <translation>Kerroin b</translation>
    </message>
    <message>
        <source>Koeffizient c</source>
        <translation>Kerroin c</translation>
    </message>
    <message>
        <source>Koeffizient d</source>
        <translation>Kerroin d</translation>
    </message>
    <message>
        <source>Anwendung für Rohrgeometrie</source>
        <translation>Käyttö putkigeometrialle</translation>
    </message>
    <message>
        <source>Anwendung für Wandgeometrie</source>
        <translation>Käyttö seinägeometrialle</translation>
    </message>
    <message>
        <source>Herstellerwerte </source>
        <translation>Valmistajan arvot </translation>
    </message>
    <message>
        <source>Direkteingabe Koeffizienten</source>
        <translation>Kertoimien suora syöttö</translation>
    </message>
    <message>
        <source>Weitere Produktinformationen</source>
        <translation>Muut tuotetiedot</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Tiheys</translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation>Ominaislämpökapasiteetti</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation>Lämmönjohtavuus</translation>
    </message>
    <message>
        <source>Medientemperatur</source>
        <translation>Väliaineen lämpötila</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Paine</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Valinta</translation>
    </message>
    <message>
        <source>flüssiges Medium</source>
        <translation>nestemäinen väliaine</translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation>kaasumainen väliaine</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Tietokanta</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Lage des Materials</source>
        <translation>Materiaalin sijainti</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>sisäpuoli</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>ulkopuoli</translation>
    </message>
    <message>
        <source>Wandung</source>
        <translation>seinämä</translation>
    </message>
    <message>
        <source>Faktor F</source>
        <translation>Kerroin F</translation>
    </message>
    <message>
        <source>Summe Zuschlagswerte</source>
        <translation>Lisäarvojen summa</translation>
    </message>
    <message>
        <source>Daten in Berechnung übernehmen</source>
        <translation>Siirrä tiedot laskentaan</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Einzel-Zuschlag regelmäßige dämmtechnisch bedingte WB</source>
        <translation>Yksittäislisä, säännölliset eristyksen kylmäsillat</translation>
    </message>
    <message>
        <source>Anlagen-WB oder unregelmäßige dämmtechnisch bedingte WB</source>
        <translation>Laitteiston kylmäsillat tai epäsäännölliset eristyksen kylmäsillat</translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert</source>
        <translation>Yksittäislisäarvo</translation>
    </message>
    <message>
        <source>UB AB Faktor</source>
        <translation>UB AB -kerroin</translation>
    </message>
    <message>
        <source>Mittlere Windgeschwindigkeit (bei Außenklima)</source>
        <translation>Keskimääräinen tuulen nopeus (ulkoilmasto)</translation>
    </message>
    <message>
        <source>Relative Luftfeuchte</source>
        <translation>Ilman suhteellinen kosteus</translation>
    </message>
    <message>
        <source>Maximale Temperatur an der Innenseite</source>
        <translation>Suurin lämpötila sisäpuolella</translation>
    </message>
    <message>
        <source>Maximale Temperatur an der Außenseite</source>
        <translation>Suurin lämpötila ulkopuolella</translation>
    </message>
    <message>
        <source>sd-Wert der Kaschierung (0 = keine Kaschierung)</source>
        <translation>Pinnoitteen sd-arvo (0 = ei pinnoitetta)</translation>
    </message>
    <message>
        <source>μ-Wert (–1 = keine Angabe)</source>
        <translation>μ-arvo (–1 = ei tietoa)</translation>
    </message>
    <message>
        <source>Innendurchmesser bei Rohrschalen</source>
        <translation>Putkikourujen sisähalkaisija</translation>
    </message>
</context>
</TS>
