#include "ResultLines.h"

#include "NumberText.h"

#include <array>

namespace quilora {

ResultLine &ResultLines::add(std::string label, std::string value, const std::string &unit)
{
    ResultLine line;
    line.text = label + value + unit;
    line.value = std::move(value);
    lines_.push_back(std::move(line));
    return lines_.back();
}

void ResultLines::field(ResultField target, std::string value)
{
    ResultLine line;
    line.value = std::move(value);
    line.field = target;
    lines_.push_back(std::move(line));
}

void ResultLines::thicknessRow(int row, std::string value)
{
    field(ResultField::ListBox2, std::move(value));
    lines_.back().row = row;
}

void ResultLines::notice(std::string text)
{
    ResultLine line;
    line.text = std::move(text);
    line.notice = true;
    lines_.push_back(std::move(line));
}

void ResultLines::append(const ResultLines &more)
{
    lines_.insert(lines_.end(), more.lines_.begin(), more.lines_.end());
}

std::string wert(double value, int width, int decimals)
{
    return withDecimalComma(fixed(value, width, decimals));
}

std::string wertMitPunkt(double value, int width, int decimals)
{
    return fixed(value, width, decimals);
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
