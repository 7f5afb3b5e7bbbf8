#include "PictureLayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <numeric>

namespace quilora {

namespace {

// A part of a text with the blanks that stood before it.
struct Piece {
    QString gap;
    QString text;
};

// How finely a text is cut: parts that keep numbers with the words around them, values with
// their units, words, letters.
enum class Cut { Groups, Values, Words, Letters };

bool startsNumber(const QString &word)
{
    if (word.isEmpty())
        return false;
    if (word[0].isDigit())
        return true;
    return word.size() > 1 && (word[0] == u'-' || word[0] == u'+' || word[0] == u'\u2212') &&
           word[1].isDigit();
}

bool isNumber(const QString &word)
{
    return startsNumber(word) && word.back().isDigit();
}

// The words of a text and the blanks before each; blanks at the start stay on the first word.
QList<Piece> wordsOf(const QString &text)
{
    QList<Piece> words;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype wordStart = [&] {
            qsizetype i = at;
            while (i < text.size() && text[i] == u' ')
                ++i;
            return i;
        }();
        qsizetype wordEnd = wordStart;
        while (wordEnd < text.size() && text[wordEnd] != u' ')
            ++wordEnd;
        const QString gap = text.mid(at, wordStart - at);
        const QString word = text.mid(wordStart, wordEnd - wordStart);
        if (words.isEmpty())
            words.append({QString(), gap + word});
        else
            words.append({gap, word});
        at = wordEnd;
    }
    return words;
}

// Words joined where a row should not break: after a number, so that a value keeps its unit,
// and, unless only values are kept whole, before one as well.
QList<Piece> joinedWords(const QString &text, bool beforeNumbers)
{
    QList<Piece> joined;
    for (const Piece &word : wordsOf(text)) {
        const QString lastWord =
            joined.isEmpty() ? QString() : joined.back().text.section(u' ', -1);
        const bool glued =
            !joined.isEmpty() && (isNumber(lastWord) || (beforeNumbers && startsNumber(word.text)));
        if (glued)
            joined.back().text += word.gap + word.text;
        else
            joined.append(word);
    }
    return joined;
}

QList<Piece> lettersOf(const QString &text)
{
    QList<Piece> letters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    for (qsizetype to = finder.toNextBoundary(); to > 0; to = finder.toNextBoundary()) {
        letters.append({QString(), text.mid(from, to - from)});
        from = to;
    }
    return letters;
}

QList<Piece> piecesOf(const QString &text, Cut cut)
{
    switch (cut) {
    case Cut::Groups:
        return joinedWords(text, true);
    case Cut::Values:
        return joinedWords(text, false);
    case Cut::Words:
        return wordsOf(text);
    case Cut::Letters:
        break;
    }
    return lettersOf(text);
}

// Fills rows piece by piece; a piece too long for a row of its own is cut finer. Metrics
// are those of a font on the device the rows are drawn on, in whole or in fractional units.
template <class Metrics, class Width> class RowFiller {
public:
    RowFiller(const Metrics &metrics, Width width) : metrics(metrics), width(width) {}

    void add(const Piece &piece, Cut cut)
    {
        const QString joined = row.isEmpty() ? piece.text : row + piece.gap + piece.text;
        if (fits(joined)) {
            row = joined;
            return;
        }
        if (fits(piece.text) || cut == Cut::Letters) {
            // A letter wider than the whole row still gets a row of its own.
            endRow();
            row = piece.text;
            return;
        }
        const Cut finer = static_cast<Cut>(static_cast<int>(cut) + 1);
        QList<Piece> parts = piecesOf(piece.text, finer);
        if (!parts.isEmpty())
            parts.front().gap = piece.gap;
        for (const Piece &part : parts)
            add(part, finer);
    }

    QStringList finish()
    {
        endRow();
        return rows;
    }

private:
    bool fits(const QString &text) const { return metrics.size(0, text).width() <= width; }
    void endRow()
    {
        if (!row.isEmpty())
            rows.append(row);
        row.clear();
    }

    const Metrics &metrics;
    Width width;
    QStringList rows;
    QString row;
};

template <class Metrics, class Width>
QStringList rowsOf(const QString &text, const Metrics &metrics, Width width)
{
    RowFiller<Metrics, Width> filler(metrics, width);
    for (const Piece &group : piecesOf(text, Cut::Groups))
        filler.add(group, Cut::Groups);
    return filler.finish();
}

QRect placeOf(const PictureText &text)
{
    return QRect(text.position, QFontMetrics(text.font).size(0, text.text));
}

// Whether `other` stands beside the first row of `own`: it reaches into that row and starts
// above its baseline. A text that starts below the baseline stands under the row's
// descenders, as the header stands under the title.
bool besideFirstRow(const PictureText &own, const PictureText &other)
{
    const QRect place = placeOf(own);
    return other.position.y() < place.top() + QFontMetrics(own.font).ascent() &&
           placeOf(other).bottom() >= place.top();
}

// How far a text may reach: to the picture's margin, or to the margin before the nearest text
// that starts to its right beside its first row.
int roomOf(qsizetype index, const QList<PictureText> &texts, int pictureWidth)
{
    const PictureText &own = texts[index];
    int right = pictureWidth - pictureMargin;
    for (const PictureText &other : texts) {
        // A text of blanks only clears its place and stands in no one's way.
        if (other.text.trimmed().isEmpty())
            continue;
        if (other.position.x() > own.position.x() && besideFirstRow(own, other))
            right = std::min(right, other.position.x() - pictureMargin);
    }
    return std::max(right - own.position.x(), 1);
}

// The text as it fits `width`: whole, without its trailing blanks, or wrapped.
QString fitted(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    if (metrics.size(0, text).width() <= width)
        return text;
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    const QString trimmed = text.left(end);
    if (metrics.size(0, trimmed).width() <= width)
        return trimmed;
    return wrappedRows(trimmed, font, width).join(u'\n');
}

} // namespace

QStringList wrappedRows(const QString &text, const QFont &font, int width)
{
    return rowsOf(text, QFontMetrics(font), width);
}

QStringList wrappedRows(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    return rowsOf(text, metrics, width);
}

PictureLayout layOutTexts(const QSize &size, const QList<PictureText> &texts)
{
    PictureLayout layout{size, texts};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        PictureText &text = layout.texts[i];
        text.text = fitted(text.text, text.font, roomOf(i, texts, size.width()));
    }

    // From the top down, in the order written where two stand on one row, every text keeps
    // clear of those laid out before it.
    QList<qsizetype> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return texts[a].position.y() < texts[b].position.y();
    });
    QList<QRect> placed;
    int bottom = 0;
    for (const qsizetype i : order) {
        PictureText &text = layout.texts[i];
        QRect place = placeOf(text);
        for (auto covered = placed.begin(); covered != placed.end();) {
            if (covered->intersects(place)) {
                place.moveTop(covered->bottom() + 1 + pushedGap);
                covered = placed.begin();
            } else {
                ++covered;
            }
        }
        text.position = place.topLeft();
        placed.append(place);
        if (place.isValid())
            bottom = std::max(bottom, place.bottom() + 1);
    }
    if (bottom > size.height() - pictureMargin)
        layout.size.setHeight(std::max(size.height(), bottom + pictureMargin));
    return layout;
}

QPixmap drawWholeTexts(const QPixmap &base, const QList<PictureText> &texts)
{
    if (texts.isEmpty())
        return base;
    const PictureLayout layout = layOutTexts(base.size(), texts);
    if (layout.size == base.size())
        return drawTexts(base, layout.texts);
    QPixmap grown(layout.size);
    grown.fill(Qt::white);
    QPainter(&grown).drawPixmap(0, 0, base);
    return drawTexts(grown, layout.texts);
}

} // namespace quilora
