/*
 * Clicks the main window's source buttons and checks what travels between its input fields, the
 * dialogs that open and the calculation record. The fixture fills a component with known inputs,
 * and a test then changes the activity of fields or the medium before it clicks, since that state
 * decides what a dialog offers. For the way back, a test types into the dialog, presses one of its
 * buttons and reads the window's fields and the record in ws. The last test drives the database
 * menu instead.
 */
#include "MainWindowFixture.h"

#include "QtPrinters.h"

#include "mainwindow/ProgramWindows.h"
#include "messages/MessageTable.h"
#include "platform/InputState.h"
#include "platform/ScriptedDialogs.h"
#include "productdb/windows/TForm16.h"
#include "productdb/windows/TForm17.h"
#include "productdb/windows/TForm18.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <optional>

namespace quilora {
namespace {

class SourceButtons : public testing::StartedMainWindow {
protected:
    // As a member of the derived fixture it is destroyed before the inherited members, so it goes
    // ahead of the main window it was built on.
    std::unique_ptr<ProgramWindows> windows;

    void SetUp() override
    {
        // The base set-up has to run first, because the next line dereferences ws and form.
        StartedMainWindow::SetUp();
        windows = std::make_unique<ProgramWindows>(*ws, *form);
        newComponent(0);
    }

    // Starts a component and types the inputs the tests expect to meet again in the dialogs. The
    // texts all differ, so a value that lands in the wrong dialog field fails the comparison.
    // Calling it again, as the wall case does, restores these texts.
    void newComponent(int typeIndex)
    {
        form->newComponent(typeIndex);
        form->Edit59->setText(QStringLiteral("Aluminium"));
        form->Edit64->setText(QStringLiteral("0,1"));
        form->Edit60->setText(QStringLiteral("Wasser"));
        form->Edit14->setText(QStringLiteral("80"));
        form->Edit61->setText(QStringLiteral("Halle"));
        form->Edit23->setText(QStringLiteral("3"));
        form->Edit15->setText(QStringLiteral("20"));
        form->Edit20->setText(QStringLiteral("60"));
    }

    void guideMedium(std::int32_t medium)
    {
        // The medium is set before the call because Oberflaechenfuehrung takes no argument. The
        // cases below use 3 where an inner coefficient is given and 1 for a liquid without one.
        ws->Medium = medium;
        form->Oberflaechenfuehrung();
    }
};

// Each dialog field offers exactly what its main-window field offers: the value of an active
// field, editable and window coloured, otherwise a grey, disabled field.
TEST_F(SourceButtons, DialogsMirrorTheActiveFieldsOfTheMainWindow)
{
    struct Expected {
        const char *dialog;
        const char *field;
        // Activity is decided by has_value() and not by the text, so an empty string would still
        // describe an active field.
        std::optional<const char *> text; // none: inactive
    };
    // The cases run in this order on one main window without a reset, so each starts from what the
    // previous ones left. The wall case changes the component type, for example, and the liquid
    // and climate cases after it still run on that wall. A case inserted or moved has to arrange
    // every state it depends on.
    const struct {
        const char *name;
        std::function<void()> arrange;
        // A pointer to member lets the table name a button without an object; the loop applies it
        // to the form.
        QPushButton *TForm1::*button;
        std::vector<Expected> expected;
    } cases[] = {
        {"cladding",
         [] {},
         &TForm1::Button15,
         {{"Form18", "Edit2", "Aluminium"}, {"Form18", "Edit1", "0,1"}}},
        {"cladding without emissivity",
         [&] { setInputActive(*form->Edit64, false); },
         &TForm1::Button15,
         {{"Form18", "Edit2", "Aluminium"}, {"Form18", "Edit1", std::nullopt}}},
        {"pipe with a given inner coefficient",
         [&] {
             guideMedium(3);
             form->Edit25->setText(QStringLiteral("350"));
         },
         &TForm1::Button16,
         {{"Form17", "Edit3", "Wasser"}, {"Form17", "Edit4", "350"}, {"Form17", "Edit14", "80"}}},
        {"wall with a given inner coefficient",
         [&] {
             // The wall's coefficient is typed into Edit47, the pipe's into Edit25, yet both must
             // appear in Edit4 of the same dialog. Using 250 after the pipe's 350 shows that the
             // dialog was filled anew and did not keep its earlier text.
             newComponent(1);
             guideMedium(3);
             form->Edit47->setText(QStringLiteral("250"));
         },
         &TForm1::Button16,
         {{"Form17", "Edit3", "Wasser"}, {"Form17", "Edit4", "250"}, {"Form17", "Edit14", "80"}}},
        {"liquid without inner coefficient",
         [&] { guideMedium(1); },
         &TForm1::Button23,
         {{"Form17", "Edit4", std::nullopt}, {"Form17", "Edit14", "80"}}},
        {"climate of a hot object without wind",
         [&] {
             setInputActive(*form->Edit20, false);
             setInputActive(*form->Edit23, false);
         },
         &TForm1::Button17,
         {{"Form16", "Edit4", "Halle"},
          {"Form16", "Edit3", std::nullopt},
          {"Form16", "Edit1", "20"},
          {"Form16", "Edit2", std::nullopt}}},
        {"climate outdoors",
         [&] {
             // Needed because the previous case switched both fields off and nothing has switched
             // them on since.
             setInputActive(*form->Edit20, true);
             setInputActive(*form->Edit23, true);
         },
         &TForm1::Button17,
         {{"Form16", "Edit4", "Halle"},
          {"Form16", "Edit3", "3"},
          {"Form16", "Edit1", "20"},
          {"Form16", "Edit2", "60"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        (form.get()->*c.button)->click();
        for (const Expected &e : c.expected) {
            SCOPED_TRACE(e.field);
            QWidget *dialog = windows->window(QString::fromLatin1(e.dialog));
            ASSERT_TRUE(dialog);
            EXPECT_TRUE(dialog->isVisible());
            const auto *field = dialog->findChild<QLineEdit *>(QString::fromLatin1(e.field));
            ASSERT_TRUE(field);
            EXPECT_EQ(active(field), e.text.has_value());
            if (e.text)
                EXPECT_EQ(field->text(), *e.text);
            else
                EXPECT_EQ(field->palette().color(QPalette::Base), inactiveInputColour());
        }
        // Several cases in a row open the same dialog. Hiding all three here makes the visibility
        // check of the next case prove that its own click opened the dialog.
        for (QWidget *dialog :
             {static_cast<QWidget *>(form->Form16), static_cast<QWidget *>(form->Form17),
              static_cast<QWidget *>(form->Form18)})
            dialog->hide();
    }
}

TEST_F(SourceButtons, MediumShowsBothPanelsBuildingServicesOnlyItsOwn)
{
    form->Button16->click();
    EXPECT_TRUE(form->Form17->Panel1->isVisible());
    EXPECT_TRUE(form->Form17->Panel2->isVisible());
    form->Form17->hide();
    form->Button23->click();
    // A child of a hidden window also reports itself as not visible, so this check alone would
    // pass with the dialog closed. The check of Panel2 that follows rules that out.
    EXPECT_FALSE(form->Form17->Panel1->isVisible());
    EXPECT_TRUE(form->Form17->Panel2->isVisible());
    EXPECT_TRUE(form->Form17->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(form->Form17->isModal());
}

// The cladding button shows the cladding, "Direkt" takes the typed values back into the main
// window and the record.
TEST_F(SourceButtons, CladdingTypedDirectlyReachesTheWindowAndTheRecord)
{
    form->Button15->click();
    TForm18 &dialog = *form->Form18;
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), "Mantel");
    EXPECT_EQ(dialog.Edit2->text(), "Aluminium");
    EXPECT_EQ(dialog.Edit1->text(), "0,1");
    dialog.Edit2->setText(QStringLiteral("Edelstahl"));
    // Typed with a decimal point on purpose: the window must show "0,25" and the record must hold
    // the number 0.25.
    dialog.Edit1->setText(QStringLiteral("0.25"));
    dialog.BitBtn2->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(form->Edit59->text(), "Edelstahl");
    EXPECT_EQ(form->Edit64->text(), "0,25");
    EXPECT_DOUBLE_EQ(ws->Datensatz.Mantel.Strahlungskoeff, 0.25);
    EXPECT_DOUBLE_EQ(ws->Datenmantel.Strahlungskoeff, 0.25);
}

// A cladding from the database keeps its fields disabled in the main window; the dialog still
// offers its values, so a direct input changes only what the user changes.
TEST_F(SourceButtons, CladdingFromTheDatabaseIsOfferedForADirectChange)
{
    std::vector<int> categories;
    form->Form18->link.openDatabaseSelection = [&](int category, const QString &) {
        categories.push_back(category);
    };
    form->Button15->click();
    form->Form18->BitBtn1->click();
    // Comparing the whole vector also checks the count: one click asks for category 2 exactly
    // once.
    EXPECT_EQ(categories, std::vector<int>{2});
    EXPECT_FALSE(form->Edit64->isEnabled());

    form->Button15->click();
    TForm18 &dialog = *form->Form18;
    // Here the dialog departs from mirroring: its field is active although Edit64 in the main
    // window is disabled.
    EXPECT_TRUE(active(dialog.Edit1));
    EXPECT_EQ(dialog.Edit1->text(), "0,1");
    dialog.Edit2->setText(QStringLiteral("Aluminium matt"));
    dialog.BitBtn2->click();
    EXPECT_TRUE(active(form->Edit64));
    // The emissivity was not touched in the dialog, so 0,1 comes back unchanged while the field
    // becomes active again.
    EXPECT_EQ(form->Edit64->text(), "0,1");
    EXPECT_EQ(form->Edit59->text(), "Aluminium matt");
}

TEST_F(SourceButtons, DirectClimateLeavesTheInactiveWindAlone)
{
    setInputActive(*form->Edit23, false);
    form->Button17->click();
    TForm16 &dialog = *form->Form16;
    dialog.Edit4->clear();
    dialog.Edit1->setText(QStringLiteral("-5,5"));
    // setText also writes into a disabled field, which a user could not do, so a take-over that
    // ignored the field's activity would carry the 9 across.
    dialog.Edit3->setText(QStringLiteral("9"));
    dialog.BitBtn2->click();
    // The name was cleared in the dialog, and the window then shows a text from the message table
    // in its place.
    EXPECT_EQ(form->Edit61->text(), QString::fromStdString(textstr[312]));
    EXPECT_EQ(form->Edit15->text(), "-5,5");
    // The store behind the input check shows an inactive field empty; the typed wind never
    // reaches the window or the record.
    EXPECT_NE(form->Edit23->text(), "9");
    // Neither the 9 from the dialog nor the 3 typed by the set-up may be stored; an inactive wind
    // counts as 0.
    EXPECT_DOUBLE_EQ(ws->Datensatz.vWind, 0);
    EXPECT_DOUBLE_EQ(ws->Datensatz.TAussen, -5.5);
}

// The notice that no climate is chosen goes once a climate is taken over: the status line
// then shows what the check finds for the inputs as they now stand.
TEST_F(SourceButtons, ChoosingAClimateDropsTheNoticeOfTheMissingClimate)
{
    const QString missingClimate = QString::fromStdString(textstr[353]).trimmed();
    sourcesChosen();
    form->Edit61->clear();
    form->Button1Click();
    // The notice must be there first, otherwise its absence at the end would prove nothing.
    ASSERT_TRUE(form->Edit65->text().contains(missingClimate))
        << form->Edit65->text().toStdString();

    form->Button17->click();
    TForm16 &dialog = *form->Form16;
    dialog.Edit4->setText(QStringLiteral("Halle"));
    dialog.Edit1->setText(QStringLiteral("20"));
    dialog.BitBtn2->click();
    ASSERT_FALSE(form->Edit61->text().isEmpty());
    EXPECT_FALSE(form->Edit65->text().contains(missingClimate))
        << form->Edit65->text().toStdString();
}

TEST_F(SourceButtons, WaterOfBuildingServicesFillsTheMediumData)
{
    form->Button23->click();
    TForm17 &dialog = *form->Form17;
    dialog.Edit1->setText(QStringLiteral("60"));
    dialog.BitBtn5->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(form->Edit60->text(), "Wasser");
    EXPECT_EQ(form->Edit14->text(), "60");
    // These three values follow from the 60 typed into the dialog, which also replaces the 80 of
    // the set-up as the medium's temperature.
    EXPECT_EQ(form->Edit30->text(), "0,6558");
    EXPECT_EQ(form->Edit26->text(), "4,1858");
    EXPECT_EQ(form->Edit27->text(), "983,1367");
    EXPECT_EQ(ws->Medium, 1);
    EXPECT_EQ(ws->Datensatz.Medium, 1);
    // The next store reads the computed properties into the record.
    form->Datensatzablegen();
    EXPECT_DOUBLE_EQ(ws->Datensatz.TInnen, 60);
    // The tolerance is far finer than the four decimals shown, so the record has to hold the
    // rounded number from the window: a computed 0.65584 would fail against 0.6558.
    EXPECT_NEAR(ws->Datensatz.MediumWaermeleit, 0.6558, 1e-9);
    EXPECT_NEAR(ws->Datensatz.Dichte, 983.1367, 1e-9);
}

TEST_F(SourceButtons, DatabaseMenuOpensTheDatabaseWindowOnceThereIsOne)
{
    ScriptedDialogs boxes;
    const ScopedDialogs scoped(boxes);
    form->Datenbank1->trigger();
    // With no handler set, the menu answers with one message box. The count must still be 1 after
    // the second trigger, which shows that the handler replaces the box.
    EXPECT_EQ(boxes.shown().size(), 1u);
    int opened = 0;
    form->openDatabaseWindow = [&] { ++opened; };
    form->Datenbank1->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(boxes.shown().size(), 1u);
}

} // namespace
} // namespace quilora
