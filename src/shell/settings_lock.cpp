// SPDX-License-Identifier: MIT
#include "shell/settings_lock.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace vx {

namespace {

// A lock whose owner is alive but which has stood this long was left by a copy
// that ended and whose process number has since gone to another program.
constexpr qint64 kLockStaleMs = 5000;

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file type of a lock's place, for the report when it cannot be removed.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a device");
}

// A new file at name, held with flock and fcntl and naming its owner: the
// process number, then what names the machine and its run, as QLockFile writes
// them. Its descriptor, or -1 with errno set (EEXIST: something stands there).
int makeOwnedFile(const QByteArray& name, int& error)
{
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    ::flock(fd, LOCK_EX | LOCK_NB);
    struct flock record {};
    record.l_type = F_WRLCK;
    record.l_whence = SEEK_SET;
    ::fcntl(fd, F_SETLK, &record);
    static const QByteArray machine = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName().toUtf8() +
                                      '\n' + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() +
                                      '\n' + QSysInfo::bootUniqueId() + '\n';
    const QByteArray owner = QByteArray::number(qint64(::getpid())) + '\n' + machine;
    for (qsizetype written = 0; written < owner.size();) {
        const ssize_t step = ::write(fd, owner.constData() + written, size_t(owner.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0) {
            error = step < 0 ? errno : ENOSPC;
            ::unlink(name.constData());
            ::close(fd);
            return -1;
        }
        written += step;
    }
    return fd;
}

}  // namespace

bool ProcessEnded(qint64 pid)
{
    if (pid <= 0 || pid > INT_MAX)
        return true;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// What stands at a lock file's place, looked at without following a link and
// without opening anything that could block (a named pipe waits for a writer).
struct LockFile::Standing {
    enum Kind { Gone, Regular, Other, Unknown } kind = Gone;
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    qint64 ageMs = 0;
    bool named = false;  // the owner's process number is written in
    qint64 pid = 0;
    QString host;
    int error = 0;
};

LockFile::Standing LockFile::lookAt(const QByteArray& path)
{
    Standing standing;
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) {
        standing.error = errno;
        standing.kind = errno == ENOENT ? Standing::Gone : Standing::Unknown;
        return standing;
    }
    standing.device = info.st_dev;
    standing.inode = info.st_ino;
    standing.mode = info.st_mode;
    standing.ageMs = QDateTime::currentMSecsSinceEpoch() -
                     (qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000);
    if (!S_ISREG(info.st_mode)) {
        standing.kind = Standing::Other;
        return standing;
    }
    standing.kind = Standing::Regular;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return standing;  // no owner to be read
    struct stat opened {};
    char text[512];
    ssize_t size = -1;
    if (::fstat(fd, &opened) == 0 && opened.st_ino == info.st_ino && S_ISREG(opened.st_mode))
        size = ::read(fd, text, sizeof text);
    ::close(fd);
    // As QLockFile writes it: the process number, the program's name, the host name.
    const QList<QByteArray> lines = QByteArray(text, size > 0 ? size : 0).split('\n');
    bool number = false;
    standing.pid = lines.value(0).toLongLong(&number);
    standing.named = number && standing.pid > 0 && lines.size() > 1;
    standing.host = QString::fromUtf8(lines.value(2));
    return standing;
}

// A store file's lock, taken as QLockFile takes it, so that QSettings and every

LockFile::LockFile(const QString& path) : path_(QFile::encodeName(path)) {}

void LockFile::release()
{
    if (fd_ < 0)
        return;
    // Removed while its flock is held: no one takes the file for a stale one.
    ::unlink(path_.constData());
    ::close(fd_);
    fd_ = -1;
}

QString LockFile::name() const
{
    return QDir::toNativeSeparators(QFile::decodeName(path_));
}

// The lock is made whole under a name of its own, then linked into its place: no
// other copy ever sees it without its owner's name or its flock. Where the file
// system has no hard links, it is made in place as QLockFile makes it.
LockFile::Made LockFile::make()
{
    static std::atomic<int> made{0};
    const QByteArray whole = path_ + kSaveMark.toUtf8() + QByteArray::number(qint64(::getpid())) + '.' +
                             QByteArray::number(++made);
    ::unlink(whole.constData());  // left by an earlier process of this number
    int fd = makeOwnedFile(whole, error);
    if (fd >= 0) {
        const int linked = ::link(whole.constData(), path_.constData());
        const int linkError = errno;
        ::unlink(whole.constData());
        if (linked == 0) {
            fd_ = fd;
            return Made::Yes;
        }
        ::close(fd);
        if (linkError == EEXIST)
            return Made::Exists;
        fd = makeOwnedFile(path_, error);
        if (fd >= 0) {
            fd_ = fd;
            return Made::Yes;
        }
    }
    if (error == EEXIST)
        return Made::Exists;
    reason = error == ENOSPC || error == EDQUOT
                 ? QStringLiteral("its lock file %1 cannot be written: %2").arg(name(), errorText(error))
                 : QStringLiteral("its lock file %1 cannot be made: %2").arg(name(), errorText(error));
    return Made::Failed;
}

LockFile::Result LockFile::take(std::chrono::milliseconds patience, bool isGuard)
{
    QElapsedTimer waited;
    waited.start();
    int looksWithoutOwner = 0;
    ino_t unnamedInode = 0;
    int quickRetries = 0;
    while (true) {
        switch (make()) {
        case Made::Yes: return Result::Taken;
        case Made::Failed: return Result::Failed;
        case Made::Exists: break;
        }
        const Standing standing = lookAt(path_);
        bool lookAgain = standing.kind == Standing::Gone;
        if (standing.kind == Standing::Unknown) {
            error = standing.error;
            reason = QStringLiteral("its lock file %1 cannot be looked at: %2").arg(name(), errorText(error));
            return Result::Failed;
        }
        bool stale = standing.kind == Standing::Other;
        if (standing.kind == Standing::Regular) {
            // A maker writes its name at once (this program before the lock shows at
            // all, QLockFile right after making it): the same lock seen without one on
            // two looks a millisecond apart was left by a copy killed as it made it.
            looksWithoutOwner = standing.named || standing.inode != unnamedInode ? 0 : looksWithoutOwner;
            looksWithoutOwner += standing.named ? 0 : 1;
            unnamedInode = standing.inode;
            const bool ownerEnded = standing.named &&
                                    (standing.host.isEmpty() || standing.host == QSysInfo::machineHostName()) &&
                                    ProcessEnded(standing.pid);
            stale = ownerEnded || looksWithoutOwner >= 2 || std::abs(standing.ageMs) > kLockStaleMs;
        }
        if (stale) {
            switch (removeStale(standing, isGuard)) {
            case Removal::Removed: lookAgain = true; break;
            case Removal::Failed: return Result::Failed;
            case Removal::Held: break;
            }
        }
        if (lookAgain && quickRetries++ < 4)
            continue;
        if (waited.elapsed() >= patience.count())
            return Result::Busy;
        QThread::msleep(1);
    }
}

LockFile::Removal LockFile::removeStale(const Standing& seen, bool isGuard)
{
    // One remover at a time, or one could remove the lock another just made.
    std::optional<LockFile> guard;
    if (!isGuard) {
        guard.emplace(QFile::decodeName(path_) + QStringLiteral(".rmlock"));
        if (guard->take(std::chrono::milliseconds(0), true) != Result::Taken)
            return Removal::Held;
    }
    struct stat now {};
    if (::lstat(path_.constData(), &now) != 0 || now.st_dev != seen.device || now.st_ino != seen.inode)
        return Removal::Removed;  // gone or replaced meanwhile: look again
    int removed = 0;
    if (S_ISREG(now.st_mode)) {
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return errno == ENOENT ? Removal::Removed : Removal::Held;
        struct stat opened {};
        // Its owner's flock: a copy that still holds it is alive after all.
        if (::fstat(fd, &opened) != 0 || opened.st_ino != now.st_ino || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return Removal::Held;
        }
        removed = ::unlink(path_.constData());
        error = errno;
        ::close(fd);
    } else {
        removed = S_ISDIR(now.st_mode) ? ::rmdir(path_.constData()) : ::unlink(path_.constData());
        error = errno;
    }
    if (removed == 0 || error == ENOENT)
        return Removal::Removed;
    reason = S_ISREG(now.st_mode)
                 ? QStringLiteral("its stale lock file %1 cannot be removed: %2").arg(name(), errorText(error))
                 : QStringLiteral("its lock file %1 is %2, which cannot be removed: %3")
                       .arg(name(), kindOf(now.st_mode), errorText(error));
    return Removal::Failed;
}

}  // namespace vx
