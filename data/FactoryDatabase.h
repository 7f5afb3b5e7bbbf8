#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace quilora {

// Steps that turn the factory data of data/productdb into the delivered product database.

// Writes K1..K4 of every material from its support points as the material writer's fit does:
// the cubic through the four points for Funktion 1, K1 = Wltf1 and K2..K4 = 0 for Funktion 0.
// Any other function type, points the cubic cannot pass through, or a λ that does not rise up
// to maxtempinnen fails the step.
bool fitFactoryConductivities(QSqlDatabase &db, QString *error);

// Draws the pictures named in the list (lines "Produkt_ID;picture name" after a heading line)
// and stores each in the bmp column of its WBwerte row.
bool storeThermalBridgePictures(QSqlDatabase &db, const QString &pictureList, QString *error);

// Creates the database file at path (which must not exist yet) with the schema, runs the
// scripts in order and the two steps above, all in one transaction, in rollback-journal mode.
bool buildFactoryDatabase(const QString &path, const QStringList &scripts,
                          const QString &pictureList, QString *error);

} // namespace quilora
