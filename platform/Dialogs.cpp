#include "Dialogs.h"

#include "QtDialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace quilora {

namespace {

QString fileKind(const FileDialogRequest &request)
{
    return request.filter.isEmpty() ? request.defaultSuffix : request.filter;
}

} // namespace

QString Dialogs::startFolder(const FileDialogRequest &request) const
{
    const QFileInfo proposed(request.fileName);
    if (!request.fileName.isEmpty() && proposed.isAbsolute())
        return proposed.absolutePath();
    const auto last = lastFolders_.find(fileKind(request));
    if (last != lastFolders_.end())
        return last->second;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::optional<QString> Dialogs::chooseIn(DialogKind kind, FileDialogRequest request)
{
    request.folder = startFolder(request);
    const std::optional<QString> chosen = chooseFile(kind, request);
    if (chosen && !chosen->isEmpty())
        lastFolders_[fileKind(request)] = QFileInfo(*chosen).absolutePath();
    return chosen;
}

std::optional<QString> Dialogs::openFileName(const FileDialogRequest &request)
{
    const std::optional<QString> chosen = chooseIn(DialogKind::OpenFile, request);
    if (!chosen)
        return chosen;
    return withDefaultSuffix(*chosen, request.defaultSuffix);
}

std::optional<QString> Dialogs::saveFileName(const FileDialogRequest &request)
{
    for (;;) {
        const std::optional<QString> chosen = chooseIn(DialogKind::SaveFile, request);
        if (!chosen)
            return chosen;
        const QString name = withDefaultSuffix(*chosen, request.defaultSuffix);
        if (!request.confirmReplace || !QFileInfo::exists(name) ||
            ask(DialogKind::YesNo, replaceQuestion(name)) == Answer::Yes)
            return name;
    }
}

bool Dialogs::waitUntil(const QString &, const std::function<bool()> &done)
{
    return done();
}

QString replaceQuestion(const QString &file)
{
    // The file dialog's own question, in the language of Qt's translations.
    return QCoreApplication::translate("QFileDialog",
                                       "%1 already exists.\nDo you want to replace it?")
        .arg(QFileInfo(file).fileName());
}

Answer escapeAnswer(DialogKind question)
{
    return question == DialogKind::YesNo ? Answer::No : Answer::Cancel;
}

QString withDefaultSuffix(const QString &name, const QString &suffix)
{
    QString bare = suffix;
    if (bare.startsWith(QLatin1Char('.')))
        bare.remove(0, 1);
    if (bare.isEmpty() || name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + QLatin1Char('.') + bare;
}

namespace {

Dialogs *&installedDialogs()
{
    static Dialogs *installed = nullptr;
    return installed;
}

} // namespace

Dialogs &dialogs()
{
    static QtDialogs qt;
    Dialogs *installed = installedDialogs();
    return installed ? *installed : qt;
}

Dialogs *replaceDialogs(Dialogs *replacement)
{
    Dialogs *previous = installedDialogs();
    installedDialogs() = replacement;
    return previous;
}

} // namespace quilora
