-- Factory climates of the delivered product database.
--
-- Ids: climate catalogues 31..39, climate entries 401..499. Factory rows carry Kennung 1.
-- Names: data sets 1, 2, 3, 4, 5 and 11 written out; 6, 7 and 10 take the English rows at
-- the end of this file.
-- Columns of Aussenklimawerte: Temperatur °C, Wind m/s, relFeuchte %.

INSERT INTO Sprache_Aussenklimakatalog (Aussenklimakatalogname, Katalog_ID, Sprache_ID,
                                        Kennung) VALUES
  ('Innenräume', 31, 1, 1),
  ('Indoor climates', 31, 2, 1),
  ('Climats intérieurs', 31, 3, 1),
  ('Climas interiores', 31, 4, 1),
  ('Binnenklimaten', 31, 5, 1),
  ('Climi interni', 31, 11, 1),
  ('Außenklima (Auslegungswerte)', 32, 1, 1),
  ('Outdoor climates (design values)', 32, 2, 1),
  ('Climats extérieurs (valeurs de base)', 32, 3, 1),
  ('Climas exteriores (valores de diseño)', 32, 4, 1),
  ('Buitenklimaten (ontwerpwaarden)', 32, 5, 1),
  ('Climi esterni (valori di progetto)', 32, 11, 1);

-- The information text repeats the values in symbols and SI units.
INSERT INTO Sprache_Aussenklima (Aussenklimaname, Produkt_ID, Sprache_ID, Infotext, Kennung)
VALUES
  ('Innenraum, Normklima', 401, 1, 'ϑ = 20 °C; v = 0 m/s; φ = 50 %', 1),
  ('Indoor, standard climate', 401, 2, 'ϑ = 20 °C; v = 0 m/s; φ = 50 %', 1),
  ('Intérieur, climat normalisé', 401, 3, 'ϑ = 20 °C; v = 0 m/s; φ = 50 %', 1),
  ('Interior, clima normalizado', 401, 4, 'ϑ = 20 °C; v = 0 m/s; φ = 50 %', 1),
  ('Binnen, standaardklimaat', 401, 5, 'ϑ = 20 °C; v = 0 m/s; φ = 50 %', 1),
  ('Interno, clima normalizzato', 401, 11, 'ϑ = 20 °C; v = 0 m/s; φ = 50 %', 1),

  ('Technikzentrale', 402, 1, 'ϑ = 25 °C; v = 0 m/s; φ = 60 %', 1),
  ('Plant room', 402, 2, 'ϑ = 25 °C; v = 0 m/s; φ = 60 %', 1),
  ('Local technique', 402, 3, 'ϑ = 25 °C; v = 0 m/s; φ = 60 %', 1),
  ('Sala de máquinas', 402, 4, 'ϑ = 25 °C; v = 0 m/s; φ = 60 %', 1),
  ('Technische ruimte', 402, 5, 'ϑ = 25 °C; v = 0 m/s; φ = 60 %', 1),
  ('Locale tecnico', 402, 11, 'ϑ = 25 °C; v = 0 m/s; φ = 60 %', 1),

  ('Außen, Jahresmittel, gemäßigtes Klima', 403, 1, 'ϑ = 10 °C; v = 4 m/s; φ = 80 %', 1),
  ('Outdoor, annual mean, temperate climate', 403, 2, 'ϑ = 10 °C; v = 4 m/s; φ = 80 %', 1),
  ('Extérieur, moyenne annuelle, climat tempéré', 403, 3, 'ϑ = 10 °C; v = 4 m/s; φ = 80 %', 1),
  ('Exterior, media anual, clima templado', 403, 4, 'ϑ = 10 °C; v = 4 m/s; φ = 80 %', 1),
  ('Buiten, jaargemiddelde, gematigd klimaat', 403, 5, 'ϑ = 10 °C; v = 4 m/s; φ = 80 %', 1),
  ('Esterno, media annua, clima temperato', 403, 11, 'ϑ = 10 °C; v = 4 m/s; φ = 80 %', 1),

  ('Außen, Winter, gemäßigtes Klima', 404, 1, 'ϑ = −12 °C; v = 5 m/s; φ = 90 %', 1),
  ('Outdoor, winter, temperate climate', 404, 2, 'ϑ = −12 °C; v = 5 m/s; φ = 90 %', 1),
  ('Extérieur, hiver, climat tempéré', 404, 3, 'ϑ = −12 °C; v = 5 m/s; φ = 90 %', 1),
  ('Exterior, invierno, clima templado', 404, 4, 'ϑ = −12 °C; v = 5 m/s; φ = 90 %', 1),
  ('Buiten, winter, gematigd klimaat', 404, 5, 'ϑ = −12 °C; v = 5 m/s; φ = 90 %', 1),
  ('Esterno, inverno, clima temperato', 404, 11, 'ϑ = −12 °C; v = 5 m/s; φ = 90 %', 1),

  ('Außen, Winter, kaltes Klima', 405, 1, 'ϑ = −25 °C; v = 5 m/s; φ = 85 %', 1),
  ('Outdoor, winter, cold climate', 405, 2, 'ϑ = −25 °C; v = 5 m/s; φ = 85 %', 1),
  ('Extérieur, hiver, climat froid', 405, 3, 'ϑ = −25 °C; v = 5 m/s; φ = 85 %', 1),
  ('Exterior, invierno, clima frío', 405, 4, 'ϑ = −25 °C; v = 5 m/s; φ = 85 %', 1),
  ('Buiten, winter, koud klimaat', 405, 5, 'ϑ = −25 °C; v = 5 m/s; φ = 85 %', 1),
  ('Esterno, inverno, clima freddo', 405, 11, 'ϑ = −25 °C; v = 5 m/s; φ = 85 %', 1),

  ('Außen, Sommer, gemäßigtes Klima', 406, 1, 'ϑ = 30 °C; v = 3 m/s; φ = 60 %', 1),
  ('Outdoor, summer, temperate climate', 406, 2, 'ϑ = 30 °C; v = 3 m/s; φ = 60 %', 1),
  ('Extérieur, été, climat tempéré', 406, 3, 'ϑ = 30 °C; v = 3 m/s; φ = 60 %', 1),
  ('Exterior, verano, clima templado', 406, 4, 'ϑ = 30 °C; v = 3 m/s; φ = 60 %', 1),
  ('Buiten, zomer, gematigd klimaat', 406, 5, 'ϑ = 30 °C; v = 3 m/s; φ = 60 %', 1),
  ('Esterno, estate, clima temperato', 406, 11, 'ϑ = 30 °C; v = 3 m/s; φ = 60 %', 1),

  ('Außen, Sommer, feuchtwarmes Klima', 407, 1, 'ϑ = 32 °C; v = 3 m/s; φ = 80 %', 1),
  ('Outdoor, summer, hot and humid climate', 407, 2, 'ϑ = 32 °C; v = 3 m/s; φ = 80 %', 1),
  ('Extérieur, été, climat chaud et humide', 407, 3, 'ϑ = 32 °C; v = 3 m/s; φ = 80 %', 1),
  ('Exterior, verano, clima cálido y húmedo', 407, 4, 'ϑ = 32 °C; v = 3 m/s; φ = 80 %', 1),
  ('Buiten, zomer, warm en vochtig klimaat', 407, 5, 'ϑ = 32 °C; v = 3 m/s; φ = 80 %', 1),
  ('Esterno, estate, clima caldo umido', 407, 11, 'ϑ = 32 °C; v = 3 m/s; φ = 80 %', 1);

-- Indoor: the usual reference indoor climate of heated rooms (20 °C, 50 %, as in
-- EN ISO 13788's humidity classes for offices and dwellings) and a warm plant room.
-- Outdoor: generic design values of a temperate and a cold climate zone and two summer cases
-- for cold lines (condensation), rounded. They stand for no site: local design data (national
-- annex of EN 12831-1, EN ISO 15927 series) replace them for a real project.
INSERT INTO Aussenklimawerte (Produkt_ID, Temperatur, Wind, relFeuchte) VALUES
  (401, 20, 0, 50),
  (402, 25, 0, 60),
  (403, 10, 4, 80),
  (404, -12, 5, 90),
  (405, -25, 5, 85),
  (406, 30, 3, 60),
  (407, 32, 3, 80);

INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES
  (31, 401), (31, 402),
  (32, 403), (32, 404), (32, 405), (32, 406), (32, 407);

-- South Africa (6), Denmark (7) and the United Kingdom (10) use the English names.
INSERT INTO Sprache_Aussenklimakatalog (Aussenklimakatalogname, Katalog_ID, Sprache_ID, Kennung)
  SELECT Aussenklimakatalogname, Katalog_ID, dataset.id, Kennung
  FROM Sprache_Aussenklimakatalog,
       (SELECT 6 AS id UNION ALL SELECT 7 UNION ALL SELECT 10) AS dataset
  WHERE Sprache_ID = 2 AND Katalog_ID BETWEEN 31 AND 39
  ORDER BY dataset.id, Katalog_ID;
INSERT INTO Sprache_Aussenklima (Aussenklimaname, Produkt_ID, Sprache_ID, Infotext, Kennung)
  SELECT Aussenklimaname, Produkt_ID, dataset.id, Infotext, Kennung
  FROM Sprache_Aussenklima, (SELECT 6 AS id UNION ALL SELECT 7 UNION ALL SELECT 10) AS dataset
  WHERE Sprache_ID = 2 AND Produkt_ID BETWEEN 401 AND 499
  ORDER BY dataset.id, Produkt_ID;
