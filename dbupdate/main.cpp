#include "DatabaseUpdate.h"
#include "TForm1.h"

#include "messages/SettingsFile.h"
#include "messages/TVersionSprache.h"
#include "platform/DataFolder.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/WindowLayouts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

// The database update program: asks whether the user's own records are to be carried from
// the product database into the new one a release has delivered, installs the new database
// and starts the main program.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The question speaks the interface language the main program was set to; without its
    // settings (a first installation) it stays German.
    const QString settings = quilora::apppath() + QString::fromLatin1(quilora::settingsFileName);
    quilora::TVersionSprache record{};
    if (QFileInfo::exists(settings) &&
        quilora::Versioneinlesen(record, quilora::apppath().toStdString()) ==
            quilora::SettingsRead::Read)
        quilora::loadWindowLayouts(quilora::layoutLocaleId(record.Sprache),
                                   quilora::Applicationfolder());
    using namespace quilora::dbupdate;
    const UpdatePlaces places{quilora::apppath(), QDir::currentPath(),
                              QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QString::fromLatin1(mainProgramFile))};
    DatabaseUpdate update(places, quilora::dialogs(), quilora::shell());
    TForm1 Form1([&] { return update.transferAndInstall(); }, [&] { return update.installOnly(); });
    Form1.exec();
    return 0;
}
