// SPDX-License-Identifier: MIT
#pragma once
// The per-user store of the few values kept between runs.

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace vx {

/// Text values addressed by application, section and key, kept in an INI file per
/// user. Every call opens the file afresh. A write changes its one line of the file
/// and keeps every other line as it was (comments too); it holds the file's lock, as
/// QSettings does, while it reads and replaces the file, so that copies of the
/// program running at once lose no value. A write is on disk when it returns, unless
/// another copy holds the lock beyond a short wait (or the disk is full): the value
/// then waits in the store, shared by its copies, which reads see and which goes to
/// disk at the next write, at a retry soon after, and at the latest at Flush.
class SettingsStore {
public:
    /// The user's own store in the desktop's configuration folder (under the home
    /// folder of the password database when HOME is not set).
    SettingsStore();
    /// A store kept under folder (tests point it at a temporary folder). An empty
    /// folder is a store with no place on disk: reads give the defaults, writes fail.
    explicit SettingsStore(const QString& folder);

    /// The stored text of key, or defaultText when the key does not exist; nothing
    /// when the store's file is there but cannot be read, so that the caller keeps
    /// the value it has.
    std::optional<QString> Read(const QString& application, const QString& section,
                                const QString& key, const QString& defaultText) const;
    /// Creates or replaces key. False when the value is not on disk: it waits for the
    /// lock (see above), or could not be stored at all. The first failure of a run
    /// prints one line on standard error naming the file and why.
    bool Write(const QString& application, const QString& section, const QString& key,
               const QString& text) const;
    /// What a change makes of the text stored under a key (nothing when the key is
    /// missing): the text to store, or nothing to leave the key as it is. A change
    /// that waits for the lock runs later, so it owns what it uses (captures by value).
    using Change = std::function<std::optional<QString>(const std::optional<QString>& stored)>;
    /// Writes what change makes of the key's stored text, read under the file's lock
    /// so that no other copy of the program writes in between. False when nothing
    /// is on disk yet (the change declined, or the write waits or failed as Write's).
    bool Update(const QString& application, const QString& section, const QString& key,
                const Change& change) const;

    /// How long a write waits for another copy's lock before its value waits in the store.
    static constexpr std::chrono::milliseconds kWriteWait{20};
    /// How long the program's end waits for another copy's lock: a lock older than
    /// this is taken as left behind.
    static constexpr std::chrono::milliseconds kExitWait{6000};
    /// Writes the values that wait for the lock, waiting for it at most patience.
    /// True when none waits any more.
    bool Flush(std::chrono::milliseconds patience = kWriteWait) const;
    /// Whether a value waits to be written.
    bool HasPending() const;

    /// Removes what a copy of the program killed while saving left of application's
    /// store: the temporary files of an unfinished save whose writer has ended.
    void RemoveLeftovers(const QString& application) const;

    /// The file that holds application's values.
    QString FilePath(const QString& application) const;

    /// A truth value of the program's settings: the stored text of key (or the
    /// default when it is missing) converted by ToBool; nothing when the store
    /// cannot be read or the text does not convert.
    std::optional<bool> ReadBool(const QString& key, bool defaultValue) const;

    static QString FromBool(bool value);
    /// "True"/"False" in any letter case, or a number (0 is false); anything else fails.
    static std::optional<bool> ToBool(const QString& text);

    /// Files larger than this are not the store's (its keys take a few hundred bytes).
    static constexpr qint64 kLargestFile = 1 << 20;

private:
    struct Shared;
    explicit SettingsStore(std::shared_ptr<Shared> shared);
    enum class Outcome { Stored, Declined, Waits, Failed };
    Outcome flushApplication(const QString& application, std::chrono::milliseconds patience,
                             const void* watched = nullptr) const;
    void retrySoon() const;

    // Shared by the copies of one store: the folder, the values waiting for the
    // lock, and whether the run's first failure was reported.
    std::shared_ptr<Shared> shared_;
};

/// The program's title, the application name of every stored value.
inline const QString kAppName = QStringLiteral("VexlorPack");
inline const QString kSettingsSection = QStringLiteral("Settings");

}  // namespace vx
