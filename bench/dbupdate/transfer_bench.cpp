#include "bench/MaterialRows.h"
#include "bench/PairedTiming.h"
#include "bench/ProcessMemory.h"
#include "dbupdate/DatabaseUpdate.h"
#include "platform/RecordingShell.h"
#include "platform/ScriptedDialogs.h"
#include "productdb/BackupName.h"
#include "productdb/ProductDatabase.h"
#include "productdb/Schema.h"
#include "productdb/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace quilora::dbupdate {
namespace {

using productdb::ProductDatabase;

constexpr int userCatalogues = 20;
constexpr int thicknessesPerRecord = 3;

// The tables the user's materials lie in, which the step and the reference must fill alike.
constexpr std::array<const char *, 5> materialTables = {"Sprache_Produktkatalog", "Sprache_Produkt",
                                                        "Zuordung_Produkt_Katalog", "Produktwerte",
                                                        "Dicken"};

QString inFolder(const QString &folder, const char *file)
{
    return QDir(folder).filePath(QString::fromLatin1(file));
}

// The rows of each material table of a database file, in the order of materialTables.
std::vector<long long> rowCounts(const QString &file)
{
    std::vector<long long> counts;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        for (const char *table : materialTables) {
            sqlite3_stmt *count = nullptr;
            const std::string sql = std::string("SELECT count(*) FROM \"") + table + '"';
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &count, nullptr) == SQLITE_OK &&
                sqlite3_step(count) == SQLITE_ROW)
                counts.push_back(sqlite3_column_int64(count, 0));
            sqlite3_finalize(count);
        }
    }
    sqlite3_close(db);
    return counts;
}

// An old product database with `records` user materials in twenty catalogues, each with a
// full value row and three thicknesses, beside a factory catalogue.
class OldDatabase {
public:
    explicit OldDatabase(int records)
    {
        if (!folder_.isValid())
            throw std::runtime_error("no temporary folder");
        ProductDatabase old;
        QString error;
        if (!old.open(file(), ProductDatabase::OpenMode::Create, &error) ||
            !productdb::createSchema(old.db(), &error))
            throw std::runtime_error(error.toStdString());
        productdb::Transaction transaction(old.db());
        transaction.exec("INSERT INTO Sprache_Produktkatalog (Materialkatalog, Katalog_ID,"
                         " Sprache_ID, Kennung) VALUES ('Werk', 1, 1, 10)");
        for (int k = 0; k < userCatalogues; ++k)
            transaction.exec("INSERT INTO Sprache_Produktkatalog (Materialkatalog, Katalog_ID,"
                             " Sprache_ID, Kennung) VALUES (?, ?, 1, 1001)",
                             {QStringLiteral("Eigene %1").arg(k), 100 + k});
        for (int produktId = 1000; produktId < 1000 + records; ++produktId)
            addMaterial(transaction, produktId);
        if (!transaction.commit(&error))
            throw std::runtime_error(error.toStdString());
    }

    QString file() const { return folder_.filePath("old.mdb"); }

private:
    static void addMaterial(productdb::Transaction &transaction, int produktId)
    {
        transaction.exec(
            "INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (?, ?)",
            {100 + produktId % userCatalogues, produktId});
        transaction.exec(
            "INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID,"
            " Kennung) VALUES (?, ?, 1, 1001)",
            {QStringLiteral("Dämmstoff %1 Rohrschale").arg(produktId * 7919 % 10007), produktId});
        bench::insertPipeSectionValues(transaction, produktId);
        for (int t = 0; t < thicknessesPerRecord; ++t)
            transaction.exec("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (?, ?)",
                             {20 + 10 * t, produktId});
    }

    QTemporaryDir folder_;
};

const OldDatabase &oldDatabase(int records)
{
    static std::map<int, std::unique_ptr<OldDatabase>> made;
    std::unique_ptr<OldDatabase> &old = made[records];
    if (!old)
        old = std::make_unique<OldDatabase>(records);
    return *old;
}

// A data folder as a release leaves it for the update program: the user's product database
// and, as "u.talTechniknew.mdb", a fresh copy of the factory database the build delivers
// beside the main program. Returns how long the copy of the factory database took: the
// release's work, not the update's, but the part of it the update starts from.
double prepareDataFolder(const QString &folder, const OldDatabase &old)
{
    QDir(folder).removeRecursively();
    bool copied = QDir().mkpath(folder) &&
                  QFile::copy(old.file(), inFolder(folder, productdb::productDatabaseFile));
    const bench::Duration delivery = bench::PairedTiming::measure([&] {
        copied = copied && QFile::copy(QStringLiteral(QUILORA_FACTORY_DATABASE),
                                       inFolder(folder, productdb::newDatabaseFile));
    });
    if (!copied)
        throw std::runtime_error("cannot prepare a data folder");
    return delivery.wall;
}

// SQLite's own way to the same result: the new database takes the user's rows by one
// INSERT ... SELECT a table from the attached old database in one transaction, their ids
// moved past the largest of the new database, and the old database keeps a backup name
// beside its own before the new one replaces it in one rename.
class SqliteTransfer {
public:
    explicit SqliteTransfer(const QString &dataFolder) : folder_(dataFolder) {}

    bool run()
    {
        const QByteArray product = inFolder(folder_, productdb::productDatabaseFile).toUtf8();
        const QByteArray fresh = inFolder(folder_, productdb::newDatabaseFile).toUtf8();
        const QByteArray backup = QDir(folder_).filePath(productdb::Sicherungsname()).toUtf8();
        bool done =
            sqlite3_open_v2(fresh.constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            exec("ATTACH DATABASE ?1 AS old", product) && exec("BEGIN IMMEDIATE") && readOffsets();
        for (const char *copy : copies)
            done = done && exec(copy);
        done = done && exec("COMMIT");
        sqlite3_close(db_);
        db_ = nullptr;
        return done && ::link(product.constData(), backup.constData()) == 0 &&
               std::rename(fresh.constData(), product.constData()) == 0;
    }

private:
    // ?1 and ?2 move Katalog_ID and Produkt_ID past the new database's largest.
    static constexpr std::array<const char *, 5> copies = {
        "INSERT INTO main.Sprache_Produktkatalog (Materialkatalog, Katalog_ID, Sprache_ID,"
        " Kennung) SELECT Materialkatalog, Katalog_ID + ?1, Sprache_ID, Kennung"
        " FROM old.Sprache_Produktkatalog WHERE Kennung > 1000",
        "INSERT INTO main.Sprache_Produkt (Material, Produkt_ID, Sprache_ID, Kennung)"
        " SELECT Material, Produkt_ID + ?2, Sprache_ID, 1001 FROM old.Sprache_Produkt"
        " WHERE Kennung > 1000 AND Produkt_ID IN (SELECT Produkt_ID FROM"
        " old.Zuordung_Produkt_Katalog WHERE Katalog_ID IN (SELECT Katalog_ID FROM"
        " old.Sprache_Produktkatalog WHERE Kennung > 1000))",
        "INSERT INTO main.Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID)"
        " SELECT Katalog_ID + ?1, Produkt_ID + ?2 FROM old.Zuordung_Produkt_Katalog"
        " WHERE Katalog_ID IN (SELECT Katalog_ID FROM old.Sprache_Produktkatalog"
        " WHERE Kennung > 1000) AND Produkt_ID IN (SELECT Produkt_ID FROM old.Sprache_Produkt"
        " WHERE Kennung > 1000)",
        "INSERT INTO main.Produktwerte (Produkt_ID, maxtempinnen, maxtempaussen, dinnen, mue,"
        " sd, Rohrgeometrie, Wandgeometrie, Hersteller, Funktion, Mitteltemp1, Mitteltemp2,"
        " Mitteltemp3, Mitteltemp4, Wltf1, Wltf2, Wltf3, Wltf4, K1, K2, K3, K4, Direkteingabe,"
        " Memo1, Memo2, Memo3, Memo4, Memo5, Memo6)"
        " SELECT Produkt_ID + ?2, maxtempinnen, maxtempaussen, dinnen, mue, sd,"
        " Rohrgeometrie, Wandgeometrie, Hersteller, Funktion, Mitteltemp1, Mitteltemp2,"
        " Mitteltemp3, Mitteltemp4, Wltf1, Wltf2, Wltf3, Wltf4, K1, K2, K3, K4, Direkteingabe,"
        " Memo1, Memo2, Memo3, Memo4, Memo5, Memo6 FROM old.Produktwerte"
        " WHERE Produkt_ID IN (SELECT Produkt_ID FROM old.Sprache_Produkt WHERE Kennung > 1000"
        " AND Produkt_ID IN (SELECT Produkt_ID FROM old.Zuordung_Produkt_Katalog"
        " WHERE Katalog_ID IN (SELECT Katalog_ID FROM old.Sprache_Produktkatalog"
        " WHERE Kennung > 1000)))",
        "INSERT INTO main.Dicken (Dicke, Produkt_ID) SELECT Dicke, Produkt_ID + ?2"
        " FROM old.Dicken WHERE Produkt_ID IN (SELECT Produkt_ID FROM old.Sprache_Produkt"
        " WHERE Kennung > 1000 AND Produkt_ID IN (SELECT Produkt_ID FROM"
        " old.Zuordung_Produkt_Katalog WHERE Katalog_ID IN (SELECT Katalog_ID FROM"
        " old.Sprache_Produktkatalog WHERE Kennung > 1000)))",
    };

    bool readOffsets()
    {
        sqlite3_stmt *largest = nullptr;
        const bool read =
            sqlite3_prepare_v2(db_,
                               "SELECT ifnull(max(Katalog_ID), 0), ifnull(max(Produkt_ID), 0)"
                               " FROM main.Zuordung_Produkt_Katalog",
                               -1, &largest, nullptr) == SQLITE_OK &&
            sqlite3_step(largest) == SQLITE_ROW;
        if (read) {
            katalogShift_ = sqlite3_column_int64(largest, 0);
            produktShift_ = sqlite3_column_int64(largest, 1);
        }
        sqlite3_finalize(largest);
        return read;
    }

    bool exec(const char *sql, const QByteArray &text = {})
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK)
            return false;
        const int parameters = sqlite3_bind_parameter_count(statement);
        if (!text.isEmpty())
            sqlite3_bind_text(statement, 1, text.constData(), int(text.size()), SQLITE_STATIC);
        else if (parameters >= 2) {
            sqlite3_bind_int64(statement, 1, katalogShift_);
            sqlite3_bind_int64(statement, 2, produktShift_);
        }
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_finalize(statement);
        return done;
    }

    QString folder_;
    sqlite3 *db_ = nullptr;
    sqlite3_int64 katalogShift_ = 0;
    sqlite3_int64 produktShift_ = 0;
};

constexpr const char *stepArgument = "--update-only";
constexpr const char *referenceArgument = "--reference-only";
constexpr const char *idleArgument = "--nothing";

// Runs this program with `argument` on the data folder and returns the peak resident memory
// of that process in MiB; -1 when it fails. The process reads its own high-water mark: the
// one the kernel reports to its parent also counts the memory of the parent it was forked from.
double peakResidentMiB(const char *argument, const QString &dataFolder,
                       const QString &currentFolder)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(argument), dataFolder, currentFolder});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    bool read = false;
    const double kib = process.readAllStandardOutput().trimmed().toDouble(&read);
    return read ? kib / 1024 : -1;
}

// What a process started by peakResidentMiB() does; nothing when the arguments ask for no
// such run.
std::optional<int> runAlone(int argc, char **argv)
{
    if (argc != 4)
        return std::nullopt;
    const std::string argument = argv[1];
    const QString dataFolder = QFile::decodeName(argv[2]);
    bool done = false;
    if (argument == stepArgument) {
        ScriptedDialogs dialogs;
        RecordingShell shell;
        DatabaseUpdate update(UpdatePlaces{dataFolder, QFile::decodeName(argv[3]), QString()},
                              dialogs, shell);
        done = update.transferAndInstall() && dialogs.shown().empty();
    } else if (argument == referenceArgument) {
        done = SqliteTransfer(dataFolder).run();
    } else if (argument == idleArgument) {
        done = true;
    } else {
        return std::nullopt;
    }
    std::printf("%ld\n", bench::peakResidentKiB());
    return done ? 0 : 1;
}

// The OK button of the update program, from the data folder as a release leaves it to the
// new database installed with the user's records and the old one kept under its backup
// name; beside it, in the same run, SQLite's INSERT ... SELECT of the same rows into the
// same factory database and the same two renames. The reference's data folder is prepared
// before the step runs, so the two follow each other directly. Both start from the factory
// database already copied into the data folder, as the update does; delivery_copy_ms says
// what that copy takes.
void BM_UpdateWithUserRecords(benchmark::State &state)
{
    const int records = static_cast<int>(state.range(0));
    const OldDatabase &old = oldDatabase(records);
    QTemporaryDir work;
    const QString stepFolder = work.filePath("step");
    const QString referenceFolder = work.filePath("reference");
    const QString currentFolder = work.filePath("current");
    QDir().mkpath(currentFolder);
    bench::PairedTiming timing;
    std::vector<double> deliveryCopies;
    for (auto _ : state) {
        prepareDataFolder(stepFolder, old);
        deliveryCopies.push_back(prepareDataFolder(referenceFolder, old));
        bool installed = false, copied = false;
        ScriptedDialogs dialogs;
        {
            RecordingShell shell;
            // Made when the program starts, before the question is answered.
            DatabaseUpdate update(UpdatePlaces{stepFolder, currentFolder, work.filePath("none")},
                                  dialogs, shell);
            const bench::Duration step =
                bench::PairedTiming::measure([&] { installed = update.transferAndInstall(); });
            const bench::Duration reference = bench::PairedTiming::measure(
                [&] { copied = SqliteTransfer(referenceFolder).run(); });
            timing.add(state, step, reference);
        }
        const std::vector<long long> stepRows =
            rowCounts(inFolder(stepFolder, productdb::productDatabaseFile));
        if (!installed || !dialogs.shown().empty() || !copied ||
            QFile::exists(inFolder(stepFolder, productdb::newDatabaseFile)) ||
            stepRows.size() != materialTables.size() ||
            stepRows != rowCounts(inFolder(referenceFolder, productdb::productDatabaseFile)))
            state.SkipWithError("the update and the reference did not end alike");
    }
    timing.report(state);
    std::sort(deliveryCopies.begin(), deliveryCopies.end());
    state.counters["delivery_copy_ms"] = deliveryCopies[deliveryCopies.size() / 2] * 1e3;
    // The peaks come from processes of their own that do nothing else, so memory this
    // process kept from earlier work can neither hide nor swell them.
    prepareDataFolder(stepFolder, old);
    prepareDataFolder(referenceFolder, old);
    state.counters["peak_MiB"] = peakResidentMiB(stepArgument, stepFolder, currentFolder);
    state.counters["reference_peak_MiB"] =
        peakResidentMiB(referenceArgument, referenceFolder, currentFolder);
    state.counters["idle_peak_MiB"] = peakResidentMiB(idleArgument, stepFolder, currentFolder);
}
BENCHMARK(BM_UpdateWithUserRecords)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::pairedRuns);

} // namespace
} // namespace quilora::dbupdate

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (const std::optional<int> alone = quilora::dbupdate::runAlone(argc, argv))
        return *alone;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
