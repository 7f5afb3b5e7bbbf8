#include "MainWindowFixture.h"

#include "engine/RecordText.h"
#include "messages/MessageTable.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace quilora {
namespace {

using ProjectModel = testing::StartedMainWindow;

QStringList nodeTexts(const QTreeWidget *tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

TEST_F(ProjectModel, NewComponentsGetTheirTypeNameKeyAndSlot)
{
    form->newComponent(0);
    form->newComponent(1);
    form->newComponent(0);
    EXPECT_EQ(
        nodeTexts(form->TreeView1),
        (QStringList{QStringLiteral("Rohr"), QStringLiteral("Wand"), QStringLiteral("Rohr")}));
    const char16_t *keys[] = {u"Pipe", u"Wall", u"Pipe"};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(readText(slot(0, c).Komponente), keys[c]) << c;
        EXPECT_EQ(form->TreeView1->topLevelItem(c)->data(0, Qt::UserRole).toInt(), c == 1 ? 1 : 0);
    }
    EXPECT_FALSE(belegt(slot(0, 3)));
    EXPECT_EQ(ws->Componente, 2);
    EXPECT_EQ(ws->Datengeometrie, GeoRohr);
    EXPECT_EQ(ws->Datenberechnung, 1);
    // The empty-project look is lifted.
    EXPECT_FALSE(form->Label31->isVisibleTo(form.get()));
    EXPECT_TRUE(form->Panel3->isEnabled());
}

TEST_F(ProjectModel, TheComponentLimitStopsNewComponentsAndDuplicates)
{
    for (int i = 0; i < 19; ++i)
        form->newComponent(i % 6);
    form->Button9Click();
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 20);
    EXPECT_TRUE(belegt(slot(0, 19)));

    form->Memo2->setPlainText(QStringLiteral("alt"));
    form->newComponent(2);
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 20);
    EXPECT_TRUE(form->Memo2->toPlainText().isEmpty());
    form->Button9Click();
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 20);
    EXPECT_FALSE(belegt(slot(0, 20)));
}

TEST_F(ProjectModel, DeletingMovesTheFollowingComponentsForwardInBothVariants)
{
    struct Case {
        const char *name;
        int deleted;
        QStringList remaining;
    };
    const Case cases[] = {
        {"first", 0, {QStringLiteral("Wand"), QStringLiteral("Kanal")}},
        {"middle", 1, {QStringLiteral("Rohr"), QStringLiteral("Kanal")}},
        {"last", 2, {QStringLiteral("Rohr"), QStringLiteral("Wand")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        form->ffnen1Click();
        form->Edit2->setText(QStringLiteral("A-4711"));
        for (int type : {0, 1, 2})
            form->newComponent(type);
        form->Button8Click(); // the Alternative receives copies
        {
            form->PageControl1->setCurrentWidget(form->TabSheet1);
            form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(c.deleted));
        }
        form->Button10Click();

        EXPECT_EQ(nodeTexts(form->TreeView1), c.remaining);
        const char16_t *keys[] = {u"Pipe", u"Wall", u"Duct"};
        int expected = 0;
        for (int k = 0; k < 2; ++k, ++expected) {
            if (expected == c.deleted)
                ++expected;
            EXPECT_EQ(readText(slot(0, k).Komponente), keys[expected]) << k;
            EXPECT_EQ(readText(slot(1, k).Komponente), keys[expected]) << k;
        }
        for (int k = 2; k <= letzteKomponente; ++k) {
            EXPECT_FALSE(belegt(slot(0, k))) << k;
            EXPECT_FALSE(belegt(slot(1, k))) << k;
        }
        EXPECT_EQ(readText(slot(0, 0).Auftragsnummer), u"A-4711");
        EXPECT_EQ(ws->Componente, 0);
    }
}

TEST_F(ProjectModel, DeletingTheOnlyComponentLeavesAnEmptyTree)
{
    form->newComponent(3);
    form->Button10Click();
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 0);
    EXPECT_FALSE(belegt(slot(0, 0)));
}

TEST_F(ProjectModel, CopiesReachTheAlternativeOnlyThroughTheCopyButtons)
{
    form->newComponent(0);
    form->newComponent(1);
    form->PageControl1->setCurrentWidget(form->TabSheet2);
    EXPECT_EQ(nodeTexts(form->TreeView2), nodeTexts(form->TreeView1));
    EXPECT_EQ(ws->Variante, 1);
    EXPECT_EQ(ws->Componente, 0);

    form->TreeView2->setCurrentItem(form->TreeView2->topLevelItem(1));
    form->Button19Click();
    EXPECT_TRUE(belegt(slot(1, 1)));
    EXPECT_EQ(readText(slot(1, 1).Komponente), u"Wall");

    form->Button8Click();
    EXPECT_EQ(readText(slot(1, 0).Komponente), u"Pipe");
    EXPECT_FALSE(belegt(slot(1, 2)));

    form->PageControl1->setCurrentWidget(form->TabSheet1);
    EXPECT_EQ(ws->Variante, 0);
}

TEST_F(ProjectModel, NewProjectEmptiesEverythingAndKeepsTheScreen)
{
    form->newComponent(0);
    form->Edit1->setText(QStringLiteral("Kraftwerk"));
    form->ffnen1Click();
    EXPECT_EQ(form->TreeView1->topLevelItemCount(), 0);
    EXPECT_FALSE(belegt(slot(0, 0)));
    EXPECT_TRUE(form->Edit1->text().isEmpty());
    EXPECT_TRUE(form->Label31->isVisibleTo(form.get()));
    EXPECT_EQ(form->windowTitle(),
              QStringLiteral("Quilora          Aktuelles Projekt:      Calc Untitled"));
    EXPECT_TRUE(form->Neueingabe);
}

// The whole refresh chain in the real window: values typed into one component survive a
// switch to another component and back.
TEST_F(ProjectModel, TypedValuesSurviveASwitchAndBack)
{
    form->newComponent(0);
    form->Edit31->setText(QStringLiteral("60,3"));
    form->Edit14->setText(QStringLiteral("80"));
    form->Edit15->setText(QStringLiteral("10"));
    form->Button1Click();
    form->newComponent(1);
    EXPECT_EQ(ws->Componente, 1);

    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(0));
    form->Button4Click();
    EXPECT_EQ(ws->Componente, 0);
    EXPECT_EQ(form->Edit31->text(), QStringLiteral("60,300"));
    EXPECT_EQ(form->Edit14->text(), QStringLiteral("80,0"));
    EXPECT_EQ(form->Edit15->text(), QStringLiteral("10,0"));
    EXPECT_DOUBLE_EQ(slot(0, 0).dRohr, 0.0603);
}

// The largest product thickness per layer travels in its component's record: the refresh
// chain stores it with the component, a switch loads the other component's limits (none for
// a new one), and a new project has none.
TEST_F(ProjectModel, ProductThicknessLimitsFollowTheirComponent)
{
    form->newComponent(0);
    ws->Datensatz.ExistDicke[1][0].d = 0.08;
    ws->Datensatz.ExistDicke[1][0].p1 = 6;
    form->Button1Click();
    form->newComponent(1);
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].d, 0.0);
    ws->Datensatz.ExistDicke[1][0].d = 0.12;
    form->Button1Click();

    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(0));
    form->Button4Click();
    ASSERT_EQ(ws->Componente, 0);
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].d, 0.08);
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].p1, 6.0);
    EXPECT_EQ(slot(0, 1).ExistDicke[1][0].d, 0.12);

    form->TreeView1->setCurrentItem(form->TreeView1->topLevelItem(1));
    form->Button4Click();
    ASSERT_EQ(ws->Componente, 1);
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].d, 0.12);
    EXPECT_EQ(slot(0, 0).ExistDicke[1][0].d, 0.08);

    form->ffnen1Click();
    EXPECT_EQ(ws->Datensatz.ExistDicke[1][0].d, 0.0);
    EXPECT_EQ(slot(0, 0).ExistDicke[1][0].d, 0.0);
}

// A cold pipe needs the ambient humidity; what the user types there must survive the refresh
// that every selection runs, also in a new project.
TEST_F(ProjectModel, AmbientHumidityOfAColdObjectSurvivesTheRefresh)
{
    form->newComponent(0);
    ws->Datensatz.Medium = 1;
    form->Edit59->setText(QStringLiteral("Aluminium"));
    form->Edit60->setText(QStringLiteral("Kaltwasser"));
    form->Edit61->setText(QStringLiteral("Innenraum"));
    form->Edit14->setText(QStringLiteral("6"));
    form->Edit15->setText(QStringLiteral("25"));
    form->Button4Click();
    form->Edit20->setText(QStringLiteral("60"));
    form->Button4Click();
    EXPECT_EQ(form->Edit20->text(), QStringLiteral("60,000"));
    EXPECT_DOUBLE_EQ(ws->RelFeuchteAussen, 60);
    // The run was not refused: its result listing starts with the results heading.
    EXPECT_TRUE(form->Memo2->toPlainText().startsWith(QString::fromStdString(textstr[308])));
}

} // namespace
} // namespace quilora
