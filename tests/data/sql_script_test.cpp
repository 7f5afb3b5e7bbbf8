#include "SqlScript.h"

#include <gtest/gtest.h>

namespace quilora {
namespace {

struct SplitCase {
    const char *what;
    const char *script;
    QStringList statements;
};

class SqlStatementsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SqlStatementsTest, SplitsAtTheSemicolonsThatEndStatements)
{
    EXPECT_EQ(sqlStatements(QString::fromUtf8(GetParam().script)), GetParam().statements);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqlStatementsTest,
    ::testing::Values(
        SplitCase{"plain", "SELECT 1; SELECT 2;", {"SELECT 1", "SELECT 2"}},
        SplitCase{"last without semicolon", "SELECT 1;\nSELECT 2", {"SELECT 1", "SELECT 2"}},
        SplitCase{"empty statements", " ;; SELECT 1 ;\n;", {"SELECT 1"}},
        SplitCase{"semicolon in text",
                  "INSERT INTO t VALUES ('a; b'); SELECT 2",
                  {"INSERT INTO t VALUES ('a; b')", "SELECT 2"}},
        SplitCase{"doubled quote in text",
                  "SELECT 'l''eau; froide'; SELECT 2",
                  {"SELECT 'l''eau; froide'", "SELECT 2"}},
        SplitCase{"quoted identifier",
                  "SELECT \"a;b\" FROM t; SELECT 2",
                  {"SELECT \"a;b\" FROM t", "SELECT 2"}},
        SplitCase{"line comment",
                  "-- first; 'not text\nSELECT 1; -- after;\nSELECT 2",
                  {"SELECT 1", "SELECT 2"}},
        SplitCase{"block comment", "SELECT /* a; 'b */ 1; SELECT 2", {"SELECT   1", "SELECT 2"}},
        SplitCase{"dashes in text", "SELECT '--;'; SELECT 2", {"SELECT '--;'", "SELECT 2"}},
        SplitCase{"non-ASCII text", "SELECT 'Wärme – ϑ; λ'", {"SELECT 'Wärme – ϑ; λ'"}}),
    [](const auto &info) {
        std::string name = info.param.what;
        for (char &c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

} // namespace
} // namespace quilora
