-- Factory media of the delivered product database.
--
-- Ids: media catalogues 11..19, media entries 201..299. Factory rows carry Kennung 1.
-- Names and information texts: data sets 1, 2, 3, 4, 5 and 11 written out; 6, 7 and 10 take
-- the English rows at the end of this file.
-- Columns of Medienwerte: Auswahl 0 liquid, 1 gaseous; Rohdichte kg/m³; Waermekapazitaet
-- kJ/(kg·K); lambda W/(m·K); Temperatur °C; Druck Pa.

INSERT INTO Sprache_Medienkatalog (Mediumkatalogname, Katalog_ID, Sprache_ID, Kennung) VALUES
  ('Medien (allgemeine Werte)', 11, 1, 1),
  ('Media (generic values)', 11, 2, 1),
  ('Fluides (valeurs génériques)', 11, 3, 1),
  ('Fluidos (valores genéricos)', 11, 4, 1),
  ('Media (algemene waarden)', 11, 5, 1),
  ('Fluidi (valori generici)', 11, 11, 1);

-- The information text names the state the values belong to, in symbols and SI units.
INSERT INTO Sprache_Medien (Mediumname, Produkt_ID, Sprache_ID, Infotext, Kennung) VALUES
  ('Kaltwasser 6 °C', 201, 1, 'ϑ = 6 °C; p = 101325 Pa', 1),
  ('Chilled water 6 °C', 201, 2, 'ϑ = 6 °C; p = 101325 Pa', 1),
  ('Eau glacée 6 °C', 201, 3, 'ϑ = 6 °C; p = 101325 Pa', 1),
  ('Agua fría 6 °C', 201, 4, 'ϑ = 6 °C; p = 101325 Pa', 1),
  ('Gekoeld water 6 °C', 201, 5, 'ϑ = 6 °C; p = 101325 Pa', 1),
  ('Acqua refrigerata 6 °C', 201, 11, 'ϑ = 6 °C; p = 101325 Pa', 1),

  ('Heizungswasser 60 °C', 202, 1, 'ϑ = 60 °C; p = 101325 Pa', 1),
  ('Heating water 60 °C', 202, 2, 'ϑ = 60 °C; p = 101325 Pa', 1),
  ('Eau de chauffage 60 °C', 202, 3, 'ϑ = 60 °C; p = 101325 Pa', 1),
  ('Agua de calefacción 60 °C', 202, 4, 'ϑ = 60 °C; p = 101325 Pa', 1),
  ('Verwarmingswater 60 °C', 202, 5, 'ϑ = 60 °C; p = 101325 Pa', 1),
  ('Acqua di riscaldamento 60 °C', 202, 11, 'ϑ = 60 °C; p = 101325 Pa', 1),

  ('Heizungswasser 90 °C', 203, 1, 'ϑ = 90 °C; p = 101325 Pa', 1),
  ('Heating water 90 °C', 203, 2, 'ϑ = 90 °C; p = 101325 Pa', 1),
  ('Eau de chauffage 90 °C', 203, 3, 'ϑ = 90 °C; p = 101325 Pa', 1),
  ('Agua de calefacción 90 °C', 203, 4, 'ϑ = 90 °C; p = 101325 Pa', 1),
  ('Verwarmingswater 90 °C', 203, 5, 'ϑ = 90 °C; p = 101325 Pa', 1),
  ('Acqua di riscaldamento 90 °C', 203, 11, 'ϑ = 90 °C; p = 101325 Pa', 1),

  ('Glykol-Wasser (Ethylenglykol 30 %) −10 °C', 204, 1, 'ϑ = −10 °C; w = 30 %', 1),
  ('Glycol–water (ethylene glycol 30 %) −10 °C', 204, 2, 'ϑ = −10 °C; w = 30 %', 1),
  ('Eau glycolée (éthylène glycol 30 %) −10 °C', 204, 3, 'ϑ = −10 °C; w = 30 %', 1),
  ('Agua glicolada (etilenglicol 30 %) −10 °C', 204, 4, 'ϑ = −10 °C; w = 30 %', 1),
  ('Glycolwater (ethyleenglycol 30 %) −10 °C', 204, 5, 'ϑ = −10 °C; w = 30 %', 1),
  ('Acqua glicolata (glicole etilenico 30 %) −10 °C', 204, 11, 'ϑ = −10 °C; w = 30 %', 1),

  ('Thermoöl 250 °C', 205, 1, 'ϑ = 250 °C', 1),
  ('Thermal oil 250 °C', 205, 2, 'ϑ = 250 °C', 1),
  ('Huile thermique 250 °C', 205, 3, 'ϑ = 250 °C', 1),
  ('Aceite térmico 250 °C', 205, 4, 'ϑ = 250 °C', 1),
  ('Thermische olie 250 °C', 205, 5, 'ϑ = 250 °C', 1),
  ('Olio diatermico 250 °C', 205, 11, 'ϑ = 250 °C', 1),

  ('Luft 20 °C', 206, 1, 'ϑ = 20 °C; p = 100000 Pa', 1),
  ('Air 20 °C', 206, 2, 'ϑ = 20 °C; p = 100000 Pa', 1),
  ('Air 20 °C', 206, 3, 'ϑ = 20 °C; p = 100000 Pa', 1),
  ('Aire 20 °C', 206, 4, 'ϑ = 20 °C; p = 100000 Pa', 1),
  ('Lucht 20 °C', 206, 5, 'ϑ = 20 °C; p = 100000 Pa', 1),
  ('Aria 20 °C', 206, 11, 'ϑ = 20 °C; p = 100000 Pa', 1),

  ('Sattdampf 10 bar (180 °C)', 207, 1, 'ϑ = 180 °C; p = 1000000 Pa', 1),
  ('Saturated steam 10 bar (180 °C)', 207, 2, 'ϑ = 180 °C; p = 1000000 Pa', 1),
  ('Vapeur saturée 10 bar (180 °C)', 207, 3, 'ϑ = 180 °C; p = 1000000 Pa', 1),
  ('Vapor saturado 10 bar (180 °C)', 207, 4, 'ϑ = 180 °C; p = 1000000 Pa', 1),
  ('Verzadigde stoom 10 bar (180 °C)', 207, 5, 'ϑ = 180 °C; p = 1000000 Pa', 1),
  ('Vapore saturo 10 bar (180 °C)', 207, 11, 'ϑ = 180 °C; p = 1000000 Pa', 1);

-- Water and saturated steam: IAPWS-95 (density, heat capacity) and the IAPWS 2011
-- formulation of thermal conductivity, rounded, as tabulated in the VDI-Wärmeatlas
-- (water and steam tables).
INSERT INTO Medienwerte (Produkt_ID, Auswahl, Rohdichte, Waermekapazitaet, lambda, Temperatur,
                         Druck) VALUES
  (201, 0, 999.9, 4.200, 0.572, 6, 101325),
  (202, 0, 983.2, 4.185, 0.654, 60, 101325),
  (203, 0, 965.3, 4.205, 0.675, 90, 101325),
  (207, 1, 5.15, 2.72, 0.034, 180, 1000000);

-- Ethylene glycol–water, mass fraction 30 % (freezing point about −15 °C): typical values of
-- the aqueous mixture at −10 °C as tabulated for brines in the VDI-Wärmeatlas, rounded.
INSERT INTO Medienwerte (Produkt_ID, Auswahl, Rohdichte, Waermekapazitaet, lambda, Temperatur,
                         Druck) VALUES
  (204, 0, 1046, 3.68, 0.46, -10, 101325);

-- Mineral heat-transfer oil at 250 °C: typical values of the class (density falling from
-- about 870 kg/m³ at 20 °C, heat capacity rising with temperature), rounded; no maker's data.
INSERT INTO Medienwerte (Produkt_ID, Auswahl, Rohdichte, Waermekapazitaet, lambda, Temperatur,
                         Druck) VALUES
  (205, 0, 740, 2.65, 0.118, 250, 101325);

-- Dry air at 20 °C and 1 bar: VDI-Wärmeatlas (properties of dry air), rounded.
INSERT INTO Medienwerte (Produkt_ID, Auswahl, Rohdichte, Waermekapazitaet, lambda, Temperatur,
                         Druck) VALUES
  (206, 1, 1.189, 1.006, 0.0259, 20, 100000);

INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES
  (11, 201), (11, 202), (11, 203), (11, 204), (11, 205), (11, 206), (11, 207);

-- South Africa (6), Denmark (7) and the United Kingdom (10) use the English names.
INSERT INTO Sprache_Medienkatalog (Mediumkatalogname, Katalog_ID, Sprache_ID, Kennung)
  SELECT Mediumkatalogname, Katalog_ID, dataset.id, Kennung
  FROM Sprache_Medienkatalog, (SELECT 6 AS id UNION ALL SELECT 7 UNION ALL SELECT 10) AS dataset
  WHERE Sprache_ID = 2 AND Katalog_ID BETWEEN 11 AND 19
  ORDER BY dataset.id, Katalog_ID;
INSERT INTO Sprache_Medien (Mediumname, Produkt_ID, Sprache_ID, Infotext, Kennung)
  SELECT Mediumname, Produkt_ID, dataset.id, Infotext, Kennung
  FROM Sprache_Medien, (SELECT 6 AS id UNION ALL SELECT 7 UNION ALL SELECT 10) AS dataset
  WHERE Sprache_ID = 2 AND Produkt_ID BETWEEN 201 AND 299
  ORDER BY dataset.id, Produkt_ID;
