// The project menu's file entries: open, save, save as.

#include "ProjectFile.h"
#include "TForm1.h"

#include "engine/WorkingSet.h"
#include "messages/MessageTable.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/WaitCursor.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTabWidget>

namespace quilora {

namespace {

const QString untitled = QStringLiteral("Calc Untitled");

std::filesystem::path filePath(const QString &name)
{
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

QString workFile()
{
    return apppath() + QStringLiteral("Workfile.tmp");
}

QString projectFilter()
{
    return QString::fromStdString(textstr[94]);
}

// What the user is told when a project file cannot be opened or saved.
QString failureText(ProjectFileError error, const QString &file)
{
    switch (error) {
    case ProjectFileError::None:
        break;
    case ProjectFileError::CannotOpen:
        return QStringLiteral("Die Projektdatei \"%1\" kann nicht gelesen werden.").arg(file);
    case ProjectFileError::NotAProject:
        return QStringLiteral("Die Datei \"%1\" ist keine Projektdatei oder sie ist beschädigt.")
            .arg(file);
    case ProjectFileError::TooLarge:
        return QStringLiteral("Die Datei \"%1\" ist größer als jedes Projekt und wird nicht "
                              "geöffnet.")
            .arg(file);
    case ProjectFileError::UnknownSize:
        return QStringLiteral("Die Datei \"%1\" enthält kein Projekt bekannter Größe.").arg(file);
    case ProjectFileError::CannotWriteWorkFile:
        return QStringLiteral("Die Projektdatei \"%1\" kann nicht bearbeitet werden: die "
                              "Arbeitsdatei \"%2\" kann nicht geschrieben werden.")
            .arg(file, workFile());
    case ProjectFileError::CannotWrite:
        return QStringLiteral("Die Projektdatei \"%1\" kann nicht geschrieben werden; sie "
                              "behält ihren bisherigen Inhalt.")
            .arg(file);
    }
    return {};
}

// Runs `work` under the wait cursor.
template <class Work> auto waiting(Work work)
{
    setWaitCursor();
    auto result = work();
    restoreCursor();
    return result;
}

} // namespace

void TForm1::Speichern1Click()
{
    Datensatzablegen();
    if (PathName == untitled)
        saveUnderChosenName();
    else
        saveProjectTo(PathName);
}

void TForm1::Speichernunter1Click()
{
    Datensatzablegen();
    saveUnderChosenName();
}

void TForm1::saveUnderChosenName()
{
    FileDialogRequest request;
    request.fileName = Dateiname;
    request.filter = projectFilter();
    request.defaultSuffix = QStringLiteral("qlp");
    const std::optional<QString> chosen = dialogs().saveFileName(request);
    if (!chosen)
        return;
    const QString previous = PathName;
    PathName = *chosen;
    setWindowTitle(QFileInfo(PathName).fileName());
    if (!saveProjectTo(PathName)) {
        // Nothing was written, so Speichern must not later write to the failed name.
        PathName = previous;
        showProjectName();
    }
}

bool TForm1::saveProjectTo(const QString &file)
{
    const ProjectFileError error = waiting([&] {
        return saveProjectFile(*ws.Datavariantsdataset, filePath(workFile()), filePath(file));
    });
    if (error != ProjectFileError::None) {
        dialogs().showMessage(DialogKind::Error, failureText(error, file));
        return false;
    }
    Dateiname = file;
    showProjectName();
    return true;
}

void TForm1::OeffnenClick()
{
    FileDialogRequest request;
    request.filter = projectFilter();
    const std::optional<QString> chosen = dialogs().openFileName(request);
    if (!chosen)
        return;
    LoadedProject loaded =
        waiting([&] { return loadProjectFile(filePath(*chosen), filePath(workFile())); });
    if (loaded.error != ProjectFileError::None) {
        dialogs().showMessage(DialogKind::Error, failureText(loaded.error, *chosen));
        return;
    }

    Neueingabe = false;
    {
        const QSignalBlocker quiet(PageControl1);
        PageControl1->setCurrentWidget(TabSheet1);
    }
    Datensatzloeschen();
    Memo2->clear();
    *ws.Datavariantsdataset = *loaded.project;
    loaded.project.reset();
    Dateiname = *chosen;

    ws.Variante = 0;
    ws.Componente = 0;
    showProjectName();

    screens->setCurrentWidget(screens->widget(0));
    Panel14->hide();
    for (QWidget *panel : {Panel1, Panel2, Panel3, Panel15})
        panel->show();
    Button1->show();
    Button5->hide();

    Dataseteinlesen();
    Datensatzeinlesen();
    Button4Click();
    PathName = Dateiname;
}

} // namespace quilora
