#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quilora {

// Appended to lines drawn on a picture so that a line covers what a longer line of an
// earlier drawing left on the same row.
inline const std::string leerstring(20, ' ');

// The fonts of the drawing window: the title, the project header, and every result line.
enum class DrawFont { Titel, Kopf, Normal };

// A pixel position on a picture, the top left corner of the text.
struct Position {
    int x = 0;
    int y = 0;
    bool operator==(const Position &) const = default;
};

// The result fields of the main window that a run writes with a value alone.
enum class ResultField {
    None,
    Edit13,   // surface temperature
    Edit16,   // pipe heat flow
    Edit17,   // pipe heat flow with thermal bridges
    Edit18,   // heat flow with thermal bridges, other geometries
    Edit19,   // heat flow, other geometries
    Edit24,   // pipe outer surface coefficient
    Edit25,   // pipe inner surface coefficient
    Edit29,   // drop over time
    Edit32,   // axial drop
    Edit43,   // diffusion by VDI
    Edit44,   // diffusion by AGI
    Edit45,   // third diffusion result
    Edit46,   // outer surface coefficient, other geometries
    Edit47,   // inner surface coefficient, other geometries
    ListBox2, // a row of the thickness list (mm)
};

// The PDF window's five result labels.
inline constexpr int firstPdfLabel = 154;
inline constexpr int lastPdfLabel = 158;

// One line of a run's results with every place it goes. `text` is the whole line (label,
// value, unit); a result field gets `value` alone.
struct ResultLine {
    std::string text;
    std::string value;
    std::optional<Position> drawing; // the drawing window's picture
    DrawFont font = DrawFont::Normal;
    bool trailingBlanks = true;      // drawn with leerstring appended
    std::optional<Position> picture; // the main window's picture
    int pdfLabel = 0;                // 154..158; 0 for none
    bool listing = false;            // appended to the result listing
    ResultField field = ResultField::None;
    int row = 0;         // the row of ListBox2, from 0
    bool notice = false; // shown in the notice area, replacing what it held

    ResultLine &toDrawing(int x, int y)
    {
        drawing = Position{x, y};
        return *this;
    }
    ResultLine &withoutBlanks()
    {
        trailingBlanks = false;
        return *this;
    }
    ResultLine &inFont(DrawFont f)
    {
        font = f;
        return *this;
    }
    ResultLine &toPicture(int x, int y)
    {
        picture = Position{x, y};
        return *this;
    }
    ResultLine &toPdf(int label)
    {
        pdfLabel = label;
        return *this;
    }
    ResultLine &toListing()
    {
        listing = true;
        return *this;
    }
    bool operator==(const ResultLine &) const = default;
};

// A number as a result line shows it. A value that is not finite has no text: it is never
// formatted, and the lines that hold it mark the run's results as not all finite.
struct ShownNumber {
    std::string text;
    bool finite = true;
};

// The lines of a run in the order they are written. Every number reaches them as a
// ShownNumber, so that the run can tell whether all of them had a value.
class ResultLines {
public:
    // A line of text alone; the reference is valid until the next add.
    ResultLine &add(std::string label);
    // A line of label text, value and unit.
    ResultLine &add(std::string label, const ShownNumber &value, const std::string &unit);
    // The value alone into a result field of the main window; {} empties the field.
    void field(ResultField target, const ShownNumber &value);
    // A row of the thickness list.
    void thicknessRow(int row, const ShownNumber &value);
    // A notice for the notice area.
    void notice(std::string text);
    // The text of a number that a notice quotes.
    std::string quote(const ShownNumber &value);
    void append(const ResultLines &more);

    // False when a number of these lines had no finite value.
    bool allFinite() const { return allFinite_; }

    const std::vector<ResultLine> &lines() const { return lines_; }
    std::vector<ResultLine> &lines() { return lines_; }

private:
    void note(const ShownNumber &value) { allFinite_ = allFinite_ && value.finite; }

    std::vector<ResultLine> lines_;
    bool allFinite_ = true;
};

// A value in W:D with a decimal comma, as result lines show numbers.
std::string wert(double value, int width, int decimals);
// The value for a result line: wert, or no text for a value that is not finite.
ShownNumber shownNumber(double value, int width, int decimals);

// No line is lost on the PDF window: a line whose label an earlier line of the run already
// took moves to the next free label (after its own, then from the first). With all five
// taken it keeps its label, and the PDF window shows it below the line already there.
void resolvePdfLabels(std::vector<ResultLine> &lines);

} // namespace quilora
