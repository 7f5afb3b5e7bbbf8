#include "QtPrinters.h"
#include "platform/WindowLayouts.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quilora {
namespace {

TEST(LayoutLocaleId, FollowsTheInterfaceLanguage)
{
    const struct {
        int Sprache;
        int localeId;
    } cases[] = {
        {1, 3079}, {2, 1033}, {3, 1036}, {4, 3082}, {5, 1043}, {10, 2057}, {11, 1040},
        {12, 11},  {13, 17},  {0, 0},    {6, 0},    {9, 0},    {14, 0},    {-1, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(layoutLocaleId(c.Sprache), c.localeId) << c.Sprache;
}

// A translation file in Qt's binary form holding one text of one window.
QByteArray translationFile(const QByteArray &window, const QByteArray &source,
                           const QString &translation)
{
    // The lookup hash of the source text, as Qt computes it.
    quint32 hash = 0;
    for (unsigned char c : source) {
        hash = (hash << 4) + c;
        const quint32 high = hash & 0xf0000000u;
        if (high)
            hash ^= high >> 24;
        hash &= ~high;
    }
    QByteArray message;
    {
        QDataStream out(&message, QIODevice::WriteOnly);
        out << quint8(3) << quint32(translation.size() * 2);
        for (QChar c : translation)
            out << quint16(c.unicode());
        out << quint8(6) << quint32(source.size());
        out.writeRawData(source.constData(), int(source.size()));
        out << quint8(7) << quint32(window.size());
        out.writeRawData(window.constData(), int(window.size()));
        out << quint8(1);
    }
    static const char magic[16] = {'\x3C', '\xB8', '\x64', '\x18', '\xCA', '\xEF', '\x9C', '\x95',
                                   '\xCD', '\x21', '\x1C', '\xBF', '\x60', '\xA1', '\xBD', '\xDD'};
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.writeRawData(magic, 16);
    out << quint8(0x42) << quint32(8) << (hash ? hash : 1u) << quint32(0);
    out << quint8(0x69) << quint32(message.size());
    out.writeRawData(message.constData(), int(message.size()));
    return file;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class WindowLayoutsTest : public ::testing::Test {
protected:
    QString translated() { return QCoreApplication::translate("TForm1", "Projekt"); }
    QTemporaryDir programFolder_;
};

TEST_F(WindowLayoutsTest, MissingOrBrokenLayoutsChangeNothing)
{
    const QString before = translated();
    EXPECT_FALSE(loadWindowLayouts(1033, programFolder_.path()));
    writeFile(programFolder_.filePath(layoutFileName(1036)), "not a translation file");
    EXPECT_FALSE(loadWindowLayouts(1036, programFolder_.path()));
    // German has no layouts of its own, whatever files lie there.
    writeFile(programFolder_.filePath(layoutFileName(0)),
              translationFile("TForm1", "Projekt", QStringLiteral("Project")));
    EXPECT_FALSE(loadWindowLayouts(0, programFolder_.path()));
    EXPECT_EQ(translated(), before);
}

TEST_F(WindowLayoutsTest, LoadedLayoutsReplaceTheTextsAndThoseLoadedBefore)
{
    writeFile(programFolder_.filePath(QStringLiteral("Quilora_1033.qm")),
              translationFile("TForm1", "Projekt", QStringLiteral("Project")));
    writeFile(programFolder_.filePath(QStringLiteral("Quilora_1036.qm")),
              translationFile("TForm1", "Projekt", QStringLiteral("Projet")));

    EXPECT_TRUE(loadWindowLayouts(1033, programFolder_.path()));
    EXPECT_EQ(translated(), QStringLiteral("Project"));
    EXPECT_TRUE(loadWindowLayouts(1036, programFolder_.path()));
    EXPECT_EQ(translated(), QStringLiteral("Projet"));
    // A failed load keeps the layouts in place.
    EXPECT_FALSE(loadWindowLayouts(1040, programFolder_.path()));
    EXPECT_EQ(translated(), QStringLiteral("Projet"));
}

TEST(ReportLayoutLocaleId, EnglishResultsTakeEnglishLayoutsUnlessTheInterfaceIsEnglish)
{
    const struct {
        int Sprache;
        int AusgabeSprache;
        int localeId;
    } cases[] = {
        {1, 0, 3079},   {1, 1, 3079},  {1, 2, 1033}, {3, 2, 1033}, {12, 2, 1033},
        {13, 2, 1033},  {10, 2, 2057}, {2, 2, 1033}, {3, 0, 1036}, {10, 10, 2057},
        {11, 11, 1040}, {12, 1, 11},   {13, 13, 17},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reportLayoutLocaleId(c.Sprache, c.AusgabeSprache), c.localeId)
            << c.Sprache << "/" << c.AusgabeSprache;
}

TEST_F(WindowLayoutsTest, ATranslationOnDemandLeavesTheInstalledLayoutsAlone)
{
    writeFile(programFolder_.filePath(QStringLiteral("Quilora_1033.qm")),
              translationFile("TForm1", "Projekt", QStringLiteral("Project")));
    writeFile(programFolder_.filePath(QStringLiteral("Quilora_1036.qm")),
              translationFile("TForm1", "Projekt", QStringLiteral("Projet")));
    ASSERT_TRUE(loadWindowLayouts(1036, programFolder_.path()));

    const LayoutTranslation english(1033, programFolder_.path());
    EXPECT_EQ(english.text("TForm1", "Projekt"), QStringLiteral("Project"));
    // Texts the layouts do not know, and languages without layouts, keep the German source.
    EXPECT_EQ(english.text("TForm1", "Außendurchmesser"), QStringLiteral("Außendurchmesser"));
    EXPECT_EQ(english.text("TForm14", "Projekt"), QStringLiteral("Projekt"));
    EXPECT_EQ(LayoutTranslation(1040, programFolder_.path()).text("TForm1", "Projekt"),
              QStringLiteral("Projekt"));
    EXPECT_EQ(translated(), QStringLiteral("Projet"));
}

} // namespace
} // namespace quilora
