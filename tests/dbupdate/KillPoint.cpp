#include "KillPoint.h"

#include <sqlite3.h>

#include <unistd.h>

namespace quilora::dbupdate::testing {

namespace {

sqlite3_vfs *realVfs = nullptr;
sqlite3_vfs killingVfs;
int changesLeft = 0; // none: no kill

void change()
{
    if (changesLeft > 0 && --changesLeft == 0)
        _exit(0);
}

// The real file lies right behind ours.
sqlite3_file *real(sqlite3_file *file)
{
    return file + 1;
}

int fileClose(sqlite3_file *file)
{
    return real(file)->pMethods->xClose(real(file));
}
int fileRead(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}
int fileWrite(sqlite3_file *file, const void *buffer, int amount, sqlite3_int64 offset)
{
    change();
    return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}
int fileTruncate(sqlite3_file *file, sqlite3_int64 size)
{
    change();
    return real(file)->pMethods->xTruncate(real(file), size);
}
int fileSync(sqlite3_file *, int)
{
    change();
    return SQLITE_OK;
}
int fileSize(sqlite3_file *file, sqlite3_int64 *size)
{
    return real(file)->pMethods->xFileSize(real(file), size);
}
int fileLock(sqlite3_file *file, int level)
{
    return real(file)->pMethods->xLock(real(file), level);
}
int fileUnlock(sqlite3_file *file, int level)
{
    return real(file)->pMethods->xUnlock(real(file), level);
}
int fileCheckReservedLock(sqlite3_file *file, int *reserved)
{
    return real(file)->pMethods->xCheckReservedLock(real(file), reserved);
}
int fileControl(sqlite3_file *file, int op, void *argument)
{
    return real(file)->pMethods->xFileControl(real(file), op, argument);
}
int fileSectorSize(sqlite3_file *file)
{
    return real(file)->pMethods->xSectorSize(real(file));
}
int fileDeviceCharacteristics(sqlite3_file *file)
{
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

// Journals only, no shared memory and no memory mapping: the product database never runs
// in WAL mode.
const sqlite3_io_methods killingMethods = {
    1,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int fileOpen(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    const int result = realVfs->xOpen(realVfs, name, real(file), flags, outFlags);
    file->pMethods = real(file)->pMethods ? &killingMethods : nullptr;
    return result;
}

int fileRemove(sqlite3_vfs *, const char *name, int)
{
    change();
    return realVfs->xDelete(realVfs, name, 0);
}

} // namespace

void useKillableFiles()
{
    if (realVfs)
        return;
    realVfs = sqlite3_vfs_find(nullptr);
    killingVfs = *realVfs;
    killingVfs.iVersion = 1; // without the system-call overrides of the later versions
    killingVfs.szOsFile = static_cast<int>(sizeof(sqlite3_file)) + realVfs->szOsFile;
    killingVfs.zName = "kill_point";
    killingVfs.pNext = nullptr;
    killingVfs.xOpen = fileOpen;
    killingVfs.xDelete = fileRemove;
    sqlite3_vfs_register(&killingVfs, 1);
}

void killAtFileChange(int n)
{
    changesLeft = n;
}

} // namespace quilora::dbupdate::testing
