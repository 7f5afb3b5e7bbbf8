#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace quilora::testing {

// The country data sets whose names the factory data carries.
inline constexpr std::array<int, 9> dataSets = {1, 2, 3, 4, 5, 6, 7, 10, 11};

// The delivered factory database beside the main program, opened read-only so that no test
// can change it.
class FactoryDatabaseTest : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection());
        db.setDatabaseName(QStringLiteral(QUILORA_FACTORY_DATABASE));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ASSERT_TRUE(db.open()) << qPrintable(db.lastError().text());
    }
    static void TearDownTestSuite()
    {
        QSqlDatabase::database(connection()).close();
        QSqlDatabase::removeDatabase(connection());
    }
    static QString connection() { return QStringLiteral("factory_database_test"); }

    // The rows of a query, each as its list of values; a failing query fails the test.
    static std::vector<std::vector<QVariant>> rows(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(connection()));
        std::vector<std::vector<QVariant>> result;
        if (!query.exec(sql)) {
            ADD_FAILURE() << qPrintable(sql) << ": " << qPrintable(query.lastError().text());
            return result;
        }
        while (query.next()) {
            std::vector<QVariant> row;
            for (int i = 0; i < query.record().count(); ++i)
                row.push_back(query.value(i));
            result.push_back(row);
        }
        return result;
    }
    static QVariant single(const QString &sql)
    {
        const auto result = rows(sql);
        return result.empty() || result.front().empty() ? QVariant() : result.front().front();
    }
};

// The catalogue name, entry name and value table of one kind of record.
struct Kind {
    const char *what;
    const char *catalogueTable;
    const char *catalogueName;
    const char *entryTable;
    const char *entryName;
    const char *valueTable;
};

inline constexpr std::array<Kind, 5> kinds = {{
    {"materials", "Sprache_Produktkatalog", "Materialkatalog", "Sprache_Produkt", "Material",
     "Produktwerte"},
    {"media", "Sprache_Medienkatalog", "Mediumkatalogname", "Sprache_Medien", "Mediumname",
     "Medienwerte"},
    {"claddings", "Sprache_Mantelkatalog", "Katalogname", "Sprache_Mantel", "Mantelname",
     "Mantelwerte"},
    {"climates", "Sprache_Aussenklimakatalog", "Aussenklimakatalogname", "Sprache_Aussenklima",
     "Aussenklimaname", "Aussenklimawerte"},
    {"thermal bridges", "Sprache_WBkatalog", "WBkatalogname", "Sprache_WB", "WBname", "WBwerte"},
}};

} // namespace quilora::testing
