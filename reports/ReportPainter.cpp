#include "ReportPainter.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>
#include <map>

namespace quilora {

namespace {

// Debian installs the Liberation fonts under one of these folders (fonts-liberation,
// fonts-liberation2).
constexpr std::array<const char *, 2> liberationFolders = {
    "/usr/share/fonts/truetype/liberation/", "/usr/share/fonts/truetype/liberation2/"};

// The fallback for the characters Liberation Sans lacks, Japanese among them
// (fonts-droid-fallback).
constexpr const char *fallbackFont = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

QString loadFont(const QString &path)
{
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    return families.isEmpty() ? QString() : families.first();
}

QString loadLiberationSans()
{
    QString family;
    for (const char *folder : liberationFolders) {
        for (const char *file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}) {
            const QString path = QString::fromLatin1(folder) + QString::fromLatin1(file);
            if (QFile::exists(path))
                family = loadFont(path);
        }
        if (!family.isEmpty())
            return family;
    }
    // Without the font files the system's choice for Arial serves.
    return QStringLiteral("Arial");
}

const QColor bannerDark(0x1f, 0x3a, 0x5f);
const QColor bannerLight(0x3f, 0x6e, 0x9f);
const QColor band(0xe0, 0x7a, 0x1f);
const QColor headerBar(0xe8, 0xe8, 0xe8);
const QColor rule(0xc8, 0xc8, 0xc8);
const QColor variantTag(0xf5, 0xd0, 0x2a);
const QColor resultsPanel(0xff, 0xf6, 0xc8);

// The background of our own: banner with the product's name, bands, the bars behind the
// header values and the rule under the header; page 1 adds the tag behind the variant
// title and the panel behind the results.
void paintBackground(QPainter &painter, int page, const QString &subtitle)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    QLinearGradient banner(0, 0, pdfPageWidth, 0);
    banner.setColorAt(0, bannerDark);
    banner.setColorAt(1, bannerLight);
    painter.fillRect(QRect(0, 0, pdfPageWidth, 140), banner);
    painter.setPen(Qt::white);
    painter.setFont(reportFont(40, true));
    painter.drawText(QRect(40, 30, 500, 50), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Quilora"));
    painter.setFont(reportFont(14, false));
    painter.drawText(QRect(40, 85, 600, 24), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    painter.fillRect(QRect(0, 140, pdfPageWidth, 8), band);
    painter.fillRect(QRect(0, 1080, pdfPageWidth, 6), band);

    constexpr std::array<int, 11> barY = {162, 181, 199, 217, 235, 254, 273, 292, 311, 330, 348};
    for (int y : barY)
        painter.fillRect(QRect(117, y, 245, 17), headerBar);
    painter.fillRect(QRect(38, 384, 719, 2), rule);
    if (page == 1) {
        painter.fillRect(QRect(38, 393, 132, 33), variantTag);
        painter.fillRect(QRect(38, 569, 324, 146), resultsPanel);
    }
    painter.restore();
}

// Paints the caption from `x` on; the right end of the text written.
int paintLabel(QPainter &painter, const ReportLabelPlace &place, int x, const QString &caption)
{
    painter.setFont(reportFont(place.size, place.bold));
    painter.setPen(Qt::black);
    // One line a caption; a result label that holds two lines shows the second below.
    const QString text =
        place.cutToBox ? painter.fontMetrics().elidedText(caption, Qt::ElideRight, place.width)
                       : caption;
    QRect written;
    painter.drawText(QRect(x, place.y, place.width, place.height),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text, &written);
    return written.right();
}

} // namespace

QString reportFontFamily()
{
    static const QString family = loadLiberationSans();
    return family;
}

QFont reportFont(int size, bool bold)
{
    static const QString fallback = QFile::exists(QString::fromLatin1(fallbackFont))
                                        ? loadFont(QString::fromLatin1(fallbackFont))
                                        : QString();
    QFont font(reportFontFamily());
    if (!fallback.isEmpty())
        font.setFamilies({reportFontFamily(), fallback});
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

void paintReportPage(QPainter &painter, int page, const ReportLabels &labels,
                     const ReportPictures &pictures, const QString &subtitle)
{
    paintBackground(painter, page, subtitle);
    const QImage &logo = page == 1 ? pictures.PRJpegImage1 : pictures.PRJpegImage2;
    if (!logo.isNull())
        painter.drawImage(QRect(QPoint(logoX, logoY), logo.size()), logo);
    if (page == 1 && !pictures.Image1.isNull())
        painter.drawImage(QRect(sketchX, sketchY, sketchWidth, sketchHeight), pictures.Image1);
    // The labels come in number order, a followed label before its follower.
    std::map<int, int> rightEnds;
    for (const ReportLabelPlace &place : reportLabelLayout()) {
        const ReportLabelState &label = labels[place.number];
        if (place.page != page || !label.printable || label.caption.isEmpty())
            continue;
        int x = place.x;
        const auto followed = rightEnds.find(place.follows);
        if (place.follows != 0 && followed != rightEnds.end())
            x = std::max(x, followed->second + place.size / 2);
        rightEnds[place.number] = paintLabel(painter, place, x, label.caption);
    }
}

} // namespace quilora
