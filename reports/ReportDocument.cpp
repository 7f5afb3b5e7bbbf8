#include "ReportDocument.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace quilora {

namespace {

// One layout unit is 0.75 pt: at 96 device pixels per inch a pixel is one unit.
constexpr int unitsPerInch = 96;

// The opening view at the layout's top left corner, ten units outside the page.
constexpr double viewOffset = -10 * pdfPointsPerUnit;

} // namespace

std::optional<QByteArray> reportDocument(const ReportLabels &labels, const ReportPictures &pictures,
                                         int pageCount, const QString &subtitle)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(unitsPerInch);
        QPainter painter;
        if (!painter.begin(&writer))
            return std::nullopt;
        for (int page = 1; page <= pageCount; ++page) {
            if (page > 1)
                writer.newPage();
            paintReportPage(painter, page, labels, pictures, subtitle);
        }
        painter.end();
    }
    return openingOnLastPage(bytes, viewOffset, viewOffset, 1);
}

std::optional<QByteArray> openingOnLastPage(const QByteArray &document, double left, double top,
                                            double zoom)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("report", document.constData(), static_cast<size_t>(document.size()));
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        if (pages.empty())
            return std::nullopt;
        QPDFPageObjectHelper &last = pages.back();
        const QPDFObjectHandle::Rectangle box = last.getMediaBox().getArrayAsRectangle();
        const QPDFObjectHandle view = QPDFObjectHandle::newArray(
            {last.getObjectHandle(), QPDFObjectHandle::newName("/XYZ"),
             QPDFObjectHandle::newReal(box.llx + left, 2),
             QPDFObjectHandle::newReal(box.ury - top, 2), QPDFObjectHandle::newReal(zoom, 2)});
        pdf.getRoot().replaceKey("/OpenAction", view);

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(written->getBuffer()),
                          static_cast<qsizetype>(written->getSize()));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace quilora
