// The PDF report of a calculated pipe with operating costs, a wall with a plant thermal
// bridge and a sphere in each of the nine languages, the windows started in that language as
// the program starts them, read back with pdftotext: every quantity stands once, on one line
// with its caption, its value in its block's column and followed by the unit the main window
// shows beside the field; the value shares the caption's baseline; no line is printed twice,
// and no word of a page runs into another or off the paper.

#include "MainWindowFixture.h"
#include "PdfText.h"
#include "StartInLanguage.h"

#include "engine/windows/TForm10.h"
#include "mainwindow/ProgramWindows.h"
#include "messages/LanguageCodes.h"
#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/RecordingShell.h"
#include "platform/ScriptedDialogs.h"
#include "platform/WindowLayouts.h"
#include "reports/PdfLayout.h"
#include "reports/TForm14.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <cmath>
#include <map>
#include <tuple>

namespace quilora {
namespace {

using testing::findPhrases;
using testing::Phrase;
using testing::Word;
using testing::wordsOf;

constexpr double pageWidth = pdfPageWidth * pdfPointsPerUnit;
constexpr double pageHeight = pdfPageHeight * pdfPointsPerUnit;

// A caption and its value on one baseline: the baselines told from pdftotext's boxes, which
// it rounds, stay this close.
constexpr double sameBaseline = 0.4;
// The room between a caption and its value: about 6 pt.
constexpr double captionGap = 5.5;

// The unit the main window shows beside a field: column 2 of the field's row in its form
// grid.
QString unitBeside(const QLineEdit *field)
{
    auto *grid = qobject_cast<QGridLayout *>(field->parentWidget()->layout());
    if (!grid)
        return {};
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(field), &row, &column, &rows, &columns);
    QLayoutItem *item = grid->itemAtPosition(row, 2);
    auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

// A number with a decimal comma.
double numberOf(const QString &text)
{
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// A value the report prints: as a field of the main window shows it, or a number computed
// from such fields, which rounding may take this far off.
struct Value {
    QString text;
    double tolerance = 0;

    bool matches(const QString &printed) const
    {
        if (tolerance == 0)
            return printed == text;
        bool number = false;
        QString(printed).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&number);
        return number && std::fabs(numberOf(printed) - numberOf(text)) <= tolerance;
    }
};

Value shown(const QLineEdit *field)
{
    return {field->text()};
}

// A field's value times an extent, to the report's two decimals.
Value times(const QLineEdit *field, double extent)
{
    const double product = numberOf(field->text()) * extent;
    // The field's rounding to 0,005 is multiplied with it.
    return {QString::number(product, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')),
            0.005 * extent + 0.005};
}

// The values of one block stand in one column.
enum class Column { LeftDimensions, Inputs, Operating, Results };

// A quantity of page 1: the label of its caption, its value (and the value with thermal
// bridges, where the report shows one), and the unit after them, empty where the caption
// names it.
struct Quantity {
    int caption;
    Value value;
    std::optional<Value> withBridges;
    QString unit;
    Column column;
};

// The main window started in the language of the test, as the program starts it.
class PdfLanguages : public testing::StartedMainWindow,
                     public ::testing::WithParamInterface<std::tuple<int, const char *>> {
protected:
    int language() const { return std::get<0>(GetParam()); }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(testing::startInLanguage(language(), *ws, *form, windows));
        ASSERT_TRUE(folder.isValid());
        form->Edit1->setText(QStringLiteral("Heizzentrale Nord"));
        form->Edit2->setText(QStringLiteral("2026-0815"));
        form->Edit4->setText(QStringLiteral("A. Berger"));
        form->Edit3->setText(QStringLiteral("+49 30 1234567"));
        form->Edit36->setText(QStringLiteral("+49 30 7654321"));
        form->Edit40->setText(QStringLiteral("a.berger@example.com"));
    }

    void TearDown() override
    {
        windows.reset();
        form.reset();
        // The next language's windows are built in German, as at a program start.
        unloadWindowLayouts();
        overrideApplicationfolder({});
    }

    // The report of the current component, calculated, as the file `name`; its words.
    std::vector<Word> report(const QString &name)
    {
        form->Button1Click();
        EXPECT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
        const QString file = folder.filePath(name);
        boxes.queueFileName(file);
        form->Komponente1Click();
        EXPECT_TRUE(QFile::exists(file)) << name.toStdString();
        return wordsOf(file);
    }

    // A pipe of 88,9 mm and 10 m under one layer, with its operating costs: 8760 h at
    // 9,5 EUR/kWh, 1500 kg/h of water.
    std::vector<Quantity> pipeWithOperatingCosts()
    {
        form->newComponent(0);
        oneLayerWarmPipe();
        form->Combobox1->setCurrentIndex(7);
        form->Combobox1Change();
        form->Edit31->setText(QStringLiteral("88,9"));
        form->Edit34->setText(QStringLiteral("10"));
        form->Edit42->setText(QStringLiteral("8760"));
        form->Edit48->setText(QStringLiteral("9,5"));
        form->Edit33->setText(QStringLiteral("1500"));
        words = report(QStringLiteral("pipe.pdf"));
        EXPECT_EQ(form->Edit17->text(), form->Edit16->text()) << "no thermal bridges";
        return {
            {pdf::dimensionCaptions[3],
             shown(form->Edit31),
             {},
             unitBeside(form->Edit31),
             Column::Inputs},
            {pdf::coefficientCaptions[2],
             shown(form->Edit34),
             {},
             unitBeside(form->Edit34),
             Column::Inputs},
            {pdf::hoursCaption,
             shown(form->Edit42),
             {},
             unitBeside(form->Edit42),
             Column::Operating},
            // The caption says "per kWh", the field's unit the currency.
            {pdf::priceCaption,
             shown(form->Edit48),
             {},
             unitBeside(form->Edit48) + QStringLiteral("/kWh"),
             Column::Operating},
            // The flow's caption names its unit.
            {pdf::massCaption, shown(form->Edit33), {}, {}, Column::Operating},
            {pdf::heatFlowRow.caption,
             shown(form->Edit16),
             {},
             unitBeside(form->Edit16),
             Column::Results},
            // The whole pipe's: W/m times its length.
            {pdf::componentRow.caption,
             times(form->Edit16, 10),
             {},
             QStringLiteral("W"),
             Column::Results},
        };
    }

    // A wall of 1 m x 2,5 m with a plant thermal bridge of 0,1 entered directly.
    std::vector<Quantity> wallWithPlantBridge()
    {
        form->newComponent(1);
        oneLayerWarmPipe();
        form->Edit10->setText(QStringLiteral("1"));
        form->Edit56->setText(QStringLiteral("2,5"));
        directPlantBridge(*windows->form10(), QStringLiteral("0,1"));
        words = report(QStringLiteral("wall.pdf"));
        EXPECT_GT(ws->Waermeverlust, ws->Waermestrom);
        return {
            {pdf::dimensionCaptions[0],
             shown(form->Edit10),
             {},
             unitBeside(form->Edit10),
             Column::LeftDimensions},
            {pdf::dimensionCaptions[1],
             shown(form->Edit56),
             {},
             unitBeside(form->Edit56),
             Column::Inputs},
            {pdf::heatFlowRow.caption, shown(form->Edit19), shown(form->Edit18),
             unitBeside(form->Edit19), Column::Results},
            // The whole wall's: W/m² times its 2,5 m².
            {pdf::componentRow.caption, times(form->Edit19, 2.5), times(form->Edit18, 2.5),
             QStringLiteral("W"), Column::Results},
        };
    }

    // A sphere of 2 m: its heat flow is the whole sphere's, one row.
    std::vector<Quantity> sphere()
    {
        form->newComponent(5);
        oneLayerWarmPipe();
        form->Edit62->setText(QStringLiteral("2"));
        words = report(QStringLiteral("sphere.pdf"));
        EXPECT_EQ(unitBeside(form->Edit19), QStringLiteral("W"));
        return {
            {pdf::dimensionCaptions[3],
             shown(form->Edit62),
             {},
             unitBeside(form->Edit62),
             Column::Inputs},
            {pdf::heatFlowRow.caption,
             shown(form->Edit19),
             {},
             unitBeside(form->Edit19),
             Column::Results},
        };
    }

    std::vector<Quantity> component(const std::string &name)
    {
        if (name == "pipeWithOperatingCosts")
            return pipeWithOperatingCosts();
        if (name == "wallWithPlantBridge")
            return wallWithPlantBridge();
        return sphere();
    }

    QString caption(int label) const { return form->Form14->labelStates()[label].caption; }

    // The row of the quantity on page 1: its caption whole on one line, followed by its
    // value (a longer caption may start with the same words); one such row and no more.
    std::optional<Phrase> rowOf(const Quantity &q) const
    {
        const std::vector<Phrase> phrases = findPhrases(words, 1, caption(q.caption));
        if (phrases.empty()) {
            ADD_FAILURE() << "the caption is not on one line of page 1";
            return std::nullopt;
        }
        std::vector<Phrase> rows;
        for (const Phrase &phrase : phrases) {
            const std::vector<const Word *> after = testing::wordsRightOf(words, *phrase.last);
            if (!after.empty() && q.value.matches(after.front()->text))
                rows.push_back(phrase);
        }
        EXPECT_LE(rows.size(), 1u) << "the quantity is printed in " << rows.size() << " rows";
        return rows.empty() ? phrases.front() : rows.front();
    }

    // The quantity on its row: its values and its unit, each the next word of the line; the
    // value on the caption's baseline and clear of it. The value's word, or nullptr.
    const Word *expectOnItsLine(const Quantity &q) const
    {
        SCOPED_TRACE(caption(q.caption).toStdString());
        const std::optional<Phrase> phrase = rowOf(q);
        if (!phrase)
            return nullptr;
        std::vector<const Word *> after = testing::wordsRightOf(words, *phrase->last);
        std::vector<std::pair<Value, QString>> expected = {{q.value, "value"}};
        if (q.withBridges)
            expected.push_back({*q.withBridges, "value with thermal bridges"});
        if (!q.unit.isEmpty())
            expected.push_back({Value{q.unit}, "unit"});
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const QString seen = i < after.size() ? after[i]->text : QString();
            EXPECT_TRUE(expected[i].first.matches(seen))
                << expected[i].second.toStdString() << ": \"" << seen.toStdString() << "\" where \""
                << expected[i].first.text.toStdString() << "\" belongs";
        }
        if (after.empty())
            return nullptr;
        const Word &value = *after.front();
        EXPECT_NEAR(testing::baselineOf(value), testing::baselineOf(*phrase->first), sameBaseline)
            << "the value " << value.text.toStdString() << " is off its caption's baseline";
        EXPECT_GE(value.xMin - phrase->last->xMax, captionGap)
            << "the value " << value.text.toStdString() << " crowds its caption";
        return &value;
    }

    // Every quantity once on its line, the values of a block in one column.
    void expectQuantities(const std::vector<Quantity> &quantities) const
    {
        std::map<Column, std::vector<const Word *>> columns;
        for (const Quantity &q : quantities) {
            if (const Word *value = expectOnItsLine(q))
                columns[q.column].push_back(value);
        }
        for (const auto &[column, values] : columns) {
            for (const Word *value : values)
                EXPECT_NEAR(value->xMin, values.front()->xMin, 0.3)
                    << value->text.toStdString() << " is out of the column of "
                    << values.front()->text.toStdString();
        }
    }

    // Over the results, where they show thermal bridges: "without" over the column of the
    // values without, "with" over those with, on one line with "thermal bridges".
    void expectBridgeHeaders(const Quantity &row) const
    {
        const std::optional<Phrase> phrase = rowOf(row);
        ASSERT_TRUE(phrase);
        const std::vector<const Word *> after = testing::wordsRightOf(words, *phrase->last);
        ASSERT_GE(after.size(), 2u);
        const std::vector<Phrase> headerRows = findPhrases(words, 1, message(bridgesHeaderMessage));
        ASSERT_EQ(headerRows.size(), 1u) << "one header of the thermal bridges";
        const Phrase *bridges = &headerRows.front();
        const std::vector<const Word *> headers = testing::wordsRightOf(words, *bridges->last);
        ASSERT_GE(headers.size(), 2u);
        EXPECT_EQ(headers[0]->text, message(withoutMessage));
        EXPECT_EQ(headers[1]->text, message(withMessage));
        EXPECT_NEAR(headers[0]->xMin, after[0]->xMin, 0.3);
        EXPECT_NEAR(headers[1]->xMin, after[1]->xMin, 0.3);
        EXPECT_LT(bridges->first->yMax, phrase->first->yMin) << "the header stands over the rows";
    }

    static QString message(int n) { return QString::fromStdString(textstr[n]); }
    static constexpr int bridgesHeaderMessage = 374;
    static constexpr int withoutMessage = 338;
    static constexpr int withMessage = 339;

    std::unique_ptr<ProgramWindows> windows;
    QTemporaryDir folder;
    ScriptedDialogs boxes;
    ScopedDialogs dialogScope{boxes};
    RecordingShell desktop;
    ScopedShell shellScope{desktop};
    std::vector<Word> words;
};

TEST_P(PdfLanguages, EveryQuantityStandsOnceOnItsLineWithTheWindowsUnit)
{
    const std::vector<Quantity> quantities = component(std::get<1>(GetParam()));
    ASSERT_FALSE(words.empty());
    expectQuantities(quantities);
    for (const std::string &fault : testing::unreadableWords(words, pageWidth, pageHeight))
        ADD_FAILURE() << fault;
    const QStringList lines = testing::linesOf(words, 1);
    for (const QString &line : lines)
        EXPECT_EQ(lines.count(line), 1) << "printed twice: " << line.toStdString();
    if (quantities.back().withBridges)
        expectBridgeHeaders(quantities.back());
}

constexpr const char *components[] = {"pipeWithOperatingCosts", "wallWithPlantBridge", "sphere"};

INSTANTIATE_TEST_SUITE_P(EveryLanguage, PdfLanguages,
                         ::testing::Combine(::testing::ValuesIn(languageCodes),
                                            ::testing::ValuesIn(components)),
                         [](const auto &info) {
                             return std::string(std::get<1>(info.param)) + "_language" +
                                    std::to_string(std::get<0>(info.param));
                         });

} // namespace
} // namespace quilora
