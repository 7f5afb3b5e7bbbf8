#include "PdfLayout.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace quilora {

namespace {

// Box heights follow the font: one line of the size with its leading.
int lineHeight(int size)
{
    return size * 3 / 2 + 2;
}

class LayoutBuilder {
public:
    // A caption, 8 units regular unless told otherwise.
    void caption(int number, int page, int x, int y, int width, int size = 8, bool bold = false)
    {
        add({number, page, x, y, width, lineHeight(size), size, bold});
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
    // A regular value on the line of the label `follows`, after its caption.
    void follower(int number, int follows, int page, int x, int y, int width, int size)
    {
        add({number, page, x, y, width, lineHeight(size), size, false, nullptr, false, follows});
    }
    void fixedText(int number, int page, int x, int y, int width, int size, bool bold,
                   const char *text)
    {
        add({number, page, x, y, width, lineHeight(size), size, bold, text});
    }

    std::vector<ReportLabelPlace> done()
    {
        std::sort(labels.begin(), labels.end(),
                  [](const ReportLabelPlace &a, const ReportLabelPlace &b) {
                      return a.number < b.number;
                  });
        return labels;
    }

private:
    void add(const ReportLabelPlace &place) { labels.push_back(place); }
    std::vector<ReportLabelPlace> labels;
};

void header(LayoutBuilder &b, int page, const std::array<int, pdf::headerRows> &captions,
            const std::array<int, pdf::headerRows> &values)
{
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
        const int width = row == telephone ? 36 : row == fax ? 38 : 75;
        b.caption(captions[row], page, x, y, width);
        int valueX = 116;
        int valueWidth = 250;
        if (row == telephone)
            valueWidth = page == 1 ? 101 : 93;
        if (row == fax) {
            valueX = 223;
            valueWidth = page == 1 ? 93 : 250;
        }
        b.name(values[row], page, valueX, valueY[row], valueWidth);
    }
}

void footer(LayoutBuilder &b, int page, int versionLabel, int releaseLabel, int pageLabel,
            const char *pageText)
{
    b.fixedText(versionLabel, page, 40, 1100, 55, 12, false,
                QT_TRANSLATE_NOOP("quilora::TForm14", "Version:"));
    b.follower(releaseLabel, versionLabel, page, 95, 1100, 200, 12);
    b.fixedText(pageLabel, page, 710, 1100, 60, 12, false, pageText);
}

void notices(LayoutBuilder &b, int page, const std::array<int, 3> &labels, int firstY)
{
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
    b.caption(calculationCaption, 1, 40, 415, 250);
    b.value(calculationType, 1, 40, 431, 391);

    constexpr std::array<int, 4> dimensionX = {40, 178, 40, 178};
    constexpr std::array<int, 4> dimensionY = {455, 455, 474, 474};
    for (int i = 0; i < 4; ++i) {
        b.caption(dimensionCaptions[i], 1, dimensionX[i], dimensionY[i],
                  dimensionX[i] == 40 ? 75 : 105);
        b.value(dimensionValues[i], 1, dimensionX[i] == 40 ? 116 : 289, dimensionY[i],
                dimensionX[i] == 40 ? 56 : 100);
    }
    for (int i = 0; i < 4; ++i) {
        b.caption(coefficientCaptions[i], 1, 40, 493 + 19 * i, 245);
        b.value(coefficientValues[i], 1, 289, 493 + 19 * i, 100);
    }

    b.caption(hoursCaption, 1, 437, 405, 90);
    b.value(hoursValue, 1, 530, 405, 60);
    b.caption(priceCaption, 1, 592, 405, 64);
    b.value(priceValue, 1, 658, 405, 60);
    b.caption(priceUnit, 1, 719, 405, 60);
    b.caption(massCaption, 1, 437, 420, 150);
    b.value(massValue, 1, 592, 420, 120);
    b.caption(claddingCaption, 1, 437, 435, 90);
    b.value(claddingValue, 1, 530, 435, 227);

    b.caption(mediumTemperatureCaption, 1, 437, 710, 160);
    b.value(mediumTemperature, 1, 600, 710, 132);
    b.caption(ambientTemperatureCaption, 1, 437, 725, 160);
    b.value(ambientTemperature, 1, 600, 725, 132);

    b.caption(layerHeadings[0], 1, 40, 741, 390);
    b.caption(layerHeadings[1], 1, 437, 741, 150);
    b.caption(layerHeadings[2], 1, 600, 741, 150);
    for (int k = 0; k < 13; ++k) {
        const int y = 782 + 20 * k;
        b.name(layerNames[k], 1, 40, y, 390, 12);
        b.value(layerThicknesses[k], 1, 437, y, 100, 12);
    }
    for (int j = 0; j < 15; ++j)
        b.value(temperatureRows[j], 1, 600, 752 + 20 * j, 100, 12);

    b.value(resultsTitle, 1, 40, 569, 200, 12);
    b.value(withHeader, 1, 247, 569, 40);
    b.value(bridgesHeader, 1, 289, 569, 100);
    constexpr std::array<ResultRow, 4> rows = {perAreaRow, heatFlowRow, componentRow,
                                               differenceRow};
    constexpr std::array<int, 4> captionY = {593, 606, 618, 630};
    for (int i = 0; i < 4; ++i) {
        const int y = captionY[i];
        b.caption(rows[i].caption, 1, 40, y, 136);
        b.value(rows[i].without, 1, 178, y - 3, 63);
        b.value(rows[i].with, 1, 247, y - 3, 63);
        if (rows[i].unit == componentRow.unit)
            b.fixedText(rows[i].unit, 1, 312, y - 3, 50, 10, true, "W");
        else
            b.value(rows[i].unit, 1, 312, y - 3, 50);
    }
    constexpr std::array<int, 5> resultY = {643, 655, 668, 680, 693};
    for (int i = 0; i < 5; ++i)
        b.value(154 + i, 1, 40, resultY[i], 326);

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
    const auto totals = [&](int title, int titleY, const TotalsRow &row) {
        b.value(title, 2, 40, titleY, 300, 12);
        b.caption(row.caption, 2, 40, titleY + 30, 400, 12);
        b.value(row.without, 2, 450, titleY + 30, 120, 12);
        b.value(row.with, 2, 600, titleY + 30, 120, 12);
    };
    totals(situationTitle, 500, situationRow);
    totals(alternativeTitle, 560, alternativeRow);
    totals(differenceTitle, 680, comparisonRow);

    for (int line = 0; line < 8; ++line)
        b.caption(statementLines[line], 2, 40, 862 + 10 * line, 717);
    b.fixedText(
        183, 2, 40, 984, 717, 14, false,
        QT_TRANSLATE_NOOP("quilora::TForm14",
                          "Ausführliche Eingabe- und Ergebnisdokumentation in  Textausgabe."));
    notices(b, 2, notices2, 1014);
    footer(b, 2, 187, release2, 29, QT_TRANSLATE_NOOP("quilora::TForm14", "Seite 2"));
}

std::vector<ReportLabelPlace> buildLayout()
{
    LayoutBuilder builder;
    pageOne(builder);
    pageTwo(builder);
    return builder.done();
}

} // namespace

std::span<const ReportLabelPlace> reportLabelLayout()
{
    static const std::vector<ReportLabelPlace> layout = buildLayout();
    return layout;
}

const ReportLabelPlace *reportLabelPlace(int number)
{
    const auto layout = reportLabelLayout();
    const auto found = std::lower_bound(
        layout.begin(), layout.end(), number,
        [](const ReportLabelPlace &place, int wanted) { return place.number < wanted; });
    return found != layout.end() && found->number == number ? &*found : nullptr;
}

ReportLabels initialReportLabels()
{
    ReportLabels labels{};
    for (const ReportLabelPlace &place : reportLabelLayout()) {
        labels[place.number].printable = true;
        if (place.layoutCaption)
            labels[place.number].caption = QString::fromUtf8(place.layoutCaption);
    }
    return labels;
}

} // namespace quilora
