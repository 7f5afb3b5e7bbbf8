#include "FactoryDatabase.h"

#include "SqlScript.h"
#include "ThermalBridgePictures.h"
#include "productdb/ConductivityFit.h"
#include "productdb/Schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <array>

namespace quilora {

namespace {

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

bool failQuery(QString *error, const QSqlQuery &query)
{
    return fail(error, query.lastError().text());
}

bool writeCoefficients(QSqlDatabase &db, int id, const std::array<double, 4> &k, QString *error)
{
    QSqlQuery update(db);
    update.prepare(QStringLiteral(
        "UPDATE Produktwerte SET K1 = ?, K2 = ?, K3 = ?, K4 = ? WHERE Produkt_ID = ?"));
    for (double value : k)
        update.addBindValue(value);
    update.addBindValue(id);
    return update.exec() || failQuery(error, update);
}

} // namespace

bool fitFactoryConductivities(QSqlDatabase &db, QString *error)
{
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral(
            "SELECT Produkt_ID, Funktion, Mitteltemp1, Mitteltemp2, Mitteltemp3, Mitteltemp4, "
            "Wltf1, Wltf2, Wltf3, Wltf4, maxtempinnen FROM Produktwerte ORDER BY Produkt_ID")))
        return failQuery(error, rows);
    while (rows.next()) {
        const int id = rows.value(0).toInt();
        FitInput input;
        input.Funktion = rows.value(1).toInt();
        for (int i = 0; i < 4; ++i) {
            input.Mitteltemp[i] = rows.value(2 + i).toDouble();
            input.Wltf[i] = rows.value(6 + i).toDouble();
        }
        input.maxtempinnen = rows.value(10).toDouble();
        // The fit the material writer runs, rising check included, so that the factory
        // coefficients are those a store of the same points would give.
        const FitOutcome fit = KoeffizientenPD(input);
        if (input.Funktion > 1 || fit.status != FitStatus::Stored || !fit.K) {
            return fail(error, QStringLiteral("material %1: no constant or rising cubic "
                                              "conductivity through its points")
                                   .arg(id));
        }
        if (!writeCoefficients(db, id, *fit.K, error))
            return false;
    }
    return true;
}

bool storeThermalBridgePictures(QSqlDatabase &db, const QString &pictureList, QString *error)
{
    const QStringList lines = pictureList.split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].trimmed().split(u';');
        bool idOk = false;
        const int id = fields.value(0).toInt(&idOk);
        const QString name = fields.value(1);
        if (fields.size() != 2 || !idOk)
            return fail(error, QStringLiteral("picture list line %1 unreadable").arg(i + 1));
        const QByteArray stored = storedPicture(drawThermalBridgePicture(name));
        if (stored.isEmpty())
            return fail(error, QStringLiteral("no drawing named %1").arg(name));
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE WBwerte SET bmp = ? WHERE Produkt_ID = ?"));
        update.addBindValue(stored);
        update.addBindValue(id);
        if (!update.exec())
            return failQuery(error, update);
        if (update.numRowsAffected() != 1)
            return fail(error, QStringLiteral("picture for %1: no such thermal bridge").arg(id));
    }
    return true;
}

namespace {

// The backup and update programs copy and rename the file: no -wal or -shm files beside it.
bool useRollbackJournal(QSqlDatabase &db)
{
    QSqlQuery journal(db);
    return journal.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) && journal.next() &&
           journal.value(0).toString().compare(u"delete", Qt::CaseInsensitive) == 0;
}

bool fill(QSqlDatabase &db, const QStringList &scripts, const QString &pictureList, QString *error)
{
    if (!useRollbackJournal(db))
        return fail(error, QStringLiteral("rollback journal not available"));
    if (!productdb::createSchema(db, error))
        return false;
    if (!db.transaction())
        return fail(error, db.lastError().text());
    for (const QString &script : scripts) {
        if (!runSqlScript(db, script, error)) {
            db.rollback();
            return false;
        }
    }
    if (!fitFactoryConductivities(db, error) ||
        !storeThermalBridgePictures(db, pictureList, error)) {
        db.rollback();
        return false;
    }
    return db.commit() || fail(error, db.lastError().text());
}

} // namespace

bool buildFactoryDatabase(const QString &path, const QStringList &scripts,
                          const QString &pictureList, QString *error)
{
    const QString connection = QStringLiteral("factory_database_build");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open())
            ok = fill(db, scripts, pictureList, error);
        else
            fail(error, db.lastError().text());
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

} // namespace quilora
