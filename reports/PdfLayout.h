#pragma once

#include "engine/IndexedArray.h"

#include <QString>

#include <array>
#include <span>
#include <vector>

namespace quilora {

// The layout of the PDF report: two pages of positioned labels. Positions, box sizes and
// font sizes are in layout units, measured from the top left corner of the page with y
// growing downwards; a page is 793 x 1122 units, and one unit is 0.75 pt, so that the page
// is A4 and every item keeps its place.
inline constexpr double pdfPointsPerUnit = 0.75;
inline constexpr int pdfPageWidth = 793;
inline constexpr int pdfPageHeight = 1122;

inline constexpr int firstReportLabel = 1;
inline constexpr int lastReportLabel = 188;

// One label: page (1 or 2), box, font size in units, weight, and the caption the layout
// gives it (a label with a layout caption is never touched by the filling).
struct ReportLabelPlace {
    int number = 0;
    int page = 1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int size = 8;
    bool bold = false;
    const char *layoutCaption = nullptr;
    // A name of any length (a material, the component, a header entry) is cut to its box,
    // so that it never runs over the values beside it.
    bool cutToBox = false;
    // A caption or a line of text that goes on in further rows below where it would
    // otherwise run into what stands to its right, or off the page; it is never cut.
    bool wraps = false;
};

// The labels of both pages, in label-number order.
std::span<const ReportLabelPlace> reportLabelLayout();
// The label of that number, or nullptr for a number the layout does not use.
const ReportLabelPlace *reportLabelPlace(int number);

// Labels that stand in rows and columns, each caption before its values: a column starts
// where the layout puts it, or further right, all columns after it with it, where a label
// in the column before needs the room in the report's language; captions wrap where the
// table's labels would otherwise pass its right edge.
struct ReportTable {
    int page = 1;
    // The x that no label of the table passes: the picture or the page edge beside it.
    int right = 0;
    // The columns stay where the layout puts them (headings over columns of their own).
    bool fixedColumns = false;
    // The room kept between a caption and the value after it; 0 keeps half the caption's
    // size.
    int captionGap = 0;
    // The labels of a row that starts with a caption stand on the caption's baseline,
    // whatever font of the fallback each text takes.
    bool sharedBaseline = false;
    // Each row's labels from left to right.
    std::vector<std::vector<int>> rows;
};
std::span<const ReportTable> reportTables();

// What a label prints: its caption, when it is printable and not empty.
struct ReportLabelState {
    QString caption;
    bool printable = false;
    bool operator==(const ReportLabelState &) const = default;
};
using ReportLabels = IndexedArray<ReportLabelState, firstReportLabel, lastReportLabel>;

// The labels as the window layout leaves them: layout captions set, everything printable.
ReportLabels initialReportLabels();

// The pictures of page 1 and both pages, in units.
inline constexpr int sketchX = 437;
inline constexpr int sketchY = 454;
inline constexpr int sketchWidth = 320;
inline constexpr int sketchHeight = 250;
inline constexpr int logoX = 387;
inline constexpr int logoY = 165;

// The labels by what they show. Header rows: object, order number, date, engineer,
// company, contact, street, town, country, telephone, fax, e-mail.
namespace pdf {
inline constexpr int headerRows = 12;
inline constexpr std::array<int, headerRows> captions1 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
inline constexpr std::array<int, headerRows> values1 = {13, 14, 15, 16, 17, 18,
                                                        19, 20, 21, 64, 65, 66};
inline constexpr std::array<int, headerRows> captions2 = {130, 131, 132, 133, 134, 135,
                                                          136, 137, 138, 139, 140, 141};
inline constexpr std::array<int, headerRows> values2 = {142, 143, 144, 145, 146, 147,
                                                        148, 149, 150, 151, 152, 153};

// Component block.
inline constexpr int variantTitle = 67;
inline constexpr int componentCaption = 68;
inline constexpr int componentName = 69;
inline constexpr int calculationCaption = 70;
inline constexpr int calculationType = 71;

// Dimensions: length, height, width, diameter (the pipe's diameter uses the last pair).
inline constexpr std::array<int, 4> dimensionCaptions = {72, 73, 74, 75};
inline constexpr std::array<int, 4> dimensionValues = {76, 77, 78, 80};

// Outer and inner coefficient, pipe length or area, medium.
inline constexpr std::array<int, 4> coefficientCaptions = {81, 82, 83, 84};
inline constexpr std::array<int, 4> coefficientValues = {85, 86, 87, 88};

// Right-hand column: operating hours, energy price with its unit, mass or flow, cladding,
// one a row.
inline constexpr int hoursCaption = 89;
inline constexpr int hoursValue = 90;
inline constexpr int priceCaption = 91;
inline constexpr int priceValue = 92;
inline constexpr int massCaption = 94;
inline constexpr int massValue = 95;
inline constexpr int claddingCaption = 96;
inline constexpr int claddingValue = 97;

// Temperatures of the surroundings.
inline constexpr int mediumTemperatureCaption = 98;
inline constexpr int mediumTemperature = 99;
inline constexpr int ambientTemperatureCaption = 100;
inline constexpr int ambientTemperature = 101;

// Layer table: headings, and per layer row 1..13 its name and thickness.
inline constexpr std::array<int, 3> layerHeadings = {102, 103, 104};
inline constexpr std::array<int, 13> layerNames = {22, 23, 24, 25, 26, 27, 28,
                                                   32, 31, 30, 55, 56, 57};
inline constexpr std::array<int, 13> layerThicknesses = {33, 34, 35, 36, 37, 38, 39,
                                                         40, 41, 42, 58, 59, 60};
// Temperature column, rows 0..14.
inline constexpr std::array<int, 15> temperatureRows = {79, 43, 44, 45, 46, 47, 48, 49,
                                                        50, 51, 52, 53, 61, 62, 63};

// Results block of page 1: under the title a header row names the thermal bridges in the
// caption column and "without" and "with" over the two value columns; then each row is
// caption, without, with, unit.
inline constexpr int resultsTitle = 105;
inline constexpr int bridgesHeader = 107;
inline constexpr int withoutHeader = 54;
inline constexpr int withHeader = 106;
struct ResultRow {
    int caption;
    int without;
    int with;
    int unit;
};
inline constexpr ResultRow perAreaRow = {108, 109, 110, 111};
inline constexpr ResultRow heatFlowRow = {112, 113, 114, 115};
inline constexpr ResultRow componentRow = {116, 117, 118, 119};
inline constexpr ResultRow differenceRow = {120, 121, 122, 123};

inline constexpr std::array<int, 3> notices1 = {124, 125, 126};
inline constexpr int release1 = 128;

// Page 2: titles, and per totals row its caption, without and with thermal bridges.
inline constexpr int totalsTitle = 159;
inline constexpr int totalsBridgesHeader = 160;
inline constexpr int totalsWithoutHeader = 161;
inline constexpr int totalsWithHeader = 162;
inline constexpr int situationTitle = 163;
inline constexpr int alternativeTitle = 167;
inline constexpr int differenceTitle = 171;
struct TotalsRow {
    int caption;
    int without;
    int with;
};
inline constexpr TotalsRow situationRow = {164, 165, 166};
inline constexpr TotalsRow alternativeRow = {168, 169, 170};
inline constexpr TotalsRow comparisonRow = {172, 173, 174};

inline constexpr std::array<int, 8> statementLines = {175, 176, 177, 178, 179, 180, 181, 182};
inline constexpr std::array<int, 3> notices2 = {184, 185, 186};
inline constexpr int release2 = 188;
} // namespace pdf

} // namespace quilora
