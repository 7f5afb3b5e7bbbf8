#include "MainWindowFixture.h"

#include "messages/SettingsFile.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"
#include "platform/InputState.h"

#include <QDir>
#include <QLineEdit>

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

void StartedMainWindow::sourcesChosen()
{
    ws->Datensatz.Medium = 1;
    ws->aktuellerSlot().Medium = 1;
    ws->Medium = 1;
    ws->Datenmantel.Strahlungskoeff = 0.9;
    ws->Datenmantel.CStrahlung = 4.0;
    form->Edit60->setText(QStringLiteral("Wasser"));
    form->Edit61->setText(QStringLiteral("Innenraum"));
    form->Edit59->setText(QStringLiteral("Aluminium"));
}

bool StartedMainWindow::active(const QWidget *field)
{
    return isInputActive(*field) && field->isEnabled();
}

} // namespace quilora::testing
