#include "TextPicture.h"

#include "platform/ProgramFolder.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <future>
#include <system_error>

namespace quilora {

namespace {

QString programFile(std::string_view file)
{
    return Applicationfolder() +
           QString::fromLatin1(file.data(), static_cast<qsizetype>(file.size()));
}

// The program folder's pictures as read ahead or first used. They do not change while the
// program runs, so each is read and decoded once. Images, not pixmaps: they may be decoded in
// another thread and outlive the application object.
QHash<QString, std::shared_future<QImage>> &decodedPictures()
{
    static QHash<QString, std::shared_future<QImage>> decoded;
    return decoded;
}

// The picture file at `path` decoded in a thread of its own (std::launch::async) or where it
// is first waited for (std::launch::deferred).
std::shared_future<QImage> decoding(const QString &path, std::launch how)
{
    return std::async(how, [path] { return QImage(path); }).share();
}

} // namespace

void readProgramPicturesAhead(std::initializer_list<std::string_view> files)
{
    for (const std::string_view file : files) {
        const QString path = programFile(file);
        if (decodedPictures().contains(path))
            continue;
        // Where the system has no thread to spare, the picture is read at its first use.
        try {
            decodedPictures().insert(path, decoding(path, std::launch::async));
        } catch (const std::system_error &) {
        }
    }
}

QPixmap programPicture(const std::string_view &file, int width, int height)
{
    const QString path = programFile(file);
    auto known = decodedPictures().constFind(path);
    if (known == decodedPictures().cend())
        known = decodedPictures().insert(path, decoding(path, std::launch::deferred));
    if (const QImage &image = known->get(); !image.isNull())
        return QPixmap::fromImage(image);
    // A missing file is looked for again next time; until then the texts go on white.
    decodedPictures().erase(known);
    QPixmap picture(width, height);
    picture.fill(Qt::white);
    return picture;
}

QPixmap drawTexts(const QPixmap &base, const QList<PictureText> &texts)
{
    // Without texts the picture is the base itself: no copy of its pixels to paint on.
    if (texts.isEmpty())
        return base;
    QPixmap picture = base;
    QPainter painter(&picture);
    // Every text clears its place on the sketch first; only then are the texts written, so
    // that the place of a text does not wipe out the descenders of a larger one above it (the
    // tail of the title's Q).
    for (const PictureText &text : texts) {
        painter.setFont(text.font);
        painter.fillRect(QRect(text.position, painter.fontMetrics().size(0, text.text)), Qt::white);
    }
    for (const PictureText &text : texts) {
        painter.setFont(text.font);
        painter.setPen(text.colour);
        // Text is placed by its top left corner, so a line's height never shifts it.
        const QRect area(text.position, QSize(picture.width(), picture.height()));
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text.text);
    }
    return picture;
}

QFont resultFont(int points, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(points * 96 / 72);
    font.setBold(bold);
    return font;
}

} // namespace quilora
