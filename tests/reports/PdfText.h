#pragma once

// Reading a written PDF back with the tools of poppler-utils: the words with their boxes.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace quilora::testing {

// A word of the document and its box in points, y growing downwards.
struct Word {
    int page;
    double xMin, yMin;
    QString text;
    double xMax = 0;
    double yMax = 0;
};

// Runs a tool of poppler-utils or qpdf; its standard output, or nothing when it failed.
std::optional<QString> run(const QString &program, const QStringList &arguments);

// The words of the document with their boxes, as pdftotext -bbox finds them; pages count
// from 1.
std::vector<Word> wordsOf(const QString &file);

// The first word of that text on that page, or nullptr.
const Word *findWord(const std::vector<Word> &words, int page, const QString &text);

// What keeps a page from being read: two words of one line whose boxes intersect, or a
// word off the paper of `width` x `height` points; one description each, none when clear.
// Words stand on one line when they share at least half the height of the lower one; the
// boxes of rows one under the other may share a sliver, as far as their fonts' ascent and
// descent reach.
std::vector<std::string> unreadableWords(const std::vector<Word> &words, double width,
                                         double height);

} // namespace quilora::testing
