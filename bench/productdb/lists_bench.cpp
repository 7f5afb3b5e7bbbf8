#include "bench/MaterialRows.h"
#include "bench/PairedTiming.h"
#include "productdb/NameOrder.h"
#include "productdb/ProductDatabase.h"
#include "productdb/ProductLists.h"
#include "productdb/RowQuery.h"
#include "productdb/Schema.h"
#include "productdb/SqlNames.h"
#include "productdb/Transaction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace quilora::productdb {
namespace {

constexpr int dataSets[] = {1, 2, 3, 4, 5, 6, 7, 10, 11};
constexpr int largestCatalogue = 1;
constexpr int largestMembers = 2000;
constexpr int otherCatalogues = 30;
constexpr int otherMembers = 60;

// A database file of realistic size: one catalogue of 2,000 materials and thirty smaller
// ones, every name in nine data sets, a full value row and eight thicknesses per material.
class Fixture {
public:
    Fixture()
    {
        QString error;
        if (!folder_.isValid() ||
            !db_.open(folder_.filePath("u.talTechnik.mdb"), ProductDatabase::OpenMode::Create,
                      &error) ||
            !createSchema(db_.db(), &error))
            throw std::runtime_error(error.toStdString());
        Transaction transaction(db_.db());
        int produktId = 0;
        for (int katalogId = 1; katalogId <= 1 + otherCatalogues; ++katalogId) {
            for (int spracheId : dataSets)
                transaction.exec(
                    "INSERT INTO Sprache_Produktkatalog (Materialkatalog, Katalog_ID, "
                    "Sprache_ID, Kennung) VALUES (?, ?, ?, 10)",
                    {QStringLiteral("Katalog %1").arg(katalogId), katalogId, spracheId});
            const int members = katalogId == largestCatalogue ? largestMembers : otherMembers;
            for (int i = 0; i < members; ++i)
                addMaterial(transaction, katalogId, ++produktId);
        }
        if (!transaction.commit(&error))
            throw std::runtime_error(error.toStdString());
    }

    QSqlDatabase &db() { return db_.db(); }

private:
    static void addMaterial(Transaction &transaction, int katalogId, int produktId)
    {
        transaction.exec(
            "INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (?, ?)",
            {katalogId, produktId});
        for (int spracheId : dataSets)
            transaction.exec(
                "INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID, "
                "Kennung) VALUES (?, ?, ?, 10)",
                {QStringLiteral("Dämmstoff %1 Rohrschale").arg(produktId * 7919 % 10007), produktId,
                 spracheId});
        bench::insertPipeSectionValues(transaction, produktId);
        for (int dicke : {20, 30, 40, 50, 60, 80, 100, 120})
            transaction.exec("INSERT INTO Dicken (Dicke, Produkt_ID) VALUES (?, ?)",
                             {dicke, produktId});
    }

    QTemporaryDir folder_;
    ProductDatabase db_;
};

Fixture &fixture()
{
    static const std::unique_ptr<Fixture> shared = std::make_unique<Fixture>();
    return *shared;
}

void BM_ListLargestCatalogue(benchmark::State &state)
{
    ProductLists lists(fixture().db());
    for (auto _ : state) {
        const QList<Row> entries = lists.catalogueEntries(Kind::Materials, largestCatalogue, 1);
        if (entries.size() != largestMembers)
            state.SkipWithError("wrong number of entries");
        benchmark::DoNotOptimize(entries.data());
    }
    state.SetItemsProcessed(state.iterations() * largestMembers);
}
BENCHMARK(BM_ListLargestCatalogue)->Unit(benchmark::kMillisecond);

void BM_ReadOneMaterial(benchmark::State &state)
{
    ProductLists lists(fixture().db());
    const int produktId = largestMembers + 17;
    for (auto _ : state) {
        const std::optional<Row> values = lists.valueRow(Kind::Materials, produktId);
        const QList<Row> thicknesses = lists.thicknesses(produktId);
        if (!values || thicknesses.size() != 8)
            state.SkipWithError("material not found");
        benchmark::DoNotOptimize(values->number("Wltf1"));
    }
}
BENCHMARK(BM_ReadOneMaterial)->Unit(benchmark::kMicrosecond);

// A catalogue of user materials of the given size, named as users name them: upper and
// lower case, umlauts, accents, ß, digits and names that share long beginnings.
class UserCatalogue {
public:
    static constexpr int katalogId = 1;
    static constexpr int spracheId = 1;

    explicit UserCatalogue(int members) : members_(members)
    {
        QString error;
        if (!folder_.isValid() || !db_.open(file(), ProductDatabase::OpenMode::Create, &error) ||
            !createSchema(db_.db(), &error))
            throw std::runtime_error(error.toStdString());
        static const char *const stems[] = {
            "Dämmstoff",        "Mineralwolle Rohrschale",
            "mineralwolle",     "Schaumglas",
            "Élastomère",       "Öko-Dämmung",
            "Überzug",          "PUR-Schale",
            "Straßenbau Matte", "Calciumsilikat",
            "Glaswolle",        "ärmelschale",
            "Kautschuk",        "Perlite",
            "Zellglas",
        };
        Transaction transaction(db_.db());
        transaction.exec("INSERT INTO Sprache_Produktkatalog (Materialkatalog, Katalog_ID, "
                         "Sprache_ID, Kennung) VALUES ('Eigene Materialien', ?, ?, 20)",
                         {katalogId, spracheId});
        for (int produktId = 1; produktId <= members; ++produktId) {
            transaction.exec(
                "INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (?, ?)",
                {katalogId, produktId});
            const int number = produktId * 7919 % 10007;
            transaction.exec(
                "INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID, "
                "Kennung) VALUES (?, ?, ?, 20)",
                {QStringLiteral("%1 %2 mm").arg(QString::fromUtf8(stems[number % 15])).arg(number),
                 produktId, spracheId});
        }
        if (!transaction.commit(&error))
            throw std::runtime_error(error.toStdString());
    }

    QString file() const { return folder_.filePath("u.talTechnik.mdb"); }
    QSqlDatabase &db() { return db_.db(); }
    int members() const { return members_; }

private:
    QTemporaryDir folder_;
    ProductDatabase db_;
    int members_;
};

// The SELECT the program runs for a catalogue's material list, with SQLite's plain NOCASE
// collation in place of the program's name order.
QByteArray referenceSelect()
{
    const TableLayout &table = kindTables(Kind::Materials).entryLayout();
    QString sql = selectColumns(table) +
                  QStringLiteral("WHERE %1 IN (SELECT %1 FROM %2 WHERE %3 = ?) AND %4 = ?")
                      .arg(quotedName(produktIdColumn), quotedName(assignmentTable),
                           quotedName(katalogIdColumn), quotedName(spracheIdColumn)) +
                  orderBy(table, table.columns[0].name);
    return sql.replace(QLatin1String(nameCollation), QLatin1String("NOCASE")).toUtf8();
}

// Runs the reference SELECT through SQLite's own interface and reads every column of every
// row; the number of rows.
int listWithSqlite(sqlite3 *connection, sqlite3_stmt *statement)
{
    sqlite3_reset(statement);
    sqlite3_bind_int(statement, 1, UserCatalogue::katalogId);
    sqlite3_bind_int(statement, 2, UserCatalogue::spracheId);
    int rows = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            if (sqlite3_column_type(statement, i) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text16(statement, i));
            else
                benchmark::DoNotOptimize(sqlite3_column_int64(statement, i));
        }
        ++rows;
    }
    benchmark::DoNotOptimize(connection);
    return rows;
}

void BM_ListUserCatalogue(benchmark::State &state)
{
    // Built for this run and closed with it: a connection left to the program's exit would
    // outlive the driver's own connection registry.
    UserCatalogue catalogue(static_cast<int>(state.range(0)));
    ProductLists lists(catalogue.db());
    sqlite3 *connection = nullptr;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_open_v2(catalogue.file().toUtf8().constData(), &connection, SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(connection, referenceSelect().constData(), -1, &statement, nullptr) !=
            SQLITE_OK) {
        state.SkipWithError("the reference SELECT does not run");
        sqlite3_close(connection);
        return;
    }
    bench::PairedTiming timing;
    for (auto _ : state) {
        timing.run(
            state,
            [&] {
                const QList<Row> entries = lists.catalogueEntries(
                    Kind::Materials, UserCatalogue::katalogId, UserCatalogue::spracheId);
                if (entries.size() != catalogue.members())
                    state.SkipWithError("wrong number of entries");
                benchmark::DoNotOptimize(entries.data());
            },
            [&] {
                if (listWithSqlite(connection, statement) != catalogue.members())
                    state.SkipWithError("wrong number of reference rows");
            });
    }
    timing.report(state);
    sqlite3_finalize(statement);
    sqlite3_close(connection);
}
BENCHMARK(BM_ListUserCatalogue)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::pairedRuns);

} // namespace
} // namespace quilora::productdb
