// Every numeric input a calculation reads, typed with letters or left empty, in the real
// windows: the run is refused with a notice that names the field, or with the field's own
// range notice where empty reads as a 0 that the range refuses, or, where empty means
// "computed" or "none", calculated without a notice about the field. No text is ever taken
// for a 0 that the calculation accepts.

#include "MainWindowFixture.h"

#include "mainwindow/InputRanges.h"
#include "mainwindow/ProgramWindows.h"
#include "messages/MessageTable.h"
#include "platform/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace quilora {
namespace {

constexpr int byName = -1;  // refused with "Not a valid number in the field: " and its name
constexpr int accepted = 0; // an empty field means "computed" or "none"

// The window's caption of the surface-temperature limit, which no message names.
constexpr const char *surfaceLimitCaption = "Oberflächentemperatur";

enum Component { Pipe = 0, Wall = 1, Duct = 2, Sphere = 5 };

// What an empty field gives: byName, accepted, a message of its own, or the refusal of the
// range whose rule reads its 0.
struct WhenEmpty {
    WhenEmpty(int refusal) : message(refusal) {}
    WhenEmpty(const InputRange &limits) : range(&limits) {}
    int message = 0;
    const InputRange *range = nullptr;
};

namespace range = inputRanges;

struct Case {
    const char *name;
    Component component;
    std::function<void(TForm1 &, WorkingSet &)> arrange; // makes the field one the run reads
    QLineEdit *TForm1::*field;
    int nameMessage; // 0: the window's caption
    WhenEmpty whenEmpty;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

void heatFlow(TForm1 &form, WorkingSet &)
{
    form.calculationButtonClick(0);
}

std::function<void(TForm1 &, WorkingSet &)> kind(int button)
{
    return [button](TForm1 &form, WorkingSet &) { form.calculationButtonClick(button); };
}

std::function<void(TForm1 &, WorkingSet &)> laying(int position)
{
    return [position](TForm1 &form, WorkingSet &) {
        form.ComboBox2->setCurrentIndex(position);
        form.calculationButtonClick(0);
    };
}

// Water at 5 °C in air of 25 °C: a cold object for the condensation kinds.
std::function<void(TForm1 &, WorkingSet &)> cold(int button)
{
    return [button](TForm1 &form, WorkingSet &) {
        form.Edit14->setText(QStringLiteral("5"));
        form.Edit15->setText(QStringLiteral("25"));
        form.Edit20->setText(QStringLiteral("60"));
        form.calculationButtonClick(button);
    };
}

// An arrangement, then the other inputs of its kind filled in, so that the field under test
// is the only one that fails.
std::function<void(TForm1 &, WorkingSet &)>
filled(std::function<void(TForm1 &, WorkingSet &)> arrangement,
       std::vector<std::pair<QLineEdit * TForm1::*, const char *>> values)
{
    return [arrangement, values](TForm1 &form, WorkingSet &ws) {
        arrangement(form, ws);
        for (const auto &[field, text] : values)
            (form.*field)->setText(QString::fromUtf8(text));
    };
}

// A medium of the given kind (2 gas, 3 freely given inner coefficient).
std::function<void(TForm1 &, WorkingSet &)> medium(std::int32_t kindOfMedium, int button)
{
    return [kindOfMedium, button](TForm1 &form, WorkingSet &ws) {
        ws.Medium = kindOfMedium;
        ws.Datensatz.Medium = kindOfMedium;
        ws.aktuellerSlot().Medium = kindOfMedium;
        form.calculationButtonClick(button);
    };
}

void freezing(TForm1 &form, WorkingSet &)
{
    form.Edit15->setText(QStringLiteral("-10"));
    form.calculationButtonClick(11);
}

const auto gas = filled(medium(2, 0), {{&TForm1::Edit22, "1"},
                                       {&TForm1::Edit30, "0,6"},
                                       {&TForm1::Edit26, "4,2"},
                                       {&TForm1::Edit27, "1000"}});
const auto drop =
    filled(kind(2), {{&TForm1::Edit26, "4,2"}, {&TForm1::Edit27, "1000"}, {&TForm1::Edit28, "60"}});

const Case cases[] = {
    {"medium temperature", Pipe, heatFlow, &TForm1::Edit14, 219, byName},
    {"ambient temperature", Pipe, heatFlow, &TForm1::Edit15, 222, byName},
    {"pipe diameter", Pipe, heatFlow, &TForm1::Edit31, 203, range::pipeDiameter},
    {"pipe length", Pipe, heatFlow, &TForm1::Edit34, 200, range::pipeLength},
    {"wind outdoors", Pipe, laying(2), &TForm1::Edit23, 178, range::outdoorWindSpeed},
    {"given outer coefficient", Pipe, laying(6), &TForm1::Edit24, 204, range::outerCoefficient},
    {"given inner coefficient", Pipe, medium(3, 0), &TForm1::Edit25, 206, range::innerCoefficient},
    {"gas velocity", Pipe, gas, &TForm1::Edit22, 177, accepted},
    {"gas conductivity", Pipe, gas, &TForm1::Edit30, 176, range::mediumConductivity},
    {"mass flow", Pipe, kind(1), &TForm1::Edit33, 201, range::massFlow},
    {"heat capacity", Pipe, drop, &TForm1::Edit26, 179, range::heatCapacity},
    {"density", Pipe, drop, &TForm1::Edit27, 180, range::density},
    {"standstill time", Pipe, drop, &TForm1::Edit28, 181, range::standstillTime},
    {"surface limit", Pipe, kind(3), &TForm1::Edit13, 0, accepted},
    {"maximum heat flux", Pipe, kind(3), &TForm1::Edit41, 183, accepted},
    {"humidity outside", Pipe, cold(4), &TForm1::Edit20, 218, range::outsideHumidity},
    {"humidity inside", Pipe, filled(cold(6), {{&TForm1::Edit42, "8760"}}), &TForm1::Edit21, 217,
     range::insideHumidity},
    {"operating hours", Pipe, kind(8), &TForm1::Edit42, 182, range::operatingHours},
    {"operating hours of the savings", Pipe, kind(9), &TForm1::Edit42, 182, range::operatingHours},
    {"wall operating hours", Wall, kind(8), &TForm1::Edit42, 182, range::operatingHours},
    {"energy price", Pipe, kind(8), &TForm1::Edit48, 184, byName},
    {"plant efficiency", Pipe, kind(8), &TForm1::Edit67, 194, byName},
    {"investment", Pipe, kind(9), &TForm1::Edit49, 185, byName},
    {"ground-surface temperature", Pipe, kind(10), &TForm1::Edit51, 187, byName},
    {"depth", Pipe, kind(10), &TForm1::Edit52, 188, 48},
    {"soil conductivity", Pipe, kind(10), &TForm1::Edit53, 189, byName},
    {"sand bed", Pipe, kind(10), &TForm1::Edit54, 190, accepted},
    {"ice build-up", Pipe, freezing, &TForm1::Edit50, 186, 186},
    {"wall length", Wall, heatFlow, &TForm1::Edit10, 268, range::length},
    {"wall height", Wall, heatFlow, &TForm1::Edit56, 270, range::height},
    {"wall ambient temperature", Wall, heatFlow, &TForm1::Edit15, 222, byName},
    {"wall characteristic length", Wall, heatFlow, &TForm1::Edit35, 209, accepted},
    {"wall given outer coefficient", Wall, laying(6), &TForm1::Edit46, 213,
     range::outerCoefficient},
    {"duct width", Duct, heatFlow, &TForm1::Edit57, 269, range::width},
    {"duct mass flow", Duct, kind(1), &TForm1::Edit9, 201, byName},
    {"sphere diameter", Sphere, heatFlow, &TForm1::Edit62, 271, range::sphereDiameter},
    {"sphere area", Sphere, heatFlow, &TForm1::Edit39, 211, accepted},
};

class InputRefusal : public testing::StartedMainWindow {
protected:
    void SetUp() override
    {
        StartedMainWindow::SetUp();
        windows = std::make_unique<ProgramWindows>(*ws, *form);
    }

    // The run's notice and whether it showed a result.
    struct Outcome {
        std::string notice;
        bool resultShown;
    };

    Outcome runWith(QLineEdit &field, const char *text)
    {
        field.setText(QString::fromUtf8(text));
        form->Button1Click();
        const bool pipe = ws->Datengeometrie == GeoRohr;
        const QLineEdit *result = pipe ? form->Edit17 : form->Edit18;
        return {ws->Hinweis, !result->text().trimmed().isEmpty()};
    }

    static std::string fieldName(const Case &c)
    {
        if (c.nameMessage == 0)
            return surfaceLimitCaption;
        std::string name = textstr[c.nameMessage];
        while (!name.empty() && (name.back() == ' ' || name.back() == ':'))
            name.pop_back();
        return name;
    }

    ScriptedDialogs boxes;
    ScopedDialogs scope{boxes};
    std::unique_ptr<ProgramWindows> windows;
};

class UnreadableInput : public InputRefusal, public ::testing::WithParamInterface<Case> {};

TEST_P(UnreadableInput, LettersAreRefusedAndEmptyIsNeverTakenForAnAcceptedZero)
{
    const Case &c = GetParam();
    form->newComponent(c.component);
    oneLayerWarmPipe();
    c.arrange(*form, *ws);
    QLineEdit &field = *((*form).*c.field);
    ASSERT_TRUE(active(&field)) << "the arrangement leaves the field unread";

    const std::string refusal = textstr[398] + fieldName(c);
    for (const char *letters : {"abc", "12abc"}) {
        const Outcome typed = runWith(field, letters);
        EXPECT_EQ(typed.notice, refusal) << letters;
        EXPECT_FALSE(typed.resultShown) << letters;
    }

    const Outcome empty = runWith(field, "");
    if (c.whenEmpty.range) {
        EXPECT_EQ(empty.notice, refusalOf(*c.whenEmpty.range));
        EXPECT_FALSE(empty.resultShown);
    } else if (c.whenEmpty.message == byName) {
        EXPECT_EQ(empty.notice, refusal);
        EXPECT_FALSE(empty.resultShown);
    } else if (c.whenEmpty.message == accepted) {
        EXPECT_EQ(empty.notice.find(textstr[398]), std::string::npos) << empty.notice;
    } else {
        EXPECT_EQ(empty.notice, textstr[c.whenEmpty.message]);
        EXPECT_FALSE(empty.resultShown);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryField, UnreadableInput, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             std::string name;
                             for (const char *p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// The case of the report: a DN 100 pipe with letters in the ambient temperature used to give
// 42,00 W/m as if it stood in air of 0 °C.
TEST_F(InputRefusal, AmbientLettersGiveNoHeatLossOfAPipeInAirOf0Degrees)
{
    form->newComponent(Pipe);
    oneLayerWarmPipe();
    form->Button1Click();
    ASSERT_EQ(ws->retcode, 0) << form->Memo1->toPlainText().toStdString();
    ASSERT_FALSE(form->Edit17->text().isEmpty());

    const Outcome typed = runWith(*form->Edit15, "abc");
    EXPECT_EQ(typed.notice, textstr[398] + "Umgebungstemperatur in °C");
    EXPECT_FALSE(typed.resultShown);
    EXPECT_TRUE(form->Memo1->toPlainText().contains(QString::fromStdString(typed.notice)));
    EXPECT_EQ(form->Edit15->text(), QStringLiteral("abc")) << "the typed text stays to be mended";
}

} // namespace
} // namespace quilora
