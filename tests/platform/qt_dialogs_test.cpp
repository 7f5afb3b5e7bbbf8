// The Qt dialogs driven by a timer that answers the modal box once it is up, so that the
// mapping of buttons and the file dialog's settings are checked on the real widgets.
#include "QtPrinters.h"
#include "platform/QtDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace quilora {
namespace {

// Runs `answer` on the first modal window that comes up; should the answer leave the
// window open, it is rejected a second later so that no test hangs.
void answerModalWith(std::function<void(QWidget &)> answer)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        poll->stop();
        poll->deleteLater();
        answer(*modal);
        QTimer::singleShot(1000, [] {
            if (auto *left = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                left->reject();
        });
    });
    poll->start();
}

void clickButton(QWidget &modal, QMessageBox::StandardButton which)
{
    auto &box = dynamic_cast<QMessageBox &>(modal);
    ASSERT_NE(box.button(which), nullptr);
    box.button(which)->click();
}

TEST(QtDialogs, QuestionBoxesOfferTheirButtonsAndReportThePressedOne)
{
    const struct {
        DialogKind kind;
        QMessageBox::StandardButtons offered;
        QMessageBox::StandardButton pressed;
        Answer answer;
    } cases[] = {
        {DialogKind::OkCancel, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, Answer::Ok},
        {DialogKind::OkCancel, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel,
         Answer::Cancel},
        {DialogKind::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, Answer::Yes},
        {DialogKind::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, Answer::No},
        {DialogKind::YesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Cancel, Answer::Cancel},
        {DialogKind::SaveDiscardCancel,
         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save,
         Answer::Save},
        {DialogKind::SaveDiscardCancel,
         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Discard,
         Answer::Discard},
    };
    QtDialogs qt;
    for (const auto &c : cases) {
        QMessageBox::StandardButtons seen;
        QString text;
        answerModalWith([&](QWidget &modal) {
            auto &box = dynamic_cast<QMessageBox &>(modal);
            seen = box.standardButtons();
            text = box.text();
            clickButton(modal, c.pressed);
        });
        EXPECT_EQ(qt.ask(c.kind, QStringLiteral("Sind die Änderungen gesichert?")), c.answer);
        EXPECT_EQ(seen, c.offered);
        EXPECT_EQ(text, QStringLiteral("Sind die Änderungen gesichert?"));
    }
}

TEST(QtDialogs, MessageBoxesShowTheirTextWithTheIconOfTheirKind)
{
    const struct {
        DialogKind kind;
        QMessageBox::Icon icon;
    } cases[] = {
        {DialogKind::Information, QMessageBox::Information},
        {DialogKind::Warning, QMessageBox::Warning},
        {DialogKind::Error, QMessageBox::Critical},
    };
    QtDialogs qt;
    for (const auto &c : cases) {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text;
        answerModalWith([&](QWidget &modal) {
            auto &box = dynamic_cast<QMessageBox &>(modal);
            icon = box.icon();
            text = box.text();
            clickButton(modal, QMessageBox::Ok);
        });
        qt.showMessage(c.kind, QStringLiteral("Could not rename u.talTechniknew.mdb"));
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(text, QStringLiteral("Could not rename u.talTechniknew.mdb"));
    }
}

// The waiting box shows its text with a Cancel button only; it closes by itself once its wait
// is over, and the Cancel button ends the wait. No box comes up for a wait that is over at once.
TEST(QtDialogs, TheWaitingBoxClosesWhenItsWaitIsOverOrIsCancelled)
{
    const QString text = QStringLiteral("Ein anderes laufendes Quilora verwendet die Arbeitsdatei");
    QtDialogs qt;
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "over");
        bool over = false;
        QString shown;
        QMessageBox::StandardButtons buttons;
        answerModalWith([&](QWidget &modal) {
            auto &box = dynamic_cast<QMessageBox &>(modal);
            shown = box.text();
            buttons = box.standardButtons();
            if (cancelled)
                clickButton(modal, QMessageBox::Cancel);
            else
                over = true;
        });
        EXPECT_EQ(qt.waitUntil(text, [&] { return over; }), !cancelled);
        EXPECT_EQ(shown, text);
        EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Cancel));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_TRUE(qt.waitUntil(text, [] { return true; }));
}

TEST(QtDialogs, SaveDialogConvertsTheFilterAddsTheSuffixAndDoesNotAskBeforeReplacing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtDialogs qt;
    QStringList filters;
    bool confirmsOverwrite = true;
    answerModalWith([&](QWidget &modal) {
        auto &dialog = dynamic_cast<QFileDialog &>(modal);
        filters = dialog.nameFilters();
        confirmsOverwrite = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
        dialog.selectFile(folder.filePath(QStringLiteral("anlage")));
        static_cast<QDialog &>(dialog).accept(); // as the dialog's own button does
    });
    const auto chosen =
        qt.saveFileName({.fileName = folder.filePath(QStringLiteral("Calc Untitled")),
                         .filter = QStringLiteral("Datendateien (*.qlp)|*.qlp"),
                         .defaultSuffix = QStringLiteral("qlp")});
    EXPECT_EQ(chosen, folder.filePath(QStringLiteral("anlage.qlp")));
    EXPECT_EQ(filters, QStringList{QStringLiteral("Datendateien (*.qlp)")});
    EXPECT_FALSE(confirmsOverwrite);
}

TEST(QtDialogs, CancelledOpenDialogChoosesNothing)
{
    QtDialogs qt;
    answerModalWith([](QWidget &modal) { dynamic_cast<QFileDialog &>(modal).reject(); });
    EXPECT_EQ(qt.openFileName({.filter = QStringLiteral("Datendateien (*.qlp)|*.qlp")}),
              std::nullopt);
}

} // namespace
} // namespace quilora
