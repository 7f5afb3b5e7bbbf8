// The help menu of the main window: help pages, mail to the support, web page, the
// information and change-log windows and the update check.

#include "TForm1.h"

#include "HelpFile.h"
#include "TForm21.h"
#include "TForm3.h"
#include "UpdateCheck.h"

#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/HttpClient.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"

#include <QCoreApplication>

namespace quilora {

namespace {

// A server that does not answer holds the program no longer than this.
constexpr int updateTimeoutMilliseconds = 15000;

void noAddress(const char *what)
{
    dialogs().showMessage(DialogKind::Information,
                          QStringLiteral("No %1 is set in this build.").arg(QLatin1String(what)));
}

} // namespace

void TForm1::Hilfe1Click()
{
    // A language without help pages of its own opens nothing.
    const QString file = helpFileName(VersionSprache.Sprache);
    if (!file.isEmpty())
        openDocumentOrTell(Applicationfolder() + file,
                           tr("Kein Programm kann „%1“ anzeigen.\nDie Datei liegt im Ordner %2."));
}

void TForm1::Kontakt1Click()
{
    if (addresses.supportMail.isEmpty())
        noAddress("support address");
    else
        shell().openDocument(QStringLiteral("mailto:") + addresses.supportMail);
}

void TForm1::VndoriaTechnikimInternet1Click()
{
    if (addresses.website.isEmpty())
        noAddress("web address");
    else
        shell().openDocument(addresses.website);
}

void TForm1::Info1Click()
{
    if (Form3)
        Form3->showRelease(QString::fromStdString(readSettingsText(VersionSprache.Release)));
}

void TForm1::ChangeLog1Click()
{
    if (!Form21)
        return;
    Form21->show();
    Form21->raise();
}

bool TForm1::runUpdateCheck()
{
    const UpdateCheckPlace place{
        .serverAddress = addresses.updateServer,
        .setupSuffix = addresses.setupSuffix,
        .ReleaseNr = VersionSprache.ReleaseNr,
        .Release = QString::fromStdString(readSettingsText(VersionSprache.Release)),
        .dataFolder = apppath(),
    };
    HttpClient http(updateTimeoutMilliseconds);
    return Updatepruefung(place, http) == UpdateOutcome::SetupStarted;
}

void TForm1::Updateprfung1Click()
{
    if (!runUpdateCheck())
        return;
    // The setup replaces the program, which ends once its event loop runs.
    if (endProgram)
        endProgram();
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
}

} // namespace quilora
