-- Factory thermal bridges of the delivered product database.
--
-- Ids: thermal-bridge catalogues 41..49, entries 501..599 (regular 501..549, plant 551..599).
-- Factory rows carry Kennung 1. Names and information texts: data sets 1, 2, 3, 4, 5 and 11
-- written out; 6, 7 and 10 take the English rows at the end of this file.
-- Auswahl 0: regular thermal bridge, single surcharge Zuschlaglambda in W/(m·K) per piece
-- (counted per metre of pipe or per square metre of surface). Auswahl 1: plant thermal
-- bridge, kWBAWB in W/K per piece. The pictures (column bmp) are drawn by the build program
-- after thermal_bridge_pictures.csv.

INSERT INTO Sprache_WBkatalog (WBkatalogname, Katalog_ID, Sprache_ID, Kennung) VALUES
  ('Regelmäßige Wärmebrücken (Stütz- und Tragkonstruktionen)', 41, 1, 1),
  ('Regular thermal bridges (supports and spacers)', 41, 2, 1),
  ('Ponts thermiques réguliers (supports et entretoises)', 41, 3, 1),
  ('Puentes térmicos regulares (soportes y separadores)', 41, 4, 1),
  ('Regelmatige koudebruggen (steun- en afstandsconstructies)', 41, 5, 1),
  ('Ponti termici regolari (supporti e distanziali)', 41, 11, 1),
  ('Anlagen-Wärmebrücken (Armaturen, Flansche, Lager)', 42, 1, 1),
  ('Plant thermal bridges (valves, flanges, supports)', 42, 2, 1),
  ('Ponts thermiques d''installation (robinets, brides, supports)', 42, 3, 1),
  ('Puentes térmicos de instalación (válvulas, bridas, soportes)', 42, 4, 1),
  ('Installatiekoudebruggen (afsluiters, flenzen, steunen)', 42, 5, 1),
  ('Ponti termici d''impianto (valvole, flange, supporti)', 42, 11, 1);

INSERT INTO Sprache_WB (WBname, Produkt_ID, Sprache_ID, Infotext, Kennung, Auswahl) VALUES
  ('Stützring aus Stahl, ohne thermische Trennung', 501, 1, 'Anzahl je m Rohr; Δλ je Stück', 1, 0),
  ('Steel support ring, no thermal break', 501, 2, 'Count per m of pipe; Δλ per piece', 1, 0),
  ('Anneau support en acier, sans rupture thermique', 501, 3, 'Nombre par m de tuyauterie ; Δλ par pièce', 1, 0),
  ('Anillo soporte de acero, sin rotura de puente térmico', 501, 4, 'Número por m de tubería; Δλ por pieza', 1, 0),
  ('Stalen steunring, zonder thermische onderbreking', 501, 5, 'Aantal per m leiding; Δλ per stuk', 1, 0),
  ('Anello di supporto in acciaio, senza taglio termico', 501, 11, 'Numero per m di tubo; Δλ per pezzo', 1, 0),

  ('Stützring mit thermischer Trennung', 502, 1, 'Anzahl je m Rohr; Δλ je Stück', 1, 0),
  ('Support ring with thermal break', 502, 2, 'Count per m of pipe; Δλ per piece', 1, 0),
  ('Anneau support avec rupture thermique', 502, 3, 'Nombre par m de tuyauterie ; Δλ par pièce', 1, 0),
  ('Anillo soporte con rotura de puente térmico', 502, 4, 'Número por m de tubería; Δλ por pieza', 1, 0),
  ('Steunring met thermische onderbreking', 502, 5, 'Aantal per m leiding; Δλ per stuk', 1, 0),
  ('Anello di supporto con taglio termico', 502, 11, 'Numero per m di tubo; Δλ per pezzo', 1, 0),

  ('Distanzkonstruktion (Z-Profil), Stahl, geschlitzt', 503, 1, 'Anzahl je m²; Δλ je Stück', 1, 0),
  ('Spacer construction (Z-profile), steel, slotted', 503, 2, 'Count per m²; Δλ per piece', 1, 0),
  ('Entretoise (profilé en Z), acier, ajourée', 503, 3, 'Nombre par m² ; Δλ par pièce', 1, 0),
  ('Separador (perfil Z), acero, ranurado', 503, 4, 'Número por m²; Δλ por pieza', 1, 0),
  ('Afstandsconstructie (Z-profiel), staal, gesleufd', 503, 5, 'Aantal per m²; Δλ per stuk', 1, 0),
  ('Distanziale (profilo a Z), acciaio, asolato', 503, 11, 'Numero per m²; Δλ per pezzo', 1, 0),

  ('Schweißstift mit Haltescheibe', 504, 1, 'Anzahl je m²; Δλ je Stück', 1, 0),
  ('Weld pin with retaining washer', 504, 2, 'Count per m²; Δλ per piece', 1, 0),
  ('Goujon soudé avec rondelle de maintien', 504, 3, 'Nombre par m² ; Δλ par pièce', 1, 0),
  ('Perno soldado con arandela de retención', 504, 4, 'Número por m²; Δλ por pieza', 1, 0),
  ('Laspen met borgschijf', 504, 5, 'Aantal per m²; Δλ per stuk', 1, 0),
  ('Perno saldato con rondella di ritenuta', 504, 11, 'Numero per m²; Δλ per pezzo', 1, 0),

  ('Flanschpaar DN 50, ungedämmt', 551, 1, 'W/K je Stück (Schätzwert)', 1, 1),
  ('Flange pair DN 50, uninsulated', 551, 2, 'W/K per piece (estimate)', 1, 1),
  ('Paire de brides DN 50, non isolée', 551, 3, 'W/K par pièce (estimation)', 1, 1),
  ('Par de bridas DN 50, sin aislar', 551, 4, 'W/K por pieza (estimación)', 1, 1),
  ('Flenspaar DN 50, ongeïsoleerd', 551, 5, 'W/K per stuk (schatting)', 1, 1),
  ('Coppia di flange DN 50, non isolata', 551, 11, 'W/K per pezzo (stima)', 1, 1),

  ('Flanschpaar DN 100, ungedämmt', 552, 1, 'W/K je Stück (Schätzwert)', 1, 1),
  ('Flange pair DN 100, uninsulated', 552, 2, 'W/K per piece (estimate)', 1, 1),
  ('Paire de brides DN 100, non isolée', 552, 3, 'W/K par pièce (estimation)', 1, 1),
  ('Par de bridas DN 100, sin aislar', 552, 4, 'W/K por pieza (estimación)', 1, 1),
  ('Flenspaar DN 100, ongeïsoleerd', 552, 5, 'W/K per stuk (schatting)', 1, 1),
  ('Coppia di flange DN 100, non isolata', 552, 11, 'W/K per pezzo (stima)', 1, 1),

  ('Armatur DN 50, ungedämmt', 553, 1, 'W/K je Stück (Schätzwert)', 1, 1),
  ('Valve DN 50, uninsulated', 553, 2, 'W/K per piece (estimate)', 1, 1),
  ('Robinet DN 50, non isolé', 553, 3, 'W/K par pièce (estimation)', 1, 1),
  ('Válvula DN 50, sin aislar', 553, 4, 'W/K por pieza (estimación)', 1, 1),
  ('Afsluiter DN 50, ongeïsoleerd', 553, 5, 'W/K per stuk (schatting)', 1, 1),
  ('Valvola DN 50, non isolata', 553, 11, 'W/K per pezzo (stima)', 1, 1),

  ('Armatur DN 100, ungedämmt', 554, 1, 'W/K je Stück (Schätzwert)', 1, 1),
  ('Valve DN 100, uninsulated', 554, 2, 'W/K per piece (estimate)', 1, 1),
  ('Robinet DN 100, non isolé', 554, 3, 'W/K par pièce (estimation)', 1, 1),
  ('Válvula DN 100, sin aislar', 554, 4, 'W/K por pieza (estimación)', 1, 1),
  ('Afsluiter DN 100, ongeïsoleerd', 554, 5, 'W/K per stuk (schatting)', 1, 1),
  ('Valvola DN 100, non isolata', 554, 11, 'W/K per pezzo (stima)', 1, 1),

  ('Flanschpaar DN 100 mit Dämmkappe', 555, 1, 'W/K je Stück (Schätzwert)', 1, 1),
  ('Flange pair DN 100 with insulating cover', 555, 2, 'W/K per piece (estimate)', 1, 1),
  ('Paire de brides DN 100 avec capot isolant', 555, 3, 'W/K par pièce (estimation)', 1, 1),
  ('Par de bridas DN 100 con cubierta aislante', 555, 4, 'W/K por pieza (estimación)', 1, 1),
  ('Flenspaar DN 100 met isolatiekap', 555, 5, 'W/K per stuk (schatting)', 1, 1),
  ('Coppia di flange DN 100 con cuffia isolante', 555, 11, 'W/K per pezzo (stima)', 1, 1),

  ('Rohrlager DN 100, Stahl direkt am Rohr', 556, 1, 'W/K je Stück (Schätzwert)', 1, 1),
  ('Pipe support DN 100, steel in direct contact', 556, 2, 'W/K per piece (estimate)', 1, 1),
  ('Support de tuyauterie DN 100, acier en contact direct', 556, 3, 'W/K par pièce (estimation)', 1, 1),
  ('Soporte de tubería DN 100, acero en contacto directo', 556, 4, 'W/K por pieza (estimación)', 1, 1),
  ('Leidingsteun DN 100, staal direct op de leiding', 556, 5, 'W/K per stuk (schatting)', 1, 1),
  ('Supporto per tubo DN 100, acciaio a contatto diretto', 556, 11, 'W/K per pezzo (stima)', 1, 1),

  ('Rohrschelle DN 100 mit lastabtragender Dämmeinlage', 557, 1, 'W/K je Stück (Schätzwert)', 1, 1),
  ('Pipe hanger DN 100 with load-bearing insulation insert', 557, 2, 'W/K per piece (estimate)', 1, 1),
  ('Collier de suspension DN 100 avec cale isolante porteuse', 557, 3, 'W/K par pièce (estimation)', 1, 1),
  ('Abrazadera colgante DN 100 con inserto aislante portante', 557, 4, 'W/K por pieza (estimación)', 1, 1),
  ('Leidingbeugel DN 100 met dragend isolatie-inzetstuk', 557, 5, 'W/K per stuk (schatting)', 1, 1),
  ('Collare pensile DN 100 con inserto isolante portante', 557, 11, 'W/K per pezzo (stima)', 1, 1);

-- Regular thermal bridges: generic single surcharges within the range that VDI 2055-1
-- (annex on support constructions) and EN ISO 23993 report for such constructions, rounded.
-- The weld pin follows from a plain estimate: a 3 mm steel pin (λ = 50 W/(m·K)) through
-- 100 mm of insulation conducts 50·7.1e-6/0.1 ≈ 3.5e-3 W/K, i.e. Δλ ≈ 0.1 m · 3.5e-3 W/K
-- ≈ 0.00035 W/(m·K) per pin and square metre.
INSERT INTO WBwerte (Produkt_ID, Auswahl, Zuschlaglambda, kWBAWB) VALUES
  (501, 0, 0.005, 0),
  (502, 0, 0.002, 0),
  (503, 0, 0.010, 0),
  (504, 0, 0.00035, 0);

-- Plant thermal bridges: estimates of our own, bare surface area of the fitting times a
-- combined outer coefficient of about 10 W/(m²·K) (convection and radiation in still indoor
-- air, EN ISO 12241), rounded; for example a PN 16 flange pair DN 100 (flange Ø 220 mm,
-- 2 × 20 mm) exposes about 0.085 m². The covered flange and the hanger with an insulating
-- insert are taken at about a fifth and a sixth of their bare counterparts. The equivalent
-- lengths of EN ISO 12241 table A.1 give the same order of magnitude.
INSERT INTO WBwerte (Produkt_ID, Auswahl, Zuschlaglambda, kWBAWB) VALUES
  (551, 1, 0, 0.55),
  (552, 1, 0, 0.85),
  (553, 1, 0, 1.5),
  (554, 1, 0, 3.0),
  (555, 1, 0, 0.17),
  (556, 1, 0, 0.35),
  (557, 1, 0, 0.06);

INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES
  (41, 501), (41, 502), (41, 503), (41, 504),
  (42, 551), (42, 552), (42, 553), (42, 554), (42, 555), (42, 556), (42, 557);

-- South Africa (6), Denmark (7) and the United Kingdom (10) use the English names.
INSERT INTO Sprache_WBkatalog (WBkatalogname, Katalog_ID, Sprache_ID, Kennung)
  SELECT WBkatalogname, Katalog_ID, dataset.id, Kennung
  FROM Sprache_WBkatalog, (SELECT 6 AS id UNION ALL SELECT 7 UNION ALL SELECT 10) AS dataset
  WHERE Sprache_ID = 2 AND Katalog_ID BETWEEN 41 AND 49
  ORDER BY dataset.id, Katalog_ID;
INSERT INTO Sprache_WB (WBname, Produkt_ID, Sprache_ID, Infotext, Kennung, Auswahl)
  SELECT WBname, Produkt_ID, dataset.id, Infotext, Kennung, Auswahl
  FROM Sprache_WB, (SELECT 6 AS id UNION ALL SELECT 7 UNION ALL SELECT 10) AS dataset
  WHERE Sprache_ID = 2 AND Produkt_ID BETWEEN 501 AND 599
  ORDER BY dataset.id, Produkt_ID;
