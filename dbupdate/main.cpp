#include "DatabaseUpdate.h"
#include "TForm1.h"

#include "messages/LanguageTables.h"
#include "messages/SettingsFile.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/WindowLayouts.h"

#include <QApplication>
#include <QDir>

// The message that names a missing layout file.
constexpr int missingLayoutsMessage = 403;

// The database update program: asks whether the user's own records are to be carried from
// the product database into the new one a release has delivered, installs the new database
// and starts the main program.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    using namespace quilora::dbupdate;
    // The windows speak the interface language the main program was last set to; without
    // its layout file they stay German, and a box says so.
    const int language = quilora::storedInterfaceLanguage(quilora::apppath().toStdString());
    if (const QString missing =
            quilora::loadInterfaceLayouts(language, quilora::Applicationfolder());
        !missing.isEmpty())
        quilora::dialogs().showMessage(
            quilora::DialogKind::Warning,
            QString::fromStdString(quilora::languageTexts(language)[missingLayoutsMessage]) +
                missing);
    const UpdatePlaces places{quilora::apppath(), QDir::currentPath(),
                              QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QString::fromLatin1(mainProgramFile))};
    DatabaseUpdate update(places, quilora::dialogs(), quilora::shell());
    // A second program started by a double click asks nothing and ends.
    if (!update.alone()) {
        update.sayAnotherRuns();
        return 0;
    }
    TForm1 Form1([&] { return update.transferAndInstall(); }, [&] { return update.installOnly(); });
    Form1.exec();
    return 0;
}
