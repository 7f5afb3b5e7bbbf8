#include "ImagePrinters.h"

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

} // namespace quilora
