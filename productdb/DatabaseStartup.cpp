#include "DatabaseStartup.h"

#include "DatabaseOpening.h"

#include "messages/MessageTable.h"
#include "platform/Dialogs.h"

#include <QDir>

namespace quilora::productdb {

namespace {

// In every interface language: the files an update left instead of the product database.
constexpr int MsgUpdateLeftovers = 400;

struct Texts {
    const char *heading;
    const char *noFactoryDatabase;
    const char *copyFailed;
    const char *cannotOpen;
    const char *schemaIncomplete;
    const char *consequence;
};

constexpr Texts german = {
    "Die Produktdatenbank kann nicht geöffnet werden:",
    "Im Datenordner liegt keine, und beim Programm ist keine mitgeliefert:",
    "Die mitgelieferte Datenbank konnte nicht in den Datenordner kopiert werden:",
    "Die Datei ist gesperrt, nicht lesbar oder keine Datenbank:",
    "Es fehlen Tabellen oder Spalten:",
    "Ohne Produktdatenbank stehen Materialien, Medien, Ummantelungen, Klimadaten und "
    "Wärmebrücken nicht zur Auswahl; alles andere arbeitet weiter.",
};

constexpr Texts english = {
    "The product database cannot be opened:",
    "The data folder holds none, and none was delivered with the program:",
    "The delivered database could not be copied into the data folder:",
    "The file is locked, unreadable or no database:",
    "Tables or columns are missing:",
    "Without the product database, materials, media, claddings, climates and thermal bridges "
    "cannot be chosen; everything else works on.",
};

QString failureText(const OpeningResult &result, const QString &fileName, int language)
{
    const Texts &texts = language == 1 ? german : english;
    const char *reason = texts.cannotOpen;
    switch (result.problem) {
    case OpeningProblem::NoFactoryDatabase:
        reason = texts.noFactoryDatabase;
        break;
    case OpeningProblem::CopyFailed:
        reason = texts.copyFailed;
        break;
    case OpeningProblem::SchemaIncomplete:
        reason = texts.schemaIncomplete;
        break;
    case OpeningProblem::UpdateLeftovers:
        reason = textstr[MsgUpdateLeftovers].c_str();
        break;
    default:
        break;
    }
    return QStringLiteral("%1\n%2\n\n%3\n%4\n\n%5")
        .arg(QString::fromUtf8(texts.heading), QDir::toNativeSeparators(fileName),
             QString::fromUtf8(reason), result.detail, QString::fromUtf8(texts.consequence));
}

} // namespace

bool openAtStartup(ProductDatabase &db, const DatabasePlaces &places, Dialogs &dialogs,
                   int language)
{
    const QString fileName = QDir(places.dataFolder).filePath(QLatin1String(productDatabaseFile));
    OpeningResult result = seedProductDatabase(places.dataFolder, places.programFolder);
    if (result.ok())
        result = openProductDatabase(db, fileName);
    if (!result.ok())
        dialogs.showMessage(DialogKind::Error, failureText(result, fileName, language));
    return result.ok();
}

} // namespace quilora::productdb
