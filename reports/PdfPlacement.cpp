#include "PdfPlacement.h"

#include "PictureLayout.h"
#include "ReportPainter.h"

#include <QTextLayout>

#include <algorithm>
#include <map>
#include <set>

namespace quilora {

namespace {

bool printed(const ReportLabelState &label)
{
    return label.printable && !label.caption.isEmpty();
}

// Texts whose areas share more than a trace cover one another.
bool covers(const QRectF &a, const QRectF &b)
{
    constexpr double trace = 0.01;
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > trace &&
           std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > trace;
}

// The rows a label prints in a box of `width`.
QStringList rowsOf(const ReportLabelPlace &place, const QString &caption, double width,
                   const ReportTextMetrics &metrics)
{
    const QFontMetricsF font = metrics.of(place.size, place.bold);
    if (place.cutToBox)
        return {font.elidedText(caption, Qt::ElideRight, width)};
    const QStringList paragraphs = caption.split(QLatin1Char('\n'));
    if (!place.wraps)
        return paragraphs;
    QStringList rows;
    for (const QString &paragraph : paragraphs) {
        const QStringList wrapped = wrappedRows(paragraph, font, width);
        rows += wrapped.isEmpty() ? QStringList{QString()} : wrapped;
    }
    return rows;
}

// The columns of one table as the texts of this report need them.
class TablePlacer {
public:
    TablePlacer(const ReportTable &table, const ReportLabels &labels,
                const ReportTextMetrics &metrics)
        : table(table), metrics(metrics)
    {
        std::set<int> xs;
        for (const std::vector<int> &row : table.rows) {
            std::vector<Cell> shown;
            for (int number : row) {
                const ReportLabelPlace *place = reportLabelPlace(number);
                xs.insert(place->x);
                const ReportLabelState &label = labels[number];
                if (printed(label))
                    shown.push_back({place, label.caption,
                                     metrics.width(label.caption, place->size, place->bold)});
            }
            shownRows.push_back(std::move(shown));
        }
        columns.assign(xs.begin(), xs.end());
    }

    void placeInto(ReportPlacement &placement) const
    {
        const Arrangement chosen = bestArrangement();
        for (const std::vector<int> &row : table.rows) {
            for (int number : row) {
                const ReportLabelPlace &place = *reportLabelPlace(number);
                PlacedLabel &placed = placement[number];
                placed.x = chosen.x.at(place.x);
                placed.y = place.y;
                placed.width = place.cutToBox ? boxEnd(place, placed.x) - placed.x : place.width;
            }
        }
        for (const std::vector<Cell> &row : shownRows) {
            for (const Cell &cell : row) {
                PlacedLabel &placed = placement[cell.place->number];
                placed.width = chosen.width.at(cell.place->number);
                placed.rows = rowsOf(*cell.place, cell.caption, placed.width, metrics);
            }
            if (table.sharedBaseline)
                onCaptionsBaseline(row, placement);
        }
    }

private:
    struct Cell {
        const ReportLabelPlace *place;
        QString caption;
        double textWidth;
    };

    // How far below the top of its first row a placed label has its baseline.
    double baselineOffset(const Cell &cell, const ReportPlacement &placement) const
    {
        const QStringList &rows = placement[cell.place->number].rows;
        return metrics.ascent(rows.isEmpty() ? QString() : rows.front(), cell.place->size,
                              cell.place->bold);
    }

    // A row that starts with a caption: its other labels on the baseline of the caption's
    // first row.
    void onCaptionsBaseline(const std::vector<Cell> &row, ReportPlacement &placement) const
    {
        if (row.empty() || !row.front().place->wraps)
            return;
        const Cell &caption = row.front();
        const double baseline =
            placement[caption.place->number].y + baselineOffset(caption, placement);
        for (std::size_t i = 1; i < row.size(); ++i)
            placement[row[i].place->number].y = baseline - baselineOffset(row[i], placement);
    }

    // The x of every column (by its x in the layout) and the width of every shown label.
    struct Arrangement {
        std::map<int, double> x;
        std::map<int, double> width;
        bool fits = true;
    };

    // Room kept between a text and the column after it: half the text's size, or what the
    // table keeps after its captions.
    double gapAfter(const ReportLabelPlace &place) const
    {
        const double half = place.size / 2.0;
        return place.wraps ? std::max<double>(half, table.captionGap) : half;
    }

    // The room a wrapping caption has before the next label of its row, in the layout.
    double layoutRoom(const Cell &cell, const Cell &next) const
    {
        return next.place->x - gapAfter(*cell.place) - cell.place->x;
    }

    // Where a name that ends its row may reach: its box's end, moved with its column, yet no
    // further than the table's right edge unless the layout's box reaches further.
    double boxEnd(const ReportLabelPlace &place, double x) const
    {
        const double layoutEnd = place.x + place.width;
        return std::min(layoutEnd + (x - place.x), std::max<double>(table.right, layoutEnd));
    }

    // The columns when every caption that does not end its row may take `extra` units more
    // than the layout gives it before it wraps.
    Arrangement arrange(double extra) const
    {
        Arrangement a;
        double shift = 0;
        for (int column : columns) {
            double x = column + shift;
            for (const std::vector<Cell> &row : shownRows) {
                for (std::size_t i = 1; i < row.size() && !table.fixedColumns; ++i) {
                    const Cell &before = row[i - 1];
                    if (row[i].place->x == column)
                        x = std::max(x, a.x.at(before.place->x) + a.width.at(before.place->number) +
                                            gapAfter(*before.place));
                }
            }
            a.x[column] = x;
            shift = x - column;
            for (const std::vector<Cell> &row : shownRows) {
                for (std::size_t i = 0; i + 1 < row.size(); ++i) {
                    if (row[i].place->x == column)
                        a.width[row[i].place->number] = innerWidth(row[i], row[i + 1], extra);
                }
            }
        }
        for (const std::vector<Cell> &row : shownRows) {
            if (!row.empty())
                endOfRow(row.back(), a);
        }
        return a;
    }

    double innerWidth(const Cell &cell, const Cell &next, double extra) const
    {
        if (cell.place->wraps) {
            const double room = layoutRoom(cell, next) + (table.fixedColumns ? 0 : extra);
            return std::max(1.0, std::min(cell.textWidth, room));
        }
        return cell.place->cutToBox ? cell.place->width : cell.textWidth;
    }

    // The last label of a row takes what it needs up to the table's right edge: a caption
    // wraps there, though never into less room than the layout gave it; a name is cut to
    // its box, though never below half of it; a value must fit whole.
    void endOfRow(const Cell &cell, Arrangement &a) const
    {
        const ReportLabelPlace &place = *cell.place;
        const double x = a.x.at(place.x);
        double width = cell.textWidth;
        if (place.wraps) {
            const double room = table.right - x;
            width = std::max(1.0, std::min(cell.textWidth, room));
            a.fits = a.fits && room >= std::min(cell.textWidth, double(table.right - place.x));
        } else if (place.cutToBox) {
            width = boxEnd(place, x) - x;
            a.fits = a.fits && width >= std::min(cell.textWidth, place.width / 2.0);
        } else {
            a.fits = a.fits && x + width <= table.right;
        }
        a.width[place.number] = width;
    }

    // What the captions want beyond the room the layout gives them.
    double extraWanted() const
    {
        double wanted = 0;
        for (const std::vector<Cell> &row : shownRows) {
            for (std::size_t i = 0; i + 1 < row.size(); ++i) {
                if (row[i].place->wraps)
                    wanted = std::max(wanted, row[i].textWidth - layoutRoom(row[i], row[i + 1]));
            }
        }
        return wanted;
    }

    // Every caption whole where the row still fits; else as much room as fits, the rest
    // wrapped; and where not even the layout's room fits, that room.
    Arrangement bestArrangement() const
    {
        const double wanted = extraWanted();
        Arrangement whole = arrange(wanted);
        if (whole.fits || wanted == 0)
            return whole;
        Arrangement best = arrange(0);
        if (!best.fits)
            return best;
        double fitting = 0;
        double tooMuch = wanted;
        while (tooMuch - fitting > 0.25) {
            const double middle = (fitting + tooMuch) / 2;
            Arrangement tried = arrange(middle);
            if (tried.fits) {
                fitting = middle;
                best = std::move(tried);
            } else {
                tooMuch = middle;
            }
        }
        return best;
    }

    const ReportTable &table;
    const ReportTextMetrics &metrics;
    std::vector<std::vector<Cell>> shownRows;
    std::vector<int> columns;
};

// Labels that move down together: a row of a table, or a label on its own.
struct Unit {
    std::vector<int> labels;
    double top = 0;
};

std::vector<Unit> unitsOf(int page, const ReportLabels &labels, const std::set<int> &inTables)
{
    std::vector<Unit> units;
    const auto add = [&](const std::vector<int> &row) {
        Unit unit;
        for (int number : row) {
            if (!printed(labels[number]))
                continue;
            const double y = reportLabelPlace(number)->y;
            unit.top = unit.labels.empty() ? y : std::min(unit.top, y);
            unit.labels.push_back(number);
        }
        if (!unit.labels.empty())
            units.push_back(std::move(unit));
    };
    for (const ReportTable &table : reportTables()) {
        if (table.page == page) {
            for (const std::vector<int> &row : table.rows)
                add(row);
        }
    }
    for (const ReportLabelPlace &place : reportLabelLayout()) {
        if (place.page == page && !inTables.contains(place.number))
            add({place.number});
    }
    std::stable_sort(units.begin(), units.end(),
                     [](const Unit &a, const Unit &b) { return a.top < b.top; });
    return units;
}

// From the top down, a unit that would cover a text placed before it moves down below it.
void keepRowsClear(int page, const ReportLabels &labels, const std::set<int> &inTables,
                   const ReportTextMetrics &metrics, ReportPlacement &placement)
{
    std::vector<QRectF> taken;
    for (const Unit &unit : unitsOf(page, labels, inTables)) {
        std::vector<QRectF> areas;
        for (int number : unit.labels)
            areas.push_back(placedArea(placement[number], *reportLabelPlace(number), metrics));
        double down = 0;
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRectF &area : areas) {
                for (const QRectF &other : taken) {
                    if (covers(area.translated(0, down), other)) {
                        down = other.bottom() + 1 - area.top();
                        moved = true;
                    }
                }
            }
        }
        for (int number : unit.labels)
            placement[number].y += down;
        for (const QRectF &area : areas)
            taken.push_back(area.translated(0, down));
    }
}

} // namespace

QFontMetricsF ReportTextMetrics::of(int size, bool bold) const
{
    return QFontMetricsF(reportFont(size, bold), device);
}

double ReportTextMetrics::width(const QString &text, int size, bool bold) const
{
    const QFontMetricsF font = of(size, bold);
    double widest = 0;
    for (const QString &row : text.split(QLatin1Char('\n')))
        widest = std::max(widest, font.size(0, row).width());
    return widest;
}

double ReportTextMetrics::height(int rows, int size, bool bold) const
{
    const QFontMetricsF font = of(size, bold);
    return rows <= 0 ? 0 : (rows - 1) * font.lineSpacing() + font.height();
}

double ReportTextMetrics::ascent(const QString &text, int size, bool bold) const
{
    // As the page draws it: one line laid out, whose ascent is the largest of its fonts'.
    QTextLayout layout(text, reportFont(size, bold), device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return of(size, bold).ascent();
    }
    line.setLineWidth(1e6);
    layout.endLayout();
    return line.ascent();
}

QRectF placedArea(const PlacedLabel &placed, const ReportLabelPlace &place,
                  const ReportTextMetrics &metrics)
{
    return QRectF(placed.x, placed.y,
                  metrics.width(placed.rows.join(QLatin1Char('\n')), place.size, place.bold),
                  metrics.height(int(placed.rows.size()), place.size, place.bold));
}

ReportPlacement placeReportLabels(int page, const ReportLabels &labels,
                                  const ReportTextMetrics &metrics)
{
    ReportPlacement placement{};
    for (const ReportLabelPlace &place : reportLabelLayout()) {
        if (place.page != page)
            continue;
        PlacedLabel &placed = placement[place.number];
        placed = {double(place.x), double(place.y), double(place.width), {}};
        if (printed(labels[place.number]))
            placed.rows = rowsOf(place, labels[place.number].caption, place.width, metrics);
    }
    std::set<int> inTables;
    for (const ReportTable &table : reportTables()) {
        if (table.page != page)
            continue;
        TablePlacer(table, labels, metrics).placeInto(placement);
        for (const std::vector<int> &row : table.rows)
            inTables.insert(row.begin(), row.end());
    }
    keepRowsClear(page, labels, inTables, metrics, placement);
    return placement;
}

} // namespace quilora
