#include "MainWindowFixture.h"

#include "messages/SettingsFile.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"
#include "platform/InputState.h"

#include <QDir>

namespace quilora::testing {

void StartedMainWindow::SetUp()
{
    QDir(apppath()).removeRecursively();
    ASSERT_TRUE(ensureDataFolder(apppath()));
    TVersionSprache record{};
    Versionfestlegen(record);
    record.Spracheeinstellung = 1;
    record.Sprache = 1;
    record.AusgabeSprache = 1;
    record.Spracheanzeige = 1;
    writeSettingsText(record.Waehrung, "EUR");
    ASSERT_TRUE(Versionspeichern(record, apppath().toStdString()));
    VersionSprache = {};
    form->showCountryDialog = [](TForm11 &) { FAIL() << "the country dialog was shown"; };
    form->Button7Click();
    form->Button5Click();
}

bool StartedMainWindow::active(const QWidget *field)
{
    return isInputActive(*field) && field->isEnabled();
}

} // namespace quilora::testing
