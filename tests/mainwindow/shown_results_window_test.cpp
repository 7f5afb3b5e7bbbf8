// How the main window shows numbers and results: every number with a decimal comma, result
// fields read-only but readable, each with its unit, one result group at a time.

#include "MainWindowFixture.h"

#include "mainwindow/ProgramWindows.h"
#include "reports/TForm13.h"
#include "reports/TextPicture.h"

#include <QAbstractSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSplitter>

namespace quilora {
namespace {

class ShownResults : public testing::StartedMainWindow {
protected:
    void SetUp() override
    {
        StartedMainWindow::SetUp();
        windows = std::make_unique<ProgramWindows>(*ws, *form);
    }

    // Every text of the main window a user reads: fields, labels, list rows, the listing.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const QLineEdit *edit : form->findChildren<QLineEdit *>()) {
            // The date field shows a date in the user's own notation, not a number.
            if (!qobject_cast<const QAbstractSpinBox *>(edit->parentWidget()))
                texts << edit->objectName() + QStringLiteral(": ") + edit->text();
        }
        for (const QLabel *label : form->findChildren<QLabel *>())
            texts << label->objectName() + QStringLiteral(": ") + label->text();
        for (const QListWidget *list : form->findChildren<QListWidget *>())
            for (int row = 0; row < list->count(); ++row)
                texts << list->objectName() + QStringLiteral(": ") + list->item(row)->text();
        texts << form->Memo2->toPlainText().split(QLatin1Char('\n'));
        return texts;
    }

    // The label `offset` columns beside a field in its form grid.
    static QString besideOf(const QLineEdit *field, int offset)
    {
        auto *grid = qobject_cast<QGridLayout *>(field->parentWidget()->layout());
        const int index = grid->indexOf(field);
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        QLayoutItem *item = grid->itemAtPosition(row, column + offset);
        const auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    }

    // The unit beside a result field.
    static QString unitBeside(const QLineEdit *field) { return besideOf(field, 1); }

    std::unique_ptr<ProgramWindows> windows;
};

TEST_F(ShownResults, NoNumberOnTheWindowTheListingTheLayersOrThePictureHasADecimalPoint)
{
    form->newComponent(0);
    oneLayerWarmPipe();
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    // After the run and after the component is shown again from its record.
    for (const char *when : {"calculated", "loaded"}) {
        SCOPED_TRACE(when);
        const QRegularExpression decimalPoint(QStringLiteral("\\d\\.\\d"));
        for (const QString &text : shownTexts())
            EXPECT_FALSE(decimalPoint.match(text).hasMatch()) << text.toStdString();
        for (const PictureText &text : windows->form13()->geschriebeneTexte())
            EXPECT_FALSE(decimalPoint.match(text.text).hasMatch()) << text.text.toStdString();
        EXPECT_GT(form->ListBox2->count(), 0);
        form->Datensatzablegen();
        form->Datensatzeinlesen();
    }
}

TEST_F(ShownResults, ResultFieldsAreReadOnlyReadableAndCarryTheUnitOfTheirGeometry)
{
    const struct {
        int type;
        const char *unit;
        const char *quantity; // the caption's term for a value in that unit
    } cases[] = {// The engine's heat flow: per metre of pipe or duct, per square metre of a wall,
                 // cylinder or cuboid (a heat flux density), the whole sphere's in W.
                 {0, "W/m", "Längenbezogene Wärmestromdichte"},
                 {1, "W/m²", "Wärmestromdichte"},
                 {2, "W/m", "Längenbezogene Wärmestromdichte"},
                 {3, "W/m²", "Wärmestromdichte"},
                 {4, "W/m²", "Wärmestromdichte"},
                 {5, "W", "Wärmestrom"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        form->newComponent(c.type);
        const bool pipe = c.type == 0;
        EXPECT_EQ(form->Panel6->isVisibleTo(form.get()), pipe);
        EXPECT_EQ(form->Panel8->isVisibleTo(form.get()), !pipe);
        const QString quantity = QString::fromUtf8(c.quantity);
        const QList<QLineEdit *> results = pipe ? QList<QLineEdit *>{form->Edit16, form->Edit17}
                                                : QList<QLineEdit *>{form->Edit19, form->Edit18};
        for (QLineEdit *result : results) {
            EXPECT_TRUE(result->isReadOnly());
            EXPECT_TRUE(result->isEnabled());
            EXPECT_EQ(unitBeside(result), QString::fromUtf8(c.unit));
        }
        // Each value is named by the term of its unit; the one with the thermal bridges is the
        // same quantity.
        EXPECT_EQ(besideOf(results[0], -1).toStdString(), quantity.toStdString());
        EXPECT_EQ(besideOf(results[1], -1).toStdString(),
                  (quantity + QStringLiteral(" mit Wärmebrücken")).toStdString());
        // The thickness search's limit is in the unit of the heat flow it limits.
        const QLabel *limitUnit = pipe ? form->Label71 : form->Label52;
        EXPECT_TRUE(limitUnit->isVisibleTo(form.get()));
        EXPECT_EQ(limitUnit->text(), QString::fromUtf8(c.unit));
        EXPECT_EQ(besideOf(form->Edit41, -1).toLower().toStdString(),
                  (QStringLiteral("max. ") + quantity.toLower()).toStdString());
    }
}

TEST_F(ShownResults, AProjectWithoutComponentsShowsOneResultGroup)
{
    form->newComponent(1);
    form->ffnen1Click();
    EXPECT_NE(form->Panel6->isVisibleTo(form.get()), form->Panel8->isVisibleTo(form.get()));
}

TEST_F(ShownResults, LongNamesShowTheirStartAndLayerNamesCanBeReadWhole)
{
    form->newComponent(0);
    form->resize(1900, 950);
    form->show();
    const QString cladding = QStringLiteral(
        "Aluminiumblech, blank gewalzt, mit Schutzfolie und Dehnungsausgleich an jeder Naht");
    for (QLineEdit *name : {form->Edit59, form->Edit60, form->Edit61, form->Edit63}) {
        SCOPED_TRACE(name->objectName().toStdString());
        name->setText(cladding);
        name->grab();
        EXPECT_EQ(name->cursorPosition(), 0);
        EXPECT_EQ(name->text(), cladding);
    }

    const QString layer = QStringLiteral("Mineralwolle-Rohrschale, alukaschiert, 100 kg/m³");
    form->ListBox1->addItem(layer);
    EXPECT_EQ(form->ListBox1->item(form->ListBox1->count() - 1)->toolTip(), layer);
    form->ListBox1->item(0)->setText(QStringLiteral("Schaumglas"));
    EXPECT_EQ(form->ListBox1->item(0)->toolTip(), QStringLiteral("Schaumglas"));

    // The columns can be widened at the cost of their neighbours, the name column too.
    auto *splitter = qobject_cast<QSplitter *>(form->ListBox1->parentWidget()->parentWidget());
    ASSERT_NE(splitter, nullptr);
    const QList<int> sizes = splitter->sizes();
    splitter->setSizes({sizes[0] - 30, sizes[1] + 30, sizes[2], sizes[3]});
    EXPECT_EQ(splitter->sizes()[1], sizes[1] + 30);
    splitter->setSizes(sizes);
    EXPECT_EQ(splitter->sizes()[0], sizes[0]);
    form->hide();
}

} // namespace
} // namespace quilora
