#include "ResultLines.h"

#include "NumberText.h"

#include <array>
#include <cmath>

namespace quilora {

ResultLine &ResultLines::add(std::string label)
{
    ResultLine line;
    line.text = std::move(label);
    lines_.push_back(std::move(line));
    return lines_.back();
}

ResultLine &ResultLines::add(std::string label, const ShownNumber &value, const std::string &unit)
{
    note(value);
    ResultLine &line = add(label + value.text + unit);
    line.value = value.text;
    return line;
}

void ResultLines::field(ResultField target, const ShownNumber &value)
{
    note(value);
    ResultLine line;
    line.value = value.text;
    line.field = target;
    lines_.push_back(std::move(line));
}

void ResultLines::thicknessRow(int row, const ShownNumber &value)
{
    field(ResultField::ListBox2, value);
    lines_.back().row = row;
}

void ResultLines::notice(std::string text)
{
    ResultLine line;
    line.text = std::move(text);
    line.notice = true;
    lines_.push_back(std::move(line));
}

std::string ResultLines::quote(const ShownNumber &value)
{
    note(value);
    return value.text;
}

void ResultLines::append(const ResultLines &more)
{
    lines_.insert(lines_.end(), more.lines_.begin(), more.lines_.end());
    allFinite_ = allFinite_ && more.allFinite_;
}

std::string wert(double value, int width, int decimals)
{
    return withDecimalComma(fixed(value, width, decimals));
}

ShownNumber shownNumber(double value, int width, int decimals)
{
    if (!std::isfinite(value))
        return {.text = {}, .finite = false};
    return {.text = wert(value, width, decimals)};
}

void resolvePdfLabels(std::vector<ResultLine> &lines)
{
    constexpr int count = lastPdfLabel - firstPdfLabel + 1;
    std::array<bool, count> taken{};
    for (ResultLine &line : lines) {
        if (line.pdfLabel < firstPdfLabel || line.pdfLabel > lastPdfLabel)
            continue;
        const int own = line.pdfLabel - firstPdfLabel;
        for (int step = 0; step < count; ++step) {
            // After its own label first, then from the first label on.
            const int candidate = own + step < count ? own + step : own + step - count;
            if (!taken[candidate]) {
                taken[candidate] = true;
                line.pdfLabel = firstPdfLabel + candidate;
                break;
            }
        }
    }
}

} // namespace quilora
