/*
 * Builds the fixed geometry of both report pages: a list of label boxes, and a list of tables that
 * tie label numbers into rows. Two page functions feed a builder, which sorts the boxes by label
 * number, and the result stays in one static object until the program ends. The accessors hand out
 * views into that object, and the search by number depends on the sorting. The starting label
 * states come from the same list, so a label that is not placed here starts as not printable.
 */
#include "PdfLayout.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace quilora {

namespace {

// Box heights follow the font: one line of the size with its leading.
int lineHeight(int size)
{
    // Integer arithmetic: size 8 gives 14 units, 10 gives 17, 12 gives 20 and 14 gives 23.
    return size * 3 / 2 + 2;
}

// The x that no text passes on the right: the page's right margin, where the notices end.
constexpr int pageRight = 40 + 717;
// What stands right of the left half of page 1: the logo and the sketch.
constexpr int logoLeft = logoX - 4;
// With the sketch at 437 this is 431, and the logo's limit above is 387 - 4 = 383; both leave a
// small gap before the picture.
constexpr int sketchLeft = sketchX - 6;

// Between a caption and its value in the tables of inputs, operating data and results: 6 pt.
constexpr int captionGap = 8;
// A value of 10 units stands this much higher than a caption of 8 units in its row, so
// that both share one baseline in Liberation Sans (which ascends 0.905 of its size); the
// placement aligns them exactly in the fonts the texts take.
constexpr int valueRaise = 2;

// Collects boxes and tables in whatever order the page functions add them. A table holds label
// numbers only, so a label named in a row also needs its own box from one of the methods below.
class LayoutBuilder {
public:
    // A caption or a line of text, 8 units regular unless told otherwise; it wraps where it
    // needs to.
    void caption(int number, int page, int x, int y, int width, int size = 8, bool bold = false)
    {
        // The initialiser is positional and follows the member order of ReportLabelPlace; wraps
        // comes after two members left at their defaults, so it is set separately.
        ReportLabelPlace place{number, page, x, y, width, lineHeight(size), size, bold};
        place.wraps = true;
        add(place);
    }
    // A value, 10 units bold unless told otherwise.
    void value(int number, int page, int x, int y, int width, int size = 10, bool bold = true)
    {
        add({number, page, x, y, width, lineHeight(size), size, bold});
    }
    // A name, 10 units bold unless told otherwise, cut to its box.
    void name(int number, int page, int x, int y, int width, int size = 10)
    {
        add({number, page, x, y, width, lineHeight(size), size, true, nullptr, true});
    }
    // A label whose text belongs to the layout. The pointer is stored without copying the text, so
    // it has to outlive the static layout; string literals do.
    void fixedText(int number, int page, int x, int y, int width, int size, bool bold,
                   const char *text)
    {
        add({number, page, x, y, width, lineHeight(size), size, bold, text});
    }

    // Rows without a caption gap of their own: the 0 passed on means half the caption's size, and
    // the labels are not forced onto a shared baseline.
    void table(int page, int right, std::vector<std::vector<int>> rows, bool fixedColumns = false)
    {
        tables.push_back({page, right, fixedColumns, 0, false, std::move(rows)});
    }
    // Rows of a caption and its values, 6 pt apart and on one baseline.
    void captionTable(int page, int right, std::vector<std::vector<int>> rows)
    {
        tables.push_back({page, right, false, captionGap, true, std::move(rows)});
    }

    std::vector<ReportTable> doneTables() { return tables; }
    std::vector<ReportLabelPlace> done()
    {
        // Labels are added by position on the page, not by number: page 2 adds its page label 29
        // last, yet it has to stand between 28 and 30 for the binary search in reportLabelPlace.
        std::sort(labels.begin(), labels.end(),
                  [](const ReportLabelPlace &a, const ReportLabelPlace &b) {
                      return a.number < b.number;
                  });
        return labels;
    }

private:
    void add(const ReportLabelPlace &place) { labels.push_back(place); }
    std::vector<ReportLabelPlace> labels;
    std::vector<ReportTable> tables;
};

// Both pages share this block and differ in their label numbers, the height of the country caption
// and the widths of the telephone and fax values.
void header(LayoutBuilder &b, int page, const std::array<int, pdf::headerRows> &captions,
            const std::array<int, pdf::headerRows> &values)
{
    // Entries 9 and 10, telephone and fax, have the same y because they stand side by side; the
    // same holds for the values below.
    constexpr std::array<int, pdf::headerRows> captionY = {165, 184, 203, 222, 241, 260,
                                                           279, 298, 317, 336, 336, 355};
    constexpr std::array<int, pdf::headerRows> valueY = {165, 183, 201, 219, 237, 256,
                                                         275, 294, 313, 332, 332, 350};
    constexpr int telephone = 9;
    constexpr int fax = 10;
    constexpr int country = 8;
    for (int row = 0; row < pdf::headerRows; ++row) {
        int y = captionY[row];
        if (page == 2 && row == country)
            y = 315;
        const int x = row == fax ? 77 : 40;
        // The two captions split the caption column: telephone covers 40 to 76 and fax 77 to 115,
        // just before the values start at 116.
        const int width = row == telephone ? 36 : row == fax ? 38 : 75;
        b.caption(captions[row], page, x, y, width);
        int valueX = 116;
        int valueWidth = 250;
        if (row == telephone)
            valueWidth = page == 1 ? 101 : 93;
        // The fax number starts at 223, to the right of the telephone number, which ends at 116 +
        // 101 = 217 on page 1 and at 209 on page 2.
        if (row == fax) {
            valueX = 223;
            valueWidth = page == 1 ? 93 : 250;
        }
        b.name(values[row], page, valueX, valueY[row], valueWidth);
    }
    // Telephone and fax share a row: both captions, then both numbers.
    std::vector<std::vector<int>> rows;
    // The twelve header entries become eleven table rows, since the fax entry is taken in with the
    // telephone and then skipped.
    for (int row = 0; row < pdf::headerRows; ++row) {
        if (row == telephone)
            rows.push_back({captions[telephone], captions[fax], values[telephone], values[fax]});
        else if (row != fax)
            rows.push_back({captions[row], values[row]});
    }
    b.table(page, logoLeft, std::move(rows));
}

void footer(LayoutBuilder &b, int page, int versionLabel, int releaseLabel, int pageLabel,
            const char *pageText)
{
    b.fixedText(versionLabel, page, 40, 1100, 55, 12, false,
                QT_TRANSLATE_NOOP("quilora::TForm14", "Version:"));
    b.value(releaseLabel, page, 95, 1100, 200, 12, false);
    b.fixedText(pageLabel, page, 710, 1100, 60, 12, false, pageText);
    // The release follows "Version:" however long the language writes it.
    b.table(page, pageRight, {{versionLabel, releaseLabel, pageLabel}});
}

void notices(LayoutBuilder &b, int page, const std::array<int, 3> &labels, int firstY)
{
    // Lines follow each other every 10 units although a box of size 8 is 14 high, so neighbouring
    // boxes overlap by 4 units.
    for (int line = 0; line < 3; ++line)
        b.caption(labels[line], page, 40, firstY + 10 * line, 717);
}

void pageOne(LayoutBuilder &b)
{
    using namespace pdf;
    header(b, 1, captions1, values1);

    b.value(variantTitle, 1, 40, 395, 130, 12);
    b.caption(componentCaption, 1, 178, 405, 105);
    b.name(componentName, 1, 289, 405, 142);
    b.table(1, sketchLeft, {{componentCaption, componentName}});
    b.caption(calculationCaption, 1, 40, 415, 391);
    b.caption(calculationType, 1, 40, 431, 391, 10, true);

    constexpr std::array<int, 4> dimensionX = {40, 178, 40, 178};
    constexpr std::array<int, 4> dimensionY = {455, 455, 474, 474};
    // Two pairs to a row. The left captions get 116 - 8 - 40 = 68 units and the right ones 289 - 8
    // - 178 = 103; the left values are 56 wide and end at 172, before the right captions at 178.
    for (int i = 0; i < 4; ++i) {
        const int valueX = dimensionX[i] == 40 ? 116 : 289;
        b.caption(dimensionCaptions[i], 1, dimensionX[i], dimensionY[i],
                  valueX - captionGap - dimensionX[i]);
        b.value(dimensionValues[i], 1, valueX, dimensionY[i] - valueRaise,
                dimensionX[i] == 40 ? 56 : 100);
    }
    // Rows at 493, 512, 531 and 550. Their values use the x of the right-hand dimension values,
    // which leaves the captions 241 units.
    for (int i = 0; i < 4; ++i) {
        b.caption(coefficientCaptions[i], 1, 40, 493 + 19 * i, 289 - captionGap - 40);
        b.value(coefficientValues[i], 1, 289, 493 + 19 * i - valueRaise, 100);
    }
    // Dimensions and coefficients share their columns, so that the values stand one under
    // the other.
    b.captionTable(
        1, sketchLeft,
        {{dimensionCaptions[0], dimensionValues[0], dimensionCaptions[1], dimensionValues[1]},
         {dimensionCaptions[2], dimensionValues[2], dimensionCaptions[3], dimensionValues[3]},
         {coefficientCaptions[0], coefficientValues[0]},
         {coefficientCaptions[1], coefficientValues[1]},
         {coefficientCaptions[2], coefficientValues[2]},
         {coefficientCaptions[3], coefficientValues[3]}});

    // Each value on its caption's row, all in one column after the captions; the values
    // stand on the captions' baseline.
    constexpr std::array<int, 4> operatingY = {395, 409, 423, 437};
    constexpr int operatingValueX = 530;
    // 530 - 8 - 437 = 85 units; longer captions wrap.
    constexpr int operatingCaptionWidth = operatingValueX - captionGap - 437;
    b.caption(hoursCaption, 1, 437, operatingY[0], operatingCaptionWidth);
    b.value(hoursValue, 1, operatingValueX, operatingY[0] - valueRaise, 100);
    b.caption(priceCaption, 1, 437, operatingY[1], operatingCaptionWidth);
    b.value(priceValue, 1, operatingValueX, operatingY[1] - valueRaise, 100);
    b.caption(massCaption, 1, 437, operatingY[2], operatingCaptionWidth);
    b.value(massValue, 1, operatingValueX, operatingY[2] - valueRaise, 120);
    b.caption(claddingCaption, 1, 437, operatingY[3], operatingCaptionWidth);
    // Cladding is a name of any length, so it is cut to its box, which reaches to the right
    // margin.
    b.name(claddingValue, 1, operatingValueX, operatingY[3] - valueRaise,
           pageRight - operatingValueX);
    b.captionTable(1, pageRight,
                   {{hoursCaption, hoursValue},
                    {priceCaption, priceValue},
                    {massCaption, massValue},
                    {claddingCaption, claddingValue}});

    // The sketch ends at 454 + 250 = 704, so these rows start just below it, even with the values
    // raised to 708.
    b.caption(mediumTemperatureCaption, 1, 437, 710, 600 - captionGap - 437);
    b.value(mediumTemperature, 1, 600, 710 - valueRaise, 132);
    b.caption(ambientTemperatureCaption, 1, 437, 725, 600 - captionGap - 437);
    b.value(ambientTemperature, 1, 600, 725 - valueRaise, 132);
    b.captionTable(1, pageRight,
                   {{mediumTemperatureCaption, mediumTemperature},
                    {ambientTemperatureCaption, ambientTemperature}});

    b.caption(layerHeadings[0], 1, 40, 741, 390);
    b.caption(layerHeadings[1], 1, 437, 741, 150);
    b.caption(layerHeadings[2], 1, 600, 741, 150);
    // The headings stand over the columns of the layer table and the temperatures.
    b.table(1, pageRight, {{layerHeadings[0], layerHeadings[1], layerHeadings[2]}}, true);
    // Layer rows and temperature rows both step by 20 but are offset by half a row: the first
    // layer at 782 lies between temperature rows 1 and 2 at 772 and 792. Changing one start or
    // step without the other puts temperatures beside the wrong face.
    for (int k = 0; k < 13; ++k) {
        const int y = 782 + 20 * k;
        b.name(layerNames[k], 1, 40, y, 390, 12);
        b.value(layerThicknesses[k], 1, 437, y, 100, 12);
    }
    for (int j = 0; j < 15; ++j)
        b.value(temperatureRows[j], 1, 600, 752 + 20 * j, 100, 12);

    b.value(resultsTitle, 1, 40, 569, 200, 12);
    // The header names the columns as page 2 does: thermal bridges, without, with.
    constexpr int withoutX = 178;
    // The columns are packed closely: "without" ends at 178 + 63 = 241, "with" runs from 247 to
    // 310, and the unit follows at 312.
    constexpr int withX = 247;
    constexpr int unitX = 312;
    constexpr int headerY = 585;
    b.value(bridgesHeader, 1, 40, headerY, withoutX - captionGap - 40);
    b.value(withoutHeader, 1, withoutX, headerY, 63);
    b.value(withHeader, 1, withX, headerY, 63);
    constexpr std::array<ResultRow, 4> rows = {perAreaRow, heatFlowRow, componentRow,
                                               differenceRow};
    constexpr std::array<int, 4> captionY = {600, 613, 626, 639};
    for (int i = 0; i < 4; ++i) {
        const int y = captionY[i];
        b.caption(rows[i].caption, 1, 40, y, withoutX - captionGap - 40);
        b.value(rows[i].without, 1, withoutX, y - valueRaise, 63);
        b.value(rows[i].with, 1, withX, y - valueRaise, 63);
        // The component row's unit is part of the layout and is never touched by the filling; the
        // units of the other three rows get their text there.
        if (rows[i].unit == componentRow.unit)
            b.fixedText(rows[i].unit, 1, unitX, y - valueRaise, 50, 10, true, "W");
        else
            b.value(rows[i].unit, 1, unitX, y - valueRaise, 50);
    }
    constexpr std::array<int, 5> resultY = {652, 664, 677, 689, 702};
    for (int i = 0; i < 5; ++i)
        b.caption(154 + i, 1, 40, resultY[i], 326, 10, true);
    // The title and the five result lines are rows of a single label, so they share the table's
    // right edge without having value columns.
    std::vector<std::vector<int>> resultRows = {{resultsTitle},
                                                {bridgesHeader, withoutHeader, withHeader}};
    for (const ResultRow &row : rows)
        resultRows.push_back({row.caption, row.without, row.with, row.unit});
    for (int i = 0; i < 5; ++i)
        resultRows.push_back({154 + i});
    b.captionTable(1, sketchLeft, std::move(resultRows));

    notices(b, 1, notices1, 1046);
    footer(b, 1, 127, release1, 129, QT_TRANSLATE_NOOP("quilora::TForm14", "Seite 1"));
}

void pageTwo(LayoutBuilder &b)
{
    using namespace pdf;
    header(b, 2, captions2, values2);

    b.value(totalsTitle, 2, 40, 418, 300, 12);
    b.value(totalsBridgesHeader, 2, 40, 447, 300, 12);
    b.value(totalsWithoutHeader, 2, 450, 447, 120, 12);
    b.value(totalsWithHeader, 2, 600, 447, 120, 12);
    // Places a section title and, 30 units below it, its row of totals: a title at 500 puts its
    // values at 530. The value columns at 450 and 600 match the headers above, and the section
    // titles stay outside the table.
    const auto totals = [&](int title, int titleY, const TotalsRow &row) {
        b.value(title, 2, 40, titleY, 300, 12);
        b.caption(row.caption, 2, 40, titleY + 30, 400, 12);
        b.value(row.without, 2, 450, titleY + 30, 120, 12);
        b.value(row.with, 2, 600, titleY + 30, 120, 12);
    };
    totals(situationTitle, 500, situationRow);
    totals(alternativeTitle, 560, alternativeRow);
    totals(differenceTitle, 680, comparisonRow);
    b.table(2, pageRight,
            {{totalsBridgesHeader, totalsWithoutHeader, totalsWithHeader},
             {situationRow.caption, situationRow.without, situationRow.with},
             {alternativeRow.caption, alternativeRow.without, alternativeRow.with},
             {comparisonRow.caption, comparisonRow.without, comparisonRow.with}});

    for (int line = 0; line < 8; ++line)
        b.caption(statementLines[line], 2, 40, 862 + 10 * line, 717);
    // At size 14 the box is 23 high and ends at 1007, just above the notices at 1014.
    // QT_TRANSLATE_NOOP leaves the literal unchanged and marks it for translation, so the German
    // text is also the key and editing it detaches existing translations.
    b.fixedText(
        183, 2, 40, 984, 717, 14, false,
        QT_TRANSLATE_NOOP("quilora::TForm14",
                          "Ausführliche Eingabe- und Ergebnisdokumentation in  Textausgabe."));
    notices(b, 2, notices2, 1014);
    footer(b, 2, 187, release2, 29, QT_TRANSLATE_NOOP("quilora::TForm14", "Seite 2"));
}

struct Layout {
    std::vector<ReportLabelPlace> labels;
    std::vector<ReportTable> tables;
};

Layout buildLayout()
{
    LayoutBuilder builder;
    pageOne(builder);
    pageTwo(builder);
    // Braced initialisers are evaluated from left to right; both calls return copies, so the
    // builder can go out of scope.
    return {builder.done(), builder.doneTables()};
}

const Layout &layout()
{
    // Built on the first call, with initialisation that C++ guarantees to run once even when
    // threads compete. Being const and static, it keeps the spans and pointers handed out below
    // valid until the program ends.
    static const Layout built = buildLayout();
    return built;
}

} // namespace

std::span<const ReportLabelPlace> reportLabelLayout()
{
    return layout().labels;
}

std::span<const ReportTable> reportTables()
{
    return layout().tables;
}

const ReportLabelPlace *reportLabelPlace(int number)
{
    const auto labels = reportLabelLayout();
    const auto found = std::lower_bound(
        labels.begin(), labels.end(), number,
        [](const ReportLabelPlace &place, int wanted) { return place.number < wanted; });
    // lower_bound gives the first label that is not smaller, which may be a different one: 93 is
    // not placed, so the search stops at 94 and the comparison turns that into nullptr. A number
    // above 188 reaches the end, which must be tested before the iterator is dereferenced.
    return found != labels.end() && found->number == number ? &*found : nullptr;
}

ReportLabels initialReportLabels()
{
    // Value initialisation leaves every label empty and not printable; the loop then enables the
    // placed ones, so an unused number such as 93 stays off. Each call returns a fresh set that
    // the caller may fill.
    ReportLabels labels{};
    for (const ReportLabelPlace &place : reportLabelLayout()) {
        labels[place.number].printable = true;
        if (place.layoutCaption)
            labels[place.number].caption = QString::fromUtf8(place.layoutCaption);
    }
    return labels;
}

} // namespace quilora
