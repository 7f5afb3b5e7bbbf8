#include "QtPrinters.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quilora {
namespace {

// Points XDG_DATA_HOME at a temporary folder for one test and puts the old value back.
class TemporaryDataHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        previous_ = qgetenv("XDG_DATA_HOME");
        hadPrevious_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home_.path().toLocal8Bit());
    }
    void TearDown() override
    {
        if (hadPrevious_)
            qputenv("XDG_DATA_HOME", previous_);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    QTemporaryDir home_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

TEST_F(TemporaryDataHome, DataFolderLiesBelowTheDataHomeWithTrailingSeparator)
{
    EXPECT_EQ(apppath(), home_.path() + QStringLiteral("/u.tal/Quilora 1.0/"));
}

TEST_F(TemporaryDataHome, MissingDataFolderIsCreatedWithItsParents)
{
    const QString folder = apppath();
    ASSERT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(ensureDataFolder(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // An existing folder is no failure and keeps what it holds.
    QFile kept(folder + QStringLiteral("QLP.cfg"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    EXPECT_TRUE(ensureDataFolder(folder));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("QLP.cfg")));
}

TEST_F(TemporaryDataHome, DataFolderThatCannotBeCreatedReportsFailure)
{
    QFile blocker(home_.path() + QStringLiteral("/u.tal"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where a folder should be
    blocker.close();
    EXPECT_FALSE(ensureDataFolder(apppath()));
}

TEST(DataFolderBelow, JoinsLocationAndFolderOnce)
{
    const struct {
        QString location;
        QString folder;
    } cases[] = {
        {QStringLiteral("/home/u/.local/share"),
         QStringLiteral("/home/u/.local/share/u.tal/Quilora 1.0/")},
        {QStringLiteral("/data/"), QStringLiteral("/data/u.tal/Quilora 1.0/")},
        {QString(), QStringLiteral("/u.tal/Quilora 1.0/")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dataFolderBelow(c.location), c.folder) << qPrintable(c.location);
}

TEST(Applicationfolder, IsTheExecutablesFolderUnlessOverridden)
{
    const QString own = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    EXPECT_EQ(Applicationfolder(), own);

    overrideApplicationfolder(QStringLiteral("/opt/quilora"));
    EXPECT_EQ(Applicationfolder(), QStringLiteral("/opt/quilora/"));
    overrideApplicationfolder(QStringLiteral("/opt/quilora/"));
    EXPECT_EQ(Applicationfolder(), QStringLiteral("/opt/quilora/"));

    overrideApplicationfolder(QString());
    EXPECT_EQ(Applicationfolder(), own);
}

} // namespace
} // namespace quilora
