// SPDX-License-Identifier: MIT
// The store on top of the file's text (ini_text.h) and its lock (settings_lock.h):
// where the file is, reading it through QSettings, the values that wait for the
// lock, replacing the file in one step, and keeping aside what cannot be read.
#include "shell/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>

#include "platform/number_text.h"
#include "shell/ini_text.h"
#include "shell/settings_lock.h"

namespace vx {

struct SettingsStore::Shared {
    struct Pending {
        quint64 id = 0;
        QString application;
        QString section;
        QString key;
        Change change;
    };
    QString folder;
    bool failureReported = false;
    std::list<Pending> pending;  // in the order they were asked for
    quint64 lastId = 0;
    bool retryScheduled = false;
    int retryDelayMs = 0;
};

namespace {

// Keys and sections become INI group and key names; a slash would make a
// nested group, so it is kept out.
QString safeName(QString name)
{
    return name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
}

QString valueText(const QVariant& value)
{
    // A hand-edited value with commas reads back as a list; give its text unchanged.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

// A choice that will not last is kept for the session without a word on screen;
// one line on standard error, the first time, tells a user who looks why.
bool reportUnsaved(bool& reported, const QString& path, const QString& reason)
{
    if (!reported) {
        reported = true;
        if (path.isEmpty())
            std::fprintf(stderr, "vexlor: settings not saved: %s\n", reason.toLocal8Bit().constData());
        else
            std::fprintf(stderr, "vexlor: settings not saved to %s: %s\n",
                         QFile::encodeName(QDir::toNativeSeparators(path)).constData(),
                         reason.toLocal8Bit().constData());
    }
    return false;
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The configuration folder: $XDG_CONFIG_HOME, or .config under the home folder.
// A relative XDG_CONFIG_HOME is no folder at all (the XDG Base Directory rules
// say to ignore it). Without HOME, Qt would take the root folder for home; the
// password database names the user's own instead.
QString userConfigFolder()
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    const bool configHomeCounts = QDir::isAbsolutePath(configHome);
    if (configHomeCounts || (configHome.isEmpty() && !qEnvironmentVariableIsEmpty("HOME")))
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.config"));
    const passwd* user = ::getpwuid(::getuid());
    if (user == nullptr || user->pw_dir == nullptr || user->pw_dir[0] != '/')
        return QString();  // nowhere to keep values: the session keeps its own
    return QDir::cleanPath(QFile::decodeName(user->pw_dir) + QStringLiteral("/.config"));
}

// ---- The file as QSettings reads it ----

// The value of key in section as QSettings reads it from the file at path, whose
// text is ini. QSettings reads only UTF-8, so UTF-16 text is read from a copy.
QVariant storedValue(const QString& path, const IniText& ini, const QString& section, const QString& key)
{
    QTemporaryFile copy;
    QString source = path;
    if (ini.utf16) {
        if (!copy.open() || copy.write(ini.text.toUtf8()) < 0 || !copy.flush())
            return QVariant();
        source = copy.fileName();
    }
    QSettings settings(source, QSettings::IniFormat);
    settings.beginGroup(section);
    return settings.value(key);
}

// The section's keys that QSettings can read from a file that is no text, on a clean page.
QString salvagedText(const QString& path, const QString& section)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(section);
    QString text;
    for (const QString& key : settings.childKeys()) {
        if (!key.isEmpty())
            text = WithIniValue(text, section, key, valueText(settings.value(key)));
    }
    return text;
}

// The file's bytes, up to one more than the store's largest file.
QByteArray fileBytes(const QString& path, bool* ok = nullptr)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok != nullptr)
        *ok = opened || !file.exists();
    return opened ? file.read(SettingsStore::kLargestFile + 1) : QByteArray();
}

bool tooLarge(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_size > SettingsStore::kLargestFile;
}

// ---- Saving ----

// The first retry of values that wait for the lock; each further one waits twice
// as long, up to the longest.
constexpr int kFirstRetryMs = 100;
constexpr int kLongestRetryMs = 5000;

// The folder for a store file, made as needed. The superuser run with a player's
// HOME gives each new folder to the owner of the folder it is made in.
bool makeFolder(const QString& folder)
{
    QStringList made;
    QString existing = QDir::cleanPath(folder);
    while (!QFileInfo::exists(existing) && QFileInfo(existing).path() != existing) {
        made.prepend(existing);
        existing = QFileInfo(existing).path();
    }
    if (!QDir().mkpath(folder))
        return false;
    struct stat parent {};
    if (::geteuid() == 0 && ::stat(QFile::encodeName(existing).constData(), &parent) == 0 && parent.st_uid != 0) {
        for (const QString& path : made) {
            if (::chown(QFile::encodeName(path).constData(), parent.st_uid, parent.st_gid) != 0)
                break;
        }
    }
    return true;
}

struct Saved {
    int error = 0;  // 0: saved
    QString reason;
    bool waits() const { return error == ENOSPC || error == EDQUOT; }
};

Saved failedSave(int error, const QString& what)
{
    return Saved{error, QStringLiteral("%1: %2").arg(what, errorText(error))};
}

// Replaces the file at path with bytes at once: a copy killed meanwhile leaves the
// old file whole (and a temporary file, which the next start removes). The new
// file keeps the old one's owner and mode (the superuser run with a player's HOME
// leaves the player's own file), and takes a later time than before.
Saved replaceFile(const QString& path, const QByteArray& bytes, const struct timespec& before)
{
    // A link to the file is kept: its target is replaced.
    QString target = path;
    if (const QFileInfo link(path); link.isSymLink())
        target = link.symLinkTarget();
    const QByteArray finalName = QFile::encodeName(target);
    const QByteArray temporary = QFile::encodeName(target + kSaveMark + QString::number(::getpid()));
    struct stat old {};
    const bool replaces = ::stat(finalName.constData(), &old) == 0 && S_ISREG(old.st_mode);
    ::unlink(temporary.constData());  // left by an earlier process of this number
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return failedSave(errno, QStringLiteral("it cannot be written"));
    auto fail = [&](int error, const QString& what) {
        ::close(fd);
        ::unlink(temporary.constData());
        return failedSave(error, what);
    };
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t step = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return fail(step < 0 ? errno : ENOSPC, QStringLiteral("it cannot be written"));
        written += step;
    }
    // QSettings reads a file again only when its size or its time (to the millisecond)
    // changed: a read in the same millisecond must not keep the old values.
    struct stat made {};
    ::fstat(fd, &made);
    const qint64 madeMs = qint64(made.st_mtim.tv_sec) * 1000 + made.st_mtim.tv_nsec / 1000000;
    const qint64 beforeMs = qint64(before.tv_sec) * 1000 + before.tv_nsec / 1000000;
    if (replaces && madeMs <= beforeMs) {
        const qint64 laterMs = beforeMs + 1;
        const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(laterMs / 1000), long(laterMs % 1000) * 1000000}};
        ::futimens(fd, times);
    }
    if (replaces) {
        if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
            if (::fchown(fd, made.st_uid == old.st_uid ? uid_t(-1) : old.st_uid, old.st_gid) != 0 &&
                made.st_uid != old.st_uid)
                return fail(EPERM, QStringLiteral("it belongs to another user and is left as it is"));
        }
        ::fchmod(fd, old.st_mode & 07777);
    } else if (::geteuid() == 0) {
        struct stat folder {};
        if (::stat(QFile::encodeName(QFileInfo(target).path()).constData(), &folder) == 0 && folder.st_uid != made.st_uid)
            ::fchown(fd, folder.st_uid, folder.st_gid);
    }
    if (::fdatasync(fd) != 0 && errno != EINVAL)
        return fail(errno, QStringLiteral("it cannot be written"));
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failedSave(error, QStringLiteral("it cannot be written"));
    }
    if (::rename(temporary.constData(), finalName.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failedSave(error, QStringLiteral("it cannot be replaced"));
    }
    return Saved{};
}

// Writes bytes to a new file at name, where nothing may stand yet, owned as like.
bool writeNewFile(const QByteArray& name, const QByteArray& bytes, const struct stat& like)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool whole = true;
    for (qsizetype written = 0; whole && written < bytes.size();) {
        const ssize_t step = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        whole = step > 0 || (step < 0 && errno == EINTR);
        written += std::max<ssize_t>(step, 0);
    }
    if (::geteuid() == 0)
        ::fchown(fd, like.st_uid, like.st_gid);
    whole = ::fdatasync(fd) == 0 && whole;
    ::close(fd);
    if (!whole)
        ::unlink(name.constData());
    return whole;
}

// Keeps what the user wrote as path.bad, or .bad.1, .bad.2 ... when that is taken:
// a file kept aside earlier is never overwritten. The file itself is kept (its
// owner, mode and every byte), or original when the file was changed since it
// was read. The name it has now, or nothing.
std::optional<QString> keepAside(const QString& path, const std::optional<QByteArray>& original = std::nullopt)
{
    const QByteArray source = QFile::encodeName(path);
    struct stat like {};
    if (::stat(source.constData(), &like) != 0)
        return std::nullopt;
    for (int number = 0; number < 1000; ++number) {
        const QString aside = path + QStringLiteral(".bad") + (number == 0 ? QString() : QStringLiteral(".%1").arg(number));
        const QByteArray name = QFile::encodeName(aside);
        if (original) {
            if (writeNewFile(name, *original, like))
                return aside;
        } else if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            return aside;
        } else if (errno != EEXIST) {
            // A file system without hard links: a copy, made only where nothing stands.
            QFile file(path);
            if (file.size() <= 64 * SettingsStore::kLargestFile && file.open(QIODevice::ReadOnly) &&
                writeNewFile(name, file.readAll(), like))
                return aside;
        }
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

bool readsBack(const QString& path, const QString& section, const QString& key, const QString& text)
{
    const QVariant value = storedValue(path, IniText{}, section, key);
    return value.isValid() && valueText(value) == text;
}

struct timespec modifiedAt(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {0, 0};
    return info.st_mtim;
}

void printKeptAside(const QString& path, const QString& why, const QString& aside)
{
    std::fprintf(stderr, "vexlor: %s %s; it is kept as %s\n", QFile::encodeName(QDir::toNativeSeparators(path)).constData(),
                 why.toLocal8Bit().constData(), QFile::encodeName(QDir::toNativeSeparators(aside)).constData());
}

enum class KeyWritten { Stored, Declined, Waits, Failed };

// Writes what change makes of key's stored text into the file at path, whose lock
// is held. Waits when the disk is full: the value stays for a later try.
KeyWritten writeKey(bool& reported, const QString& path, const QString& group, const QString& name,
                    const SettingsStore::Change& change)
{
    auto failed = [&](const Saved& saved) {
        reportUnsaved(reported, path, saved.reason);
        return saved.waits() ? KeyWritten::Waits : KeyWritten::Failed;
    };
    // A file far larger than the store's keys is not the store's: reading it would
    // cost seconds and hundreds of megabytes at every write.
    if (tooLarge(path)) {
        const std::optional<QString> aside = keepAside(path);
        if (!aside)
            return failed(Saved{EIO, QStringLiteral("it is too large to be settings and cannot be kept aside")});
        printKeptAside(path, QStringLiteral("is too large to be settings"), *aside);
        const std::optional<QString> text = change(std::nullopt);
        if (!text)
            return KeyWritten::Declined;
        const Saved saved = replaceFile(path, EncodeIni(IniText{WithIniValue(QString(), group, name, *text)}), {0, 0});
        return saved.error == 0 ? KeyWritten::Stored : failed(saved);
    }
    bool readable = true;
    const QByteArray bytes = fileBytes(path, &readable);
    if (!readable)
        return failed(Saved{EACCES, QStringLiteral("it cannot be opened")});
    const struct timespec before = modifiedAt(path);
    IniText ini = DecodeIni(bytes);
    const QVariant stored = storedValue(path, ini, group, name);
    const std::optional<QString> text =
        change(stored.isValid() ? std::optional<QString>(valueText(stored)) : std::nullopt);
    if (!text)
        return KeyWritten::Declined;
    if (ini.isText) {
        ini.text = WithIniValue(ini.text, group, name, *text);
        if (const Saved saved = replaceFile(path, EncodeIni(ini), before); saved.error != 0)
            return failed(saved);
        if (readsBack(path, group, name, *text))
            return KeyWritten::Stored;
        // A hand-edited file can spell the key so that QSettings reads another line
        // than the one replaced (escapes in its name, a line continued from the one
        // before). The key then goes once more at the end, in a section of its own,
        // which QSettings reads last.
        ini.text += QStringLiteral("\n") + WithIniValue(QString(), group, name, *text);
        const Saved saved = replaceFile(path, EncodeIni(ini), modifiedAt(path));
        if (saved.error != 0)
            return failed(saved);
        if (readsBack(path, group, name, *text))
            return KeyWritten::Stored;
    }
    // Bytes that are no text, or text that QSettings reads otherwise than its lines
    // say (a quote left open swallows what follows): what the user wrote is kept
    // beside a clean file, which starts with the keys QSettings could read from it.
    const std::optional<QString> aside = ini.isText ? keepAside(path, bytes) : keepAside(path);
    if (!aside)
        return failed(Saved{EIO, QStringLiteral("it cannot be read and cannot be kept aside")});
    printKeptAside(path, QStringLiteral("cannot be read as settings"), *aside);
    const IniText clean{WithIniValue(salvagedText(*aside, group), group, name, *text)};
    const Saved saved = replaceFile(path, EncodeIni(clean), modifiedAt(path));
    if (saved.error != 0)
        return failed(saved);
    if (!readsBack(path, group, name, *text))
        return failed(Saved{EIO, QStringLiteral("it does not read back")});
    return KeyWritten::Stored;
}

}  // namespace

SettingsStore::SettingsStore() : SettingsStore(userConfigFolder()) {}

SettingsStore::SettingsStore(const QString& folder) : shared_(std::make_shared<Shared>())
{
    shared_->folder = folder;
    shared_->retryDelayMs = kFirstRetryMs;
}

SettingsStore::SettingsStore(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

QString SettingsStore::FilePath(const QString& application) const
{
    if (shared_->folder.isEmpty())
        return QString();
    const QString name = safeName(application);
    return QDir(shared_->folder).filePath(name + QLatin1Char('/') + name + QStringLiteral(".ini"));
}

std::optional<QString> SettingsStore::Read(const QString& application, const QString& section,
                                          const QString& key, const QString& defaultText) const
{
    const QString path = FilePath(application);
    if (path.isEmpty())
        return defaultText;
    const QString group = safeName(section);
    const QString name = safeName(key);
    // Only a file that is not there stands for missing keys. One that is there but
    // cannot be reached or read (or a folder in its place) holds values we cannot
    // see: the caller keeps its own rather than take a default. A file far too
    // large to be the store's is not the store's.
    std::optional<QString> text;
    bool readable = true;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        readable = errno == ENOENT || errno == ENOTDIR;
    } else if (!S_ISREG(info.st_mode)) {
        readable = false;
    } else if (info.st_size <= kLargestFile) {
        QFile file(path);
        readable = file.open(QIODevice::ReadOnly);
        const IniText ini = DecodeIni(file.read(kLargestFile + 1));
        file.close();
        // A file with damaged lines still gives the keys that parse, and an unreadable
        // one gives no keys. The status is no guide here: QSettings retries a write that
        // failed earlier whenever the file is opened, and reports that as AccessError.
        if (readable) {
            const QVariant value = storedValue(path, ini, group, name);
            if (value.isValid())
                text = valueText(value);
        }
    }
    // The values that wait for the lock are the newest: the window shows them.
    for (const Shared::Pending& pending : shared_->pending) {
        if (pending.application == application && pending.section == group && pending.key == name) {
            if (std::optional<QString> changed = pending.change(text))
                text = std::move(changed);
        }
    }
    if (text)
        return text;
    return readable ? std::optional<QString>(defaultText) : std::nullopt;
}

bool SettingsStore::Write(const QString& application, const QString& section, const QString& key,
                          const QString& text) const
{
    return Update(application, section, key, [text](const std::optional<QString>&) { return text; });
}

bool SettingsStore::Update(const QString& application, const QString& section, const QString& key,
                           const Change& change) const
{
    const QString path = FilePath(application);
    if (path.isEmpty())
        return reportUnsaved(shared_->failureReported, path, QStringLiteral("there is no home folder to keep them in"));
    const quint64 id = ++shared_->lastId;
    shared_->pending.push_back(Shared::Pending{id, application, safeName(section), safeName(key), change});
    const Outcome outcome = flushApplication(application, kWriteWait, &shared_->pending.back());
    if (outcome == Outcome::Waits)
        retrySoon();
    return outcome == Outcome::Stored;
}

// Writes the values of application that wait, in the order they were asked for,
// under one taking of the lock. What became of the value at watched.
SettingsStore::Outcome SettingsStore::flushApplication(const QString& application,
                                                       std::chrono::milliseconds patience, const void* watched) const
{
    Shared& shared = *shared_;
    const QString path = FilePath(application);
    // A store that cannot take values at all keeps none waiting: the session keeps its own.
    auto refuse = [&](const QString& reason) {
        shared.pending.remove_if([&](const Shared::Pending& pending) { return pending.application == application; });
        reportUnsaved(shared.failureReported, path, reason);
        return Outcome::Failed;
    };
    if (path.isEmpty())
        return refuse(QStringLiteral("there is no home folder to keep them in"));
    const QFileInfo file(path);
    if (!makeFolder(file.absolutePath()))
        return refuse(QStringLiteral("its folder cannot be made"));
    struct stat info {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode))
        return refuse(QStringLiteral("it is not a file"));
    if (exists && !file.isWritable())
        return refuse(QStringLiteral("it is read-only"));
    if (exists && ::geteuid() != 0 && info.st_uid != ::geteuid())
        return refuse(QStringLiteral("it belongs to another user and is left as it is"));

    LockFile lock(path + QStringLiteral(".lock"));
    switch (lock.take(patience)) {
    case LockFile::Result::Taken: break;
    case LockFile::Result::Busy: return Outcome::Waits;  // another copy is writing: soon done
    case LockFile::Result::Failed:
        if (lock.error != ENOSPC && lock.error != EDQUOT)
            return refuse(lock.reason);
        reportUnsaved(shared.failureReported, path, lock.reason);  // the value waits for room
        return Outcome::Waits;
    }
    Outcome outcome = Outcome::Waits;
    for (auto next = shared.pending.begin(); next != shared.pending.end();) {
        if (next->application != application) {
            ++next;
            continue;
        }
        const Shared::Pending pending = *next;  // the change may outlive a store call of its own
        const KeyWritten written =
            writeKey(shared.failureReported, path, pending.section, pending.key, pending.change);
        if (written == KeyWritten::Waits)
            break;
        if (&*next == watched)
            outcome = written == KeyWritten::Stored     ? Outcome::Stored
                      : written == KeyWritten::Declined ? Outcome::Declined
                                                        : Outcome::Failed;
        next = shared.pending.erase(next);
    }
    return outcome;
}

bool SettingsStore::Flush(std::chrono::milliseconds patience) const
{
    QStringList applications;
    for (const Shared::Pending& pending : shared_->pending) {
        if (!applications.contains(pending.application))
            applications << pending.application;
    }
    for (const QString& application : applications) {
        flushApplication(application, patience);
        if (patience >= kExitWait && HasPending())
            reportUnsaved(shared_->failureReported, FilePath(application),
                          QStringLiteral("another program holds its lock"));
    }
    if (!HasPending())
        shared_->retryDelayMs = kFirstRetryMs;
    return !HasPending();
}

bool SettingsStore::HasPending() const
{
    return !shared_->pending.empty();
}

// Values that wait are tried again from the event loop, sooner at first, so that
// they reach the disk even when nothing else is written for a while.
void SettingsStore::retrySoon() const
{
    QCoreApplication* application = QCoreApplication::instance();
    if (shared_->retryScheduled || application == nullptr || QThread::currentThread() != application->thread())
        return;
    shared_->retryScheduled = true;
    const int delay = shared_->retryDelayMs;
    shared_->retryDelayMs = std::min(delay * 2, kLongestRetryMs);
    QTimer::singleShot(delay, application, [weak = std::weak_ptr<Shared>(shared_)] {
        const std::shared_ptr<Shared> shared = weak.lock();
        if (!shared)
            return;  // every copy of the store is gone
        shared->retryScheduled = false;
        const SettingsStore store(shared);
        if (!store.Flush(std::chrono::milliseconds(0)))
            store.retrySoon();
    });
}

void SettingsStore::RemoveLeftovers(const QString& application) const
{
    const QString path = FilePath(application);
    if (path.isEmpty() || !QFileInfo(path).absoluteDir().exists())
        return;
    // Every save runs under the lock: with it held, no save is under way.
    LockFile lock(path + QStringLiteral(".lock"));
    if (lock.take(kWriteWait) != LockFile::Result::Taken)
        return;
    // Only the temporary files of a save or of a lock being made, whose names no
    // one else gives a file, and only when the process that wrote one has ended.
    const QFileInfo store(path);
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(store.fileName()) + QStringLiteral("(\\.lock(\\.rmlock)?)?") +
        QRegularExpression::escape(kSaveMark) + QStringLiteral("([0-9]+)(\\.[0-9]+)?")));
    const QDir folder = store.absoluteDir();
    const QStringList names = folder.entryList({store.fileName() + QLatin1Char('*')},
                                               QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = temporary.match(name);
        const QByteArray leftover = QFile::encodeName(folder.filePath(name));
        struct stat info {};
        if (!match.hasMatch() || ::lstat(leftover.constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        const qint64 writer = match.captured(3).toLongLong();
        if (writer == ::getpid() || ProcessEnded(writer))
            ::unlink(leftover.constData());
    }
}

std::optional<bool> SettingsStore::ReadBool(const QString& key, bool defaultValue) const
{
    const std::optional<QString> text = Read(kAppName, kSettingsSection, key, FromBool(defaultValue));
    return text ? ToBool(*text) : std::nullopt;
}

QString SettingsStore::FromBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> SettingsStore::ToBool(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const auto number = NumberOfText(trimmed))
        return *number != 0.0;
    return std::nullopt;
}

}  // namespace vx
