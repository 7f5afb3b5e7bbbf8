// A project saved by one program and opened by a freshly started one shows every input and
// result of its component as it was saved, for every calculation type of every geometry, and
// a new calculation there gives the same results.

#include "MainWindowFixture.h"

#include "mainwindow/CalculationKinds.h"
#include "messages/MessageTable.h"
#include "platform/RadioGroup.h"
#include "platform/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quilora {
namespace {

const char *const geometryNames[] = {"Pipe", "Wall", "Duct", "Cylinder", "Cuboid", "Sphere"};

const char *kindName(Rechenart kind)
{
    switch (kind) {
    case Rechenart::Waermestrom:
        return "HeatFlow";
    case Rechenart::AxialerAbfall:
        return "AxialDrop";
    case Rechenart::ZeitlicherAbfall:
        return "DropOverTime";
    case Rechenart::Daemmdicke:
        return "Thickness";
    case Rechenart::Oberflaechentauwasser:
        return "SurfaceCondensation";
    case Rechenart::Feuchteanreicherung:
        return "MoistureBuildUp";
    case Rechenart::UWert:
        return "UValue";
    case Rechenart::Betriebskosten:
        return "OperatingCost";
    case Rechenart::Einsparung:
        return "Savings";
    case Rechenart::Erdverlegt:
        return "Buried";
    case Rechenart::Einfrierzeit:
        return "FreezingTime";
    case Rechenart::Innenkondensation:
        return "InnerCondensation";
    }
    return "Unknown";
}

struct ReopenCase {
    int typeIndex;    // 0 pipe .. 5 sphere, as the new-component buttons count
    int listPosition; // position in the geometry's calculation list
    Rechenart kind;
};

std::vector<ReopenCase> everyCalculationType()
{
    std::vector<ReopenCase> cases;
    for (int typeIndex = 0; typeIndex < 6; ++typeIndex) {
        for (int position = 0;; ++position) {
            const std::optional<Rechenart> kind = rechenart(typeIndex + 1, position + 1);
            if (!kind)
                break;
            cases.push_back({typeIndex, position, *kind});
        }
    }
    return cases;
}

// What a user sees of a component: the text of every input and result field, the rows of the
// layer lists, the chosen entries of the lists and the flow kinds.
using Screen = std::map<std::string, QString>;

Screen screenOf(const TForm1 &form)
{
    Screen screen;
    const auto put = [&](const QWidget *control, const QString &value) {
        screen[control->objectName().toStdString()] = value;
    };
    // Fields of another geometry's panel are not shown.
    const auto shown = [&](const QWidget *control) { return control->isVisibleTo(&form); };
    for (const QLineEdit *edit : form.numericEdits()) {
        if (shown(edit))
            put(edit, edit->text());
    }
    for (const QLineEdit *edit :
         {form.Edit16, form.Edit17, form.Edit18, form.Edit19, form.Edit32, form.Edit43, form.Edit44,
          form.Edit45, form.Edit68, form.Edit69, form.Edit59, form.Edit60, form.Edit61}) {
        if (shown(edit))
            put(edit, edit->text());
    }
    for (const QListWidget *list : {form.ListBox1, form.ListBox2, form.ListBox3, form.ListBox4}) {
        QStringList rows;
        for (int row = 0; row < list->count(); ++row)
            rows << list->item(row)->text();
        put(list, rows.join(QLatin1Char('|')));
    }
    for (const QComboBox *list :
         {form.ComboBox2, form.ComboBox13, form.Combobox1, form.ComboBox14, form.ComboBox17})
        put(list, list->currentText());
    put(form.RadioGroup2, QString::number(form.RadioGroup2->itemIndex()));
    put(form.RadioGroup4, QString::number(form.RadioGroup4->itemIndex()));
    return screen;
}

std::optional<double> shownNumber(QString text)
{
    bool ok = false;
    const double value = text.replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

class ProjectReopen : public testing::StartedMainWindow,
                      public ::testing::WithParamInterface<ReopenCase> {
protected:
    // Fills every input the guidance offers for the case with a plausible value, gives the
    // component one layer of mineral wool and calculates.
    void calculateCase(const ReopenCase &c)
    {
        form->newComponent(c.typeIndex);
        // The sources and the layer of the warm pipe; choosing the type stores and loads the
        // component, so the layer table shows all its columns.
        oneLayerWarmPipe();
        ws->Datensatz.Schicht[1].sdWert = 1500;
        QComboBox *list = c.typeIndex == 0   ? form->Combobox1
                          : c.typeIndex == 2 ? form->ComboBox17
                                             : form->ComboBox14;
        list->setCurrentIndex(c.listPosition);
        form->Combobox1Change();
        form->Edit64->setText(QStringLiteral("0,9"));

        const bool cold =
            c.kind == Rechenart::Oberflaechentauwasser || c.kind == Rechenart::Feuchteanreicherung;
        const bool freezing = c.kind == Rechenart::Einfrierzeit;
        // Typed where the field is an input of this case; the store overwrites the others.
        const std::pair<QLineEdit *, const char *> typed[] = {
            {form->Edit14, cold ? "0" : "80"},
            {form->Edit15, cold       ? "25"
                           : freezing ? "-10"
                                      : "20"},
            {form->Edit20, "50"},
            {form->Edit21, "40"},
            {form->Edit31, "114,3"},
            {form->Edit34, "12"},
            {form->Edit10, "2,5"},
            {form->Edit56, "1,5"},
            {form->Edit57, "1,2"},
            {form->Edit62, "2,4"},
            {form->Edit23, "3"},
            {form->Edit33, "4000"},
            {form->Edit9, "4000"},
            {form->Edit26, "4,19"},
            {form->Edit27, "990"},
            {form->Edit28, "90"},
            {form->Edit37, "800"},
            // The sphere's limit is the whole vessel's heat flow in W, the others' per metre
            // or per square metre.
            {form->Edit41, c.typeIndex == 5 ? "2000" : "50"},
            {form->Edit42, "8000"},
            {form->Edit48, "0,065"},
            {form->Edit49, "2500"},
            {form->Edit67, "0,85"},
            {form->Edit50, "25"},
            {form->Edit51, "8"},
            {form->Edit52, "1,2"},
            {form->Edit53, "1,5"},
            {form->Edit54, "0,6"},
        };
        for (const auto &[edit, text] : typed) {
            if (edit->isEnabled())
                edit->setText(QString::fromLatin1(text));
        }
        if (c.kind == Rechenart::Daemmdicke) {
            form->Edit13->setText(QStringLiteral("35"));
            emit form->Edit13->textEdited(form->Edit13->text());
        }

        form->Button1Click();
    }

    // A second program, started from nothing over the same data folder, as a new process
    // would be.
    void startAnotherProgram()
    {
        otherWs = std::make_unique<WorkingSet>();
        other = std::make_unique<TForm1>(*otherWs);
        other->showCountryDialog = [](TForm11 &) { FAIL() << "the country dialog was shown"; };
        other->Button7Click();
        other->Button5Click();
    }

    ScriptedDialogs scripted;
    ScopedDialogs scope{scripted};
    QTemporaryDir files;
    std::unique_ptr<WorkingSet> otherWs;
    std::unique_ptr<TForm1> other;
};

TEST_P(ProjectReopen, AFreshProgramShowsAndCalculatesWhatWasSaved)
{
    const ReopenCase c = GetParam();
    calculateCase(c);
    ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    const Screen saved = screenOf(*form);

    const QString file = files.filePath(QStringLiteral("Anlage.qlp"));
    scripted.queueFileName(file);
    form->Speichernunter1Click();
    form.reset();
    ws.reset();

    startAnotherProgram();
    scripted.queueFileName(file);
    other->OeffnenClick();
    ASSERT_EQ(scripted.unanswered(), 0);

    // A number may come back in another format ("80" is loaded as "80,0"), but with the
    // same value; other texts come back as they were.
    const auto expectSame = [&](const Screen &shown) {
        for (const auto &[control, text] : saved) {
            const auto found = shown.find(control);
            ASSERT_NE(found, shown.end()) << control;
            const std::optional<double> before = shownNumber(text);
            const std::optional<double> after = shownNumber(found->second);
            if (before && after)
                EXPECT_DOUBLE_EQ(*after, *before) << control;
            else
                EXPECT_EQ(found->second.toStdString(), text.toStdString()) << control;
        }
    };
    {
        SCOPED_TRACE("opened");
        expectSame(screenOf(*other));
    }
    other->Button1Click();
    EXPECT_EQ(otherWs->retcode, 0) << other->Edit65->text().toStdString();
    {
        SCOPED_TRACE("calculated again");
        expectSame(screenOf(*other));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGeometryAndType, ProjectReopen,
                         ::testing::ValuesIn(everyCalculationType()),
                         [](const ::testing::TestParamInfo<ReopenCase> &info) {
                             return std::string(geometryNames[info.param.typeIndex]) +
                                    kindName(info.param.kind);
                         });

} // namespace
} // namespace quilora
