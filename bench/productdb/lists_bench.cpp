#include "productdb/ProductDatabase.h"
#include "productdb/ProductLists.h"
#include "productdb/Schema.h"
#include "productdb/Transaction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
        transaction.exec(
            "INSERT INTO Produktwerte (Produkt_ID, Funktion, K1, K2, K3, K4, sd, mue, "
            "maxtempaussen, maxtempinnen, dinnen, Hersteller, Rohrgeometrie, Wandgeometrie, "
            "Mitteltemp1, Mitteltemp2, Mitteltemp3, Mitteltemp4, Wltf1, Wltf2, Wltf3, Wltf4, "
            "Memo1, Memo2, Direkteingabe) VALUES (?, 1, 0.033, 1.2e-4, 4e-7, 1e-9, 0, 1, 100, "
            "250, 0, 1, 1, 0, 10, 50, 100, 200, 0.034, 0.039, 0.046, 0.066, 'Rohrschale', "
            "'Mineralwolle', 0)",
            {produktId});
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

} // namespace
} // namespace quilora::productdb
