#include "UpdateCheck.h"

#include "platform/Dialogs.h"
#include "platform/HttpClient.h"
#include "platform/Shell.h"
#include "platform/WaitCursor.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace quilora {

namespace {

void failure(const QString &text)
{
    dialogs().showMessage(DialogKind::Error, QStringLiteral("Update check: ") + text);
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
        dialogs().showMessage(DialogKind::Information,
                              QStringLiteral("No update server is set in this build."));
        return UpdateOutcome::NoServer;
    }
    const QUrl folder = serverFolder(place.serverAddress);
    if (!isAcceptedServerAddress(folder)) {
        failure(QStringLiteral("the update server %1 is not an HTTPS address.")
                    .arg(place.serverAddress));
        return UpdateOutcome::Failed;
    }

    const HttpResult answer = http.getText(folder.resolved(QUrl(QStringLiteral("qlupdate.txt"))));
    if (!answer.ok) {
        failure(QStringLiteral("the update server could not be read (%1).").arg(answer.error));
        return UpdateOutcome::Failed;
    }
    const QString release = releaseOfServerText(answer.body);
    bool isNumber = false;
    const qlonglong newest = QString(release).remove(QLatin1Char('.')).toLongLong(&isNumber);
    if (release.isEmpty() || !isNumber) {
        failure(QStringLiteral("the update server could not be read (no release number in "
                               "qlupdate.txt)."));
        return UpdateOutcome::Failed;
    }
    // The comparison is on the digits without their dots, as the release number is kept.
    if (newest <= place.ReleaseNr) {
        dialogs().showMessage(DialogKind::Information, QStringLiteral("Release is up to date !"));
        return UpdateOutcome::UpToDate;
    }
    const QString question = QStringLiteral("Release is not up to date! You have the release ") +
                             place.Release + QStringLiteral(" Download Update ? New Release ") +
                             release;
    if (dialogs().ask(DialogKind::YesNo, question) != Answer::Yes)
        return UpdateOutcome::Declined;

    dialogs().showMessage(DialogKind::Information,
                          QStringLiteral("Download Setup ...Please wait."));
    const QString setupName = QStringLiteral("Setup_Quilora_") + release + place.setupSuffix;
    const QString setup = place.dataFolder + setupName;
    setWaitCursor();
    const HttpResult download = http.download(folder.resolved(QUrl(setupName)), setup);
    restoreCursor();
    if (!download.ok) {
        failure(QStringLiteral("the setup %1 could not be downloaded (%2).")
                    .arg(setupName, download.error));
        return UpdateOutcome::Failed;
    }
    if (!makeExecutable(setup) || !shell().startProgram(setup)) {
        failure(QStringLiteral("the setup %1 could not be started.").arg(setup));
        return UpdateOutcome::Failed;
    }
    return UpdateOutcome::SetupStarted;
}

} // namespace quilora
