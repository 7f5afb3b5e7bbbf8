#include "FileMoves.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

// A copy of `from` written next to `to` and renamed into place; `from` stays. 0 or errno.
int copyIntoPlace(const QString &from, const QString &to)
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
    return 0;
}

// The move between file systems: a copy next to the target is renamed into place, then the
// source goes.
int moveAcrossFileSystems(const QString &from, const QString &to)
{
    const int copied = copyIntoPlace(from, to);
    if (copied == 0)
        QFile::remove(from);
    return copied;
}

// Whether a file needs a checked source and a free target before it is given a new name:
// ENOENT or EEXIST, else 0.
int namingObstacle(const QString &from, const QString &to)
{
    if (!QFileInfo(from).isFile())
        return ENOENT;
    if (QFileInfo::exists(to))
        return EEXIST;
    return 0;
}

bool reported(int failure, QString *error)
{
    if (failure != 0 && error)
        *error = errorText(failure);
    return failure == 0;
}

} // namespace

bool moveWithoutReplacing(const QString &from, const QString &to, QString *error)
{
    int failure = namingObstacle(from, to);
    if (failure == 0)
        failure = renameNoReplace(QFile::encodeName(from), QFile::encodeName(to));
    if (failure == EXDEV)
        failure = moveAcrossFileSystems(from, to);
    return reported(failure, error);
}

bool keepUnderSecondName(const QString &from, const QString &to, QString *error)
{
    int failure = namingObstacle(from, to);
    if (failure == 0 &&
        link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        failure = errno == EEXIST ? EEXIST : copyIntoPlace(from, to);
    return reported(failure, error);
}

bool replaceByRename(const QString &from, const QString &to, QString *error)
{
    int failure = QFileInfo(from).isFile() ? 0 : ENOENT;
    if (failure == 0 &&
        std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        failure = errno;
    return reported(failure, error);
}

QString fileIdOf(const QString &fileName)
{
    struct stat status {};
    if (stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return {};
    return QStringLiteral("%1:%2").arg(status.st_dev).arg(status.st_ino);
}

bool sameContent(const QString &first, const QString &second)
{
    QFile a(first);
    QFile b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    constexpr qint64 block = 1 << 20;
    while (!a.atEnd()) {
        const QByteArray left = a.read(block);
        if (left.isEmpty() || left != b.read(block))
            return false;
    }
    return true;
}

} // namespace quilora
