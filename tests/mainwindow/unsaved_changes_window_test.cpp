// A changed project is offered for saving before New, Open, Beenden or the close button
// drops it; an unchanged one is left without a question. Changes are what the user does:
// the tests type into fields and choose from lists as the user does.

#include "MainWindowFixture.h"

#include "platform/ScriptedDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace quilora {
namespace {

QByteArray contentOf(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Types a text into a field, as the user does.
void type(QLineEdit *field, const QString &text)
{
    field->setText(text);
    emit field->textEdited(text);
}

// Leaves the program the two ways a user closes it; true when the window went.
bool closed(TForm1 &form, bool throughMenu)
{
    form.show();
    if (throughMenu)
        form.Beenden1->trigger();
    else
        form.close();
    const bool went = !form.isVisible();
    form.hide();
    return went;
}

int questionsAsked(const ScriptedDialogs &scripted)
{
    int questions = 0;
    for (const ScriptedDialogs::Shown &box : scripted.shown())
        questions += box.kind == DialogKind::SaveDiscardCancel ? 1 : 0;
    return questions;
}

class UnsavedChanges : public testing::StartedMainWindow {
protected:
    void SetUp() override
    {
        StartedMainWindow::SetUp();
        form->newComponent(0);
        type(form->Edit14, QStringLiteral("180"));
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
        return closed(*form, way == "Beenden");
    }

    int questionsAsked() const { return quilora::questionsAsked(scripted); }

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
        {"typed input", [](TForm1 &f) { type(f.Edit14, QStringLiteral("181")); }},
        {"project name", [](TForm1 &f) { type(f.Edit1, QStringLiteral("Kraftwerk Nord")); }},
        {"laying chosen",
         [](TForm1 &f) {
             f.ComboBox3->setCurrentIndex(1);
             emit f.ComboBox3->activated(1);
         }},
        {"project date", [](TForm1 &f) { f.DateTimePicker1->setDate(QDate(2030, 1, 2)); }},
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
            type(form->Edit14, QStringLiteral("250"));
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
    type(form->Edit14, QStringLiteral("90"));
    scripted = ScriptedDialogs();
    scripted.queueAnswer(Answer::Save);
    scripted.queueFileCancel();

    EXPECT_FALSE(leave("Neu"));
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(form->Edit14->text(), QStringLiteral("90"));
    EXPECT_EQ(scripted.unanswered(), 0);
}

// Whether the project changed is decided without a store: a typed change that is not yet
// in the project makes leaving ask, and asking leaves the project's bytes as they were.
TEST_F(UnsavedChanges, DecidingWritesNothingIntoTheProject)
{
    scripted.queueFileName(file);
    form->OeffnenClick();
    const auto before = std::make_unique<TDatensatz>(slot(0, 0));
    type(form->Edit14, QStringLiteral("250"));
    EXPECT_TRUE(form->projectChanged());
    scripted = ScriptedDialogs();
    scripted.queueAnswer(Answer::Cancel);
    EXPECT_FALSE(leave("Schließen"));
    EXPECT_EQ(std::memcmp(before.get(), &slot(0, 0), sizeof(TDatensatz)), 0);
    EXPECT_DOUBLE_EQ(slot(0, 0).TInnen, 180.0);
}

// A program started and left, or begun anew, with nothing the user changed: no question,
// however the user looked at the input screen, the start screen or the header in between.
class UntouchedProgram : public testing::StartedMainWindow {
protected:
    ScriptedDialogs scripted;
    ScopedDialogs scope{scripted};
};

TEST_F(UntouchedProgram, LeavesWithoutAQuestion)
{
    const std::pair<const char *, std::function<void(TForm1 &)>> looks[] = {
        {"input screen", [](TForm1 &) {}},
        {"input screen again", [](TForm1 &f) { f.Button5Click(); }},
        {"header and back",
         [](TForm1 &f) {
             f.Button22Click();
             f.Button21Click();
         }},
        {"Neu", [](TForm1 &f) { f.ffnen1->trigger(); }},
        {"Neu, then the input screen",
         [](TForm1 &f) {
             f.ffnen1->trigger();
             f.Button5Click();
         }},
    };
    for (const auto &[look, take] : looks) {
        for (const bool throughMenu : {true, false}) {
            SCOPED_TRACE(std::string(look) + (throughMenu ? ", Beenden" : ", close button"));
            take(*form);
            EXPECT_FALSE(form->projectChanged());
            EXPECT_TRUE(closed(*form, throughMenu));
            EXPECT_EQ(questionsAsked(scripted), 0);
        }
    }
}

} // namespace
} // namespace quilora
