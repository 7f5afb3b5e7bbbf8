#include "BackupCopy.h"

#include "messages/SettingsFile.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowLayouts.h"

#include <QCoreApplication>

#include <cstdio>

// The database backup program: copies the product database of the data folder to a dated
// file beside it and ends. It shows nothing; a failed copy ends with exit code 1 and one
// line on standard error, so whatever started it can tell.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // What it says, it says in the interface language the main program was last set to.
    quilora::loadInterfaceLayouts(
        quilora::storedInterfaceLanguage(quilora::apppath().toStdString()),
        quilora::Applicationfolder());
    const quilora::dbbackup::CopyResult result = quilora::dbbackup::cp(quilora::apppath());
    if (!result.ok()) {
        std::fprintf(stderr, "Klonbase: no backup made: %s\n",
                     qPrintable(result.error.simplified()));
        return 1;
    }
    return 0;
}
