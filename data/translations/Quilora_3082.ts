<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de">
<context>
    <name>Klonbase</name>
    <message>
        <source>Die Produktdatenbank %1 wird von einem anderen Programm benutzt. Bitte später noch einmal versuchen.</source>
        <translation>Otro programa está usando la base de datos de productos %1. Vuelva a intentarlo más tarde.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>quilora::ProgramWindows</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Herstellerinfo</source>
        <translation>Info del fabricante</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation>Conductividad térmica de diseño F</translation>
    </message>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation>Puente térmico de la instalación</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation>Incrementos de la conductividad térmica de diseño</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Valores por defecto</translation>
    </message>
    <message>
        <source>Schichtdicke</source>
        <translation>Espesor de capa</translation>
    </message>
    <message>
        <source>Grafik</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation>Conductividad térmica</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Base de datos</translation>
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
        <translation>Revestimiento</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Tabelle A.1 ISO 12241</source>
        <translation>Tabla A.1 ISO 12241</translation>
    </message>
    <message>
        <source>Änderungsprotokoll</source>
        <translation>Registro de cambios</translation>
    </message>
</context>
<context>
    <name>quilora::SourceDialog</name>
    <message>
        <source>Datenbank</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation>Directo</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Speichern &amp;als...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung..</source>
        <translation>Config&amp;urar impresión..</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Schl&amp;iessen</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Ausschnei&amp;den</source>
        <translation>C&amp;ortar</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Lö&amp;schen</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Alles &amp;markieren</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Der Druckauftrag konnte nicht begonnen werden.</source>
        <translation>No se ha podido iniciar la impresión.</translation>
    </message>
    <message>
        <source>Sind die Änderungen gesichert %s?</source>
        <translation>¿Guardar los cambios en %s?</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>quilora::TForm1</name>
    <message>
        <source>Berechnung Wärmestrom und Oberflächentemperaturen</source>
        <translation>Cálculo del flujo de calor y de las temperaturas superficiales</translation>
    </message>
    <message>
        <source>Axialer Temperaturabfall</source>
        <translation>Descenso de temperatura axial</translation>
    </message>
    <message>
        <source>Zeitlicher Temperaturabfall</source>
        <translation>Descenso de temperatura en el tiempo</translation>
    </message>
    <message>
        <source>Dämmdickenermittlung</source>
        <translation>Determinación del espesor de aislamiento</translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser</source>
        <translation>Prevención de la condensación superficial</translation>
    </message>
    <message>
        <source>Innenkondensation</source>
        <translation>Condensación interior</translation>
    </message>
    <message>
        <source>Feuchteanreicherung Diffusion</source>
        <translation>Acumulación de humedad por difusión</translation>
    </message>
    <message>
        <source>U- R- Wert Ermittlung</source>
        <translation>Determinación de los valores U y R</translation>
    </message>
    <message>
        <source>Betriebskosten</source>
        <translation>Costes de explotación</translation>
    </message>
    <message>
        <source>Einsparung</source>
        <translation>Ahorro</translation>
    </message>
    <message>
        <source>Erdverlegte Rohrleitung</source>
        <translation>Tubería enterrada</translation>
    </message>
    <message>
        <source>Einfrierzeit Wasser</source>
        <translation>Tiempo hasta la congelación del agua</translation>
    </message>
    <message>
        <source>Berechnung von radialem Wärmestrom und Oberflächentemperatur</source>
        <translation>Flujo de calor radial y temperatura superficial</translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Rohr bei strömendem Medium</source>
        <translation>Descenso de temperatura axial del fluido en circulación en una tubería</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Rohr bei ruhendem Medium</source>
        <translation>Descenso de temperatura en el tiempo del fluido en reposo en una tubería</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Rohr</source>
        <translation>Espesor de aislamiento necesario para una tubería</translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kälteleitungen</source>
        <translation>Prevención de la condensación superficial en tuberías frías</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kälteleitungen</source>
        <translation>Acumulación de humedad en tuberías frías</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Rohr</source>
        <translation>Valor U y valor R de una tubería</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Rohr</source>
        <translation>Costes de explotación de una tubería</translation>
    </message>
    <message>
        <source>Berechnung Rohr Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation>Tubería: ahorro y amortización frente a la variante sin aislamiento</translation>
    </message>
    <message>
        <source>Berechnung erdverlegte Rohrleitung</source>
        <translation>Tubería enterrada</translation>
    </message>
    <message>
        <source>Einfrierzeit von Wasser ab 0°C im Rohr</source>
        <translation>Tiempo hasta la congelación del agua en una tubería (0°C)</translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Rohr bei strömender Luft</source>
        <translation>Prevención de la condensación interior en una tubería (aire en circulación)</translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur Kanal</source>
        <translation>Flujo de calor y temperatura superficial de conductos</translation>
    </message>
    <message>
        <source>Berechnung des axialen Temperaturabfalles Kanal bei strömendem Medium</source>
        <translation>Descenso de temperatura axial del fluido en circulación en un conducto</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles Kanal bei ruhendem Medium</source>
        <translation>Descenso de temperatura en el tiempo del fluido en reposo en un conducto</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Kanal</source>
        <translation>Espesor de aislamiento necesario para un conducto</translation>
    </message>
    <message>
        <source>Verhinderung von Oberflächentauwasser bei Kühl- und Kältekanälen</source>
        <translation>Prevención de la condensación superficial en conductos fríos</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühl- und Kältekanälen</source>
        <translation>Acumulación de humedad en conductos fríos</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Kanal</source>
        <translation>Valor U y valor R de un conducto</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Kanal</source>
        <translation>Costes de explotación de un conducto</translation>
    </message>
    <message>
        <source>Berechnung Kanal Einsparung, Amortisation zu ungedämmter Variante</source>
        <translation>Conducto: ahorro y amortización frente a la variante sin aislamiento</translation>
    </message>
    <message>
        <source>Verhinderung Innenkondensation Kanal bei strömender Luft</source>
        <translation>Prevención de la condensación interior en un conducto (aire en circulación)</translation>
    </message>
    <message>
        <source>Berechnung von Wärmestrom und Oberflächentemperatur</source>
        <translation>Flujo de calor y temperatura superficial</translation>
    </message>
    <message>
        <source>Berechnung des zeitlichen Temperaturabfalles im Behälter</source>
        <translation>Descenso de temperatura en el tiempo en un depósito</translation>
    </message>
    <message>
        <source>Berechnung erforderlicher Dämmschichtdicken Wand/Behälter</source>
        <translation>Espesor de aislamiento necesario para una pared/un depósito</translation>
    </message>
    <message>
        <source>Verhinderung Oberflächentauwasser bei Kühlwand,-behältern</source>
        <translation>Prevención de la condensación superficial en paredes y depósitos fríos</translation>
    </message>
    <message>
        <source>Berechnung der Feuchteanreicherung bei Kühlwand,-behältern</source>
        <translation>Acumulación de humedad en paredes y depósitos fríos</translation>
    </message>
    <message>
        <source>U-Wert und R-Wert Ermittlung Wand</source>
        <translation>Valor U y valor R de una pared</translation>
    </message>
    <message>
        <source>Berechnung Betriebskosten Wand/Behälter</source>
        <translation>Costes de explotación de una pared/un depósito</translation>
    </message>
    <message>
        <source>Berechnung Einsparung Wand/Behälter, Amortisation zu ungedämmter Variante</source>
        <translation>Pared/depósito: ahorro y amortización frente a la variante sin aislamiento</translation>
    </message>
    <message>
        <source>Berechnungsdaten eingeben</source>
        <translation>Introducir los datos de cálculo</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Weitere Projektdaten</source>
        <translation>Otros datos del proyecto</translation>
    </message>
    <message>
        <source>Auswahl Berechnungsarten</source>
        <translation>Selección de los tipos de cálculo</translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation>N.º de proyecto</translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation>Elaborado por</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation>C.P., localidad</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Berechnungsarten</source>
        <translation>Tipos de cálculo</translation>
    </message>
    <message>
        <source>&amp;Projekt</source>
        <translation>&amp;Proyecto</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Speichern &amp;unter</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Ergebnisse</source>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <source>Druck Komponente &amp;PDF</source>
        <translation>Imprimir componente en &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Text editieren/Drucken</source>
        <translation>&amp;Editar/imprimir texto</translation>
    </message>
    <message>
        <source>Grafik &amp;kopieren</source>
        <translation>&amp;Copiar gráfico</translation>
    </message>
    <message>
        <source>Grafik &amp;speichern</source>
        <translation>&amp;Guardar gráfico</translation>
    </message>
    <message>
        <source>Grafik &amp;drucken</source>
        <translation>&amp;Imprimir gráfico</translation>
    </message>
    <message>
        <source>Drucker&amp;einstellung</source>
        <translation>Config&amp;urar impresora</translation>
    </message>
    <message>
        <source>&amp;Datenbank</source>
        <translation>&amp;Base de datos</translation>
    </message>
    <message>
        <source>&amp;Startwerte</source>
        <translation>&amp;Valores por defecto</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Quilora-Technik im Inte&amp;rnet</source>
        <translation>Quilora-Technik en &amp;Internet</translation>
    </message>
    <message>
        <source>In&amp;fo</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;Kontakt</source>
        <translation>C&amp;ontacto</translation>
    </message>
    <message>
        <source>&amp;Updateprüfung</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Neue Komponente</source>
        <translation>Nuevo componente</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Situation</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Kopieren alle </source>
        <translation>Copiar todo </translation>
    </message>
    <message>
        <source>Kopieren Komponente</source>
        <translation>Copiar componente</translation>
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
        <translation>Interior horizontal</translation>
    </message>
    <message>
        <source>Innen vertikal</source>
        <translation>Interior vertical</translation>
    </message>
    <message>
        <source>Außen (im Freien) horizontal</source>
        <translation>Exterior (intemperie) horizontal</translation>
    </message>
    <message>
        <source>Außen (im Freien) vertikal</source>
        <translation>Exterior (intemperie) vertical</translation>
    </message>
    <message>
        <source>Näherung vertikale Verlegung</source>
        <translation>Aproximación tendido vertical</translation>
    </message>
    <message>
        <source>Näherung horizontale Verlegung</source>
        <translation>Aproximación tendido horizontal</translation>
    </message>
    <message>
        <source>Freie Vorgabe für äußeres hse/hle</source>
        <translation>Valor libre para hse/hle exterior</translation>
    </message>
    <message>
        <source>Verlegung</source>
        <translation>Tendido</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>hacia abajo</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>hacia arriba</translation>
    </message>
    <message>
        <source>Rohr</source>
        <translation>Tubería</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Pared</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Conducto</translation>
    </message>
    <message>
        <source>Zylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Quader</source>
        <translation>Paralelepípedo</translation>
    </message>
    <message>
        <source>Kugel</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Flüssigkeit</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Freie Vorgabe hsi/hli</source>
        <translation>Valor libre hsi/hli</translation>
    </message>
    <message>
        <source>Oberfläche</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation>Revestimiento</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Emisividad</translation>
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
        <translation>Instalaciones</translation>
    </message>
    <message>
        <source>Windgeschwindigkeit</source>
        <translation>Velocidad del viento</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Horas de funcionamiento</translation>
    </message>
    <message>
        <source>max. Wärmestromdichte</source>
        <translation>Densidad de flujo de calor máx.</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Puentes térmicos</translation>
    </message>
    <message>
        <source>Außendurchmesser</source>
        <translation>Diámetro exterior</translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation>Longitud de tubería</translation>
    </message>
    <message>
        <source>Rohroberfläche</source>
        <translation>Superficie de la tubería</translation>
    </message>
    <message>
        <source>Oberfläche der Dämmung</source>
        <translation>Superficie del aislamiento</translation>
    </message>
    <message>
        <source>Durchfluss</source>
        <translation>Caudal</translation>
    </message>
    <message>
        <source>Massenstrom kg/h</source>
        <translation>Caudal másico kg/h</translation>
    </message>
    <message>
        <source>Volumenstrom m³/h</source>
        <translation>Caudal volumétrico m³/h</translation>
    </message>
    <message>
        <source>Wärmeübergang außen</source>
        <translation>Coef. superficial de transmisión ext.</translation>
    </message>
    <message>
        <source>Erdreichwiderstand</source>
        <translation>Resistencia térmica del terreno</translation>
    </message>
    <message>
        <source>Wärmeübergang innen</source>
        <translation>Coef. superficial de transmisión int.</translation>
    </message>
    <message>
        <source>Wand, Kanal, Behälter</source>
        <translation>Pared, conducto, depósito</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>Superficie</translation>
    </message>
    <message>
        <source>Masse des Inhalts</source>
        <translation>Masa del contenido</translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kanal</source>
        <translation>Coef. superficial de transmisión ext. conducto</translation>
    </message>
    <message>
        <source>Wärmeübergang außen Kugel</source>
        <translation>Coef. superficial de transmisión ext. esfera</translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kanal</source>
        <translation>Coef. superficial de transmisión int. conducto</translation>
    </message>
    <message>
        <source>Wärmeübergang innen Kugel</source>
        <translation>Coef. superficial de transmisión int. esfera</translation>
    </message>
    <message>
        <source>Wirtschaftlichkeit, Erdverlegung</source>
        <translation>Rentabilidad, tubería enterrada</translation>
    </message>
    <message>
        <source>Energiepreis je kWh</source>
        <translation>Precio de la energía por kWh</translation>
    </message>
    <message>
        <source>Investition</source>
        <translation>Inversión</translation>
    </message>
    <message>
        <source>Verlegetiefe</source>
        <translation>Profundidad de tendido</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Erdreich</source>
        <translation>Conductividad térmica del terreno</translation>
    </message>
    <message>
        <source>Sandbett Seitenlänge</source>
        <translation>Lado del lecho de arena</translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Dicke mm</source>
        <translation>Espesor mm</translation>
    </message>
    <message>
        <source>Neue Schicht</source>
        <translation>Nueva capa</translation>
    </message>
    <message>
        <source>Schicht einfügen</source>
        <translation>Insertar capa</translation>
    </message>
    <message>
        <source>Schicht entfernen</source>
        <translation>Eliminar capa</translation>
    </message>
    <message>
        <source>Mediumtemperatur</source>
        <translation>Temperatura del fluido</translation>
    </message>
    <message>
        <source>Oberflächentemperatur</source>
        <translation>Temperatura superficial</translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Temperatur Erdoberfläche</source>
        <translation>Temperatura de la superficie del terreno</translation>
    </message>
    <message>
        <source>Berechnung starten </source>
        <translation>Iniciar cálculo </translation>
    </message>
    <message>
        <source>Strömungsgeschwindigkeit</source>
        <translation>Velocidad de flujo</translation>
    </message>
    <message>
        <source>Stillstandszeit</source>
        <translation>Tiempo de parada</translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation>Capacidad calorífica específica</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit Medium</source>
        <translation>Conductividad térmica del fluido</translation>
    </message>
    <message>
        <source>Wärmestrom</source>
        <translation>Flujo de calor</translation>
    </message>
    <message>
        <source>zeitlicher Temperaturabfall</source>
        <translation>Descenso de temperatura en el tiempo</translation>
    </message>
    <message>
        <source>axialer Temperaturabfall</source>
        <translation>Descenso de temperatura axial</translation>
    </message>
    <message>
        <source>Diffusionsstrom AGI</source>
        <translation>Flujo de difusión AGI</translation>
    </message>
    <message>
        <source>Diffusionsmenge 10 Jahre</source>
        <translation>Cantidad difundida en 10 años</translation>
    </message>
    <message>
        <source>Diffusionsstrom VDI</source>
        <translation>Flujo de difusión VDI</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gespeichert werden:
</source>
        <translation>No se puede guardar el gráfico:
</translation>
    </message>
    <message>
        <source>Die Grafik kann nicht gedruckt werden: es ist kein Drucker bereit.</source>
        <translation>No se puede imprimir el gráfico: no hay ninguna impresora preparada.</translation>
    </message>
    <message>
        <source>Diese Funktion ist noch nicht verfügbar.</source>
        <translation>Esta función aún no está disponible.</translation>
    </message>
    <message>
        <source>Kein Programm kann „%1“ anzeigen.
Die Datei liegt im Ordner %2.</source>
        <translation>Ningún programa puede mostrar «%1».
El archivo está en la carpeta %2.</translation>
    </message>
    <message>
        <source>Das Projekt „%1“ wurde geändert.
Sollen die Änderungen gespeichert werden?</source>
        <translation>El proyecto «%1» ha sido modificado.
¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Ä&amp;nderungsprotokoll</source>
        <translation>&amp;Registro de cambios</translation>
    </message>
    <message>
        <source>h/a</source>
        <translation>h/año</translation>
    </message>
    <message>
        <source>Unbenannte Berechnung</source>
        <translation>Cálculo sin título</translation>
    </message>
    <message>
        <source>Längenbezogene Wärmestromdichte</source>
        <translation>Flujo de calor lineal</translation>
    </message>
    <message>
        <source>Längenbezogene Wärmestromdichte mit Wärmebrücken</source>
        <translation>Flujo de calor lineal con puentes térmicos</translation>
    </message>
    <message>
        <source>max. längenbezogene Wärmestromdichte</source>
        <translation>Flujo de calor lineal máx.</translation>
    </message>
    <message>
        <source>Wärmestromdichte</source>
        <translation>Densidad de flujo de calor</translation>
    </message>
    <message>
        <source>Wärmestromdichte mit Wärmebrücken</source>
        <translation>Densidad de flujo de calor con puentes térmicos</translation>
    </message>
    <message>
        <source>Wärmestrom mit Wärmebrücken</source>
        <translation>Flujo de calor con puentes térmicos</translation>
    </message>
    <message>
        <source>max. Wärmestrom</source>
        <translation>Flujo de calor máx.</translation>
    </message>
    <message>
        <source>Zuerst eine Komponente anwählen!</source>
        <translation>¡Seleccione primero un componente!</translation>
    </message>
    <message>
        <source>Charakteristische Länge</source>
        <translation>Longitud característica</translation>
    </message>
    <message>
        <source>Hydraulischer Durchmesser</source>
        <translation>Diámetro hidráulico</translation>
    </message>
    <message>
        <source>Anlagenaufwandszahl</source>
        <translation>Coeficiente de consumo</translation>
    </message>
    <message>
        <source>Zulässiger Eisansatz</source>
        <translation>Formación de hielo admisible</translation>
    </message>
    <message>
        <source>Relative Feuchte innen</source>
        <translation>Humedad relativa interior</translation>
    </message>
    <message>
        <source>Relative Feuchte außen</source>
        <translation>Humedad relativa exterior</translation>
    </message>
</context>
<context>
    <name>quilora::TForm10</name>
    <message>
        <source>Wärmebrücke Anlage</source>
        <translation>Puente térmico de la instalación</translation>
    </message>
    <message>
        <source>Bezeichnung Wärmebrücke</source>
        <translation>Denominación del puente térmico</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Art der Wärmebrücke</source>
        <translation>Tipo de puente térmico</translation>
    </message>
    <message>
        <source>äquivalente Länge Rohr</source>
        <translation>Longitud equivalente de tubería</translation>
    </message>
    <message>
        <source>Rohraufhängung pauschal</source>
        <translation>Soporte de tubería global</translation>
    </message>
    <message>
        <source>Wärmebrücke Datenbank</source>
        <translation>Base de datos de puentes térmicos</translation>
    </message>
    <message>
        <source>direkt</source>
        <translation>directo</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Denominación</translation>
    </message>
    <message>
        <source>äquivalente Länge in m</source>
        <translation>Longitud equivalente en m</translation>
    </message>
    <message>
        <source>Rohrlänge</source>
        <translation>Longitud de tubería</translation>
    </message>
    <message>
        <source>Faktor z*</source>
        <translation>Factor z*</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Rohraufhängung in Gebäuden</source>
        <translation>Soporte de tubería en edificios</translation>
    </message>
    <message>
        <source>Rohraufhängung im Freien</source>
        <translation>Soporte de tubería a la intemperie</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>ISO 12241 Tabelle A.1</source>
        <translation>ISO 12241 Tabla A.1</translation>
    </message>
</context>
<context>
    <name>quilora::TForm11</name>
    <message>
        <source>Aktualisierungen automatisch prüfen</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Ergebnisse auf Englisch</source>
        <translation>Resultados en inglés</translation>
    </message>
    <message>
        <source>diese Auswahl ausblenden</source>
        <translation>Ocultar esta selección</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quilora::TForm12</name>
    <message>
        <source>Schichtdicke</source>
        <translation>Espesor de capa</translation>
    </message>
    <message>
        <source>Schicht</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quilora::TForm13</name>
    <message>
        <source>Grafik</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>quilora::TForm14</name>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Seite 1</source>
        <translation>Página 1</translation>
    </message>
    <message>
        <source>Ausführliche Eingabe- und Ergebnisdokumentation in  Textausgabe.</source>
        <translation>Documentación detallada de datos y resultados en la salida de texto.</translation>
    </message>
    <message>
        <source>Seite 2</source>
        <translation>Página 2</translation>
    </message>
    <message>
        <source>Wärmedämmung technischer Anlagen</source>
        <translation>Aislamiento térmico de instalaciones técnicas</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Kein Programm kann „%1“ anzeigen.
Die Datei liegt im Ordner %2.</source>
        <translation>Ningún programa puede mostrar «%1».
El archivo está en la carpeta %2.</translation>
    </message>
    <message>
        <source>PDF anzeigen</source>
        <translation>Mostrar PDF</translation>
    </message>
    <message>
        <source>Unbenannte Berechnung</source>
        <translation>Cálculo sin título</translation>
    </message>
</context>
<context>
    <name>quilora::TForm15</name>
    <message>
        <source>Datenbank</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Daten in Berechnung übernehmen</source>
        <translation>Aplicar datos al cálculo</translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation>Catálogos de puentes térmicos</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Puentes térmicos</translation>
    </message>
    <message>
        <source>Anzahl (Einzel-Zuschlag)</source>
        <translation>Cantidad (incremento individual)</translation>
    </message>
    <message>
        <source>Anzahl (Anlagen-WB)</source>
        <translation>Cantidad (PT de la instalación)</translation>
    </message>
    <message>
        <source>Fläche (Wand, Zylinder, Quader, Kugel) / Länge (Rohr, Kanal)</source>
        <translation>Superficie (pared, cilindro, paralelepípedo, esfera) / longitud (tubería, conducto)</translation>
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
        <translation>Denominación</translation>
    </message>
    <message>
        <source>Umgebungstemperatur in °C</source>
        <translation>Temperatura ambiente en °C</translation>
    </message>
    <message>
        <source>relative Luftfeuchte außen in %</source>
        <translation>Humedad relativa exterior en %</translation>
    </message>
    <message>
        <source>Wind m/s</source>
        <translation>Viento m/s</translation>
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
        <translation>Fluido líquido</translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation>Fluido gaseoso</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Denominación</translation>
    </message>
    <message>
        <source>inneres hi in W/(m²K)</source>
        <translation>hi interior en W/(m²K)</translation>
    </message>
    <message>
        <source>freie Eingabe hi</source>
        <translation>valor libre hi</translation>
    </message>
    <message>
        <source>Medium-/Innentemperatur in °C</source>
        <translation>Temp. fluido/interior en °C</translation>
    </message>
    <message>
        <source>Wasser 1°C..99°C</source>
        <translation>Agua 1°C..99°C</translation>
    </message>
    <message>
        <source>Luft -20°C..80 °C 1bar</source>
        <translation>Aire -20°C..80 °C 1bar</translation>
    </message>
    <message>
        <source>Temperatur Luft/Wasser in ° C</source>
        <translation>Temperatura aire/agua en ° C</translation>
    </message>
    <message>
        <source>Luftgeschwindigkeit in m/s</source>
        <translation>Velocidad del aire en m/s</translation>
    </message>
    <message>
        <source>Industrie</source>
        <translation>Industria</translation>
    </message>
    <message>
        <source>TGA</source>
        <translation>Instalaciones</translation>
    </message>
</context>
<context>
    <name>quilora::TForm18</name>
    <message>
        <source>Mantel</source>
        <translation>Revestimiento</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Denominación</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>Konstante C der Näherung in W/(m²K)</source>
        <translation>Constante C de la aproximación en W/(m²K)</translation>
    </message>
</context>
<context>
    <name>quilora::TForm20</name>
    <message>
        <source>Ungedämmte Flanschpaare und Flanscharmaturen an Stahlrohr: ihre Oberfläche und die Länge ungedämmten Rohres gleicher Oberfläche, L = A / (π·d). Die äquivalente Länge am gedämmten Rohr ist L mal dem Verhältnis der Wärmeverluste je Meter ungedämmt zu gedämmt.
Abgeleitet aus den Normmaßen: Rohr-Außendurchmesser d nach EN 10220 (Reihe 1), Flansch-Außendurchmesser D und Blattdicke C nach EN 1092-1 PN 16 (Vorschweißflansch Typ 11), Baulänge FTF nach EN 558 (Grundreihe 1).
Flanschpaar: A = 2·π·D·C + 2·π/4·(D² − d²), ohne Schrauben und Vorschweißbund. Armatur mit Gegenflanschen: A = 2·A(Flanschpaar) + π·D·(FTF − 2·C), das Gehäuse als Zylinder vom Flanschdurchmesser gerechnet (eher zu viel Verlust).</source>
        <translation>Pares de bridas y valvulería embridada sin aislar en tubo de acero: su superficie y la longitud de tubo sin aislar de igual superficie, L = A / (π·d). La longitud equivalente en el tubo aislado es L por la relación de las pérdidas de calor por metro sin aislar y aislado.
Derivado de las dimensiones normalizadas: diámetro exterior del tubo d según EN 10220 (serie 1), diámetro exterior de brida D y espesor de brida C según EN 1092-1 PN 16 (brida con cuello para soldar tipo 11), longitud entre caras FTF según EN 558 (serie básica 1).
Par de bridas: A = 2·π·D·C + 2·π/4·(D² − d²), sin tornillos ni cuello para soldar. Válvula con contrabridas: A = 2·A(par de bridas) + π·D·(FTF − 2·C), el cuerpo calculado como cilindro del diámetro de brida (más bien pérdida excesiva).</translation>
    </message>
    <message>
        <source>Nennweite</source>
        <translation>Diámetro nominal</translation>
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
        <translation>Par de bridas
A en m²</translation>
    </message>
    <message>
        <source>Flanschpaar
L in m</source>
        <translation>Par de bridas
L en m</translation>
    </message>
    <message>
        <source>Armatur
A in m²</source>
        <translation>Válvula
A en m²</translation>
    </message>
    <message>
        <source>Armatur
L in m</source>
        <translation>Válvula
L en m</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tabelle A.1 ISO 12241</source>
        <translation>Tabla A.1 ISO 12241</translation>
    </message>
</context>
<context>
    <name>quilora::TForm21</name>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>quilora::TForm3</name>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Quilora-Technik</source>
        <translation>Quilora-Technik</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Wärmedämmung betriebstechnischer Anlagen
nach EN ISO 12241</source>
        <translation>Aislamiento térmico de equipos de edificación e instalaciones industriales
según EN ISO 12241</translation>
    </message>
</context>
<context>
    <name>quilora::TForm6</name>
    <message>
        <source>Standardwerte</source>
        <translation>Valores por defecto</translation>
    </message>
    <message>
        <source>Rohrabmessung</source>
        <translation>Dimensiones de tubería</translation>
    </message>
    <message>
        <source>Durchmesser in mm</source>
        <translation>Diámetro en mm</translation>
    </message>
    <message>
        <source>DN Kupferrohre, CU DIN EN 1057</source>
        <translation>DN tubos de cobre, CU DIN EN 1057</translation>
    </message>
    <message>
        <source>DN Stahlrohre FE DIN EN 10255 (Mittlere Reihe)</source>
        <translation>DN tubos de acero FE DIN EN 10255 (serie media)</translation>
    </message>
    <message>
        <source>Standardwerte übernehmen</source>
        <translation>Aplicar valores por defecto</translation>
    </message>
    <message>
        <source>Standardwerte einlesen</source>
        <translation>Cargar valores por defecto</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Projektdaten</source>
        <translation>Datos del proyecto</translation>
    </message>
    <message>
        <source>Betrieb und Energie</source>
        <translation>Funcionamiento y energía</translation>
    </message>
    <message>
        <source>Betriebszeit</source>
        <translation>Tiempo de funcionamiento</translation>
    </message>
    <message>
        <source>Betriebsstunden</source>
        <translation>Horas de funcionamiento</translation>
    </message>
    <message>
        <source>h/Jahr</source>
        <translation>h/año</translation>
    </message>
    <message>
        <source>/kWh</source>
        <translation>/kWh</translation>
    </message>
    <message>
        <source>Energiepreis</source>
        <translation>Precio de la energía</translation>
    </message>
    <message>
        <source>Energieträger</source>
        <translation>Fuente de energía</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Heizungsanlage</source>
        <translation>Instalación de calefacción</translation>
    </message>
    <message>
        <source>Anlage</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Nutzfläche</source>
        <translation>Superficie útil</translation>
    </message>
    <message>
        <source>Anlagenaufwandszahl</source>
        <translation>Coeficiente de consumo</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>370 x 195 Px</source>
        <translation>370 x 195 px</translation>
    </message>
    <message>
        <source>Neues Logo</source>
        <translation>Nuevo logotipo</translation>
    </message>
    <message>
        <source>Objekt</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Auftragsnummer</source>
        <translation>N.º de proyecto</translation>
    </message>
    <message>
        <source>Bearbeiter</source>
        <translation>Elaborado por</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ, Ort</source>
        <translation>C.P., localidad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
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
        <translation>País</translation>
    </message>
    <message>
        <source>Heizperiode 185 Tage *24h,  Neubau (ohne Nachtabsenkung)</source>
        <translation>Temporada de calefacción 185 días × 24 h, edificio nuevo (sin reducción nocturna)</translation>
    </message>
    <message>
        <source>Heizperiode 220Tage *24h, sanierter Altbau (ohne Nachtabsenkung)</source>
        <translation>Temporada de calefacción 220 días × 24 h, edificio antiguo rehabilitado (sin reducción nocturna)</translation>
    </message>
    <message>
        <source>Heizperiode 275 Tage *24h, Altbau (ohne Nachtabsenkung)</source>
        <translation>Temporada de calefacción 275 días × 24 h, edificio antiguo (sin reducción nocturna)</translation>
    </message>
    <message>
        <source>freie Vorgabe</source>
        <translation>Valor libre</translation>
    </message>
    <message>
        <source>keine Auswahl = Darstellung in kWh/Jahr ohne CO2-Emissionen</source>
        <translation>Sin selección = indicación en kWh/año sin emisiones de CO2</translation>
    </message>
    <message>
        <source>kWh/Jahr          Strommix</source>
        <translation>kWh/año   mix eléctrico</translation>
    </message>
    <message>
        <source>liter Öl/Jahr        ( 10 kWh=1 Liter)</source>
        <translation>litros de gasóleo/año (10 kWh = 1 litro)</translation>
    </message>
    <message>
        <source>m³ Erdgas/Jahr  ( 10 kWh=1 m³)</source>
        <translation>m³ de gas natural/año (10 kWh = 1 m³)</translation>
    </message>
    <message>
        <source>kg Pellets           ( 5 kWh=1 kg)</source>
        <translation>kg de pellets (5 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Holzhackschnitzel   ( 4 kWh=1 kg)</source>
        <translation>kg de astillas de madera (4 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Steinkohle     (8 kWh= 1 kg)</source>
        <translation>kg de hulla (8 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>kg Braunkohle    ( 6 kWh=1 kg)</source>
        <translation>kg de lignito (6 kWh = 1 kg)</translation>
    </message>
    <message>
        <source>1: keine Anlage gewählt = ohne Anlagenverluste</source>
        <translation>1: ninguna instalación elegida = sin pérdidas de la instalación</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel bis 1986  </source>
        <translation>Caldera de temperatura constante hasta 1986</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel 1987 bis 1994</source>
        <translation>Caldera de temperatura constante de 1987 a 1994</translation>
    </message>
    <message>
        <source>Konstanttemperaturkessel ab 1995 </source>
        <translation>Caldera de temperatura constante desde 1995</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  bis 1986  </source>
        <translation>Caldera de baja temperatura hasta 1986</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  1987 bis 1994</source>
        <translation>Caldera de baja temperatura de 1987 a 1994</translation>
    </message>
    <message>
        <source>Niedertemperaturkessel  ab 1995 </source>
        <translation>Caldera de baja temperatura desde 1995</translation>
    </message>
    <message>
        <source>Brennwertkessel bis 1986  </source>
        <translation>Caldera de condensación hasta 1986</translation>
    </message>
    <message>
        <source>Brennwertkessel 1987 bis 1994</source>
        <translation>Caldera de condensación de 1987 a 1994</translation>
    </message>
    <message>
        <source>Brennwertkessel ab 1995 </source>
        <translation>Caldera de condensación desde 1995</translation>
    </message>
    <message>
        <source>Brennwertkessel verbessert ab 1999</source>
        <translation>Caldera de condensación mejorada desde 1999</translation>
    </message>
    <message>
        <source>Fernwärme-Übergabestation </source>
        <translation>Subestación de calefacción urbana</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Außenluft 1979 bis 1994</source>
        <translation>Bomba de calor eléctrica de aire exterior de 1979 a 1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Außenluft ab 1995</source>
        <translation>Bomba de calor eléctrica de aire exterior desde 1995</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Erdreich 1979 bis 1994</source>
        <translation>Bomba de calor eléctrica geotérmica (terreno) de 1979 a 1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Erdreich ab 1995</source>
        <translation>Bomba de calor eléctrica geotérmica (terreno) desde 1995</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Grundwasser 1979 bis 1994</source>
        <translation>Bomba de calor eléctrica de agua subterránea de 1979 a 1994</translation>
    </message>
    <message>
        <source>Elektro-Wärmepumpe Grundwasser ab 1995</source>
        <translation>Bomba de calor eléctrica de agua subterránea desde 1995</translation>
    </message>
    <message>
        <source>Elektro-Speicher</source>
        <translation>Acumulador eléctrico</translation>
    </message>
    <message>
        <source>Therme (Umlaufwasserheizer) bis 1994</source>
        <translation>Caldera mural de gas (calentador de circulación) hasta 1994</translation>
    </message>
    <message>
        <source>Therme (Umlaufwasserheizer) ab 1995</source>
        <translation>Caldera mural de gas (calentador de circulación) desde 1995</translation>
    </message>
    <message>
        <source>Brennwerttherme ab 1995</source>
        <translation>Caldera mural de gas de condensación desde 1995</translation>
    </message>
    <message>
        <source>Öl-Einzelofen</source>
        <translation>Estufa de gasóleo</translation>
    </message>
    <message>
        <source>Kohle- oder Holzofen</source>
        <translation>Estufa de carbón o leña</translation>
    </message>
    <message>
        <source>Gas-Raumheizer</source>
        <translation>Estufa de gas</translation>
    </message>
    <message>
        <source>Elektro-Nachtspeicherheizung bis 1994</source>
        <translation>Calefacción eléctrica por acumulación nocturna hasta 1994</translation>
    </message>
    <message>
        <source>Elektro-Nachtspeicherheizung ab 1995</source>
        <translation>Calefacción eléctrica por acumulación nocturna desde 1995</translation>
    </message>
    <message>
        <source>Elektrodirektheizung</source>
        <translation>Calefacción eléctrica directa</translation>
    </message>
    <message>
        <source>freie Eingabe</source>
        <translation>Valor libre</translation>
    </message>
</context>
<context>
    <name>quilora::TForm8</name>
    <message>
        <source>Direkteingabe oder Anhaltswerte nach VDI 2055 Anhang A2 bzw. DIN EN ISO 23993 (Default 1,1)</source>
        <translation>Entrada directa o valores orientativos según VDI 2055 anexo A2 o EN ISO 23993 (por defecto 1,1)</translation>
    </message>
    <message>
        <source>detailliert</source>
        <translation>detallado</translation>
    </message>
    <message>
        <source>Betriebswärmeleitfähigkeit F</source>
        <translation>Conductividad térmica de diseño F</translation>
    </message>
    <message>
        <source>bei Nennwert Wärmeleitfähigkeit
nach Rohrprüfung =1 </source>
        <translation>con conductividad térmica nominal
según ensayo en tubo =1 </translation>
    </message>
    <message>
        <source>Gesamt-Umrechnungsfaktor
für die Wärmeleitfähigkeit</source>
        <translation>Factor de conversión global
para la conductividad térmica</translation>
    </message>
    <message>
        <source>Faktor für den Einfluss der nichtlinearen Abhängigkeit
der Wärmeleitfähigkeit von der Temperatur</source>
        <translation>Factor por la dependencia no lineal
de la conductividad térmica con la temperatura</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung offener Fugen</source>
        <translation>Factor por juntas abiertas</translation>
    </message>
    <message>
        <source>einlagig </source>
        <translation>una capa </translation>
    </message>
    <message>
        <source>zweilagig</source>
        <translation>dos capas</translation>
    </message>
    <message>
        <source>drei und mehr Lagen </source>
        <translation>tres capas o más </translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Konvektion
in der vertikalen Dämmung</source>
        <translation>Factor por la convección
en el aislamiento vertical</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Kompression</source>
        <translation>Factor de compresión</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Feuchte</source>
        <translation>Factor de humedad</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der Alterung</source>
        <translation>Factor de envejecimiento</translation>
    </message>
    <message>
        <source>Faktor zur Berücksichtigung der IR-Strahlung</source>
        <translation>Factor de espesor (radiación IR)</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quilora::TForm9</name>
    <message>
        <source>Betriebswärmeleitfähigkeit Zuschläge</source>
        <translation>Incrementos de la conductividad térmica de diseño</translation>
    </message>
    <message>
        <source>Summe Zuschlagswert inkl. Faktor b gesamt</source>
        <translation>Suma de incrementos incl. factor b</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Faktor b</source>
        <translation>Factor b</translation>
    </message>
    <message>
        <source>Mitteltemperatur</source>
        <translation>Temperatura media</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <source>ebene Flächen</source>
        <translation>superficies planas</translation>
    </message>
    <message>
        <source>Rohrdurchmesser &gt;300 mm</source>
        <translation>Diámetro de tubería &gt;300 mm</translation>
    </message>
    <message>
        <source>Rohrdurchmesser =300 mm</source>
        <translation>Diámetro de tubería =300 mm</translation>
    </message>
    <message>
        <source>Rohrdurchmesser =100 mm</source>
        <translation>Diámetro de tubería =100 mm</translation>
    </message>
    <message>
        <source>Ummantelung</source>
        <translation>Revestimiento</translation>
    </message>
    <message>
        <source>Stahlblech austenitisch</source>
        <translation>Chapa de acero austenítico</translation>
    </message>
    <message>
        <source>Stahlblech ferritisch</source>
        <translation>Chapa de acero ferrítico</translation>
    </message>
    <message>
        <source>Aluminiumblech</source>
        <translation>Chapa de aluminio</translation>
    </message>
    <message>
        <source>Dämmdicke</source>
        <translation>Espesor de aislamiento</translation>
    </message>
    <message>
        <source>Trag- und Stützkonstruktionen VDI 2055 Anhang A5 / DIN EN ISO 23993</source>
        <translation>Soportes y estructuras portantes VDI 2055 anexo A5 / EN ISO 23993</translation>
    </message>
    <message>
        <source>Anzahl
/m oder /m²</source>
        <translation>Cantidad
/m o /m²</translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert
Dl W/(mK)</source>
        <translation>Incremento individual
Dl W/(mK)</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Denominación</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Dl in W/(mK)</source>
        <translation>Dl en W/(mK)</translation>
    </message>
    <message>
        <source>Direkt</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Bitte Werte entsprechend anpassen!</source>
        <translation>¡Adapte los valores en consecuencia!</translation>
    </message>
</context>
<context>
    <name>quilora::UpdateCheck</name>
    <message>
        <source>Updateprüfung: </source>
        <translation>Búsqueda de actualizaciones: </translation>
    </message>
    <message>
        <source>In diesem Programm ist kein Updateserver eingestellt.</source>
        <translation>No hay ningún servidor de actualizaciones configurado en este programa.</translation>
    </message>
    <message>
        <source>Der Updateserver %1 ist keine HTTPS-Adresse.</source>
        <translation>El servidor de actualizaciones %1 no es una dirección HTTPS.</translation>
    </message>
    <message>
        <source>Der Updateserver konnte nicht gelesen werden (%1).</source>
        <translation>No se ha podido leer el servidor de actualizaciones (%1).</translation>
    </message>
    <message>
        <source>Der Updateserver konnte nicht gelesen werden (keine Releasenummer in qlupdate.txt).</source>
        <translation>No se ha podido leer el servidor de actualizaciones (no hay número de versión en qlupdate.txt).</translation>
    </message>
    <message>
        <source>Das Release ist aktuell!</source>
        <translation>Su versión está actualizada.</translation>
    </message>
    <message>
        <source>Das Release ist nicht aktuell! Sie haben das Release %1. Update herunterladen? Neues Release: %2</source>
        <translation>Su versión no está actualizada: tiene la versión %1. ¿Descargar la actualización? Nueva versión: %2</translation>
    </message>
    <message>
        <source>Das Setup wird heruntergeladen ... Bitte warten.</source>
        <translation>Descargando el programa de instalación... Espere, por favor.</translation>
    </message>
    <message>
        <source>Das Setup %1 konnte nicht heruntergeladen werden (%2).</source>
        <translation>No se ha podido descargar el programa de instalación %1 (%2).</translation>
    </message>
    <message>
        <source>Das Setup %1 konnte nicht gestartet werden.</source>
        <translation>No se ha podido iniciar el programa de instalación %1.</translation>
    </message>
</context>
<context>
    <name>quilora::dbupdate::TForm1</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>u.talTechnik.mdb konnte nicht umbenannt werden</source>
        <translation>No se ha podido renombrar u.talTechnik.mdb</translation>
    </message>
    <message>
        <source>u.talTechniknew.mdb konnte nicht umbenannt werden</source>
        <translation>No se ha podido renombrar u.talTechniknew.mdb</translation>
    </message>
    <message>
        <source>%1:
%2

Es wurde keine Datei geändert.</source>
        <translation>%1:
%2

No se ha modificado ningún archivo.</translation>
    </message>
    <message>
        <source>Ihre eigenen Datensätze können nicht aus %1 gelesen werden</source>
        <translation>No se pueden leer sus propios registros de %1</translation>
    </message>
    <message>
        <source>Ihre eigenen Datensätze konnten nicht übertragen werden</source>
        <translation>No se han podido transferir sus propios registros</translation>
    </message>
    <message>
        <source>Die neue Datenbank %1 ist nicht verwendbar</source>
        <translation>La nueva base de datos %1 no se puede utilizar</translation>
    </message>
    <message>
        <source>%1 liegt bereits neben %2</source>
        <translation>%1 ya existe junto a %2</translation>
    </message>
    <message>
        <source>Sollen Ihre eigenen Daten in die neue Datenbank übertragen werden ?</source>
        <translation>¿Desea transferir sus propios datos a la nueva base de datos?</translation>
    </message>
    <message>
        <source>Bitte warten...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Datenbankimport</source>
        <translation>Importación de base de datos</translation>
    </message>
    <message>
        <source>alte Datenbank: %1</source>
        <translation>base de datos antigua: %1</translation>
    </message>
    <message>
        <source>Die Datenbank wird schon von einem anderen Update-Programm aktualisiert.

Dieses Programm endet und überlässt die Aktualisierung dem anderen.</source>
        <translation>Otro programa de actualización ya está actualizando la base de datos.

Este programa termina y le deja la actualización.</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::ConductivityPreview</name>
    <message>
        <source>Wärmeleitfähigkeiten&lt;br&gt; (Berechnung/Stützwerte)</source>
        <translation>Conductividades térmicas&lt;br&gt; (cálculo/valores medidos)</translation>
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
        <translation>Primero</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Letzter</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::DiagrammProduktformPD</name>
    <message>
        <source>Berechnung</source>
        <translation>Valores calculados</translation>
    </message>
    <message>
        <source>Stützwerte</source>
        <translation>Valores medidos</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit in mW/(mK)</source>
        <translation>Conductividad térmica en mW/(mK)</translation>
    </message>
    <message>
        <source>Mitteltemperatur in °C</source>
        <translation>Temperatura media en °C</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeiten (Berechnung/Stützwerte)</source>
        <translation>Conductividades térmicas (cálculo/valores medidos)</translation>
    </message>
    <message>
        <source>Diagramm Produkt</source>
        <translation>Diagrama del producto</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Druckereinrichtung</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>DiagrammProdukte (*.bmp)|*.BMP</source>
        <extracomment>The name of the files before the parentheses; the patterns stay as they are.</extracomment>
        <translation>Diagramas de productos (*.bmp)|*.BMP</translation>
    </message>
    <message>
        <source>Der Druck konnte nicht gestartet werden.</source>
        <translation>No se ha podido iniciar la impresión.</translation>
    </message>
</context>
<context>
    <name>quilora::productdb::TForm7</name>
    <message>
        <source>Schichtmaterial</source>
        <translation>Material de capa</translation>
    </message>
    <message>
        <source>Materialien</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Kataloge Materialien</source>
        <translation>Catálogos de materiales</translation>
    </message>
    <message>
        <source>Medien</source>
        <translation>Fluidos</translation>
    </message>
    <message>
        <source>Kataloge Medien</source>
        <translation>Catálogos de fluidos</translation>
    </message>
    <message>
        <source>Mantel</source>
        <translation>Revestimiento</translation>
    </message>
    <message>
        <source>Kataloge Mantel</source>
        <translation>Catálogos de revestimientos</translation>
    </message>
    <message>
        <source>Mantelmaterial</source>
        <translation>Material de revestimiento</translation>
    </message>
    <message>
        <source>Klimadaten</source>
        <translation>Datos climáticos</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Kataloge Klimadaten</source>
        <translation>Catálogos de datos climáticos</translation>
    </message>
    <message>
        <source>Wärmebrücken</source>
        <translation>Puentes térmicos</translation>
    </message>
    <message>
        <source>Kataloge Wärmebrücken</source>
        <translation>Catálogos de puentes térmicos</translation>
    </message>
    <message>
        <source>Dicken</source>
        <translation>Espesores</translation>
    </message>
    <message>
        <source>Emissionsgrad</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CH Näherungsverfahren</source>
        <translation>Coeficiente de radiación CH método aproximado</translation>
    </message>
    <message>
        <source>Strahlungskoeffizient CV Näherungsverfahren</source>
        <translation>Coeficiente de radiación CV método aproximado</translation>
    </message>
    <message>
        <source>Umgebungstemperatur</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Anpassungsfunktion (0=konstant, 1=Polynomfunktion, 2=Exponentialfunktion)</source>
        <translation>función de ajuste (0=constante, 1=polinómica, 2=exponencial)</translation>
    </message>
    <message>
        <source>Mitteltemperatur 1</source>
        <translation>Temperatura media 1</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 1</source>
        <translation>Conductividad térmica 1</translation>
    </message>
    <message>
        <source>Mitteltemperatur 2</source>
        <translation>Temperatura media 2</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 2</source>
        <translation>Conductividad térmica 2</translation>
    </message>
    <message>
        <source>Mitteltemperatur 3</source>
        <translation>Temperatura media 3</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 3</source>
        <translation>Conductividad térmica 3</translation>
    </message>
    <message>
        <source>Mitteltemperatur 4</source>
        <translation>Temperatura media 4</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit 4</source>
        <translation>Conductividad térmica 4</translation>
    </message>
    <message>
        <source>Koeffizient a</source>
        <translation>Coeficiente a</translation>
    </message>
    <message>
        <source>Koeffizient b</source>
        <translation>Coeficiente b</translation>
    </message>
    <message>
        <source>Koeffizient c</source>
        <translation>Coeficiente c</translation>
    </message>
    <message>
        <source>Koeffizient d</source>
        <translation>Coeficiente d</translation>
    </message>
    <message>
        <source>Anwendung für Rohrgeometrie</source>
        <translation>Aplicación en geometría de tubería</translation>
    </message>
    <message>
        <source>Anwendung für Wandgeometrie</source>
        <translation>Aplicación en geometría de pared</translation>
    </message>
    <message>
        <source>Herstellerwerte </source>
        <translation>Valores del fabricante </translation>
    </message>
    <message>
        <source>Direkteingabe Koeffizienten</source>
        <translation>Entrada directa de coeficientes</translation>
    </message>
    <message>
        <source>Weitere Produktinformationen</source>
        <translation>Otra información del producto</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Wärmekapazität</source>
        <translation>Capacidad calorífica específica</translation>
    </message>
    <message>
        <source>Wärmeleitfähigkeit</source>
        <translation>Conductividad térmica</translation>
    </message>
    <message>
        <source>Medientemperatur</source>
        <translation>Temperatura del fluido</translation>
    </message>
    <message>
        <source>Druck</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>flüssiges Medium</source>
        <translation>Fluido líquido</translation>
    </message>
    <message>
        <source>gasförmiges Medium</source>
        <translation>Fluido gaseoso</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Lage des Materials</source>
        <translation>Posición del material</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>interior</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>exterior</translation>
    </message>
    <message>
        <source>Wandung</source>
        <translation>pared</translation>
    </message>
    <message>
        <source>Faktor F</source>
        <translation>Factor F</translation>
    </message>
    <message>
        <source>Summe Zuschlagswerte</source>
        <translation>Suma de incrementos</translation>
    </message>
    <message>
        <source>Daten in Berechnung übernehmen</source>
        <translation>Aplicar datos al cálculo</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Einzel-Zuschlag regelmäßige dämmtechnisch bedingte WB</source>
        <translation>Incremento individual PT regulares debidos al aislamiento</translation>
    </message>
    <message>
        <source>Anlagen-WB oder unregelmäßige dämmtechnisch bedingte WB</source>
        <translation>PT de la instalación o PT irregulares debidos al aislamiento</translation>
    </message>
    <message>
        <source>Einzel - Zuschlagswert</source>
        <translation>Incremento individual</translation>
    </message>
    <message>
        <source>UB AB Faktor</source>
        <translation>Factor UB AB</translation>
    </message>
    <message>
        <source>Mittlere Windgeschwindigkeit (bei Außenklima)</source>
        <translation>Velocidad media del viento (clima exterior)</translation>
    </message>
    <message>
        <source>Relative Luftfeuchte</source>
        <translation>Humedad relativa del aire</translation>
    </message>
    <message>
        <source>Maximale Temperatur an der Innenseite</source>
        <translation>Temperatura máxima en la cara interior</translation>
    </message>
    <message>
        <source>Maximale Temperatur an der Außenseite</source>
        <translation>Temperatura máxima en la cara exterior</translation>
    </message>
    <message>
        <source>sd-Wert der Kaschierung (0 = keine Kaschierung)</source>
        <translation>Valor sd de la lámina (0 = sin lámina)</translation>
    </message>
    <message>
        <source>μ-Wert (–1 = keine Angabe)</source>
        <translation>Valor μ (–1 = sin dato)</translation>
    </message>
    <message>
        <source>Innendurchmesser bei Rohrschalen</source>
        <translation>Diámetro interior de coquillas</translation>
    </message>
</context>
</TS>
