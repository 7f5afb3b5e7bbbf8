// A changed project is offered for saving before New, Open, Beenden or the close button
// drops it; an unchanged one is left without a question.

#include "MainWindowFixture.h"

#include "platform/ScriptedDialogs.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>

namespace quilora {
namespace {

QByteArray contentOf(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

class UnsavedChanges : public testing::StartedMainWindow {
protected:
    void SetUp() override
    {
        StartedMainWindow::SetUp();
        form->newComponent(0);
        form->Edit14->setText(QStringLiteral("180"));
        scripted.queueFileName(file);
        form->Speichernunter1Click();
        ASSERT_TRUE(QFile::exists(file));
        saved = contentOf(file);
        scripted = ScriptedDialogs();
    }

    // Leaves the project one of the four ways a user can: "Neu", "Öffnen" (cancelled in
    // its file dialog, which shows that the project was let go), "Beenden" or the close
    // button. True when the project was let go.
    bool leave(const char *name)
    {
        const std::string way = name;
        if (way == "Neu") {
            form->ffnen1->trigger();
            return form->TreeView1->topLevelItemCount() == 0;
        }
        if (way == "Öffnen") {
            const std::size_t before = scripted.shown().size();
            form->Oeffnen->trigger();
            for (std::size_t i = before; i < scripted.shown().size(); ++i)
                if (scripted.shown()[i].kind == DialogKind::OpenFile)
                    return true;
            return false;
        }
        // Beenden and the close button close the window shown on screen; whether it went
        // shows in its visibility.
        form->show();
        if (way == "Beenden")
            form->Beenden1->trigger();
        else
            form->close();
        const bool went = !form->isVisible();
        form->hide();
        return went;
    }

    int questionsAsked() const
    {
        int questions = 0;
        for (const ScriptedDialogs::Shown &box : scripted.shown())
            questions += box.kind == DialogKind::SaveDiscardCancel ? 1 : 0;
        return questions;
    }

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Anlage.qlp"));
    QByteArray saved;
    ScriptedDialogs scripted;
    ScopedDialogs scope{scripted};
};

const char *const ways[] = {"Neu", "Öffnen", "Beenden", "Schließen"};

TEST_F(UnsavedChanges, AProjectAsSavedOpenedOrBegunIsLeftWithoutAQuestion)
{
    const std::pair<const char *, std::function<void(TForm1 &)>> states[] = {
        {"saved", [](TForm1 &) {}},
        {"opened",
         [this](TForm1 &f) {
             scripted.queueFileName(file);
             f.OeffnenClick();
         }},
        {"new", [](TForm1 &f) { f.ffnen1Click(); }},
        {"new with a look at a component",
         [](TForm1 &f) {
             f.newComponent(0);
             f.ffnen1Click();
         }},
    };
    for (const auto &[state, reach] : states) {
        for (const char *way : ways) {
            SCOPED_TRACE(std::string(state) + ", " + way);
            reach(*form);
            scripted = ScriptedDialogs();
            EXPECT_TRUE(leave(way));
            EXPECT_EQ(questionsAsked(), 0);
            EXPECT_EQ(contentOf(file), saved);
            // Back to the saved project for the next way.
            scripted.queueFileName(file);
            form->OeffnenClick();
        }
    }
}

TEST_F(UnsavedChanges, EveryKindOfChangeMakesLeavingAsk)
{
    const std::pair<const char *, std::function<void(TForm1 &)>> changes[] = {
        {"typed input", [](TForm1 &f) { f.Edit14->setText(QStringLiteral("181")); }},
        {"project name", [](TForm1 &f) { f.Edit1->setText(QStringLiteral("Kraftwerk Nord")); }},
        {"new component", [](TForm1 &f) { f.newComponent(1); }},
        {"deleted component", [](TForm1 &f) { f.Button10Click(); }},
        {"duplicated component", [](TForm1 &f) { f.Button9Click(); }},
    };
    for (const auto &[change, make] : changes) {
        SCOPED_TRACE(change);
        scripted.queueFileName(file);
        form->OeffnenClick();
        make(*form);
        scripted = ScriptedDialogs();
        scripted.queueAnswer(Answer::Cancel);
        EXPECT_FALSE(leave("Schließen"));
        EXPECT_EQ(questionsAsked(), 1);
        EXPECT_EQ(scripted.unanswered(), 0);
    }
}

TEST_F(UnsavedChanges, EachAnswerDoesWhatItSays)
{
    for (const char *way : ways) {
        for (const Answer answer : {Answer::Cancel, Answer::Discard, Answer::Save}) {
            SCOPED_TRACE(std::string(way) + " answered " +
                         std::to_string(static_cast<int>(answer)));
            scripted.queueFileName(file);
            form->OeffnenClick();
            form->Edit14->setText(QStringLiteral("250"));
            scripted = ScriptedDialogs();
            scripted.queueAnswer(answer);

            const bool went = leave(way);

            EXPECT_EQ(questionsAsked(), 1);
            EXPECT_EQ(went, answer != Answer::Cancel);
            if (answer == Answer::Cancel) {
                // Nothing happened: the project, its inputs and its file are as they were.
                EXPECT_EQ(form->TreeView1->topLevelItemCount(), 1);
                EXPECT_EQ(form->Edit14->text(), QStringLiteral("250"));
                EXPECT_EQ(form->PathName, file);
            }
            if (answer == Answer::Save) {
                EXPECT_NE(contentOf(file), saved);
                ASSERT_EQ(scripted.shown().front().kind, DialogKind::SaveDiscardCancel);
                EXPECT_TRUE(scripted.shown().front().text.contains(QStringLiteral("Anlage.qlp")));
                // The saved file holds the change.
                scripted.queueFileName(file);
                form->OeffnenClick();
                EXPECT_DOUBLE_EQ(ws->Datensatz.TInnen, 250.0);
                // Back to the project as it was saved first.
                ASSERT_TRUE(QFile::remove(file));
                QFile out(file);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(saved);
            } else {
                // The file keeps what was saved.
                EXPECT_EQ(contentOf(file), saved);
            }
        }
    }
}

TEST_F(UnsavedChanges, AFailedOrCancelledSaveKeepsTheProject)
{
    form->ffnen1Click();
    form->newComponent(0);
    form->Edit14->setText(QStringLiteral("90"));
    scripted = ScriptedDialogs();
    scripted.queueAnswer(Answer::Save);
    scripted.queueFileCancel();

    EXPECT_FALSE(leave("Neu"));
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(form->Edit14->text(), QStringLiteral("90"));
    EXPECT_EQ(scripted.unanswered(), 0);
}

} // namespace
} // namespace quilora
