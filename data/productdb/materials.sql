-- Factory insulation materials and carrier materials of the delivered product database.
--
-- Ids: material catalogues 1..9, material entries 101..199 (insulation 101..149, carrier
-- materials 151..199). Factory rows carry Kennung 1.
-- Names: data sets 1 German, 2 English, 3 French, 4 Spanish, 5 Dutch, 11 Italian are written
-- out; 6 (South Africa), 7 (Denmark) and 10 (United Kingdom) take the English names at the end
-- of this file, as their users work with the English interface.
-- K1..K4 are not written here: the build program fits them to the four support points
-- (cubic, Funktion 1) or sets K1 = Wltf1 (constant, Funktion 0), so they always match.

-- Catalogues.
INSERT INTO Sprache_Produktkatalog (Materialkatalog, Katalog_ID, Sprache_ID, Kennung) VALUES
  ('Dämmstoffe (allgemeine Werte)', 1, 1, 1),
  ('Insulation materials (generic values)', 1, 2, 1),
  ('Isolants (valeurs génériques)', 1, 3, 1),
  ('Materiales aislantes (valores genéricos)', 1, 4, 1),
  ('Isolatiematerialen (algemene waarden)', 1, 5, 1),
  ('Materiali isolanti (valori generici)', 1, 11, 1),
  ('Wandung: Rohr- und Behälterwerkstoffe', 2, 1, 1),
  ('Carrier wall: pipe and vessel materials', 2, 2, 1),
  ('Paroi porteuse : matériaux de tubes et de réservoirs', 2, 3, 1),
  ('Pared portante: materiales de tubos y depósitos', 2, 4, 1),
  ('Draagwand: buis- en tankmaterialen', 2, 5, 1),
  ('Parete portante: materiali di tubi e serbatoi', 2, 11, 1);

-- Entry names.
INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID, Kennung) VALUES
  ('Mineralwolle-Rohrschale (Steinwolle)', 101, 1, 1),
  ('Mineral wool pipe section (stone wool)', 101, 2, 1),
  ('Coquille en laine minérale (laine de roche)', 101, 3, 1),
  ('Coquilla de lana mineral (lana de roca)', 101, 4, 1),
  ('Leidingschaal van minerale wol (steenwol)', 101, 5, 1),
  ('Coppella in lana minerale (lana di roccia)', 101, 11, 1),

  ('Mineralwolle-Rohrschale (Glaswolle), alukaschiert', 102, 1, 1),
  ('Mineral wool pipe section (glass wool), aluminium foil faced', 102, 2, 1),
  ('Coquille en laine minérale (laine de verre), revêtue aluminium', 102, 3, 1),
  ('Coquilla de lana mineral (lana de vidrio), revestida de aluminio', 102, 4, 1),
  ('Leidingschaal van minerale wol (glaswol), met aluminiumfolie', 102, 5, 1),
  ('Coppella in lana minerale (lana di vetro), rivestita in alluminio', 102, 11, 1),

  ('Mineralwolle-Platte (Steinwolle)', 103, 1, 1),
  ('Mineral wool slab (stone wool)', 103, 2, 1),
  ('Panneau en laine minérale (laine de roche)', 103, 3, 1),
  ('Panel de lana mineral (lana de roca)', 103, 4, 1),
  ('Plaat van minerale wol (steenwol)', 103, 5, 1),
  ('Pannello in lana minerale (lana di roccia)', 103, 11, 1),

  ('Mineralwolle-Platte (Glaswolle)', 104, 1, 1),
  ('Mineral wool slab (glass wool)', 104, 2, 1),
  ('Panneau en laine minérale (laine de verre)', 104, 3, 1),
  ('Panel de lana mineral (lana de vidrio)', 104, 4, 1),
  ('Plaat van minerale wol (glaswol)', 104, 5, 1),
  ('Pannello in lana minerale (lana di vetro)', 104, 11, 1),

  ('Mineralwolle-Drahtnetzmatte (Steinwolle)', 105, 1, 1),
  ('Mineral wool wired mat (stone wool)', 105, 2, 1),
  ('Matelas grillagé en laine minérale (laine de roche)', 105, 3, 1),
  ('Manta de lana mineral con malla metálica (lana de roca)', 105, 4, 1),
  ('Deken van minerale wol met draadgaas (steenwol)', 105, 5, 1),
  ('Materassino in lana minerale con rete metallica (lana di roccia)', 105, 11, 1),

  ('Flexibler Elastomerschaum (FEF)', 106, 1, 1),
  ('Flexible elastomeric foam (FEF)', 106, 2, 1),
  ('Mousse élastomère flexible (FEF)', 106, 3, 1),
  ('Espuma elastomérica flexible (FEF)', 106, 4, 1),
  ('Flexibel elastomeerschuim (FEF)', 106, 5, 1),
  ('Elastomero espanso flessibile (FEF)', 106, 11, 1),

  ('PUR/PIR-Hartschaum', 107, 1, 1),
  ('Rigid polyurethane foam (PUR/PIR)', 107, 2, 1),
  ('Mousse rigide de polyuréthane (PUR/PIR)', 107, 3, 1),
  ('Espuma rígida de poliuretano (PUR/PIR)', 107, 4, 1),
  ('PUR/PIR-hardschuim', 107, 5, 1),
  ('Schiuma rigida poliuretanica (PUR/PIR)', 107, 11, 1),

  ('Schaumglas (CG)', 108, 1, 1),
  ('Cellular glass (CG)', 108, 2, 1),
  ('Verre cellulaire (CG)', 108, 3, 1),
  ('Vidrio celular (CG)', 108, 4, 1),
  ('Cellulair glas (CG)', 108, 5, 1),
  ('Vetro cellulare (CG)', 108, 11, 1),

  ('Calciumsilikat (CS)', 109, 1, 1),
  ('Calcium silicate (CS)', 109, 2, 1),
  ('Silicate de calcium (CS)', 109, 3, 1),
  ('Silicato cálcico (CS)', 109, 4, 1),
  ('Calciumsilicaat (CS)', 109, 5, 1),
  ('Silicato di calcio (CS)', 109, 11, 1),

  ('Polyethylenschaum (PEF)', 110, 1, 1),
  ('Polyethylene foam (PEF)', 110, 2, 1),
  ('Mousse de polyéthylène (PEF)', 110, 3, 1),
  ('Espuma de polietileno (PEF)', 110, 4, 1),
  ('Polyetheenschuim (PEF)', 110, 5, 1),
  ('Polietilene espanso (PEF)', 110, 11, 1),

  ('Stahlrohr (unlegierter Stahl)', 151, 1, 1),
  ('Steel pipe (carbon steel)', 151, 2, 1),
  ('Tube en acier (acier non allié)', 151, 3, 1),
  ('Tubo de acero (acero al carbono)', 151, 4, 1),
  ('Stalen buis (koolstofstaal)', 151, 5, 1),
  ('Tubo in acciaio (acciaio al carbonio)', 151, 11, 1),

  ('Edelstahlrohr (austenitisch)', 152, 1, 1),
  ('Stainless steel pipe (austenitic)', 152, 2, 1),
  ('Tube en acier inoxydable (austénitique)', 152, 3, 1),
  ('Tubo de acero inoxidable (austenítico)', 152, 4, 1),
  ('Roestvrijstalen buis (austenitisch)', 152, 5, 1),
  ('Tubo in acciaio inossidabile (austenitico)', 152, 11, 1),

  ('Kupferrohr', 153, 1, 1),
  ('Copper pipe', 153, 2, 1),
  ('Tube en cuivre', 153, 3, 1),
  ('Tubo de cobre', 153, 4, 1),
  ('Koperen buis', 153, 5, 1),
  ('Tubo in rame', 153, 11, 1),

  ('Kunststoffrohr (PE-HD)', 154, 1, 1),
  ('Plastic pipe (PE-HD)', 154, 2, 1),
  ('Tube en plastique (PEHD)', 154, 3, 1),
  ('Tubo de plástico (PEAD)', 154, 4, 1),
  ('Kunststof buis (PE-HD)', 154, 5, 1),
  ('Tubo in plastica (PEAD)', 154, 11, 1),

  ('Kunststoffrohr (PVC-U)', 155, 1, 1),
  ('Plastic pipe (PVC-U)', 155, 2, 1),
  ('Tube en plastique (PVC-U)', 155, 3, 1),
  ('Tubo de plástico (PVC-U)', 155, 4, 1),
  ('Kunststof buis (PVC-U)', 155, 5, 1),
  ('Tubo in plastica (PVC-U)', 155, 11, 1);

-- Insulation materials: λ at four mean temperatures, rising with temperature.
-- Source: typical λ(ϑm) curves of each material class, rounded, within the ranges given in
-- open literature for generic products (VDI-Wärmeatlas, section on insulating materials;
-- VDI 2055-1 examples of operating curves) and consistent with the product standards for
-- building equipment and industrial installations named in Memo1 (EN 14303 mineral wool,
-- EN 14304 FEF, EN 14305 cellular glass, EN 14306 calcium silicate, EN 14308 PUR/PIR,
-- EN 14313 PEF). μ after EN ISO 10456 (mineral wool 1, PUR 60, cellular glass vapour-tight,
-- entered as 1000000) or the typical range of the class (FEF, PEF, calcium silicate).
-- Temperature limits are typical service limits of the class; density in Memo2 is typical.
-- The support points span each class's whole service range, so the fitted cubic is never
-- used beyond them: from the cold limit of the class (EN 14308 PUR/PIR and EN 14305
-- cellular glass in cryogenic service, points from -180 °C; EN 14304 FEF -50 °C; EN 14313
-- PEF -40 °C; mineral wool from 0 °C, calcium silicate from 20 °C, their ambient service)
-- up to the upper service limit. Cold values after open literature on low-temperature
-- insulation (VDI-Wärmeatlas; PUR about 0.016 W/(m·K), cellular glass about 0.022 W/(m·K)
-- near -180 °C); between 0 °C and 100 °C the mineral wool points lie on the earlier curves.
-- These are no maker's declared values: a real product's data sheet replaces them.
INSERT INTO Produktwerte (Produkt_ID, Funktion, sd, mue, maxtempaussen, maxtempinnen, dinnen,
                          Hersteller, Rohrgeometrie, Wandgeometrie,
                          Mitteltemp1, Mitteltemp2, Mitteltemp3, Mitteltemp4,
                          Wltf1, Wltf2, Wltf3, Wltf4,
                          Memo1, Memo2, Memoanzahl, Dickenanzahl, Preistyp, Direkteingabe) VALUES
  (101, 1, 0, 1, 620, 620, 0, 0, 1, 0,  0, 50, 100, 620,  0.0344, 0.038, 0.043, 0.167,
   'EN 14303', 'ρ ≈ 100 kg/m³', 2, 10, 0, 0),
  (102, 1, 100, 1, 80, 250, 0, 0, 1, 0,  0, 50, 100, 250,  0.0311, 0.036, 0.042, 0.068,
   'EN 14303', 'ρ ≈ 60 kg/m³', 2, 9, 0, 0),
  (103, 1, 0, 1, 620, 620, 0, 0, 0, 1,  0, 50, 100, 620,  0.0342, 0.0385, 0.044, 0.169,
   'EN 14303', 'ρ ≈ 100 kg/m³', 2, 10, 0, 0),
  (104, 1, 0, 1, 250, 250, 0, 0, 0, 1,  0, 50, 100, 250,  0.0318, 0.038, 0.045, 0.0748,
   'EN 14303', 'ρ ≈ 40 kg/m³', 2, 9, 0, 0),
  (105, 1, 0, 1, 640, 640, 0, 0, 1, 1,  0, 50, 100, 640,  0.0354, 0.040, 0.046, 0.210,
   'EN 14303', 'ρ ≈ 90 kg/m³', 2, 8, 0, 0),
  (106, 1, 0, 7000, 105, 105, 0, 0, 1, 1,  -50, 0, 40, 105,  0.029, 0.033, 0.0365, 0.043,
   'EN 14304', 'ρ ≈ 50 kg/m³', 2, 8, 0, 0),
  (107, 1, 0, 60, 140, 140, 0, 0, 1, 1,  -180, -50, 50, 140,  0.016, 0.021, 0.029, 0.039,
   'EN 14308', 'ρ ≈ 40 kg/m³', 2, 7, 0, 0),
  (108, 1, 0, 1000000, 430, 430, 0, 0, 1, 1,  -180, 0, 200, 430,  0.022, 0.038, 0.066, 0.110,
   'EN 14305', 'ρ ≈ 115 kg/m³', 2, 8, 0, 0),
  (109, 1, 0, 5, 1000, 1000, 0, 0, 1, 1,  20, 300, 600, 1000,  0.055, 0.077, 0.110, 0.170,
   'EN 14306', 'ρ ≈ 240 kg/m³', 2, 7, 0, 0),
  (110, 1, 0, 3000, 100, 100, 0, 0, 1, 0,  -40, 0, 40, 100,  0.032, 0.036, 0.040, 0.047,
   'EN 14313', 'ρ ≈ 30 kg/m³', 2, 6, 0, 0);

-- Carrier materials ("Wandung"): constant λ, one support point at 20 °C.
-- Source: EN ISO 10456 design values (steel 50, stainless steel 17, copper 380,
-- PE-HD 0.50, PVC 0.17 W/(m·K); μ of metals ∞, entered as 1000000; PE-HD 100000,
-- PVC 50000). Limits are typical service limits of the pipe material.
INSERT INTO Produktwerte (Produkt_ID, Funktion, sd, mue, maxtempaussen, maxtempinnen, dinnen,
                          Hersteller, Rohrgeometrie, Wandgeometrie,
                          Mitteltemp1, Mitteltemp2, Mitteltemp3, Mitteltemp4,
                          Wltf1, Wltf2, Wltf3, Wltf4,
                          Memo1, Memo2, Memoanzahl, Dickenanzahl, Preistyp, Direkteingabe) VALUES
  (151, 0, 0, 1000000, 450, 450, 0, 0, 1, 1,  20, 0, 0, 0,  50, 0, 0, 0,
   'EN ISO 10456', 'ρ ≈ 7800 kg/m³', 2, 10, 0, 0),
  (152, 0, 0, 1000000, 800, 800, 0, 0, 1, 1,  20, 0, 0, 0,  17, 0, 0, 0,
   'EN ISO 10456', 'ρ ≈ 7900 kg/m³', 2, 6, 0, 0),
  (153, 0, 0, 1000000, 250, 250, 0, 0, 1, 0,  20, 0, 0, 0,  380, 0, 0, 0,
   'EN ISO 10456', 'ρ ≈ 8900 kg/m³', 2, 5, 0, 0),
  (154, 0, 0, 100000, 60, 60, 0, 0, 1, 0,  20, 0, 0, 0,  0.50, 0, 0, 0,
   'EN ISO 10456', 'ρ ≈ 980 kg/m³', 2, 6, 0, 0),
  (155, 0, 0, 50000, 60, 60, 0, 0, 1, 0,  20, 0, 0, 0,  0.17, 0, 0, 0,
   'EN ISO 10456', 'ρ ≈ 1390 kg/m³', 2, 6, 0, 0);

-- Available thicknesses in mm: the usual steps of each product form (insulation) and usual
-- wall thicknesses of the pipe series (carrier materials).
INSERT INTO Dicken (Dicke, Produkt_ID) VALUES
  (20, 101), (25, 101), (30, 101), (40, 101), (50, 101), (60, 101), (70, 101), (80, 101),
  (100, 101), (120, 101),
  (20, 102), (25, 102), (30, 102), (40, 102), (50, 102), (60, 102), (70, 102), (80, 102),
  (100, 102),
  (20, 103), (30, 103), (40, 103), (50, 103), (60, 103), (80, 103), (100, 103), (120, 103),
  (140, 103), (160, 103),
  (20, 104), (30, 104), (40, 104), (50, 104), (60, 104), (80, 104), (100, 104), (120, 104),
  (140, 104),
  (30, 105), (40, 105), (50, 105), (60, 105), (70, 105), (80, 105), (100, 105), (120, 105),
  (6, 106), (9, 106), (13, 106), (19, 106), (25, 106), (32, 106), (40, 106), (50, 106),
  (20, 107), (30, 107), (40, 107), (50, 107), (60, 107), (80, 107), (100, 107),
  (40, 108), (50, 108), (60, 108), (80, 108), (100, 108), (120, 108), (140, 108), (160, 108),
  (25, 109), (30, 109), (40, 109), (50, 109), (60, 109), (80, 109), (100, 109),
  (4, 110), (6, 110), (9, 110), (13, 110), (20, 110), (25, 110),
  (2.0, 151), (2.3, 151), (2.6, 151), (2.9, 151), (3.2, 151), (3.6, 151), (4.0, 151),
  (4.5, 151), (5.6, 151), (6.3, 151),
  (1.0, 152), (1.2, 152), (1.5, 152), (2.0, 152), (2.6, 152), (3.0, 152),
  (0.8, 153), (1.0, 153), (1.2, 153), (1.5, 153), (2.0, 153),
  (2.0, 154), (2.3, 154), (2.9, 154), (3.7, 154), (4.6, 154), (5.8, 154),
  (1.8, 155), (2.3, 155), (3.0, 155), (3.7, 155), (4.7, 155), (5.9, 155);

-- Catalogue membership.
INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES
  (1, 101), (1, 102), (1, 103), (1, 104), (1, 105), (1, 106), (1, 107), (1, 108), (1, 109),
  (1, 110),
  (2, 151), (2, 152), (2, 153), (2, 154), (2, 155);

-- South Africa (6), Denmark (7) and the United Kingdom (10) use the English names.
INSERT INTO Sprache_Produktkatalog (Materialkatalog, Katalog_ID, Sprache_ID, Kennung)
  SELECT Materialkatalog, Katalog_ID, dataset.id, Kennung
  FROM Sprache_Produktkatalog, (SELECT 6 AS id UNION ALL SELECT 7 UNION ALL SELECT 10) AS dataset
  WHERE Sprache_ID = 2 AND Katalog_ID BETWEEN 1 AND 9
  ORDER BY dataset.id, Katalog_ID;
INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID, Kennung)
  SELECT Material, Produkt_ID, dataset.id, Kennung
  FROM Sprache_Produkt, (SELECT 6 AS id UNION ALL SELECT 7 UNION ALL SELECT 10) AS dataset
  WHERE Sprache_ID = 2 AND Produkt_ID BETWEEN 101 AND 199
  ORDER BY dataset.id, Produkt_ID;
