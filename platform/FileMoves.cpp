#include "FileMoves.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace quilora {

namespace {

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// rename(2) that never replaces: renameat2 where the file system supports it, else a hard
// link (which fails on an existing target) followed by removing the old name. 0 or errno.
int renameNoReplace(const QByteArray &from, const QByteArray &to)
{
    if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (link(from.constData(), to.constData()) != 0)
        return errno;
    unlink(from.constData());
    return 0;
}

// The move between file systems: a copy next to the target is renamed into place, then the
// source goes.
int moveAcrossFileSystems(const QString &from, const QString &to)
{
    QTemporaryFile copy(to + QStringLiteral(".XXXXXX.part"));
    if (!copy.open())
        return EIO;
    copy.close();
    QFile::remove(copy.fileName());
    if (!QFile::copy(from, copy.fileName()))
        return EIO;
    const int renamed = renameNoReplace(QFile::encodeName(copy.fileName()), QFile::encodeName(to));
    if (renamed != 0) {
        QFile::remove(copy.fileName());
        return renamed;
    }
    copy.setAutoRemove(false);
    QFile::remove(from);
    return 0;
}

} // namespace

bool moveWithoutReplacing(const QString &from, const QString &to, QString *error)
{
    int failure = 0;
    if (!QFileInfo(from).isFile())
        failure = ENOENT;
    else if (QFileInfo::exists(to))
        failure = EEXIST;
    else
        failure = renameNoReplace(QFile::encodeName(from), QFile::encodeName(to));
    if (failure == EXDEV)
        failure = moveAcrossFileSystems(from, to);
    if (failure != 0 && error)
        *error = errorText(failure);
    return failure == 0;
}

} // namespace quilora
