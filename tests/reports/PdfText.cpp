/*
 * Runs pdftotext on a PDF, reads the words and their boxes out of its HTML, and answers questions
 * about the layout from that flat word list. The list comes from wordsOf, and the line, phrase and
 * overlap checks all rest on onOneLine, which decides from the boxes alone whether two words share
 * a line. Found words and phrases are pointers into the caller's vector, so it must outlive them
 * and stay unchanged.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace quilora::testing {

// Blocks for up to 60 seconds. A program that does not start, runs too long, crashes or exits with
// a code other than 0 gives nullopt, while a successful run that prints nothing gives an empty
// string.
std::optional<QString> run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

namespace {

// A word as pdftotext -bbox writes it into its HTML.
QString unescaped(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    // The ampersand comes last so that text is unescaped only once: "&amp;lt;" ends as "&lt;",
    // where replacing it first would go on to "<".
    return text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

} // namespace

// A failed pdftotext run and a PDF without words both give an empty list.
std::vector<Word> wordsOf(const QString &file)
{
    const std::optional<QString> html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    std::vector<Word> words;
    if (!html)
        return words;
    // Page tags and words are matched in one pass, in document order, so counting the page tags
    // gives each word its page, starting at 1.
    static const QRegularExpression item(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int page = 0;
    for (const QRegularExpressionMatch &m : item.globalMatch(*html)) {
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                         unescaped(m.captured(5)), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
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

// The boxes must share at least half the height of the lower one. Heights 100 to 112 and 104 to
// 110 share 6 of 6 and match; 100 to 110 and 106 to 116 share 4 of 10 and do not.
bool onOneLine(const Word &a, const Word &b)
{
    const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
    const double lower = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
    return a.page == b.page && down >= lower / 2;
}

// Sorted from left to right. A neighbour may begin up to 0.5 inside the word's right edge and
// still count as right of it.
std::vector<const Word *> wordsRightOf(const std::vector<Word> &words, const Word &word)
{
    std::vector<const Word *> right;
    for (const Word &other : words) {
        if (&other != &word && onOneLine(word, other) && other.xMin >= word.xMax - 0.5)
            right.push_back(&other);
    }
    std::sort(right.begin(), right.end(),
              [](const Word *a, const Word *b) { return a->xMin < b->xMin; });
    return right;
}

std::vector<Phrase> findPhrases(const std::vector<Word> &words, int page, const QString &phrase)
{
    const QStringList wanted = phrase.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<Phrase> found;
    if (wanted.isEmpty())
        return found;
    for (const Word &first : words) {
        if (first.page != page || first.text != wanted.front())
            continue;
        const std::vector<const Word *> right = wordsRightOf(words, first);
        if (right.size() + 1 < std::size_t(wanted.size()))
            continue;
        bool whole = true;
        for (qsizetype i = 1; i < wanted.size() && whole; ++i)
            whole = right[std::size_t(i - 1)]->text == wanted[i];
        // The entry right[0] holds the second wanted word, so a phrase of three ends at right[1].
        // More words may follow on the line.
        if (whole)
            found.push_back(
                {&first, wanted.size() == 1 ? &first : right[std::size_t(wanted.size() - 2)]});
    }
    return found;
}

// Lines come in the order of their first words in the list, not sorted by height.
QStringList linesOf(const std::vector<Word> &words, int page)
{
    // A line starts at each word that has no word of its line to its left.
    QStringList lines;
    for (const Word &word : words) {
        if (word.page != page)
            continue;
        const bool starts = std::none_of(words.begin(), words.end(), [&](const Word &other) {
            return &other != &word && onOneLine(word, other) && other.xMax <= word.xMin + 0.5;
        });
        if (!starts)
            continue;
        QStringList texts = {word.text};
        for (const Word *next : wordsRightOf(words, word))
            texts.push_back(next->text);
        lines.push_back(texts.join(QLatin1Char(' ')));
    }
    return lines;
}

// Splits the box height by the ratio of ascent to descent, with y growing downwards. A Latin box
// from 100 to 111.17 has its baseline at 109.05. One character from 0x2e80 up switches the whole
// word to the other ratio.
double baselineOf(const Word &word)
{
    const bool cjk = std::any_of(word.text.begin(), word.text.end(),
                                 [](QChar c) { return c.unicode() >= 0x2e80; });
    const double ascent = cjk ? 267.0 / 256 : 0.905;
    const double descent = cjk ? 68.0 / 256 : 0.212;
    return word.yMax - (word.yMax - word.yMin) * descent / (ascent + descent);
}

namespace {

// Boxes that share less than this across only touch: pdftotext's boxes reach over the
// letters' sides by a hair.
constexpr double touching = 0.3;

bool overlapOnOneLine(const Word &a, const Word &b)
{
    const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
    return across > touching && onOneLine(a, b);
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
        // Starting at i + 1 reports each overlapping pair once.
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            if (words[j].page == word.page && overlapOnOneLine(word, words[j]))
                found.push_back(where(word) + " overlaps " + where(words[j]));
        }
    }
    return found;
}

} // namespace quilora::testing
