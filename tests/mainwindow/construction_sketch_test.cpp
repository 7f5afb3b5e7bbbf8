// The construction sketch of the component switch and the picture commands of the results
// menu, on the main window with the program's windows.
#include "MainWindowFixture.h"

#include "engine/RecordText.h"
#include "mainwindow/ProgramWindows.h"
#include "mainwindow/ZlibFiles.h"
#include "messages/LanguageCodes.h"
#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"
#include "messages/Versionspracheauswahl.h"
#include "platform/DataFolder.h"
#include "platform/ImagePrinters.h"
#include "platform/PictureNames.h"
#include "platform/ProgramFolder.h"
#include "platform/ScriptedDialogs.h"
#include "reports/SketchTable.h"
#include "reports/TForm13.h"
#include "reports/TextPicture.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace quilora::testing {
namespace {

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage argb(const QPixmap &picture)
{
    return argb(picture.toImage());
}

// A picture of the program folder; compressed sketches are unpacked.
QImage programImage(const std::string &file)
{
    const QString path = Applicationfolder() + QString::fromStdString(file);
    if (file.rfind(sketchFolder, 0) != 0)
        return argb(QImage(path));
    std::ifstream in(path.toStdString(), std::ios::binary);
    QByteArray bitmap;
    EXPECT_EQ(inflateStream(
                  in,
                  [&](std::span<const std::byte> block) {
                      bitmap.append(reinterpret_cast<const char *>(block.data()),
                                    qsizetype(block.size()));
                      return true;
                  },
                  16u * 1024 * 1024),
              ZlibStatus::Ok)
        << file;
    return argb(QImage::fromData(bitmap, "BMP"));
}

QImage emptySmall()
{
    return programImage(std::string(emptySmallPictureFile));
}

QImage emptyLarge()
{
    return programImage(std::string(emptyLargePictureFile));
}

// The legend of a geometry as the message table of the running language gives it.
QList<PictureText> expectedLegend(const std::vector<std::pair<const char *, int>> &lines)
{
    QList<PictureText> legend;
    int y = 5;
    for (const auto &[letter, number] : lines) {
        legend.append({QString::fromLatin1(letter) + QString::fromStdString(textstr[number]),
                       QPoint(5, y), resultFont(8, false), Qt::black});
        y += 15;
    }
    return legend;
}

QImage withLegend(const QImage &picture, const QList<PictureText> &legend)
{
    return argb(drawTexts(QPixmap::fromImage(picture), legend));
}

QImage white(int width, int height)
{
    QImage paper(width, height, QImage::Format_RGB32);
    paper.fill(Qt::white);
    return paper;
}

// The mean difference of two pictures of one size over all pixels and colour channels.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage left = argb(a), right = argb(b);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * left.width() * left.height());
}

// What identifies an entry of the data folder as written: its size, its inode (a file
// replaced by a rename has another) and the time of its last change. The folder's own
// entry changes with every file made, renamed or removed in it.
struct EntryState {
    std::uintmax_t size;
    ino_t inode;
    std::int64_t changedNs;
    bool operator==(const EntryState &) const = default;
};

std::map<std::string, EntryState> dataFolderState()
{
    const std::string folder = QFile::encodeName(apppath()).toStdString();
    std::map<std::string, EntryState> state;
    const auto add = [&state](const std::string &name, const std::string &path) {
        struct stat status {};
        if (::stat(path.c_str(), &status) == 0)
            state[name] = {static_cast<std::uintmax_t>(status.st_size), status.st_ino,
                           std::int64_t(status.st_ctim.tv_sec) * 1'000'000'000 +
                               status.st_ctim.tv_nsec};
    };
    add(".", folder);
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        add(entry.path().filename().string(), entry.path().string());
    return state;
}

class ConstructionSketch : public StartedMainWindow {
protected:
    void SetUp() override
    {
        overrideApplicationfolder(QStringLiteral(QUILORA_PROGRAM_FOLDER "/"));
        StartedMainWindow::SetUp();
        windows = std::make_unique<ProgramWindows>(*ws, *form);
    }
    void TearDown() override
    {
        windows.reset();
        overrideApplicationfolder({});
    }

    // A component of a type (0 pipe .. 5 sphere) whose layers have these position classes
    // from the inside out, made current by a click on its node; the switch loads it from
    // its slot.
    void componentWithLayers(int typeIndex, const std::vector<std::uint8_t> &classes)
    {
        form->newComponent(typeIndex);
        const int component = ws->Componente;
        form->newComponent(typeIndex == 0 ? 1 : 0);
        TDatensatz &record = (*ws->Datavariantsdataset)[0][component];
        record.Schichtanzahl = static_cast<std::int32_t>(classes.size());
        for (int k = 1; k <= static_cast<int>(classes.size()); ++k) {
            writeText(record.Schicht[k].nam, u"Mineralwolle");
            record.Schicht[k].LageSchicht = classes[static_cast<std::size_t>(k - 1)];
            record.LageSchichten[k] = classes[static_cast<std::size_t>(k - 1)];
            record.Schichtdicke[k] = 0.02;
        }
        form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(component));
        form->Button6Click();
    }

    std::unique_ptr<ProgramWindows> windows;
};

TEST_F(ConstructionSketch, ArrangementsFindTheirPicturesAndLayerCount)
{
    const struct {
        int typeIndex;
        std::vector<std::uint8_t> classes;
        double code;
        const char *small;
        const char *large;
    } cases[] = {
        {0,
         {1, 1, 2, 3, 3, 3},
         4069,
         "Graphic/Rohr_320x250px_AD03_ID02.bmp",
         "Graphic/Rohr_1000x700px_AD03_ID02.bmp"},
        {1,
         {1, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3},
         4194277,
         "Graphic/Wand_320x250px_AD08_ID02.bmp",
         "Graphic/Wand_1000x700px_AD08_ID02.bmp"},
        {2,
         {2},
         2,
         "Graphic/KANAL_320x250px_AD00_ID00.bmp",
         "Graphic/KANAL_1000x700px_AD00_ID00.bmp"},
        {3,
         {1, 2},
         9,
         "Graphic/Zylinder_320x250px_AD00_ID01.bmp",
         "Graphic/Zylinder_1000x700px_AD00_ID01.bmp"},
        {4,
         {1, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         67108837,
         "Graphic/Quader_320x250px_AD10_ID02.bmp",
         "Graphic/Quader_1000x700px_AD10_ID02.bmp"},
        {5,
         {1},
         1,
         "Graphic/Kugel_320x250px_AD00_ID01.bmp",
         "Graphic/Kugel_1000x700px_AD00_ID01.bmp"},
        {0,
         {},
         0,
         "Graphic/Rohr_320x250px_AD00_ID00_V.bmp",
         "Graphic/Rohr_1000x700px_AD00_ID00_V.bmp"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.small);
        componentWithLayers(c.typeIndex, c.classes);
        const int count = static_cast<int>(c.classes.size());
        EXPECT_EQ(ws->Grafikkennung, c.code);
        EXPECT_EQ(ws->Schichtanzahl, count);
        EXPECT_EQ(ws->Datensatz.Schichtanzahl, count);
        // The large picture unchanged in the drawing window, the small one under its legend.
        EXPECT_EQ(argb(form->Form13->Image1->pixmap()), programImage(c.large));
        const QImage small = argb(form->Image1->pixmap());
        const QImage drawing = programImage(c.small);
        ASSERT_EQ(small.size(), QSize(320, 250));
        EXPECT_EQ(small.copy(0, 55, 320, 195), drawing.copy(0, 55, 320, 195));
        EXPECT_NE(small, drawing);
        EXPECT_EQ(argb(form->sketchSmall), small);
        EXPECT_FALSE(form->Memo1->toPlainText().contains(QStringLiteral("Konstruktionsskizze")));
    }
}

// A new component starts without layers, whatever the component shown before had: it takes
// neither their count nor the rows of the layer table, and its sketch is the bare one.
TEST_F(ConstructionSketch, ANewComponentTakesNoLayersOfTheOneShownBefore)
{
    componentWithLayers(0, {1, 2, 3, 3});
    ASSERT_EQ(form->ListBox1->count(), 4);
    form->newComponent(1);
    const TDatensatz &wall = (*ws->Datavariantsdataset)[0][ws->Componente];
    EXPECT_EQ(wall.Schichtanzahl, 0);
    EXPECT_EQ(ws->Schichtanzahl, 0);
    EXPECT_EQ(form->ListBox1->count(), 0);
    EXPECT_EQ(readText(wall.Schicht[1].nam), u"");
    EXPECT_EQ(ws->Grafikkennung, 0);
    EXPECT_EQ(argb(form->sketchLarge),
              programImage(sketchFile(2, SketchSize::Large, "AD00_ID00_V")));
}

TEST_F(ConstructionSketch, LegendLinesPerGeometry)
{
    const std::vector<std::pair<const char *, int>> legends[] = {
        {{"a: ", 370}, {"b: ", 373}},
        {{"a: ", 370}, {"b: ", 372}},
        {{"a: ", 370}, {"b: ", 371}, {"c: ", 372}},
        {{"a: ", 373}, {"b: ", 372}},
        {{"a: ", 370}, {"b: ", 371}, {"c: ", 372}},
        {{"a: ", 373}},
    };
    for (int typeIndex = 0; typeIndex < 6; ++typeIndex) {
        SCOPED_TRACE(typeIndex);
        componentWithLayers(typeIndex, {});
        const QImage drawing =
            programImage(sketchFile(typeIndex + 1, SketchSize::Small, "AD00_ID00_V"));
        const QImage expected = withLegend(drawing, expectedLegend(legends[typeIndex]));
        EXPECT_EQ(argb(form->sketchSmall), expected);
        // The drawing window's picture carries no legend.
        EXPECT_EQ(argb(form->sketchLarge),
                  programImage(sketchFile(typeIndex + 1, SketchSize::Large, "AD00_ID00_V")));
    }
}

// An arrangement without a drawing shows the empty pictures (the small one with the legend)
// and a notice, and the component keeps its layers: an outer layer directly outside an inner
// one, two carrier layers, and a layer whose position is not chosen yet.
TEST_F(ConstructionSketch, ArrangementWithoutADrawingKeepsTheLayers)
{
    const std::vector<std::uint8_t> arrangements[] = {{1, 3}, {2, 2, 3}, {3, 3, 0}, {0}};
    for (const auto &classes : arrangements) {
        componentWithLayers(0, classes);
        const int count = static_cast<int>(classes.size());
        EXPECT_EQ(ws->Schichtanzahl, count);
        EXPECT_EQ(ws->Datensatz.Schichtanzahl, count);
        EXPECT_EQ(form->ListBox1->count(), count);
        EXPECT_EQ(argb(form->Form13->Image1->pixmap()), emptyLarge());
        EXPECT_EQ(argb(form->Image1->pixmap()),
                  withLegend(emptySmall(), expectedLegend({{"a: ", 370}, {"b: ", 373}})));
        EXPECT_EQ(argb(form->sketchSmall), argb(form->Image1->pixmap()));
        EXPECT_TRUE(form->Memo1->toPlainText().contains(QStringLiteral("Konstruktionsskizze")));

        // The layers survive the stores of later switches too.
        form->Button4Click();
        EXPECT_EQ((*ws->Datavariantsdataset)[0][ws->Componente].Schichtanzahl, count);
    }
}

// The notices of an arrangement without a drawing are message texts of the interface
// language: a layer whose position is pending, and an arrangement that has no drawing.
TEST_F(ConstructionSketch, NoticesWithoutADrawingSpeakTheInterfaceLanguage)
{
    const std::pair<std::vector<std::uint8_t>, int> arrangements[] = {{{0}, 405}, {{1, 3}, 404}};
    for (const int language : {French, Finnish, Japanese, English}) {
        VersionSprache.Sprache = language;
        VersionSprache.AusgabeSprache = language;
        Versionspracheauswahl();
        for (const auto &[classes, notice] : arrangements) {
            SCOPED_TRACE(::testing::Message() << "language " << language << " notice " << notice);
            const QString expected = QString::fromStdString(textstr[notice]);
            ASSERT_FALSE(expected.isEmpty());
            componentWithLayers(0, classes);
            const QString shown = form->Memo1->toPlainText();
            EXPECT_TRUE(shown.contains(expected)) << shown.toStdString();
            EXPECT_FALSE(shown.contains(QStringLiteral("Konstruktionsskizze")))
                << shown.toStdString();
        }
    }
    VersionSprache.Sprache = German;
    VersionSprache.AusgabeSprache = German;
    Versionspracheauswahl();
}

// Component switches, refreshes, a layer removed and an open draw their sketches in memory:
// the sketch writes nothing into the data folder, neither a file of its own nor one replaced
// by a rename. What writes there is the calculation each refresh runs, its text report
// written over in place, and the open, its work file.
TEST_F(ConstructionSketch, NothingOfTheSketchIsWrittenIntoTheDataFolder)
{
    QTemporaryDir projects;
    ScriptedDialogs dialogs;
    const ScopedDialogs scripted(dialogs);
    componentWithLayers(0, {2, 3});
    const QString project = projects.filePath(QStringLiteral("Anlage.qlp"));
    dialogs.queueFileName(project);
    form->Speichernunter1Click();
    ASSERT_TRUE(QFile::exists(project));

    const auto without = [](std::map<std::string, EntryState> state, bool workFile) {
        std::erase_if(state, [workFile](const auto &entry) {
            return entry.first == "Quilora.out" ||
                   (workFile && (entry.first == "." || entry.first.starts_with("Workfile.tmp")));
        });
        return state;
    };
    const std::map<std::string, EntryState> before = dataFolderState();
    componentWithLayers(1, {1, 1, 2, 3, 3});
    form->Button4Click();
    componentWithLayers(5, {3, 3});
    form->ListBox1->setCurrentRow(1);
    form->Button12Click();
    ASSERT_EQ(ws->Datensatz.Schichtanzahl, 1);
    EXPECT_EQ(without(dataFolderState(), false), without(before, false));

    // The open's work file aside, and with it the folder's own entry.
    dialogs.queueFileName(project);
    form->OeffnenClick();
    ASSERT_EQ(form->PathName, project);
    EXPECT_EQ(without(dataFolderState(), true), without(before, true));
    EXPECT_EQ(dialogs.unanswered(), 0);
}

// Before any component the switch shows the empty pictures without legend; the picture
// commands stay off until a component's picture is shown.
TEST_F(ConstructionSketch, PictureCommandsWaitForAComponentsPicture)
{
    EXPECT_EQ(ws->Datengeometrie, 0);
    EXPECT_EQ(argb(form->sketchSmall), emptySmall());
    for (QAction *command : {form->Grafik1, form->Grafikspeichern1, form->Grafikdrucken1})
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    EXPECT_TRUE(form->Druckereinstellung1->isEnabled());

    ScriptedDialogs dialogs;
    const ScopedDialogs scripted(dialogs);
    ImagePrinters printer;
    const ScopedPrinters installed(printer);
    form->Grafikspeichern1Click();
    form->Grafikdrucken1Click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(printer.pages().empty());

    componentWithLayers(0, {2, 3});
    for (QAction *command : {form->Grafik1, form->Grafikspeichern1, form->Grafikdrucken1})
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();

    // A new project has no component picture again.
    form->ffnen1Click();
    for (QAction *command : {form->Grafik1, form->Grafikspeichern1, form->Grafikdrucken1})
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();

    // Nor has a project whose last component was deleted, though the geometry of that
    // component stays: the empty pictures are shown and nothing is saved or printed.
    componentWithLayers(2, {2, 3});
    while (form->TreeView1->topLevelItemCount() > 0) {
        form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(0));
        form->Button10Click();
    }
    ASSERT_NE(ws->Datengeometrie, 0);
    EXPECT_EQ(argb(form->Form13->Image1->pixmap()), emptyLarge());
    for (QAction *command : {form->Grafik1, form->Grafikspeichern1, form->Grafikdrucken1})
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    form->Grafikspeichern1Click();
    form->Grafikdrucken1Click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(printer.pages().empty());
}

TEST_F(ConstructionSketch, SavedPictureIsTheDrawingWindowsBitmap)
{
    componentWithLayers(0, {2, 3, 3});
    form->Button4Click();
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    const ScopedDialogs scripted(dialogs);
    dialogs.queueFileName(folder.filePath(QStringLiteral("Leitung")));
    form->Grafikspeichern1->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // The bitmap of the message table, and a PNG picture beside it.
    EXPECT_EQ(dialogs.shown()[0].request.filter,
              QString::fromStdString(textstr[96]) + QStringLiteral("|PNG (*.png)|*.png"));
    QFile file(folder.filePath(QStringLiteral("Leitung.bmp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("BM"));
    const QImage saved = argb(QImage::fromData(bytes, "BMP"));
    EXPECT_EQ(saved.size(), QSize(1000, 700));
    EXPECT_EQ(saved, argb(form->Form13->Image1->pixmap()));
    EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(ConstructionSketch, PrintedPictureFillsTheFixedRectangleOfThePage)
{
    componentWithLayers(0, {2, 3, 3});
    form->Button4Click();
    ImagePrinters printer(QSize(2400, 1800));
    const ScopedPrinters installed(printer);
    form->Grafikdrucken1->trigger();
    ASSERT_EQ(printer.pages().size(), 1u);
    const QImage &page = printer.pages()[0];
    // Inside the rectangle the page is the stretched picture: shrunk back to the picture's
    // size it matches the picture but for the blur of the two resamplings. Outside it the
    // paper is white.
    const QImage picture = argb(form->Form13->Image1->pixmap());
    const QImage shrunk =
        argb(page.copy(200, 200, 1926, 1446)
                 .scaled(1000, 700, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    EXPECT_LT(meanDifference(shrunk, picture), 6.0);
    EXPECT_GT(meanDifference(white(1000, 700), picture), 6.0);
    EXPECT_EQ(page.copy(0, 0, 2400, 200), white(2400, 200));
    EXPECT_EQ(page.copy(0, 0, 200, 1800), white(200, 1800));
    EXPECT_EQ(page.copy(2126, 0, 274, 1800), white(274, 1800));
    EXPECT_EQ(page.copy(0, 1646, 2400, 154), white(2400, 154));
    // The work file of the print stays in the data folder.
    EXPECT_EQ(argb(QImage(apppath() + QStringLiteral("Quilora_Grafic.bmp"), "BMP")),
              argb(form->Form13->Image1->pixmap()));
}

TEST_F(ConstructionSketch, CopyPutsTheDrawingWindowsPictureOnTheClipboard)
{
    componentWithLayers(5, {3});
    form->Button4Click();
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    form->Grafik1->trigger();
    EXPECT_EQ(argb(QGuiApplication::clipboard()->image()), argb(form->Form13->Image1->pixmap()));
}

TEST_F(ConstructionSketch, PrinterSetUpUsesTheSharedPrinter)
{
    ImagePrinters printer;
    const ScopedPrinters installed(printer);
    printer.queueSetUp(true);
    form->Druckereinstellung1->trigger();
    EXPECT_EQ(printer.setUpDialogs(), 1);
    EXPECT_EQ(printer.unanswered(), 0);
}

TEST_F(ConstructionSketch, ClickOnTheSmallSketchShowsTheDrawingWindowUntilItIsClosed)
{
    componentWithLayers(0, {2});
    form->Image1Click();
    EXPECT_TRUE(form->Form13->isVisible());
    form->Image1Click();
    EXPECT_TRUE(form->Form13->isVisible());
    form->Form13->Button1->click();
    EXPECT_FALSE(form->Form13->isVisible());
}

} // namespace
} // namespace quilora::testing
