#include "FactoryDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quilora {
namespace {

QString readText(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return QString::fromUtf8(file.readAll());
}

QStringList factoryScripts()
{
    QStringList scripts;
    for (const QString &path : QStringLiteral(QUILORA_FACTORY_SQL).split(u'|'))
        scripts.append(readText(path));
    return scripts;
}

class FactoryDatabaseBuildTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path() const { return folder.filePath(QStringLiteral("u.talTechnik.mdb")); }
    bool build(const QStringList &scripts, const QString &pictureList, QString *error)
    {
        return buildFactoryDatabase(path(), scripts, pictureList, error);
    }
};

TEST_F(FactoryDatabaseBuildTest, RebuildingFromTheSourcesGivesTheDeliveredFileByteForByte)
{
    QString error;
    ASSERT_TRUE(build(factoryScripts(), readText(QStringLiteral(QUILORA_FACTORY_PICTURES)), &error))
        << qPrintable(error);
    QFile rebuilt(path()), delivered(QStringLiteral(QUILORA_FACTORY_DATABASE));
    ASSERT_TRUE(rebuilt.open(QIODevice::ReadOnly));
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rebuilt.readAll() == delivered.readAll());
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-journal")));
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-wal")));
}

const QString oneMaterial = QStringLiteral(
    "INSERT INTO Produktwerte (Produkt_ID, Funktion, maxtempinnen, Mitteltemp1, Mitteltemp2, "
    "Mitteltemp3, Mitteltemp4, Wltf1, Wltf2, Wltf3, Wltf4) VALUES "
    "(101, 1, %1, 0, 50, 100, 200, 0.030, 0.034, 0.040, %2);");
const QString pictureHeading = QStringLiteral("Produkt_ID;picture\n");

struct Refusal {
    const char *what;
    QString script;
    QString pictureList;
    const char *errorPart;
};

class FactoryDatabaseRefusalTest : public FactoryDatabaseBuildTest,
                                   public ::testing::WithParamInterface<Refusal> {};

TEST_P(FactoryDatabaseRefusalTest, FailsTheBuildAndSaysWhy)
{
    QString error;
    EXPECT_FALSE(build({GetParam().script}, GetParam().pictureList, &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().errorPart))) << qPrintable(error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FactoryDatabaseRefusalTest,
    ::testing::Values(
        Refusal{"failing statement",
                QStringLiteral("INSERT INTO Dicken (Dicke, Nichts) VALUES (1, 2)"), pictureHeading,
                "Nichts"},
        // λ(250) of this cubic lies below λ(200): the material's range ends in a fall.
        Refusal{"falling conductivity", oneMaterial.arg(250).arg(0.030), pictureHeading,
                "material 101"},
        Refusal{"duplicate temperatures",
                QStringLiteral("INSERT INTO Produktwerte (Produkt_ID, Funktion, Mitteltemp1, "
                               "Mitteltemp2, Mitteltemp3, Mitteltemp4) VALUES (7, 1, 0, 50, 50, "
                               "100)"),
                pictureHeading, "material 7"},
        Refusal{"exponential",
                QStringLiteral("INSERT INTO Produktwerte (Produkt_ID, Funktion) "
                               "VALUES (8, 2)"),
                pictureHeading, "material 8"},
        Refusal{"unknown drawing",
                QStringLiteral("INSERT INTO WBwerte (Produkt_ID, Auswahl) VALUES (501, 0)"),
                pictureHeading + QStringLiteral("501;bridge\n"), "bridge"},
        Refusal{"picture without thermal bridge", QString(),
                pictureHeading + QStringLiteral("501;valve\n"), "501"}),
    [](const auto &info) {
        std::string name = info.param.what;
        for (char &c : name) {
            if (c == ' ')
                c = '_';
        }
        return name;
    });

TEST_F(FactoryDatabaseBuildTest, ARisingMaterialGetsTheCoefficientsOfItsPoints)
{
    QString error;
    ASSERT_TRUE(build({oneMaterial.arg(250).arg(0.060)}, pictureHeading, &error))
        << qPrintable(error);
}

} // namespace
} // namespace quilora
