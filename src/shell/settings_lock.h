// SPDX-License-Identifier: MIT
#pragma once
// The lock that a settings file's writers take in turn, and when a lock found in
// its place is stale.

#include <QByteArray>
#include <QString>
#include <chrono>

namespace vx {

/// The temporary files of a save and of a lock being made: the name of the file
/// they stand for, a mark no one gives a file of their own, and the writing
/// process's number (and a count, for a lock), so that a later start can tell
/// whether their writer is still running.
inline const QString kSaveMark = QStringLiteral(".vexlor-save-");

/// Whether the process numbered pid has ended (a number no process can have is
/// taken as ended).
bool ProcessEnded(qint64 pid);

/// A store file's lock, taken as QLockFile takes it, so that QSettings and every
/// earlier version of the program see it: made with O_EXCL, held with flock and
/// fcntl, naming its owner; removing a stale one takes its flock first, under the
/// ".rmlock" guard. Nothing found at its place is ever opened blocking, and what no
/// copy can hold (a named pipe, a folder, a symbolic link) is removed as stale.
/// A lock whose owner has ended (on this machine), one seen twice without an owner's
/// name, and one older than a few seconds are stale.
class LockFile {
public:
    explicit LockFile(const QString& path);
    /// Lets the lock go, if taken.
    ~LockFile() { release(); }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    enum class Result { Taken, Busy, Failed };
    /// Takes the lock, removing a stale one, and waits at most patience for a live
    /// one (Busy). Failed gives why in reason, and the system's error number in error.
    Result take(std::chrono::milliseconds patience, bool isGuard = false);
    void release();

    QString reason;
    int error = 0;

private:
    struct Standing;
    static Standing lookAt(const QByteArray& path);
    enum class Made { Yes, Exists, Failed };
    Made make();
    enum class Removal { Removed, Held, Failed };
    Removal removeStale(const Standing& seen, bool isGuard);
    QString name() const;

    QByteArray path_;
    int fd_ = -1;
};

}  // namespace vx
