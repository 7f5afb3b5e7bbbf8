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

// Words of one line: they share at least half the height of the lower one.
bool onOneLine(const Word &a, const Word &b);

// The words of `page` that stand on one line with `word`, right of it, from left to right.
std::vector<const Word *> wordsRightOf(const std::vector<Word> &words, const Word &word);

// A phrase of `page` on one line: its first and last word. The phrase's words follow one
// another from left to right, each the next word of the line. Every place the page has
// the phrase in one line; none when it has not.
struct Phrase {
    const Word *first = nullptr;
    const Word *last = nullptr;
};
std::vector<Phrase> findPhrases(const std::vector<Word> &words, int page, const QString &phrase);

// The lines of `page`, each its words' texts from left to right joined by blanks.
QStringList linesOf(const std::vector<Word> &words, int page);

// The baseline of a word, in points from the top of the page: the word's box spans its
// font's ascent and descent, Liberation Sans's (0.905 and 0.212 of the size) or, for a word
// of Chinese or Japanese characters, the fallback Droid Sans's (1.043 and 0.266).
double baselineOf(const Word &word);

// What keeps a page from being read: two words of one line whose boxes intersect, or a
// word off the paper of `width` x `height` points; one description each, none when clear.
// Words stand on one line when they share at least half the height of the lower one; the
// boxes of rows one under the other may share a sliver, as far as their fonts' ascent and
// descent reach.
std::vector<std::string> unreadableWords(const std::vector<Word> &words, double width,
                                         double height);

} // namespace quilora::testing
