// The lines of a calculation run on the drawing window's picture and on the main window's
// sketch, in every language and for every geometry and calculation type: each line is read
// whole, inside its picture, clear of every other line, with its value beside its unit.

#include "../engine/RunFakes.h"

#include "engine/RecordText.h"
#include "messages/LanguageCodes.h"
#include "messages/MessageTable.h"
#include "messages/TVersionSprache.h"
#include "messages/Versionspracheauswahl.h"
#include "platform/PictureNames.h"
#include "reports/PictureLayout.h"
#include "reports/ResultPictureTexts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace quilora::testing {
namespace {

const QSize drawingSize(emptyLargePictureWidth, emptyLargePictureHeight);
const QSize sketchSize(emptySmallPictureWidth, emptySmallPictureHeight);

struct TableTexts : MessageTexts {
    const MessageTable &table;
    explicit TableTexts(const MessageTable &table) : table(table) {}
    std::string text(int number) const override { return table[number]; }
};

// A component of a geometry on a build-up of three layers with long product names, with
// inputs that give large values: the longest lines a run writes.
std::unique_ptr<BranchBench> component(std::int32_t geometry)
{
    auto bench = std::make_unique<BranchBench>(geometry, u"Component", 0.12, 0.045, 8);
    WorkingSet &w = *bench->ws;
    w.TInnen = 350;
    w.TAussen = -15;
    w.dRohr = 0.3239;
    w.Laenge = 1250;
    w.LaengeW = 1250;
    w.Flaeche = 1272.3;
    w.CharaktLaenge = 2;
    w.HydraulDurchmesser = 0.8;
    w.KanalPi = 3.2;
    w.KanalPe = 3.2;
    w.Datensatz.DurchmesserW = 4.5;
    w.Massenstrom = 25000;
    w.Masse = 80000;
    w.Dichte = 1000;
    w.MaxWaermestrom = 150;
    w.Temperde = 10;
    w.Leitferde = 1.2;
    w.Tiefe = 1.5;
    w.Eisansatz = 50;
    w.waermepreiskWh = 0.35;
    w.Daemmstoffkosten = 125000;
    w.Objektbezeichnung = u"Heizzentrale Nord, Vorlaufleitung DN 300";
    w.Berichtsdatum = u"13.12.2026";
    w.Bearbeiter = u"Dipl.-Ing. Maximiliane Musterfrau-Lindqvist";
    bench->addLayer(0.1, 0.04);
    bench->addLayer(0.08, 0.05);
    const char16_t *names[] = {u"Mineralwolle-Rohrschale alukaschiert, 100 kg/m³",
                               u"Mineralwolle-Lamellenmatte nach ISO 23993, 80 kg/m³",
                               u"Schaumglas-Schale mit Dampfsperre, 115 kg/m³"};
    for (int k = 1; k <= 3; ++k)
        writeText(w.Schicht[k].nam, names[k - 1]);
    return bench;
}

// The calculation types of each geometry.
const std::pair<std::int32_t, int> typeCounts[] = {{GeoRohr, 12},    {GeoKanal, 10}, {GeoWand, 8},
                                                   {GeoZylinder, 8}, {GeoQuader, 8}, {GeoKugel, 8}};

std::vector<ResultLine> runLines(BranchBench &bench, int type, const MessageTexts &texts)
{
    bench.ws->Datenberechnung = type;
    CalculationRun run(*bench.ws, texts, bench.notifier, standardBranches());
    std::vector<ResultLine> lines = run.begin().lines();
    for (const ResultLines &more : {run.calculate({}), run.results()})
        lines.insert(lines.end(), more.lines().begin(), more.lines().end());
    return lines;
}

// Where a text leaves ink, drawn alone as the painter draws it; null when it leaves none.
QRect inkOf(const PictureText &text)
{
    const QRect logical(text.position, QFontMetrics(text.font).size(0, text.text));
    const QRect canvas = logical.adjusted(-20, -20, 40, 40);
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-canvas.topLeft());
        painter.setFont(text.font);
        painter.drawText(QRect(text.position, QSize(4000, 4000)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text.text);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink.isNull() ? ink : ink.translated(canvas.topLeft());
}

// The value and the unit after it, as the line shows them.
QString valueAndUnit(const ResultLine &line)
{
    const QString text = shownText(line.text);
    return text.mid(text.lastIndexOf(shownText(line.value))).trimmed();
}

// Every text of a picture laid out, and each checked against the line it came from.
void expectWhole(const char *picture, const QSize &size, const QList<PictureText> &texts,
                 const std::vector<const ResultLine *> &from)
{
    SCOPED_TRACE(picture);
    const PictureLayout layout = layOutTexts(size, texts);
    ASSERT_EQ(layout.texts.size(), texts.size());
    EXPECT_EQ(layout.size.width(), size.width());
    EXPECT_GE(layout.size.height(), size.height());
    const QRect inside(QPoint(0, 0), layout.size);
    std::vector<QRect> inks;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const PictureText &laid = layout.texts[i];
        SCOPED_TRACE(laid.text.toStdString());
        // Nothing is lost or changed but the breaks between rows.
        EXPECT_EQ(laid.text.simplified(), texts[i].text.simplified());
        EXPECT_EQ(laid.position.x(), texts[i].position.x());
        EXPECT_GE(laid.position.y(), texts[i].position.y());
        const QFontMetrics metrics(laid.font);
        for (const QString &row : laid.text.split(u'\n'))
            EXPECT_LE(laid.position.x() + metrics.size(0, row).width(),
                      size.width() - pictureMargin)
                << row.toStdString();
        if (!from[i]->value.empty()) {
            EXPECT_TRUE(laid.text.split(u'\n').back().trimmed().endsWith(valueAndUnit(*from[i])));
        }
        const QRect ink = inkOf(laid);
        if (ink.isNull())
            continue;
        EXPECT_TRUE(inside.contains(ink))
            << "ink at " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
        for (const QRect &other : inks)
            EXPECT_FALSE(other.intersects(ink))
                << "covers the ink at " << other.x() << "," << other.y();
        inks.push_back(ink);
    }
}

class PictureLines : public ::testing::TestWithParam<int> {};

TEST_P(PictureLines, AreWholeInsideTheirPictureAndClearOfEachOther)
{
    TVersionSprache record{};
    record.Sprache = GetParam();
    MessageTable table;
    Versionspracheauswahl(record, table);
    const TableTexts texts(table);
    int sketchLines = 0;
    for (const auto &[geometry, types] : typeCounts) {
        // One component runs every type in turn, as a user who goes down the list.
        const std::unique_ptr<BranchBench> bench = component(geometry);
        for (int type = 1; type <= types; ++type) {
            SCOPED_TRACE("geometry " + std::to_string(geometry) + ", type " + std::to_string(type));
            const std::vector<ResultLine> lines = runLines(*bench, type, texts);
            QList<PictureText> drawing, sketch;
            std::vector<const ResultLine *> drawingFrom, sketchFrom;
            for (const ResultLine &line : lines) {
                if (const std::optional<PictureText> text = drawingText(line)) {
                    drawing.append(*text);
                    drawingFrom.push_back(&line);
                }
                if (const std::optional<PictureText> text = sketchText(line)) {
                    sketch.append(*text);
                    sketchFrom.push_back(&line);
                }
            }
            expectWhole("drawing", drawingSize, drawing, drawingFrom);
            expectWhole("sketch", sketchSize, sketch, sketchFrom);
            sketchLines += static_cast<int>(sketch.size());
        }
    }
    // The runs have results: the heat flows of every geometry reach the sketch.
    EXPECT_GT(sketchLines, 100);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, PictureLines, ::testing::ValuesIn(languageCodes));

} // namespace
} // namespace quilora::testing
