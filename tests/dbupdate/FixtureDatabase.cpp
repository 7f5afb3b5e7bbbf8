#include "FixtureDatabase.h"

#include "productdb/Schema.h"
#include "productdb/TableLayout.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace quilora::dbupdate::testing {

FixtureDatabase::FixtureDatabase(const QString &fileName)
{
    QString error;
    EXPECT_TRUE(database_.open(fileName, productdb::ProductDatabase::OpenMode::Create, &error))
        << error.toStdString();
    const bool empty = productdb::missingSchemaParts(db()).size() ==
                       static_cast<qsizetype>(productdb::tableLayouts().size());
    if (empty) {
        EXPECT_TRUE(productdb::createSchema(db(), &error)) << error.toStdString();
    }
}

void FixtureDatabase::exec(const QString &sql)
{
    QSqlQuery query(db());
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": "
                                 << query.lastError().text().toStdString();
}

QStringList FixtureDatabase::rows(const QString &sql)
{
    QStringList found;
    QSqlQuery query(db());
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": "
                                 << query.lastError().text().toStdString();
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields.append(query.value(i).toString());
        found.append(fields.join(QLatin1Char('|')));
    }
    return found;
}

QStringList rowsOf(const QString &fileName, const QString &sql)
{
    FixtureDatabase database(fileName);
    return database.rows(sql);
}

QStringList contentsOf(const QString &fileName)
{
    FixtureDatabase database(fileName);
    QStringList all;
    for (const productdb::TableLayout &table : productdb::tableLayouts()) {
        const QString name = QString::fromUtf8(table.name.data(), table.name.size());
        for (const QString &row :
             database.rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY Satz").arg(name)))
            all.append(name + QLatin1Char('|') + row);
    }
    return all;
}

void fillOldDatabase(FixtureDatabase &old)
{
    for (const char *sql : {
             // Materials: user catalogue 50 (Kennung 1005) with "b", "a" and a factory entry;
             // a factory catalogue and a Kennung-0 catalogue, each with a user entry.
             "INSERT INTO Sprache_Produktkatalog (Materialkatalog, Katalog_ID, Sprache_ID, Kennung)"
             " VALUES ('Eigene', 50, 1, 1005), ('Werk', 1, 1, 1), ('Frei', 2, 1, 0)",
             "INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID, Kennung) VALUES"
             " ('b', 60, 1, 1005), ('a', 61, 1, 1001), ('c', 62, 1, 5), ('u', 63, 1, 1001),"
             " ('v', 68, 1, 1001)",
             "INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES"
             " (50, 60), (50, 61), (50, 62), (1, 63), (2, 68),"
             " (51, 64), (52, 65), (53, 66), (54, 67)",
             "INSERT INTO Produktwerte (Produkt_ID, Funktion, K1, K2, sd, maxtempinnen,"
             " Hersteller, Rohrgeometrie, Mitteltemp1, Wltf1, Memo1, Direkteingabe) VALUES"
             " (61, 1, 0.0315, 0.25, 0.5, 650, 1, 1, 10, 0.035, 'Memo a', 0),"
             " (60, 0, 0.04, 0, 0, 250, 0, 0, 0, 0, '', 1), (62, 0, 0.05, 0, 0, 0, 0, 0, 0, 0, '', "
             "0)",
             "INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (20, 61), (12.5, 61), (30, 62), (40, "
             "63)",
             // Climates: catalogue 51, entry "k" with two value rows, the second without Wind.
             "INSERT INTO Sprache_Aussenklimakatalog (Aussenklimakatalogname, Katalog_ID,"
             " Sprache_ID, Kennung) VALUES ('Klima', 51, 1, 1001)",
             "INSERT INTO Sprache_Aussenklima (Aussenklimaname, Produkt_ID, Sprache_ID, Infotext,"
             " Kennung) VALUES ('k', 64, 1, 'Info k', 1001)",
             "INSERT INTO Aussenklimawerte (Produkt_ID, Temperatur, Wind, relFeuchte) VALUES"
             " (64, -10.5, 4, 80), (64, 5, NULL, 60)",
             // Media: catalogue 52, entry "m" with one value row.
             "INSERT INTO Sprache_Medienkatalog (Mediumkatalogname, Katalog_ID, Sprache_ID,"
             " Kennung) VALUES ('Medien', 52, 1, 1001)",
             "INSERT INTO Sprache_Medien (Mediumname, Produkt_ID, Sprache_ID, Infotext, Kennung)"
             " VALUES ('m', 65, 1, 'Info m', 1001)",
             "INSERT INTO Medienwerte (Produkt_ID, Auswahl, Rohdichte, Waermekapazitaet, lambda,"
             " Temperatur, Druck) VALUES (65, 1, 1.2, 1.005, 0.026, 20, 101325)",
             // Claddings: catalogue 53, entry "p" without any value row.
             "INSERT INTO Sprache_Mantelkatalog (Katalogname, Katalog_ID, Sprache_ID, Kennung)"
             " VALUES ('Mantel', 53, 1, 1001)",
             "INSERT INTO Sprache_Mantel (Mantelname, Produkt_ID, Sprache_ID, Infotext, Kennung)"
             " VALUES ('p', 66, 1, '', 1001)",
             // Thermal bridges: catalogue 54, entry "w" with a picture.
             "INSERT INTO Sprache_WBkatalog (WBkatalogname, Katalog_ID, Sprache_ID, Kennung)"
             " VALUES ('Bruecken', 54, 1, 1001)",
             "INSERT INTO Sprache_WB (WBname, Produkt_ID, Sprache_ID, Infotext, Kennung, Auswahl)"
             " VALUES ('w', 67, 1, 'Info w', 1001, 1)",
         })
        old.exec(QString::fromUtf8(sql));
    QSqlQuery picture(old.db());
    picture.prepare(QStringLiteral("INSERT INTO WBwerte (Produkt_ID, Auswahl, Zuschlaglambda,"
                                   " kWBAWB, bmp) VALUES (67, 1, 0.1, 0.25, ?)"));
    // Zero bytes inside and bytes above 0x7f, as in a real bitmap.
    static constexpr char tail[] = "BM\x00\x01\xff\x7f picture";
    QByteArray bytes(78, '\0');
    bytes.append(tail, sizeof tail - 1);
    picture.addBindValue(bytes);
    EXPECT_TRUE(picture.exec()) << picture.lastError().text().toStdString();
}

void fillNewDatabase(FixtureDatabase &fresh)
{
    for (const char *sql : {
             "INSERT INTO Sprache_Produktkatalog (Materialkatalog, Katalog_ID, Sprache_ID, Kennung)"
             " VALUES ('Werk neu', 10, 1, 1)",
             "INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID, Kennung)"
             " VALUES ('Werkstoff', 100, 1, 1)",
             "INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (10, 100)",
             "INSERT INTO Produktwerte (Produkt_ID, K1) VALUES (100, 0.04)",
         })
        fresh.exec(QString::fromUtf8(sql));
}

} // namespace quilora::dbupdate::testing
