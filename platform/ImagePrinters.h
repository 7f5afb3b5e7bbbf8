#pragma once

#include "Printers.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <deque>
#include <vector>

namespace quilora {

// Printers for tests: the dialogs' answers come from queues filled beforehand (a dialog
// without a queued answer is cancelled and counted in unanswered()), and every printed
// page is painted into a white picture of the page size and kept in order.
class ImagePrinters final : public Printers {
public:
    explicit ImagePrinters(QSize pageSize = QSize(420, 594)) : pageSize_(pageSize) {}

    void queueSetUp(bool accepted) { setUpAnswers_.push_back(accepted); }
    void queuePrint(bool accepted) { printAnswers_.push_back(accepted); }

    int setUpDialogs() const { return setUpDialogs_; }
    int printDialogs() const { return printDialogs_; }
    int unanswered() const { return unanswered_; }
    const std::vector<QImage> &pages() const { return pages_; }
    // The titles of the document jobs, in order.
    const std::vector<QString> &jobTitles() const { return jobTitles_; }

    bool setUpPrinter() override;
    bool confirmPrint() override;
    bool printPage(const QImage &picture) override;
    bool printPicture(const QImage &picture, const QRect &area) override;
    bool printDocument(const QTextDocument &document, const QString &title) override;

private:
    bool answer(std::deque<bool> &answers);

    QSize pageSize_;
    std::deque<bool> setUpAnswers_;
    std::deque<bool> printAnswers_;
    int setUpDialogs_ = 0;
    int printDialogs_ = 0;
    int unanswered_ = 0;
    std::vector<QImage> pages_;
    std::vector<QString> jobTitles_;
};

} // namespace quilora
