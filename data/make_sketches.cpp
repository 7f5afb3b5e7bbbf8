// Draws the construction sketches and writes them, zlib-compressed, into the folder "Graphic"
// of the program folder given as argument: one picture per geometry, stem and size.
#include "SketchPictures.h"
#include "reports/SketchTable.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <zlib.h>

#include <cstdio>
#include <set>
#include <vector>

namespace {

using namespace quilora;

// The picture as a Windows bitmap in a zlib stream (RFC 1950), packed at the highest level.
QByteArray packedBitmap(const QImage &picture)
{
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "BMP"))
        return {};
    uLongf size = compressBound(static_cast<uLong>(bitmap.size()));
    std::vector<Bytef> packed(size);
    if (compress2(packed.data(), &size, reinterpret_cast<const Bytef *>(bitmap.constData()),
                  static_cast<uLong>(bitmap.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    return QByteArray(reinterpret_cast<const char *>(packed.data()), static_cast<qsizetype>(size));
}

bool write(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!content.isEmpty() && file.open(QIODevice::WriteOnly) &&
        file.write(content) == content.size() && file.commit())
        return true;
    std::fprintf(stderr, "make_sketches: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sketches <program folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.filePath(
            QString::fromLatin1(sketchFolder.data(), qsizetype(sketchFolder.size())))))
        return 1;

    bool ok = true;
    std::set<std::string_view> drawn;
    for (const SketchRow &row : sketchTable) {
        // Arrangements that differ only in their carrier wall share a stem and its drawing.
        if (!drawn.insert(row.stem).second)
            continue;
        const SketchLayers layers{row.inner, row.carrier, row.outer};
        for (int geometrie = 1; geometrie <= 6; ++geometrie) {
            for (SketchSize size : {SketchSize::Small, SketchSize::Large}) {
                const QImage picture = drawConstructionSketch(geometrie, layers, sketchWidth(size),
                                                              sketchHeight(size));
                const std::string name = sketchFile(geometrie, size, row.stem);
                ok = write(folder.filePath(QString::fromStdString(name)), packedBitmap(picture)) &&
                     ok;
            }
        }
    }
    return ok ? 0 : 1;
}
