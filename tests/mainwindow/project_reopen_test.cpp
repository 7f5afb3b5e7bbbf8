// A project saved by one program and opened by a freshly started one shows every input and
// result of its component as it was saved, for every calculation type of every geometry, and
// a new calculation there gives the same results.

#include "CalculationCases.h"
#include "MainWindowFixture.h"
#include "WindowScreen.h"

#include "platform/ScriptedDialogs.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

namespace quilora {
namespace {

class ProjectReopen : public testing::StartedMainWindow,
                      public ::testing::WithParamInterface<testing::CalculationCase> {
protected:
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
    const testing::CalculationCase c = GetParam();
    calculateWithEveryInput(c);
    ASSERT_EQ(ws->retcode, 0) << form->Edit65->text().toStdString();
    const testing::Screen saved = testing::screenOf(*form);

    const QString file = files.filePath(QStringLiteral("Anlage.qlp"));
    scripted.queueFileName(file);
    form->Speichernunter1Click();
    form.reset();
    ws.reset();

    startAnotherProgram();
    scripted.queueFileName(file);
    other->OeffnenClick();
    ASSERT_EQ(scripted.unanswered(), 0);

    {
        SCOPED_TRACE("opened");
        testing::expectSameScreen(saved, testing::screenOf(*other));
    }
    other->Button1Click();
    EXPECT_EQ(otherWs->retcode, 0) << other->Edit65->text().toStdString();
    {
        SCOPED_TRACE("calculated again");
        testing::expectSameScreen(saved, testing::screenOf(*other));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGeometryAndType, ProjectReopen,
                         ::testing::ValuesIn(testing::everyCalculationType()),
                         [](const ::testing::TestParamInfo<testing::CalculationCase> &info) {
                             return testing::caseName(info.param);
                         });

} // namespace
} // namespace quilora
