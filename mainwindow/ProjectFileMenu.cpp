// The project menu's file entries: open, save, save as.

#include "AtomicFile.h"
#include "FileFaultText.h"
#include "ProjectFile.h"
#include "TForm1.h"
#include "WorkFileTurn.h"

#include "engine/ProjectArray.h"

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
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QStringList>
#include <QTabWidget>

#include <memory>
#include <utility>

namespace quilora {

namespace {

std::filesystem::path filePath(const QString &name)
{
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

QString workFile()
{
    return apppath() + QStringLiteral("Workfile.tmp");
}

// A message in the interface language.
QString text(int message)
{
    return QString::fromStdString(textstr[message]);
}

QString projectFilter()
{
    return text(94);
}

// The messages of a failed open or save: what failed, why, and what became of the files.
enum FileMessage {
    openFailed = 384,
    saveFailed = 385,
    notAProjectFile = 388,
    damagedProjectFile = 389,
    workFileUnwritable = 392,
    openProjectUnchanged = 395,
    workFileInUse = 540,
    openWhenFree = 541,
    saveWhenFree = 542,
};

enum class FileTask { Open, SaveOverExisting, SaveNew };

int causeMessage(ProjectFileError error, FileFault cause)
{
    switch (error) {
    case ProjectFileError::NotAProject:
    case ProjectFileError::TooLarge:
        return notAProjectFile;
    case ProjectFileError::Damaged:
    case ProjectFileError::UnknownSize:
    case ProjectFileError::NotAFile:
        return damagedProjectFile;
    default:
        break;
    }
    return faultMessage(cause);
}

// What the user is told, in the interface language, when a project file cannot be opened
// or saved: a save to a new name has no former content to keep.
QString failureText(ProjectFileError error, FileFault cause, const QString &file, FileTask task)
{
    QStringList lines{text(task == FileTask::Open ? openFailed : saveFailed) + file};
    if (error == ProjectFileError::CannotWriteWorkFile)
        lines << text(workFileUnwritable) + workFile();
    lines << text(causeMessage(error, cause));
    switch (task) {
    case FileTask::Open:
        lines << text(openProjectUnchanged);
        break;
    case FileTask::SaveOverExisting:
        lines << text(keepsFormerContent);
        break;
    case FileTask::SaveNew:
        lines << text(noFileCreated);
        break;
    }
    return lines.join(QLatin1Char('\n'));
}

// What the user is told when an opened project's work file could not be written.
QString workFileFailureText(FileFault cause)
{
    return text(workFileUnwritable) + workFile() + QLatin1Char('\n') + text(faultMessage(cause));
}

// The work file's lock for an open or save, waited for in a box that says which calculator
// holds it and what follows (`then`); nullptr when the user cancelled the wait.
std::unique_ptr<WorkFileLock> workFileTurn(FileMessage then)
{
    return takeWorkFileTurn(filePath(workFile()),
                            text(workFileInUse) + workFile() + QLatin1Char('\n') + text(then));
}

// While it lives, whatever changes the project waits for the work file's writer to have
// written those bytes.
class ProjectReadBy {
public:
    ProjectReadBy(WorkingSet &ws, WorkFileWriter &writer) : ws_(ws)
    {
        ws_.awaitProjectRead = [&writer](std::size_t end) { writer.awaitWritten(end); };
    }
    ~ProjectReadBy() { ws_.awaitProjectRead = nullptr; }
    ProjectReadBy(const ProjectReadBy &) = delete;
    ProjectReadBy &operator=(const ProjectReadBy &) = delete;

private:
    WorkingSet &ws_;
};

// Runs `work` under the wait cursor, which goes however the work ends.
template <class Work> auto waiting(Work work)
{
    const WaitCursor cursor;
    return work();
}

} // namespace

QString TForm1::untitledProjectName()
{
    return tr("Unbenannte Berechnung");
}

void TForm1::Speichern1Click()
{
    saveProject();
}

bool TForm1::saveProject()
{
    Datensatzablegen();
    return PathName == untitledProjectName() ? saveUnderChosenName() : saveProjectTo(PathName);
}

void TForm1::Speichernunter1Click()
{
    Datensatzablegen();
    saveUnderChosenName();
}

bool TForm1::saveUnderChosenName()
{
    FileDialogRequest request;
    request.fileName = Dateiname;
    request.filter = projectFilter();
    request.defaultSuffix = QStringLiteral("qlp");
    const std::optional<QString> chosen = dialogs().saveFileName(request);
    if (!chosen)
        return false;
    const QString previous = PathName;
    PathName = *chosen;
    setWindowTitle(QFileInfo(PathName).fileName());
    if (!saveProjectTo(PathName)) {
        // Nothing was written, so Speichern must not later write to the failed name.
        PathName = previous;
        showProjectName();
        return false;
    }
    return true;
}

bool TForm1::saveProjectTo(const QString &file)
{
    std::unique_ptr<WorkFileLock> turn = workFileTurn(saveWhenFree);
    if (!turn)
        return false;
    const FileTask task = QFileInfo::exists(file) ? FileTask::SaveOverExisting : FileTask::SaveNew;
    const SavedProject saved = waiting([&] {
        return saveProjectFile(*ws.Datavariantsdataset, filePath(workFile()), filePath(file),
                               std::move(turn));
    });
    if (saved.error != ProjectFileError::None) {
        dialogs().showMessage(DialogKind::Error, failureText(saved.error, saved.cause, file, task));
        return false;
    }
    Dateiname = file;
    showProjectName();
    markProjectUnchanged();
    return true;
}

void TForm1::OeffnenClick()
{
    // The project's memory is made ready while the user chooses the file.
    prepareProjectRoom();
    FileDialogRequest request;
    request.filter = projectFilter();
    const std::optional<QString> chosen = dialogs().openFileName(request);
    if (!chosen)
        return;
    std::unique_ptr<WorkFileLock> turn = workFileTurn(openWhenFree);
    if (!turn)
        return;
    clearKilledWrites(filePath(*chosen));
    LoadedProject loaded = waiting([&] {
        return beginLoadingProjectFile(filePath(*chosen), filePath(workFile()), std::move(turn));
    });
    if (loaded.error != ProjectFileError::None) {
        dialogs().showMessage(DialogKind::Error,
                              failureText(loaded.error, loaded.cause, *chosen, FileTask::Open));
        return;
    }

    Neueingabe = false;
    {
        const QSignalBlocker quiet(PageControl1);
        PageControl1->setCurrentWidget(TabSheet1);
    }
    Datensatzloeschen(std::move(loaded.project));
    {
        // The work file is written from the project while the window fills in.
        const ProjectReadBy reader(ws, *loaded.workFile);
        if (repairNeeded(loaded))
            sanitizeProject(ws.projectForWriting());
        Memo2->clear();
        Dateiname = *chosen;

        ws.Variante = 0;
        ws.Componente = 0;
        showProjectName();

        screens->setCurrentWidget(inputScroller);
        Panel14->hide();
        for (QWidget *panel : {Panel1, Panel2, Panel3, Panel15})
            panel->show();
        Button1->show();
        Button5->hide();

        Dataseteinlesen();
        Datensatzeinlesen();
        Button4Click();
        settleInputScreen();
        PathName = Dateiname;
        markProjectUnchanged();
    }
    // The project is open; only its copy in the data folder is missing, which the next save
    // writes anew.
    if (const std::error_code unwritten = loaded.workFile->finish())
        dialogs().showMessage(DialogKind::Error, workFileFailureText(fileFault(unwritten)));
}

} // namespace quilora
