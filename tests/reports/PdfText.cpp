#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace quilora::testing {

std::optional<QString> run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::vector<Word> wordsOf(const QString &file)
{
    const std::optional<QString> html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    std::vector<Word> words;
    if (!html)
        return words;
    static const QRegularExpression item(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int page = 0;
    for (const QRegularExpressionMatch &m : item.globalMatch(*html)) {
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(5),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

const Word *findWord(const std::vector<Word> &words, int page, const QString &text)
{
    for (const Word &word : words) {
        if (word.page == page && word.text == text)
            return &word;
    }
    return nullptr;
}

namespace {

// Boxes that share less than this across only touch: pdftotext's boxes reach over the
// letters' sides by a hair.
constexpr double touching = 0.3;

bool overlapOnOneLine(const Word &a, const Word &b)
{
    const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
    const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
    const double lower = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
    return across > touching && down >= lower / 2;
}

std::string where(const Word &word)
{
    return "\"" + word.text.toStdString() + "\" at (" + std::to_string(word.xMin) + ", " +
           std::to_string(word.yMin) + ") on page " + std::to_string(word.page);
}

} // namespace

std::vector<std::string> unreadableWords(const std::vector<Word> &words, double width,
                                         double height)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word &word = words[i];
        if (word.xMin < 0 || word.xMax > width || word.yMin < 0 || word.yMax > height)
            found.push_back(where(word) + " leaves the page");
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            if (words[j].page == word.page && overlapOnOneLine(word, words[j]))
                found.push_back(where(word) + " overlaps " + where(words[j]));
        }
    }
    return found;
}

} // namespace quilora::testing
