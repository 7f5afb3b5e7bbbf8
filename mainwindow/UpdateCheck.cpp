#include "UpdateCheck.h"

#include "platform/Dialogs.h"
#include "platform/HttpClient.h"
#include "platform/Shell.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace quilora {

namespace {

// The check's messages, shown in the interface language.
class UpdateCheckTexts {
    Q_DECLARE_TR_FUNCTIONS(quilora::UpdateCheck)
};

void failure(const QString &text)
{
    dialogs().showMessage(DialogKind::Error, UpdateCheckTexts::tr("Updateprüfung: ") + text);
}

// The address as a folder, so that file names resolve inside it.
QUrl serverFolder(QString address)
{
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    return QUrl(address);
}

bool makeExecutable(const QString &file)
{
    return QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner | QFile::ExeUser |
                                           QFile::ExeGroup | QFile::ExeOther);
}

} // namespace

QString releaseOfServerText(const QByteArray &text)
{
    static const QRegularExpression release(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    const QString trimmed = QString::fromLatin1(text).trimmed();
    return release.match(trimmed).hasMatch() ? trimmed : QString();
}

UpdateOutcome Updatepruefung(const UpdateCheckPlace &place, HttpClient &http)
{
    if (place.serverAddress.isEmpty()) {
        dialogs().showMessage(
            DialogKind::Information,
            UpdateCheckTexts::tr("In diesem Programm ist kein Updateserver eingestellt."));
        return UpdateOutcome::NoServer;
    }
    const QUrl folder = serverFolder(place.serverAddress);
    if (!isAcceptedServerAddress(folder)) {
        failure(UpdateCheckTexts::tr("Der Updateserver %1 ist keine HTTPS-Adresse.")
                    .arg(place.serverAddress));
        return UpdateOutcome::Failed;
    }

    const HttpResult answer = http.getText(folder.resolved(QUrl(QStringLiteral("qlupdate.txt"))));
    if (!answer.ok) {
        failure(UpdateCheckTexts::tr("Der Updateserver konnte nicht gelesen werden (%1).")
                    .arg(answer.error));
        return UpdateOutcome::Failed;
    }
    const QString release = releaseOfServerText(answer.body);
    bool isNumber = false;
    const qlonglong newest = QString(release).remove(QLatin1Char('.')).toLongLong(&isNumber);
    if (release.isEmpty() || !isNumber) {
        failure(UpdateCheckTexts::tr(
            "Der Updateserver konnte nicht gelesen werden (keine Releasenummer in "
            "qlupdate.txt)."));
        return UpdateOutcome::Failed;
    }
    // The comparison is on the digits without their dots, as the release number is kept.
    if (newest <= place.ReleaseNr) {
        dialogs().showMessage(DialogKind::Information,
                              UpdateCheckTexts::tr("Das Release ist aktuell!"));
        return UpdateOutcome::UpToDate;
    }
    const QString question =
        UpdateCheckTexts::tr(
            "Das Release ist nicht aktuell! Sie haben das Release %1. Update herunterladen? "
            "Neues Release: %2")
            .arg(place.Release, release);
    if (dialogs().ask(DialogKind::YesNo, question) != Answer::Yes)
        return UpdateOutcome::Declined;

    dialogs().showMessage(DialogKind::Information,
                          UpdateCheckTexts::tr("Das Setup wird heruntergeladen ... Bitte warten."));
    const QString setupName = QStringLiteral("Setup_Quilora_") + release + place.setupSuffix;
    const QString setup = place.dataFolder + setupName;
    setWaitCursor();
    const HttpResult download = http.download(folder.resolved(QUrl(setupName)), setup);
    restoreCursor();
    if (!download.ok) {
        failure(UpdateCheckTexts::tr("Das Setup %1 konnte nicht heruntergeladen werden (%2).")
                    .arg(setupName, download.error));
        return UpdateOutcome::Failed;
    }
    if (!makeExecutable(setup) || !shell().startProgram(setup)) {
        failure(UpdateCheckTexts::tr("Das Setup %1 konnte nicht gestartet werden.").arg(setup));
        return UpdateOutcome::Failed;
    }
    return UpdateOutcome::SetupStarted;
}

} // namespace quilora
