<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de">
<context>
    <name>Klonbase</name>
    <message>
        <source>Die Produktdatenbank %1 wird von einem anderen Programm benutzt. Bitte später noch einmal versuchen.</source>
        <translation>La base de données de produits %1 est utilisée par un autre programme. Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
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
        <translation>Infos fabricant</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation>Conductivité thermique utile F</translation>
    </message>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation>Pont thermique installation</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation>Majorations conductivité thermique utile</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Schichtdicke</source>
        <translation>Épaisseur de couche</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation>Conductivité thermique</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Fluide</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Mantel</source>
        <translation>Revêtement</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Climat</translation>
    </message>
    <message>
        <source>Tabelle A.1 ISO 12241</source>
        <translation>Tableau A.1 ISO 12241</translation>
    </message>
    <message>
        <source>Änderungsprotokoll</source>
        <translation>Historique des modifications</translation>
    </message>
</context>
<context>
    <name>quilora::SourceDialog</name>
    <message>
        <source>Datenbank</source>
        <translation>Base de données</translation>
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
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Speichern &amp;als...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung..</source>
        <translation>Configuration de l&apos;im&amp;pression..</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Schl&amp;iessen</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Ausschnei&amp;den</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Lö&amp;schen</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Der Druckauftrag konnte nicht begonnen werden.</source>
        <translation>Impossible de lancer l&apos;impression.</translation>
    </message>
    <message>
        <source>Sind die Änderungen gesichert %s?</source>
        <translation>Enregistrer les modifications de %s ?</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>quilora::TForm1</name>
    <message>
        <source>Berechnung Wärmestrom und Oberflächentemperaturen</source>
        <translation>Calcul du flux thermique et des températures de surface</translation>
    </message>
    <message>
        <source>Axialer Temperaturabfall</source>
        <translation>Chute de température axiale</translation>
    </message>
    <message>
        <source>Zeitlicher Temperaturabfall</source>
        <translation>Chute de température dans le temps</translation>
    </message>
    <message>
        <source>Dämmdickenermittlung</source>
        <translation>Détermination de l&apos;épaisseur d&apos;isolant</translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser</source>
        <translation>Prévention de la condensation superficielle</translation>
    </message>
    <message>
        <source>Innenkondensation</source>
        <translation>Condensation intérieure</translation>
    </message>
    <message>
        <source>Feuchteanreicherung Diffusion</source>
        <translation>Accumulation d&apos;humidité par diffusion</translation>
    </message>
    <message>
        <source>U- R- Wert Ermittlung</source>
        <translation>Détermination des valeurs U et R</translation>
    </message>
    <message>
        <source>Betriebskosten</source>
        <translation>Coûts d&apos;exploitation</translation>
    </message>
    <message>
        <source>Einsparung</source>
        <translation>Économies</translation>
    </message>
    <message>
        <source>Erdverlegte Rohrleitung</source>
        <translation>Tuyauterie enterrée</translation>
    </message>
    <message>
        <source>Einfrierzeit Wasser</source>
        <translation>Durée avant le gel de l&apos;eau</translation>
    </message>
    <message>
        <source>Berechnung von radialem Wärmestrom und Oberflächentemperatur</source>
        <translation>Flux thermique radial et température de surface</translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Rohr bei strömendem Medium</source>
        <translation>Chute de température axiale du fluide en écoulement dans une tuyauterie</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Rohr bei ruhendem Medium</source>
        <translation>Chute de température dans le temps du fluide au repos dans une tuyauterie</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Rohr</source>
        <translation>Épaisseur d&apos;isolant requise pour une tuyauterie</translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kälteleitungen</source>
        <translation>Prévention de la condensation superficielle sur les tuyauteries froides</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kälteleitungen</source>
        <translation>Accumulation d&apos;humidité sur les tuyauteries froides</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Rohr</source>
        <translation>Valeur U et valeur R d&apos;une tuyauterie</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Rohr</source>
        <translation>Coûts d&apos;exploitation d&apos;une tuyauterie</translation>
    </message>
    <message>
        <source>Berechnung Rohr Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation>Tuyauterie: économies et amortissement par rapport à l&apos;état non isolé</translation>
    </message>
    <message>
        <source>Berechnung erdverlegte Rohrleitung</source>
        <translation>Tuyauterie enterrée</translation>
    </message>
    <message>
        <source>Einfrierzeit von Wasser ab 0°C im Rohr</source>
        <translation>Durée avant le gel de l&apos;eau dans une tuyauterie (0°C)</translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Rohr bei strömender Luft</source>
        <translation>Prévention de la condensation intérieure dans une tuyauterie (air en écoulement)</translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur Kanal</source>
        <translation>Flux thermique et température de surface des gaines</translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Kanal bei strömendem Medium</source>
        <translation>Chute de température axiale du fluide en écoulement dans une gaine</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Kanal bei ruhendem Medium</source>
        <translation>Chute de température dans le temps du fluide au repos dans une gaine</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Kanal</source>
        <translation>Épaisseur d&apos;isolant requise pour une gaine</translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kältekanälen</source>
        <translation>Prévention de la condensation superficielle sur les gaines froides</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kältekanälen</source>
        <translation>Accumulation d&apos;humidité sur les gaines froides</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Kanal</source>
        <translation>Valeur U et valeur R d&apos;une gaine</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Kanal</source>
        <translation>Coûts d&apos;exploitation d&apos;une gaine</translation>
    </message>
    <message>
        <source>Berechnung Kanal Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation>Gaine: économies et amortissement par rapport à l&apos;état non isolé</translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Kanal bei strömender Luft</source>
        <translation>Prévention de la condensation intérieure dans une gaine (air en écoulement)</translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur</source>
        <translation>Flux thermique et température de surface</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles im Behälter</source>
        <translation>Chute de température dans le temps dans un réservoir</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Wand/Behälter</source>
        <translation>Épaisseur d&apos;isolant requise pour une paroi/un réservoir</translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser bei Kühlwand,-behältern</source>
        <translation>Prévention de la condensation superficielle sur les parois et réservoirs froids</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühlwand,-behältern</source>
        <translation>Accumulation d&apos;humidité sur les parois et réservoirs froids</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Wand</source>
        <translation>Valeur U et valeur R d&apos;une paroi</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Wand/Behälter</source>
        <translation>Coûts d&apos;exploitation d&apos;une paroi/d&apos;un réservoir</translation>
    </message>
    <message>
        <source>Berechnung Einsparung Wand/Behälter, Amortisation zu ungedämmter Variante</source>
        <translation>Paroi/réservoir: économies et amortissement par rapport à l&apos;état non isolé</translation>
    </message>
    <message>
        <source>Berechnungsdaten eingeben</source>
        <translation>Saisir les données de calcul</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Weitere Projektdaten</source>
        <translation>Autres données du projet</translation>
    </message>
    <message>
        <source>Auswahl Berechnungsarten</source>
        <translation>Choix des types de calcul</translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation>Numéro de projet</translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation>Établi par</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Interlocuteur</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation>Code postal, ville</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Berechnungsarten</source>
        <translation>Types de calcul</translation>
    </message>
    <message>
        <source>&amp;Projekt</source>
        <translation>&amp;Projet</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Speichern &amp;unter</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Ergebnisse</source>
        <translation>&amp;Résultats</translation>
    </message>
    <message>
        <source>Druck Komponente &amp;PDF</source>
        <translation>Impression composant &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Text editieren/Drucken</source>
        <translation>Modifier/imprimer le &amp;texte</translation>
    </message>
    <message>
        <source>Grafik &amp;kopieren</source>
        <translation>&amp;Copier le graphique</translation>
    </message>
    <message>
        <source>Grafik &amp;speichern</source>
        <translation>&amp;Enregistrer le graphique</translation>
    </message>
    <message>
        <source>Grafik &amp;drucken</source>
        <translation>Imprimer le &amp;graphique</translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung</source>
        <translation>Con&amp;figuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>&amp;Datenbank</source>
        <translation>&amp;Base de données</translation>
    </message>
    <message>
        <source>&amp;Startwerte</source>
        <translation>&amp;Valeurs par défaut</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Quilora-Technik im Inte&amp;rnet</source>
        <translation>Quilora-Technik sur &amp;Internet</translation>
    </message>
    <message>
        <source>In&amp;fo</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Kontakt</source>
        <translation>&amp;Contact</translation>
    </message>
    <message>
        <source>&amp;Updateprüfung</source>
        <translation>&amp;Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Neue Komponente</source>
        <translation>Nouveau composant</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Kopieren alle </source>
        <translation>Copier tout </translation>
    </message>
    <message>
        <source>Kopieren Komponente</source>
        <translation>Copier le composant</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Umgebung</source>
        <translation>Ambiance</translation>
    </message>
    <message>
        <source>Innen horizontal</source>
        <translation>Intérieur horizontal</translation>
    </message>
    <message>
        <source>Innen vertikal</source>
        <translation>Intérieur vertical</translation>
    </message>
    <message>
        <source>Außen (im Freien) horizontal</source>
        <translation>Extérieur (plein air) horizontal</translation>
    </message>
    <message>
        <source>Außen (im Freien) vertikal</source>
        <translation>Extérieur (plein air) vertical</translation>
    </message>
    <message>
        <source>Näherung vertikale Verlegung</source>
        <translation>Approximation pose verticale</translation>
    </message>
    <message>
        <source>Näherung horizontale Verlegung</source>
        <translation>Approximation pose horizontale</translation>
    </message>
    <message>
        <source>Freie Vorgabe für äußeres hse/hle</source>
        <translation>Saisie libre de hse/hle extérieur</translation>
    </message>
    <message>
        <source>Verlegung</source>
        <translation>Pose</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>Rohr</source>
        <translation>Tuyauterie</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Paroi</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Gaine</translation>
    </message>
    <message>
        <source>Zylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Quader</source>
        <translation>Parallélépipède</translation>
    </message>
    <message>
        <source>Kugel</source>
        <translation>Sphère</translation>
    </message>
    <message>
        <source>Flüssigkeit</source>
        <translation>Liquide</translation>
    </message>
    <message>
        <source>Freie Vorgabe hsi/hli</source>
        <translation>Saisie libre hsi/hli</translation>
    </message>
    <message>
        <source>Oberfläche</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation>Revêtement</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Fluide</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Climat</translation>
    </message>
    <message>
        <source>Haustechnik</source>
        <translation>CVC</translation>
    </message>
    <message>
        <source>Windgeschwindigkeit</source>
        <translation>Vitesse du vent</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Heures de fonctionnement</translation>
    </message>
    <message>
        <source>max. Wärmestromdichte</source>
        <translation>Densité de flux thermique max.</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Ponts thermiques</translation>
    </message>
    <message>
        <source>Außendurchmesser</source>
        <translation>Diamètre extérieur</translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation>Longueur de tuyauterie</translation>
    </message>
    <message>
        <source>Rohroberfläche</source>
        <translation>Surface de la tuyauterie</translation>
    </message>
    <message>
        <source>Oberfläche der Dämmung</source>
        <translation>Surface de l&apos;isolant</translation>
    </message>
    <message>
        <source>Durchfluss</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Massenstrom kg/h</source>
        <translation>Débit massique kg/h</translation>
    </message>
    <message>
        <source>Volumenstrom m³/h</source>
        <translation>Débit volumique m³/h</translation>
    </message>
    <message>
        <source>Wärmeübergang außen</source>
        <translation>Coeff. d&apos;échange superficiel ext.</translation>
    </message>
    <message>
        <source>Erdreichwiderstand</source>
        <translation>Résistance thermique du sol</translation>
    </message>
    <message>
        <source>Wärmeübergang innen</source>
        <translation>Coeff. d&apos;échange superficiel int.</translation>
    </message>
    <message>
        <source>Wand, Kanal, Behälter</source>
        <translation>Paroi, gaine, réservoir</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Masse des Inhalts</source>
        <translation>Masse du contenu</translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kanal</source>
        <translation>Coeff. d&apos;échange superficiel ext. gaine</translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kugel</source>
        <translation>Coeff. d&apos;échange superficiel ext. sphère</translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kanal</source>
        <translation>Coeff. d&apos;échange superficiel int. gaine</translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kugel</source>
        <translation>Coeff. d&apos;échange superficiel int. sphère</translation>
    </message>
    <message>
        <source>Wirtschaftlichkeit, Erdverlegung</source>
        <translation>Rentabilité, pose enterrée</translation>
    </message>
    <message>
        <source>Energiepreis je kWh</source>
        <translation>Prix de l&apos;énergie par kWh</translation>
    </message>
    <message>
        <source>Investition</source>
        <translation>Investissement</translation>
    </message>
    <message>
        <source>Verlegetiefe</source>
        <translation>Profondeur de pose</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Erdreich</source>
        <translation>Conductivité thermique du sol</translation>
    </message>
    <message>
        <source>Sandbett Seitenlänge</source>
        <translation>Côté du lit de sable</translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Dicke mm</source>
        <translation>Épaisseur mm</translation>
    </message>
    <message>
        <source>Neue Schicht</source>
        <translation>Nouvelle couche</translation>
    </message>
    <message>
        <source>Schicht einfügen</source>
        <translation>Insérer une couche</translation>
    </message>
    <message>
        <source>Schicht entfernen</source>
        <translation>Supprimer la couche</translation>
    </message>
    <message>
        <source>Mediumtemperatur</source>
        <translation>Température du fluide</translation>
    </message>
    <message>
        <source>Oberflächentemperatur</source>
        <translation>Température de surface</translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Temperatur Erdoberfläche</source>
        <translation>Température de la surface du sol</translation>
    </message>
    <message>
        <source>Berechnung starten </source>
        <translation>Lancer le calcul </translation>
    </message>
    <message>
        <source>Strömungsgeschwindigkeit</source>
        <translation>Vitesse d&apos;écoulement</translation>
    </message>
    <message>
        <source>Stillstandszeit</source>
        <translation>Durée d&apos;arrêt</translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation>Capacité thermique massique</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Medium</source>
        <translation>Conductivité thermique du fluide</translation>
    </message>
    <message>
        <source>Wärmestrom</source>
        <translation>Flux thermique</translation>
    </message>
    <message>
        <source>zeitlicher Temperaturabfall</source>
        <translation>Chute de température dans le temps</translation>
    </message>
    <message>
        <source>axialer Temperaturabfall</source>
        <translation>Chute de température axiale</translation>
    </message>
    <message>
        <source>Diffusionsstrom AGI</source>
        <translation>Flux de diffusion AGI</translation>
    </message>
    <message>
        <source>Diffusionsmenge 10 Jahre</source>
        <translation>Quantité diffusée en 10 ans</translation>
    </message>
    <message>
        <source>Diffusionsstrom VDI</source>
        <translation>Flux de diffusion VDI</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gespeichert werden:
</source>
        <translation>Impossible d&apos;enregistrer le graphique:
</translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gedruckt werden: es ist kein Drucker bereit.</source>
        <translation>Impossible d&apos;imprimer le graphique: aucune imprimante n&apos;est prête.</translation>
    </message>
    <message>
        <source>Diese Funktion ist noch nicht verfügbar.</source>
        <translation>Cette fonction n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>Kein Programm kann „%1“ anzeigen.
Die Datei liegt im Ordner %2.</source>
        <translation>Aucun programme ne peut afficher « %1 ».
Le fichier se trouve dans le dossier %2.</translation>
    </message>
    <message>
        <source>Das Projekt „%1“ wurde geändert.
Sollen die Änderungen gespeichert werden?</source>
        <translation>Le projet « %1 » a été modifié.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Ä&amp;nderungsprotokoll</source>
        <translation>&amp;Historique des modifications</translation>
    </message>
    <message>
        <source>h/a</source>
        <translation>h/an</translation>
    </message>
    <message>
        <source>Unbenannte Berechnung</source>
        <translation>Calcul sans titre</translation>
    </message>
    <message>
        <source>Längenbezogene Wärmestromdichte</source>
        <translation>Flux thermique linéique</translation>
    </message>
    <message>
        <source>Längenbezogene Wärmestromdichte mit Wärmebrücken</source>
        <translation>Flux thermique linéique avec ponts thermiques</translation>
    </message>
    <message>
        <source>max. längenbezogene Wärmestromdichte</source>
        <translation>Flux thermique linéique max.</translation>
    </message>
    <message>
        <source>Wärmestromdichte</source>
        <translation>Densité de flux thermique</translation>
    </message>
    <message>
        <source>Wärmestromdichte mit Wärmebrücken</source>
        <translation>Densité de flux thermique avec ponts thermiques</translation>
    </message>
    <message>
        <source>Wärmestrom mit Wärmebrücken</source>
        <translation>Flux thermique avec ponts thermiques</translation>
    </message>
    <message>
        <source>max. Wärmestrom</source>
        <translation>Flux thermique max.</translation>
    </message>
    <message>
        <source>Zuerst eine Komponente anwählen!</source>
        <translation>Sélectionnez d&apos;abord un composant !</translation>
    </message>
    <message>
        <source>Charakteristische Länge</source>
        <translation>Longueur caractéristique</translation>
    </message>
    <message>
        <source>Hydraulischer Durchmesser</source>
        <translation>Diamètre hydraulique</translation>
    </message>
    <message>
        <source>Anlagenaufwandszahl</source>
        <translation>Coefficient de dépense énergétique</translation>
    </message>
    <message>
        <source>Zulässiger Eisansatz</source>
        <translation>Formation de glace admissible</translation>
    </message>
    <message>
        <source>Relative Feuchte innen</source>
        <translation>Humidité relative intérieure</translation>
    </message>
    <message>
        <source>Relative Feuchte außen</source>
        <translation>Humidité relative extérieure</translation>
    </message>
</context>
<context>
    <name>quilora::TForm10</name>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation>Pont thermique installation</translation>
    </message>
    <message>
        <source>Bezeichnung Wärmebrücke</source>
        <translation>Désignation du pont thermique</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Art der Wärmebrücke</source>
        <translation>Type de pont thermique</translation>
    </message>
    <message>
        <source>äquivalente Länge Rohr</source>
        <translation>Longueur équivalente de tuyauterie</translation>
    </message>
    <message>
        <source>Rohraufhängung pauschal</source>
        <translation>Support de tuyauterie forfaitaire</translation>
    </message>
    <message>
        <source>Wärmebrücke Datenbank</source>
        <translation>Base de données ponts thermiques</translation>
    </message>
    <message>
        <source>direkt</source>
        <translation>direct</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>äquivalente Länge in m</source>
        <translation>Longueur équivalente en m</translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation>Longueur de tuyauterie</translation>
    </message>
    <message>
        <source>Faktor z*</source>
        <translation>Facteur z*</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Rohraufhängung in Gebäuden</source>
        <translation>Support de tuyauterie en intérieur</translation>
    </message>
    <message>
        <source>Rohraufhängung im Freien</source>
        <translation>Support de tuyauterie en plein air</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>ISO 12241 Tabelle A.1</source>
        <translation>ISO 12241 Tableau A.1</translation>
    </message>
</context>
<context>
    <name>quilora::TForm11</name>
    <message>
        <source>Aktualisierungen automatisch prüfen</source>
        <translation>Rechercher les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Ergebnisse auf Englisch</source>
        <translation>Résultats en anglais</translation>
    </message>
    <message>
        <source>diese Auswahl ausblenden</source>
        <translation>Masquer ce choix</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quilora::TForm12</name>
    <message>
        <source>Schichtdicke</source>
        <translation>Épaisseur de couche</translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quilora::TForm13</name>
    <message>
        <source>Grafik</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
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
        <translation>Documentation détaillée des données et des résultats dans la sortie texte.</translation>
    </message>
    <message>
        <source>Seite 2</source>
        <translation>Page 2</translation>
    </message>
    <message>
        <source>Wärmedämmung technischer Anlagen</source>
        <translation>Isolation thermique des installations techniques</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Kein Programm kann „%1“ anzeigen.
Die Datei liegt im Ordner %2.</source>
        <translation>Aucun programme ne peut afficher « %1 ».
Le fichier se trouve dans le dossier %2.</translation>
    </message>
    <message>
        <source>PDF anzeigen</source>
        <translation>Afficher le PDF</translation>
    </message>
    <message>
        <source>Unbenannte Berechnung</source>
        <translation>Calcul sans titre</translation>
    </message>
</context>
<context>
    <name>quilora::TForm15</name>
    <message>
        <source>Datenbank</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Daten in Berechnung übernehmen</source>
        <translation>Appliquer les données au calcul</translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation>Catalogues ponts thermiques</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Ponts thermiques</translation>
    </message>
    <message>
        <source>Anzahl (Einzel-Zuschlag)</source>
        <translation>Nombre (majoration individuelle)</translation>
    </message>
    <message>
        <source>Anzahl (Anlagen-WB)</source>
        <translation>Nombre (PT installation)</translation>
    </message>
    <message>
        <source>Fläche (Wand, Zylinder, Quader, Kugel) / Länge (Rohr, Kanal)</source>
        <translation>Surface (paroi, cylindre, parallélépipède, sphère) / longueur (tuyauterie, gaine)</translation>
    </message>
</context>
<context>
    <name>quilora::TForm16</name>
    <message>
        <source>Klima</source>
        <translation>Climat</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Umgebungstemperatur in °C</source>
        <translation>Température ambiante en °C</translation>
    </message>
    <message>
        <source>relative Luftfeuchte außen in %</source>
        <translation>Humidité relative extérieure en %</translation>
    </message>
    <message>
        <source>Wind m/s</source>
        <translation>Vent m/s</translation>
    </message>
</context>
<context>
    <name>quilora::TForm17</name>
    <message>
        <source>Medium</source>
        <translation>Fluide</translation>
    </message>
    <message>
        <source>flüssiges Medium</source>
        <translation>Fluide liquide</translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation>Fluide gazeux</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>inneres hi in W/(m²K)</source>
        <translation>hi intérieur en W/(m²K)</translation>
    </message>
    <message>
        <source>freie Eingabe hi</source>
        <translation>saisie libre hi</translation>
    </message>
    <message>
        <source>Medium-/Innentemperatur in °C</source>
        <translation>Temp. fluide/intérieure en °C</translation>
    </message>
    <message>
        <source>Wasser 1°C..99°C</source>
        <translation>Eau 1°C..99°C</translation>
    </message>
    <message>
        <source>Luft -20°C..80 °C 1bar</source>
        <translation>Air -20°C..80 °C 1bar</translation>
    </message>
    <message>
        <source>Temperatur Luft/Wasser in ° C</source>
        <translation>Température air/eau en ° C</translation>
    </message>
    <message>
        <source>Luftgeschwindigkeit in m/s</source>
        <translation>Vitesse de l&apos;air en m/s</translation>
    </message>
    <message>
        <source>Industrie</source>
        <translation>Industrie</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>CVC</translation>
    </message>
</context>
<context>
    <name>quilora::TForm18</name>
    <message>
        <source>Mantel</source>
        <translation>Revêtement</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>Konstante C der Näherung in W/(m²K)</source>
        <translation>Constante C de l&apos;approximation en W/(m²K)</translation>
    </message>
</context>
<context>
    <name>quilora::TForm20</name>
    <message>
        <source>Ungedämmte Flanschpaare und Flanscharmaturen an Stahlrohr: ihre Oberfläche und die Länge ungedämmten Rohres gleicher Oberfläche, L = A / (π·d). Die äquivalente Länge am gedämmten Rohr ist L mal dem Verhältnis der Wärmeverluste je Meter ungedämmt zu gedämmt.
Abgeleitet aus den Normmaßen: Rohr-Außendurchmesser d nach EN 10220 (Reihe 1), Flansch-Außendurchmesser D und Blattdicke C nach EN 1092-1 PN 16 (Vorschweißflansch Typ 11), Baulänge FTF nach EN 558 (Grundreihe 1).
Flanschpaar: A = 2·π·D·C + 2·π/4·(D² − d²), ohne Schrauben und Vorschweißbund. Armatur mit Gegenflanschen: A = 2·A(Flanschpaar) + π·D·(FTF − 2·C), das Gehäuse als Zylinder vom Flanschdurchmesser gerechnet (eher zu viel Verlust).</source>
        <translation>Paires de brides et robinetterie à brides non isolées sur tube en acier: leur surface et la longueur de tube non isolé de même surface, L = A / (π·d). La longueur équivalente sur le tube isolé est L multipliée par le rapport des pertes thermiques par mètre non isolé et isolé.
Déduit des dimensions normalisées: diamètre extérieur du tube d selon EN 10220 (série 1), diamètre extérieur de bride D et épaisseur de collerette C selon EN 1092-1 PN 16 (bride à collerette type 11), longueur face à face FTF selon EN 558 (série de base 1).
Paire de brides: A = 2·π·D·C + 2·π/4·(D² − d²), sans boulons ni collerette à souder. Robinet avec contre-brides: A = 2·A(paire de brides) + π·D·(FTF − 2·C), le corps calculé comme un cylindre du diamètre de bride (perte plutôt surestimée).</translation>
    </message>
    <message>
        <source>Nennweite</source>
        <translation>Diamètre nominal</translation>
    </message>
    <message>
        <source>d in mm</source>
        <translation>d en mm</translation>
    </message>
    <message>
        <source>D in mm</source>
        <translation>D en mm</translation>
    </message>
    <message>
        <source>C in mm</source>
        <translation>C en mm</translation>
    </message>
    <message>
        <source>FTF in mm</source>
        <translation>FTF en mm</translation>
    </message>
    <message>
        <source>Flanschpaar
A in m²</source>
        <translation>Paire de brides
A en m²</translation>
    </message>
    <message>
        <source>Flanschpaar
L in m</source>
        <translation>Paire de brides
L en m</translation>
    </message>
    <message>
        <source>Armatur
A in m²</source>
        <translation>Robinet
A en m²</translation>
    </message>
    <message>
        <source>Armatur
L in m</source>
        <translation>Robinet
L en m</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tabelle A.1 ISO 12241</source>
        <translation>Tableau A.1 ISO 12241</translation>
    </message>
</context>
<context>
    <name>quilora::TForm21</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Wärmedämmung betriebstechnischer Anlagen
nach EN ISO 12241</source>
        <translation>Isolation thermique des équipements de bâtiments et des installations industrielles
selon EN ISO 12241</translation>
    </message>
</context>
<context>
    <name>quilora::TForm6</name>
    <message>
        <source>Standardwerte</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Rohrabmessung</source>
        <translation>Dimensions de tuyauterie</translation>
    </message>
    <message>
        <source>Durchmesser in mm</source>
        <translation>Diamètre en mm</translation>
    </message>
    <message>
        <source>DN Kupferrohre, CU DIN EN 1057</source>
        <translation>DN tubes en cuivre, CU DIN EN 1057</translation>
    </message>
    <message>
        <source>DN Stahlrohre FE DIN EN 10255 (Mittlere Reihe)</source>
        <translation>DN tubes en acier FE DIN EN 10255 (série moyenne)</translation>
    </message>
    <message>
        <source>Standardwerte übernehmen</source>
        <translation>Appliquer les valeurs par défaut</translation>
    </message>
    <message>
        <source>Standardwerte einlesen</source>
        <translation>Charger les valeurs par défaut</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Projektdaten</source>
        <translation>Données du projet</translation>
    </message>
    <message>
        <source>Betrieb und Energie</source>
        <translation>Exploitation et énergie</translation>
    </message>
    <message>
        <source>Betriebszeit</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Heures de fonctionnement</translation>
    </message>
    <message>
        <source>h/Jahr</source>
        <translation>h/an</translation>
    </message>
    <message>
        <source>/kWh</source>
        <translation>/kWh</translation>
    </message>
    <message>
        <source>Energiepreis</source>
        <translation>Prix de l&apos;énergie</translation>
    </message>
    <message>
        <source>Energieträger</source>
        <translation>Source d&apos;énergie</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Heizungsanlage</source>
        <translation>Installation de chauffage</translation>
    </message>
    <message>
        <source>Anlage</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Nutzfläche</source>
        <translation>Surface utile</translation>
    </message>
    <message>
        <source>Anlagenaufwandszahl</source>
        <translation>Coefficient de dépense énergétique</translation>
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
        <translation>Nouveau logo</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation>Numéro de projet</translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation>Établi par</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Interlocuteur</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation>Code postal, ville</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Téléphone</translation>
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
        <translation>Pays</translation>
    </message>
    <message>
        <source>Heizperiode 185 Tage *24h,  Neubau (ohne Nachtabsenkung)</source>
        <translation>Période de chauffage 185 jours × 24 h, bâtiment neuf (sans réduit de nuit)</translation>
    </message>
    <message>
        <source>Heizperiode 220Tage *24h, sanierter Altbau (ohne Nachtabsenkung)</source>
        <translation>Période de chauffage 220 jours × 24 h, bâtiment ancien rénové (sans réduit de nuit)</translation>
    </message>
    <message>
        <source>Heizperiode 275 Tage *24h, Altbau (ohne Nachtabsenkung)</source>
        <translation>Période de chauffage 275 jours × 24 h, bâtiment ancien (sans réduit de nuit)</translation>
    </message>
    <message>
        <source>freie Vorgabe</source>
        <translation>Saisie libre</translation>
    </message>
    <message>
        <source>keine Auswahl = Darstellung in kWh/Jahr ohne CO2-Emissionen</source>
        <translation>Aucun choix = affichage en kWh/an sans émissions de CO2</translation>
    </message>
    <message>
        <source>kWh/Jahr          Strommix</source>
        <translation>kWh/an   mix électrique</translation>
    </message>
    <message>
        <source>liter Öl/Jahr        ( 10 kWh=1 Liter)</source>
        <translation>litres de fioul/an (10 kWh = 1 litre)</translation>
    </message>
    <message>
        <source>m³ Erdgas/Jahr  ( 10 kWh=1 m³)</source>
        <translation>m³ de gaz naturel/an (10 kWh = 1 m³)</translation>
    </message>
    <message>
        <source>kg Pellets           ( 5 kWh=1 kg)</source>
        <translation>kg de granulés de bois (5 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Holzhackschnitzel   ( 4 kWh=1 kg)</source>
        <translation>kg de plaquettes forestières (4 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Steinkohle     (8 kWh= 1 kg)</source>
        <translation>kg de houille (8 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Braunkohle    ( 6 kWh=1 kg)</source>
        <translation>kg de lignite (6 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>1: keine Anlage gewählt = ohne Anlagenverluste</source>
        <translation>1 : aucune installation choisie = sans pertes d&apos;installation</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel bis 1986  </source>
        <translation>Chaudière à température constante jusqu&apos;en 1986</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel 1987 bis 1994</source>
        <translation>Chaudière à température constante de 1987 à 1994</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel ab 1995 </source>
        <translation>Chaudière à température constante à partir de 1995</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  bis 1986  </source>
        <translation>Chaudière basse température jusqu&apos;en 1986</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  1987 bis 1994</source>
        <translation>Chaudière basse température de 1987 à 1994</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  ab 1995 </source>
        <translation>Chaudière basse température à partir de 1995</translation>
    </message>
    <message>
        <source>Brennwertkessel bis 1986  </source>
        <translation>Chaudière à condensation jusqu&apos;en 1986</translation>
    </message>
    <message>
        <source>Brennwertkessel 1987 bis 1994</source>
        <translation>Chaudière à condensation de 1987 à 1994</translation>
    </message>
    <message>
        <source>Brennwertkessel ab 1995 </source>
        <translation>Chaudière à condensation à partir de 1995</translation>
    </message>
    <message>
        <source>Brennwertkessel verbessert ab 1999</source>
        <translation>Chaudière à condensation améliorée à partir de 1999</translation>
    </message>
    <message>
        <source>Fernwärme-Übergabestation </source>
        <translation>Sous-station de chauffage urbain</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Außenluft 1979 bis 1994</source>
        <translation>Pompe à chaleur électrique air extérieur de 1979 à 1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Außenluft ab 1995</source>
        <translation>Pompe à chaleur électrique air extérieur à partir de 1995</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Erdreich 1979 bis 1994</source>
        <translation>Pompe à chaleur électrique géothermique (sol) de 1979 à 1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Erdreich ab 1995</source>
        <translation>Pompe à chaleur électrique géothermique (sol) à partir de 1995</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Grundwasser 1979 bis 1994</source>
        <translation>Pompe à chaleur électrique sur nappe phréatique de 1979 à 1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Grundwasser ab 1995</source>
        <translation>Pompe à chaleur électrique sur nappe phréatique à partir de 1995</translation>
    </message>
    <message>
        <source>Elektro-Speicher</source>
        <translation>Accumulateur électrique</translation>
    </message>
    <message>
        <source>Therme (Umlaufwasserheizer) bis 1994</source>
        <translation>Chaudière murale gaz (chauffe-eau à circulation) jusqu&apos;en 1994</translation>
    </message>
    <message>
        <source>Therme (Umlaufwasserheizer) ab 1995</source>
        <translation>Chaudière murale gaz (chauffe-eau à circulation) à partir de 1995</translation>
    </message>
    <message>
        <source>Brennwerttherme ab 1995</source>
        <translation>Chaudière murale gaz à condensation à partir de 1995</translation>
    </message>
    <message>
        <source>Öl-Einzelofen</source>
        <translation>Poêle à fioul</translation>
    </message>
    <message>
        <source>Kohle- oder Holzofen</source>
        <translation>Poêle à charbon ou à bois</translation>
    </message>
    <message>
        <source>Gas-Raumheizer</source>
        <translation>Poêle à gaz</translation>
    </message>
    <message>
        <source>Elektro-Nachtspeicherheizung bis 1994</source>
        <translation>Chauffage électrique à accumulation nocturne jusqu&apos;en 1994</translation>
    </message>
    <message>
        <source>Elektro-Nachtspeicherheizung ab 1995</source>
        <translation>Chauffage électrique à accumulation nocturne à partir de 1995</translation>
    </message>
    <message>
        <source>Elektrodirektheizung</source>
        <translation>Chauffage électrique direct</translation>
    </message>
    <message>
        <source>freie Eingabe</source>
        <translation>Saisie libre</translation>
    </message>
</context>
<context>
    <name>quilora::TForm8</name>
    <message>
        <source>Direkteingabe oder Anhaltswerte nach VDI 2055 Anhang A2 bzw. DIN EN ISO 23993 (Default 1,1)</source>
        <translation>Saisie directe ou valeurs indicatives selon VDI 2055 annexe A2 ou EN ISO 23993 (défaut 1,1)</translation>
    </message>
    <message>
        <source>detailliert</source>
        <translation>détaillé</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation>Conductivité thermique utile F</translation>
    </message>
    <message>
        <source>bei Nennwert Wärmeleitfähigkeit
nach Rohrprüfung =1 </source>
        <translation>pour conductivité thermique nominale
selon essai sur tube =1 </translation>
    </message>
    <message>
        <source>Gesamt-Umrechnungsfaktor
für die Wärmeleitfähigkeit</source>
        <translation>Facteur de conversion global
pour la conductivité thermique</translation>
    </message>
    <message>
        <source>Faktor für den Einfluss der nichtlinearen Abhängigkeit
der Wärmeleitfähigkeit von der Temperatur</source>
        <translation>Facteur pour l&apos;influence de la variation non linéaire
de la conductivité thermique avec la température</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung offener Fugen</source>
        <translation>Facteur pour les joints ouverts</translation>
    </message>
    <message>
        <source>einlagig </source>
        <translation>une couche </translation>
    </message>
    <message>
        <source>zweilagig</source>
        <translation>deux couches</translation>
    </message>
    <message>
        <source>drei und mehr Lagen </source>
        <translation>trois couches et plus </translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Konvektion
in der vertikalen Dämmung</source>
        <translation>Facteur pour la convection
dans l&apos;isolation verticale</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Kompression</source>
        <translation>Facteur de compression</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Feuchte</source>
        <translation>Facteur d&apos;humidité</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Alterung</source>
        <translation>Facteur de vieillissement</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der IR-Strahlung</source>
        <translation>Facteur d&apos;épaisseur (rayonnement IR)</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quilora::TForm9</name>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation>Majorations conductivité thermique utile</translation>
    </message>
    <message>
        <source>Summe Zuschlagswert inkl. Faktor b gesamt</source>
        <translation>Somme des majorations y compris facteur b</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Faktor b</source>
        <translation>Facteur b</translation>
    </message>
    <message>
        <source>Mitteltemperatur</source>
        <translation>Température moyenne</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>ebene Flächen</source>
        <translation>surfaces planes</translation>
    </message>
    <message>
        <source>Rohrdurchmesser &gt;300 mm</source>
        <translation>Diamètre de tuyauterie &gt;300 mm</translation>
    </message>
    <message>
        <source>Rohrdurchmesser =300 mm</source>
        <translation>Diamètre de tuyauterie =300 mm</translation>
    </message>
    <message>
        <source>Rohrdurchmesser =100 mm</source>
        <translation>Diamètre de tuyauterie =100 mm</translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation>Revêtement</translation>
    </message>
    <message>
        <source>Stahlblech austenitisch</source>
        <translation>Tôle d&apos;acier austénitique</translation>
    </message>
    <message>
        <source>Stahlblech ferritisch</source>
        <translation>Tôle d&apos;acier ferritique</translation>
    </message>
    <message>
        <source>Aluminiumblech</source>
        <translation>Tôle d&apos;aluminium</translation>
    </message>
    <message>
        <source>Dämmdicke</source>
        <translation>Épaisseur d&apos;isolant</translation>
    </message>
    <message>
        <source>Trag- und Stützkonstruktionen VDI 2055 Anhang A5 / DIN EN ISO 23993</source>
        <translation>Supports et structures porteuses VDI 2055 annexe A5 / EN ISO 23993</translation>
    </message>
    <message>
        <source>Anzahl
/m oder /m²</source>
        <translation>Nombre
/m ou /m²</translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert
Dl W/(mK)</source>
        <translation>Majoration individuelle
Dl W/(mK)</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Dl in W/(mK)</source>
        <translation>Dl en W/(mK)</translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Bitte Werte entsprechend anpassen!</source>
        <translation>Veuillez adapter les valeurs en conséquence !</translation>
    </message>
</context>
<context>
    <name>quilora::UpdateCheck</name>
    <message>
        <source>Updateprüfung: </source>
        <translation>Recherche de mises à jour : </translation>
    </message>
    <message>
        <source>In diesem Programm ist kein Updateserver eingestellt.</source>
        <translation>Aucun serveur de mise à jour n&apos;est défini dans ce programme.</translation>
    </message>
    <message>
        <source>Der Updateserver %1 ist keine HTTPS-Adresse.</source>
        <translation>Le serveur de mise à jour %1 n&apos;est pas une adresse HTTPS.</translation>
    </message>
    <message>
        <source>Der Updateserver konnte nicht gelesen werden (%1).</source>
        <translation>Impossible de lire le serveur de mise à jour (%1).</translation>
    </message>
    <message>
        <source>Der Updateserver konnte nicht gelesen werden (keine Releasenummer in qlupdate.txt).</source>
        <translation>Impossible de lire le serveur de mise à jour (pas de numéro de version dans qlupdate.txt).</translation>
    </message>
    <message>
        <source>Das Release ist aktuell!</source>
        <translation>Votre version est à jour.</translation>
    </message>
    <message>
        <source>Das Release ist nicht aktuell! Sie haben das Release %1. Update herunterladen? Neues Release: %2</source>
        <translation>Votre version n&apos;est pas à jour : vous avez la version %1. Télécharger la mise à jour ? Nouvelle version : %2</translation>
    </message>
    <message>
        <source>Das Setup wird heruntergeladen ... Bitte warten.</source>
        <translation>Téléchargement du programme d&apos;installation... Veuillez patienter.</translation>
    </message>
    <message>
        <source>Das Setup %1 konnte nicht heruntergeladen werden (%2).</source>
        <translation>Impossible de télécharger le programme d&apos;installation %1 (%2).</translation>
    </message>
    <message>
        <source>Das Setup %1 konnte nicht gestartet werden.</source>
        <translation>Impossible de lancer le programme d&apos;installation %1.</translation>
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
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>u.talTechnik.mdb konnte nicht umbenannt werden</source>
        <translation>Impossible de renommer u.talTechnik.mdb</translation>
    </message>
    <message>
        <source>u.talTechniknew.mdb konnte nicht umbenannt werden</source>
        <translation>Impossible de renommer u.talTechniknew.mdb</translation>
    </message>
    <message>
        <source>%1:
%2

Es wurde keine Datei geändert.</source>
        <translation>%1:
%2

Aucun fichier n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Ihre eigenen Datensätze können nicht aus %1 gelesen werden</source>
        <translation>Impossible de lire vos propres enregistrements dans %1</translation>
    </message>
    <message>
        <source>Ihre eigenen Datensätze konnten nicht übertragen werden</source>
        <translation>Impossible de transférer vos propres enregistrements</translation>
    </message>
    <message>
        <source>Die neue Datenbank %1 ist nicht verwendbar</source>
        <translation>La nouvelle base de données %1 est inutilisable</translation>
    </message>
    <message>
        <source>%1 liegt bereits neben %2</source>
        <translation>%1 existe déjà à côté de %2</translation>
    </message>
    <message>
        <source>Sollen Ihre eigenen Daten in die neue Datenbank übertragen werden ?</source>
        <translation>Voulez-vous transférer vos propres données dans la nouvelle base de données ?</translation>
    </message>
    <message>
        <source>Bitte warten...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Datenbankimport</source>
        <translation>Importation de la base de données</translation>
    </message>
    <message>
        <source>alte Datenbank: %1</source>
        <translation>ancienne base de données : %1</translation>
    </message>
    <message>
        <source>Die Datenbank wird schon von einem anderen Update-Programm aktualisiert.

Dieses Programm endet und überlässt die Aktualisierung dem anderen.</source>
        <translation>La base de données est déjà en cours de mise à jour par un autre programme de mise à jour.

Ce programme se termine et lui laisse la mise à jour.</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::ConductivityPreview</name>
    <message>
        <source>Wärmeleitfähigkeiten&lt;br&gt; (Berechnung/Stützwerte)</source>
        <translation>Conductivités thermiques&lt;br&gt; (calcul/valeurs mesurées)</translation>
    </message>
    <message>
        <source>λ in mW/(mK)</source>
        <translation>λ en mW/(mK)</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::DBNavigator</name>
    <message>
        <source>Erster</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Letzter</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::DiagrammProduktformPD</name>
    <message>
        <source>Berechnung</source>
        <translation>Valeurs calculées</translation>
    </message>
    <message>
        <source>Stützwerte</source>
        <translation>Valeurs mesurées</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit in mW/(mK)</source>
        <translation>Conductivité thermique en mW/(mK)</translation>
    </message>
    <message>
        <source>Mitteltemperatur in °C</source>
        <translation>Température moyenne en °C</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeiten (Berechnung/Stützwerte)</source>
        <translation>Conductivités thermiques (calcul/valeurs mesurées)</translation>
    </message>
    <message>
        <source>Diagramm Produkt</source>
        <translation>Diagramme produit</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Druckereinrichtung</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>DiagrammProdukte (*.bmp)|*.BMP</source>
        <extracomment>The name of the files before the parentheses; the patterns stay as they are.</extracomment>
        <translation>Diagrammes produits (*.bmp)|*.BMP</translation>
    </message>
    <message>
        <source>Der Druck konnte nicht gestartet werden.</source>
        <translation>Impossible de lancer l&apos;impression.</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::TForm7</name>
    <message>
        <source>Schichtmaterial</source>
        <translation>Matériau de couche</translation>
    </message>
    <message>
        <source>Materialien</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>Kataloge Materialien</source>
        <translation>Catalogues matériaux</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>Fluides</translation>
    </message>
    <message>
        <source>Kataloge Medien</source>
        <translation>Catalogues fluides</translation>
    </message>
    <message>
        <source>Mantel</source>
        <translation>Revêtement</translation>
    </message>
    <message>
        <source>Kataloge Mantel</source>
        <translation>Catalogues revêtements</translation>
    </message>
    <message>
        <source>Mantelmaterial</source>
        <translation>Matériau de revêtement</translation>
    </message>
    <message>
        <source>Klimadaten</source>
        <translation>Données climatiques</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Climat</translation>
    </message>
    <message>
        <source>Kataloge Klimadaten</source>
        <translation>Catalogues données climatiques</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Ponts thermiques</translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation>Catalogues ponts thermiques</translation>
    </message>
    <message>
        <source>Dicken</source>
        <translation>Épaisseurs</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CH Näherungsverfahren</source>
        <translation>Coefficient de rayonnement CH méthode approchée</translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CV Näherungsverfahren</source>
        <translation>Coefficient de rayonnement CV méthode approchée</translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Anpassungsfunktion (0=konstant, 1=Polynomfunktion, 2=Exponentialfunktion)</source>
        <translation>fonction d&apos;ajustement (0=constante, 1=polynôme, 2=exponentielle)</translation>
    </message>
    <message>
        <source>Mitteltemperatur 1</source>
        <translation>Température moyenne 1</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 1</source>
        <translation>Conductivité thermique 1</translation>
    </message>
    <message>
        <source>Mitteltemperatur 2</source>
        <translation>Température moyenne 2</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 2</source>
        <translation>Conductivité thermique 2</translation>
    </message>
    <message>
        <source>Mitteltemperatur 3</source>
        <translation>Température moyenne 3</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 3</source>
        <translation>Conductivité thermique 3</translation>
    </message>
    <message>
        <source>Mitteltemperatur 4</source>
        <translation>Température moyenne 4</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 4</source>
        <translation>Conductivité thermique 4</translation>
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
        <translation>Application en géométrie tuyauterie</translation>
    </message>
    <message>
        <source>Anwendung für Wandgeometrie</source>
        <translation>Application en géométrie paroi</translation>
    </message>
    <message>
        <source>Herstellerwerte </source>
        <translation>Valeurs du fabricant </translation>
    </message>
    <message>
        <source>Direkteingabe Koeffizienten</source>
        <translation>Saisie directe des coefficients</translation>
    </message>
    <message>
        <source>Weitere Produktinformationen</source>
        <translation>Autres informations produit</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation>Capacité thermique massique</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation>Conductivité thermique</translation>
    </message>
    <message>
        <source>Medientemperatur</source>
        <translation>Température du fluide</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>flüssiges Medium</source>
        <translation>Fluide liquide</translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation>Fluide gazeux</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Lage des Materials</source>
        <translation>Position du matériau</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>intérieur</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>extérieur</translation>
    </message>
    <message>
        <source>Wandung</source>
        <translation>paroi</translation>
    </message>
    <message>
        <source>Faktor F</source>
        <translation>Facteur F</translation>
    </message>
    <message>
        <source>Summe Zuschlagswerte</source>
        <translation>Somme des majorations</translation>
    </message>
    <message>
        <source>Daten in Berechnung übernehmen</source>
        <translation>Appliquer les données au calcul</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Einzel-Zuschlag regelmäßige dämmtechnisch bedingte WB</source>
        <translation>Majoration individuelle PT réguliers liés à l&apos;isolation</translation>
    </message>
    <message>
        <source>Anlagen-WB oder unregelmäßige dämmtechnisch bedingte WB</source>
        <translation>PT installation ou PT irréguliers liés à l&apos;isolation</translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert</source>
        <translation>Majoration individuelle</translation>
    </message>
    <message>
        <source>UB AB Faktor</source>
        <translation>Facteur UB AB</translation>
    </message>
    <message>
        <source>Mittlere Windgeschwindigkeit (bei Außenklima)</source>
        <translation>Vitesse moyenne du vent (climat extérieur)</translation>
    </message>
    <message>
        <source>Relative Luftfeuchte</source>
        <translation>Humidité relative de l&apos;air</translation>
    </message>
    <message>
        <source>Maximale Temperatur an der Innenseite</source>
        <translation>Température maximale côté intérieur</translation>
    </message>
    <message>
        <source>Maximale Temperatur an der Außenseite</source>
        <translation>Température maximale côté extérieur</translation>
    </message>
    <message>
        <source>sd-Wert der Kaschierung (0 = keine Kaschierung)</source>
        <translation>Valeur sd du parement (0 = sans parement)</translation>
    </message>
    <message>
        <source>μ-Wert (–1 = keine Angabe)</source>
        <translation>Valeur μ (–1 = non indiquée)</translation>
    </message>
    <message>
        <source>Innendurchmesser bei Rohrschalen</source>
        <translation>Diamètre intérieur des coquilles</translation>
    </message>
</context>
</TS>
