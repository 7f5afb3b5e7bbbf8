#include "ImagePrinters.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include <memory>

namespace quilora {

bool ImagePrinters::answer(std::deque<bool> &answers)
{
    if (answers.empty()) {
        ++unanswered_;
        return false;
    }
    const bool accepted = answers.front();
    answers.pop_front();
    return accepted;
}

bool ImagePrinters::setUpPrinter()
{
    ++setUpDialogs_;
    return answer(setUpAnswers_);
}

bool ImagePrinters::confirmPrint()
{
    ++printDialogs_;
    return answer(printAnswers_);
}

bool ImagePrinters::printPage(const QImage &picture)
{
    return printPicture(picture, QRect(QPoint(0, 0), pageSize_));
}

bool ImagePrinters::printPicture(const QImage &picture, const QRect &area)
{
    QImage page(pageSize_, QImage::Format_RGB32);
    page.fill(Qt::white);
    if (!paintInto(page, picture, area))
        return false;
    pages_.push_back(std::move(page));
    return true;
}

bool ImagePrinters::printDocument(const QTextDocument &document, const QString &title)
{
    // Laid out on a copy, as a printer lays out the text on its own page size.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setPageSize(QSizeF(pageSize_));
    const int pageCount = copy->pageCount();
    for (int number = 0; number < pageCount; ++number) {
        QImage page(pageSize_, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        const QRectF area(0, number * pageSize_.height(), pageSize_.width(), pageSize_.height());
        painter.translate(0, -area.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area;
        copy->documentLayout()->draw(&painter, context);
        painter.end();
        pages_.push_back(std::move(page));
    }
    jobTitles_.push_back(title);
    return true;
}

} // namespace quilora
