#include "productdb/BackupName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quilora::productdb {
namespace {

const QDateTime afternoon(QDate(2025, 12, 10), QTime(14, 30, 15));

struct NameCase {
    const char *dateFormat;
    const char *timeFormat;
    QLocale::Language language;
    QLocale::Territory territory;
    const char *expected;
};

TEST(Sicherungsname, JoinsDateAndTimeAndReplacesEveryPathCharacter)
{
    const NameCase cases[] = {
        // German regional settings.
        {"dd.MM.yyyy", "HH:mm:ss", QLocale::German, QLocale::Germany,
         "u.talTechnik_10.12.2025_14_30_15.mdb"},
        // 12-hour time: the designator and the blank before it stay; "/" becomes "_".
        {"M/d/yyyy", "h:mm:ss AP", QLocale::English, QLocale::UnitedStates,
         "u.talTechnik_12_10_2025_2_30_15 PM.mdb"},
        // Hyphens stay; a ":" and a "\" in the date are replaced like those of the time.
        {"yyyy-MM-dd", "HH:mm:ss", QLocale::English, QLocale::UnitedKingdom,
         "u.talTechnik_2025-12-10_14_30_15.mdb"},
        {"dd:MM:yyyy", "HH:mm:ss", QLocale::French, QLocale::France,
         "u.talTechnik_10_12_2025_14_30_15.mdb"},
        {"dd\\MM\\yyyy", "HH.mm.ss", QLocale::Finnish, QLocale::Finland,
         "u.talTechnik_10_12_2025_14.30.15.mdb"},
    };
    for (const NameCase &c : cases)
        EXPECT_EQ(Sicherungsname(afternoon, QString::fromLatin1(c.dateFormat),
                                 QString::fromLatin1(c.timeFormat),
                                 QLocale(c.language, c.territory))
                      .toStdString(),
                  c.expected)
            << c.dateFormat << " " << c.timeFormat;
}

// With the formats the locales themselves give (many short dates hold "/"), the name is
// always a plain file name with the seconds and without a time zone.
TEST(Sicherungsname, LocaleFormatsGiveAPlainFileName)
{
    for (const char *name : {"de_DE", "en_US", "en_GB", "fr_FR", "ja_JP", "pt_BR", "fa_IR"}) {
        const QLocale locale(QString::fromLatin1(name));
        const QString backup = Sicherungsname(afternoon, locale);
        EXPECT_TRUE(backup.startsWith(QStringLiteral("u.talTechnik_"))) << name;
        EXPECT_TRUE(backup.endsWith(QStringLiteral(".mdb"))) << name;
        for (const QChar forbidden : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
            EXPECT_FALSE(backup.contains(forbidden)) << name << ": " << backup.toStdString();
        EXPECT_TRUE(backup.contains(locale.toString(afternoon.time(), QStringLiteral("ss"))))
            << backup.toStdString();
        EXPECT_FALSE(backup.contains(QStringLiteral("UTC"))) << backup.toStdString();
    }
    EXPECT_EQ(Sicherungsname(afternoon, QLocale(QStringLiteral("de_DE"))).toStdString(),
              "u.talTechnik_" +
                  QLocale(QStringLiteral("de_DE"))
                      .toString(afternoon.date(), QLocale::ShortFormat)
                      .toStdString() +
                  "_14_30_15.mdb");
}

TEST(MoveToBackupName, KeepsAnExistingBackupAndTakesTheNextFreeName)
{
    QTemporaryDir folder;
    const auto write = [&](const QString &name, const QByteArray &content) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    write(QStringLiteral("u.talTechnik_x.mdb"), "first");
    write(QStringLiteral("u.talTechnik_x_2.mdb"), "second");
    write(QStringLiteral("source"), "third");
    const QString moved = moveToBackupName(folder.filePath(QStringLiteral("source")), folder.path(),
                                           QStringLiteral("u.talTechnik_x.mdb"));
    EXPECT_EQ(moved, folder.filePath(QStringLiteral("u.talTechnik_x_3.mdb")));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("source"))));
    for (const auto &[name, content] :
         {std::pair{"u.talTechnik_x.mdb", "first"}, std::pair{"u.talTechnik_x_2.mdb", "second"},
          std::pair{"u.talTechnik_x_3.mdb", "third"}}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(file.readAll(), QByteArray(content)) << name;
    }
}

} // namespace
} // namespace quilora::productdb
