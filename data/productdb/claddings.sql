-- Factory claddings of the delivered product database.
--
-- Ids: cladding catalogues 21..29, cladding entries 301..399. Factory rows carry Kennung 1.
-- Names: data sets 1, 2, 3, 4, 5 and 11 written out; 6, 7 and 10 take the English rows at
-- the end of this file.
-- Columns of Mantelwerte: Emissionsgrad ε of the surface; "Strahlungskoeffizient CH" and
-- "Strahlungskoeffizient CV" hold the constants C of the simplified outer surface
-- coefficient in W/(m²·K), for horizontal pipes (h = C_A + 0.05·ΔT) and for vertical pipes
-- and flat walls (h = C_B + 0.09·ΔT). The transfer into a calculation takes their mean, which
-- the engine's two approximations use as C − 0.1 and C + 0.1 again.

INSERT INTO Sprache_Mantelkatalog (Katalogname, Katalog_ID, Sprache_ID, Kennung) VALUES
  ('Ummantelungen (EN ISO 12241)', 21, 1, 1),
  ('Claddings (EN ISO 12241)', 21, 2, 1),
  ('Revêtements (EN ISO 12241)', 21, 3, 1),
  ('Revestimientos (EN ISO 12241)', 21, 4, 1),
  ('Ommantelingen (EN ISO 12241)', 21, 5, 1),
  ('Rivestimenti (EN ISO 12241)', 21, 11, 1);

INSERT INTO Sprache_Mantel (Mantelname, Produkt_ID, Sprache_ID, Infotext, Kennung) VALUES
  ('Aluminiumblech, walzblank', 301, 1, 'EN ISO 12241', 1),
  ('Aluminium sheet, bright rolled', 301, 2, 'EN ISO 12241', 1),
  ('Tôle d''aluminium, laminée brillante', 301, 3, 'EN ISO 12241', 1),
  ('Chapa de aluminio, laminada brillante', 301, 4, 'EN ISO 12241', 1),
  ('Aluminiumplaat, walsblank', 301, 5, 'EN ISO 12241', 1),
  ('Lamiera di alluminio, laminata lucida', 301, 11, 'EN ISO 12241', 1),

  ('Aluminiumblech, oxidiert', 302, 1, 'EN ISO 12241', 1),
  ('Aluminium sheet, oxidised', 302, 2, 'EN ISO 12241', 1),
  ('Tôle d''aluminium, oxydée', 302, 3, 'EN ISO 12241', 1),
  ('Chapa de aluminio, oxidada', 302, 4, 'EN ISO 12241', 1),
  ('Aluminiumplaat, geoxideerd', 302, 5, 'EN ISO 12241', 1),
  ('Lamiera di alluminio, ossidata', 302, 11, 'EN ISO 12241', 1),

  ('Stahlblech verzinkt, blank', 303, 1, 'EN ISO 12241', 1),
  ('Galvanised steel sheet, bright', 303, 2, 'EN ISO 12241', 1),
  ('Tôle d''acier galvanisée, brillante', 303, 3, 'EN ISO 12241', 1),
  ('Chapa de acero galvanizado, brillante', 303, 4, 'EN ISO 12241', 1),
  ('Verzinkte staalplaat, blank', 303, 5, 'EN ISO 12241', 1),
  ('Lamiera d''acciaio zincata, lucida', 303, 11, 'EN ISO 12241', 1),

  ('Stahlblech verzinkt, verstaubt', 304, 1, 'EN ISO 12241', 1),
  ('Galvanised steel sheet, dusty', 304, 2, 'EN ISO 12241', 1),
  ('Tôle d''acier galvanisée, poussiéreuse', 304, 3, 'EN ISO 12241', 1),
  ('Chapa de acero galvanizado, con polvo', 304, 4, 'EN ISO 12241', 1),
  ('Verzinkte staalplaat, stoffig', 304, 5, 'EN ISO 12241', 1),
  ('Lamiera d''acciaio zincata, polverosa', 304, 11, 'EN ISO 12241', 1),

  ('Edelstahlblech, austenitisch', 305, 1, 'EN ISO 12241', 1),
  ('Stainless steel sheet, austenitic', 305, 2, 'EN ISO 12241', 1),
  ('Tôle d''acier inoxydable, austénitique', 305, 3, 'EN ISO 12241', 1),
  ('Chapa de acero inoxidable, austenítico', 305, 4, 'EN ISO 12241', 1),
  ('Roestvrijstalen plaat, austenitisch', 305, 5, 'EN ISO 12241', 1),
  ('Lamiera di acciaio inossidabile, austenitico', 305, 11, 'EN ISO 12241', 1),

  ('Stahlblech, aluminium-zink-beschichtet', 306, 1, 'EN ISO 12241', 1),
  ('Aluminium-zinc coated steel sheet', 306, 2, 'EN ISO 12241', 1),
  ('Tôle d''acier revêtue aluminium-zinc', 306, 3, 'EN ISO 12241', 1),
  ('Chapa de acero con recubrimiento de aluminio-zinc', 306, 4, 'EN ISO 12241', 1),
  ('Staalplaat met aluminium-zinkcoating', 306, 5, 'EN ISO 12241', 1),
  ('Lamiera d''acciaio rivestita alluminio-zinco', 306, 11, 'EN ISO 12241', 1),

  ('Blech, lackiert', 307, 1, 'EN ISO 12241', 1),
  ('Metal sheet, painted', 307, 2, 'EN ISO 12241', 1),
  ('Tôle peinte', 307, 3, 'EN ISO 12241', 1),
  ('Chapa pintada', 307, 4, 'EN ISO 12241', 1),
  ('Plaatmetaal, geverfd', 307, 5, 'EN ISO 12241', 1),
  ('Lamiera verniciata', 307, 11, 'EN ISO 12241', 1),

  ('Kunststoffmantel (PVC)', 308, 1, 'EN ISO 12241', 1),
  ('Plastic jacketing (PVC)', 308, 2, 'EN ISO 12241', 1),
  ('Revêtement plastique (PVC)', 308, 3, 'EN ISO 12241', 1),
  ('Revestimiento de plástico (PVC)', 308, 4, 'EN ISO 12241', 1),
  ('Kunststof mantel (PVC)', 308, 5, 'EN ISO 12241', 1),
  ('Rivestimento in plastica (PVC)', 308, 11, 'EN ISO 12241', 1),

  ('Glasgewebe', 309, 1, 'EN ISO 12241', 1),
  ('Glass fabric', 309, 2, 'EN ISO 12241', 1),
  ('Tissu de verre', 309, 3, 'EN ISO 12241', 1),
  ('Tejido de vidrio', 309, 4, 'EN ISO 12241', 1),
  ('Glasweefsel', 309, 5, 'EN ISO 12241', 1),
  ('Tessuto di vetro', 309, 11, 'EN ISO 12241', 1);

-- Source: EN ISO 12241, table of emissivities and constants C_A (horizontal) and C_B
-- (vertical) of the simplified outer surface coefficient, per surface. Painted sheet, plastic
-- jacketing and glass fabric take the standard's row for non-metallic surfaces.
INSERT INTO Mantelwerte (Produkt_ID, Emissionsgrad, "Strahlungskoeffizient CH",
                         "Strahlungskoeffizient CV") VALUES
  (301, 0.05, 2.5, 2.7),
  (302, 0.13, 3.1, 3.3),
  (303, 0.26, 4.0, 4.2),
  (304, 0.44, 5.3, 5.5),
  (305, 0.15, 3.2, 3.4),
  (306, 0.16, 3.4, 3.6),
  (307, 0.94, 8.5, 8.7),
  (308, 0.94, 8.5, 8.7),
  (309, 0.94, 8.5, 8.7);

INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES
  (21, 301), (21, 302), (21, 303), (21, 304), (21, 305), (21, 306), (21, 307), (21, 308),
  (21, 309);

-- South Africa (6), Denmark (7) and the United Kingdom (10) use the English names.
INSERT INTO Sprache_Mantelkatalog (Katalogname, Katalog_ID, Sprache_ID, Kennung)
  SELECT Katalogname, Katalog_ID, dataset.id, Kennung
  FROM Sprache_Mantelkatalog, (SELECT 6 AS id UNION ALL SELECT 7 UNION ALL SELECT 10) AS dataset
  WHERE Sprache_ID = 2 AND Katalog_ID BETWEEN 21 AND 29
  ORDER BY dataset.id, Katalog_ID;
INSERT INTO Sprache_Mantel (Mantelname, Produkt_ID, Sprache_ID, Infotext, Kennung)
  SELECT Mantelname, Produkt_ID, dataset.id, Infotext, Kennung
  FROM Sprache_Mantel, (SELECT 6 AS id UNION ALL SELECT 7 UNION ALL SELECT 10) AS dataset
  WHERE Sprache_ID = 2 AND Produkt_ID BETWEEN 301 AND 399
  ORDER BY dataset.id, Produkt_ID;
