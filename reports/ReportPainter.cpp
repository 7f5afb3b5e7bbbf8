#include "ReportPainter.h"

#include "PdfPlacement.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>

#include <array>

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
const QColor resultsPanelColour(0xff, 0xf6, 0xc8);

// The bars behind the header values: from the column of each row's value to the end of the
// object's box, wherever the captions of the language put that column.
void paintHeaderBars(QPainter &painter, int page, const ReportPlacement &placement)
{
    const std::array<int, pdf::headerRows> &values = page == 1 ? pdf::values1 : pdf::values2;
    constexpr std::array<int, 11> barY = {162, 181, 199, 217, 235, 254, 273, 292, 311, 330, 348};
    // Telephone and fax share the bar of their row.
    constexpr std::array<int, 11> rowOfBar = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    const PlacedLabel &object = placement[values[0]];
    const double end = object.x + object.width - 4;
    for (std::size_t bar = 0; bar < barY.size(); ++bar) {
        const PlacedLabel &value = placement[values[rowOfBar[bar]]];
        painter.fillRect(QRectF(value.x + 1, barY[bar], end - value.x - 1, 17), headerBar);
    }
}

// The panel behind the results of page 1, grown to whatever its texts take.
QRectF resultsPanel(const ReportPlacement &placement, const ReportTextMetrics &metrics)
{
    QRectF panel(38, 569, 324, 146);
    for (const ReportTable &table : reportTables()) {
        if (table.page != 1 || table.rows.empty() ||
            table.rows.front().front() != pdf::resultsTitle)
            continue;
        for (const std::vector<int> &row : table.rows) {
            for (int number : row) {
                const PlacedLabel &placed = placement[number];
                if (!placed.rows.isEmpty())
                    panel |=
                        placedArea(placed, *reportLabelPlace(number), metrics).adjusted(0, 0, 4, 4);
            }
        }
    }
    return panel;
}

// The background of our own: banner with the product's name, bands, the bars behind the
// header values and the rule under the header; page 1 adds the tag behind the variant
// title and the panel behind the results.
void paintBackground(QPainter &painter, int page, const QString &subtitle,
                     const ReportPlacement &placement, const ReportTextMetrics &metrics)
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

    paintHeaderBars(painter, page, placement);
    painter.fillRect(QRect(38, 384, 719, 2), rule);
    if (page == 1) {
        painter.fillRect(QRect(38, 393, 132, 33), variantTag);
        painter.fillRect(resultsPanel(placement, metrics), resultsPanelColour);
    }
    painter.restore();
}

// Paints the rows of a label one under the other from its place on.
void paintLabel(QPainter &painter, const ReportLabelPlace &place, const PlacedLabel &placed,
                const ReportTextMetrics &metrics)
{
    painter.setFont(reportFont(place.size, place.bold));
    painter.setPen(Qt::black);
    const double rowSpacing = metrics.of(place.size, place.bold).lineSpacing();
    for (qsizetype row = 0; row < placed.rows.size(); ++row) {
        const QRectF box(placed.x, placed.y + row * rowSpacing, placed.width, place.height);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, placed.rows[row]);
    }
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
    const ReportTextMetrics metrics(painter.device());
    const ReportPlacement placement = placeReportLabels(page, labels, metrics);
    paintBackground(painter, page, subtitle, placement, metrics);
    const QImage &logo = page == 1 ? pictures.PRJpegImage1 : pictures.PRJpegImage2;
    if (!logo.isNull())
        painter.drawImage(QRect(QPoint(logoX, logoY), logo.size()), logo);
    if (page == 1 && !pictures.Image1.isNull())
        painter.drawImage(QRect(sketchX, sketchY, sketchWidth, sketchHeight), pictures.Image1);
    for (const ReportLabelPlace &place : reportLabelLayout()) {
        if (place.page == page)
            paintLabel(painter, place, placement[place.number], metrics);
    }
}

} // namespace quilora
