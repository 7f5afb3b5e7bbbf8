#include "Shell.h"

#include "Dialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace quilora {

namespace {

class DesktopShell final : public Shell {
public:
    bool openDocument(const QString &target) override
    {
        return QDesktopServices::openUrl(shellUrl(target));
    }

    bool startProgram(const QString &program) override
    {
        return QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
    }
};

Shell *&installedShell()
{
    static Shell *installed = nullptr;
    return installed;
}

} // namespace

Shell &shell()
{
    static DesktopShell desktop;
    Shell *installed = installedShell();
    return installed ? *installed : desktop;
}

Shell *replaceShell(Shell *replacement)
{
    Shell *previous = installedShell();
    installedShell() = replacement;
    return previous;
}

void openDocumentOrTell(const QString &file, const QString &notice)
{
    if (shell().openDocument(file))
        return;
    const QFileInfo info(file);
    dialogs().showMessage(
        DialogKind::Warning,
        notice.arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath())));
}

QUrl shellUrl(const QString &target)
{
    // Two letters at least, so that a drive-like "C:" never counts as a scheme.
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):\\s*"));
    const QRegularExpressionMatch match = scheme.match(target);
    if (!match.hasMatch())
        return QUrl::fromLocalFile(target);
    const QString name = match.captured(1);
    if (name.compare(QStringLiteral("mailto"), Qt::CaseInsensitive) == 0)
        return QUrl(name + QLatin1Char(':') + target.mid(match.capturedEnd()));
    return QUrl(target);
}

} // namespace quilora
