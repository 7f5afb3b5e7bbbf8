#include "bench/MaterialRows.h"
#include "dbupdate/UserRecordTransfer.h"
#include "productdb/ProductDatabase.h"
#include "productdb/Schema.h"
#include "productdb/Transaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace quilora::dbupdate {
namespace {

using productdb::ProductDatabase;

constexpr int userRecords = 10000;
constexpr int userCatalogues = 20;
constexpr int thicknessesPerRecord = 3;

void create(ProductDatabase &db, const QString &file)
{
    QString error;
    if (!db.open(file, ProductDatabase::OpenMode::Create, &error) ||
        !productdb::createSchema(db.db(), &error))
        throw std::runtime_error(error.toStdString());
}

// An old database with 10,000 user materials in twenty catalogues, each with a full value
// row and three thicknesses, beside a factory catalogue; and the new database as delivered.
class Fixture {
public:
    Fixture()
    {
        if (!folder_.isValid())
            throw std::runtime_error("no temporary folder");
        ProductDatabase old;
        create(old, oldFile());
        productdb::Transaction transaction(old.db());
        transaction.exec("INSERT INTO Sprache_Produktkatalog (Materialkatalog, Katalog_ID,"
                         " Sprache_ID, Kennung) VALUES ('Werk', 1, 1, 10)");
        for (int k = 0; k < userCatalogues; ++k)
            transaction.exec("INSERT INTO Sprache_Produktkatalog (Materialkatalog, Katalog_ID,"
                             " Sprache_ID, Kennung) VALUES (?, ?, 1, 1001)",
                             {QStringLiteral("Eigene %1").arg(k), 100 + k});
        for (int produktId = 1000; produktId < 1000 + userRecords; ++produktId)
            addMaterial(transaction, produktId);
        QString error;
        if (!transaction.commit(&error))
            throw std::runtime_error(error.toStdString());
        ProductDatabase fresh;
        create(fresh, deliveredFile());
        QSqlQuery(fresh.db())
            .exec("INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID) VALUES (10, 100)");
    }

    QString oldFile() const { return folder_.filePath("old.mdb"); }
    QString deliveredFile() const { return folder_.filePath("delivered.mdb"); }
    QString newFile() const { return folder_.filePath("new.mdb"); }

    // A fresh copy of the delivered database to transfer into.
    void renewNewFile() const
    {
        QFile::remove(newFile());
        if (!QFile::copy(deliveredFile(), newFile()))
            throw std::runtime_error("cannot copy the delivered database");
    }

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

Fixture &fixture()
{
    static const std::unique_ptr<Fixture> shared = std::make_unique<Fixture>();
    return *shared;
}

// The update program's transfer of the 10,000 records into the delivered database.
void BM_TransferUserRecords(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        fixture().renewNewFile();
        ProductDatabase old, fresh;
        QString error;
        old.open(fixture().oldFile(), ProductDatabase::OpenMode::Existing, &error);
        fresh.open(fixture().newFile(), ProductDatabase::OpenMode::Existing, &error);
        state.ResumeTiming();
        const TransferResult result = transferUserRecords(old.db(), fresh.db());
        if (!result.ok() || result.entries != userRecords)
            state.SkipWithError("transfer failed");
    }
    state.SetItemsProcessed(state.iterations() * userRecords);
}
BENCHMARK(BM_TransferUserRecords)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference: the same rows carried by SQLite alone, one INSERT ... SELECT a table in one
// transaction.
void BM_InsertSelectSameRows(benchmark::State &state)
{
    const char *copies[] = {
        "INSERT INTO Sprache_Produktkatalog (Materialkatalog, Katalog_ID, Sprache_ID, Kennung)"
        " SELECT Materialkatalog, Katalog_ID, Sprache_ID, Kennung"
        " FROM old.Sprache_Produktkatalog WHERE Kennung > 1000",
        "INSERT INTO Sprache_Produkt (Material, Produkt_ID, Sprache_ID, Kennung)"
        " SELECT Material, Produkt_ID, Sprache_ID, Kennung FROM old.Sprache_Produkt"
        " WHERE Kennung > 1000",
        "INSERT INTO Zuordung_Produkt_Katalog (Katalog_ID, Produkt_ID)"
        " SELECT Katalog_ID, Produkt_ID FROM old.Zuordung_Produkt_Katalog",
        "INSERT INTO Produktwerte SELECT * FROM old.Produktwerte",
        "INSERT INTO Dicken (Dicke, Produkt_ID) SELECT Dicke, Produkt_ID FROM old.Dicken",
    };
    for (auto _ : state) {
        state.PauseTiming();
        fixture().renewNewFile();
        ProductDatabase fresh;
        QString error;
        fresh.open(fixture().newFile(), ProductDatabase::OpenMode::Existing, &error);
        state.ResumeTiming();
        QSqlQuery query(fresh.db());
        query.prepare("ATTACH DATABASE ? AS old");
        query.addBindValue(fixture().oldFile());
        bool done = query.exec() && query.exec("BEGIN IMMEDIATE");
        for (const char *copy : copies)
            done = done && query.exec(QString::fromLatin1(copy));
        done = done && query.exec("COMMIT") && query.exec("DETACH DATABASE old");
        if (!done)
            state.SkipWithError("INSERT ... SELECT failed");
    }
    state.SetItemsProcessed(state.iterations() * userRecords);
}
BENCHMARK(BM_InsertSelectSameRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the runs and then the transfer's time as a multiple of the reference's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                seconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto transfer = seconds_.find("BM_TransferUserRecords");
        const auto reference = seconds_.find("BM_InsertSelectSameRows");
        if (transfer != seconds_.end() && reference != seconds_.end())
            std::printf("transfer / INSERT ... SELECT of the same rows: %.2f x\n",
                        transfer->second / reference->second);
    }

private:
    std::map<std::string, double> seconds_;
};

} // namespace
} // namespace quilora::dbupdate

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    quilora::dbupdate::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
