// SPDX-License-Identifier: MIT
// The settings store: text values in a per-user INI file, written through at
// once, and the conversions the callers read them with.

#include <QAction>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "shell/form1.h"
#include "platform/number_text.h"
#include "shell/settings_store.h"
#include "support/as_ordinary_user.h"
#include "support/caught_stderr.h"

using namespace vx;
using vx::test::AsOrdinaryUser;

namespace {

// Read gives an empty optional when the file cannot be read; this maps that case to
// "<unreadable>", so tests can tell it apart from the fallback, which defaults to "default".
QString read(const SettingsStore& store, const QString& key, const QString& fallback = QStringLiteral("default"))
{
    return store.Read(kAppName, kSettingsSection, key, fallback).value_or(QStringLiteral("<unreadable>"));
}

// The result is false when the value did not reach the file; other tests show that such a value
// may still wait in the store for a later write.
bool write(const SettingsStore& store, const QString& key, const QString& text)
{
    return store.Write(kAppName, kSettingsSection, key, text);
}

// Parent folders are made first and an existing file is truncated; a failed QVERIFY here returns
// from this helper only, but the test is still marked failed.
void putFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives an empty array, so a missing file and an empty one compare
// alike.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Goes around the store straight to QSettings, so it shows what is on disk; the store's keys sit
// in the "Settings" group, and a missing key gives an empty string.
QString stored(const QString& path, const QString& key)
{
    return QSettings(path, QSettings::IniFormat).value(QStringLiteral("Settings/") + key).toString();
}

// lstat does not follow symbolic links, so a dangling link at the path counts as existing, unlike
// QFile::exists.
bool exists(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// Runs call on a thread of its own, and whether it returned within a patient limit.
// A store that opened a named pipe blocking would wait there for ever: past the
// limit the pipe's ends are opened until the call goes on, so that the test fails
// instead of hanging.
bool returnsInTime(const QString& pipe, const std::function<void()>& call)
{
    const std::unique_ptr<QThread> thread(QThread::create(call));
    thread->start();
    // returned records only whether the call ended within 60 s; the loop after it keeps waking a
    // blocked open every 100 ms until the thread has really ended, so the QThread is never
    // destroyed while still running.
    const bool returned = thread->wait(QDeadlineTimer(60000));
    while (!thread->wait(QDeadlineTimer(100))) {
        // Opening the other end of a named pipe releases an open blocked on it; O_NONBLOCK keeps
        // these opens from blocking this thread too, and a failed one is just skipped.
        for (const int mode : {O_RDONLY, O_WRONLY}) {
            const int end = ::open(QFile::encodeName(pipe).constData(), mode | O_NONBLOCK);
            if (end >= 0)
                ::close(end);
        }
    }
    return returned;
}

// The fixed seed 99 gives the same bytes on every run, so the rows built from them, and their
// expected results, do not change between runs.
QByteArray garbage(int size)
{
    QRandomGenerator random(99);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

}  // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    // Qt's test mode sends QStandardPaths to test locations, so a default-constructed
    // SettingsStore never touches the user's own configuration.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void userStoreIsTheApplicationsIniFile();
    void missingKeyReadsAsTheDefault();
    void eachWriteIsOnDiskWhenItReturns();
    void writeReplacesOneKeyAndKeepsTheOthers();
    void toBoolConvertsWordsAndNumbers_data();
    void toBoolConvertsWordsAndNumbers();
    void toInt16RoundsHalvesToEvenWithin16Bits_data();
    void toInt16RoundsHalvesToEvenWithin16Bits();
    void storedFilesOfEveryKindReadSafely_data();
    void storedFilesOfEveryKindReadSafely();
    void unwritableStoresFailWithoutLosingValues_data();
    void unwritableStoresFailWithoutLosingValues();
    void anUnreadableFileGivesNothingNotTheDefault();
    void theFirstFailedWriteOfARunPrintsOneLine();
    void writtenTextsReadBackThroughQSettings_data();
    void writtenTextsReadBackThroughQSettings();
    void anUpdateSeesWhatAnotherStoreWroteMeanwhile();
    void twoStoresOnOneFileNeverWriteFromAnOldCopy();
    void copiesWritingAtOnceLoseNoValue();
    void aStaleLockIsTakenAtOnce_data();
    void aStaleLockIsTakenAtOnce();
    void aLockHeldByALiveCopyKeepsTheValueWaiting();
    void aValueThatWaitsIsWrittenAtTheNextChance_data();
    void aValueThatWaitsIsWrittenAtTheNextChance();
    void aFullDiskIsReportedAsSuch();
    void aFileOfAnotherUserKeepsItsOwner_data();
    void aFileOfAnotherUserKeepsItsOwner();
    void leftoversOfAnUnfinishedSaveAreRemoved();
    void theProgramsStartRemovesLeftovers();
    void handEditedFilesKeepWhatTheUserWrote_data();
    void handEditedFilesKeepWhatTheUserWrote();
    void aFileThatCannotBeReadAsSettingsIsKeptAside_data();
    void aFileThatCannotBeReadAsSettingsIsKeptAside();
    void withoutHomeTheStoreIsInThePasswordHome();
    void theStoreIsUnderAnAbsoluteConfigHomeOnly_data();
    void theStoreIsUnderAnAbsoluteConfigHomeOnly();
    void aStoreWithNoPlaceKeepsTheSessionsValues();
};

// Each row is a text that the INI format would otherwise read as something else: a list, a
// variant, a comment, a key separator, trimmed blanks, escapes, or bytes beyond ASCII.
void TestSettingsStore::writtenTextsReadBackThroughQSettings_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("list-like") << "1, 2";
    QTest::newRow("variant-like") << "@Variant(x)";
    QTest::newRow("at signs") << "@@";
    QTest::newRow("INI marks") << "a;b=c";
    QTest::newRow("blanks around") << " spaced ";
    QTest::newRow("empty") << "";
    QTest::newRow("quotes and backslashes") << "say \"hi\" \\ there\\";
    QTest::newRow("control characters") << "tab\tnew\nline\r\x01\x7f end";
    // A NUL directly before the characters 'a' and '1': reading back must give exactly these three
    // characters, with the 'a' and '1' kept as text of their own.
    QTest::newRow("NUL before a hex digit") << QString(QChar(0)) + QStringLiteral("a1");
    QTest::newRow("letters past ASCII") << QStringLiteral("Zoë, 10 € \U0001D11E");
    QTest::newRow("a comment mark") << "#1 ; not a comment";
    QTest::newRow("brackets") << "[Settings]";
}

// What the store writes, QSettings (and so every earlier version of the program)
// reads back as it was written.
void TestSettingsStore::writtenTextsReadBackThroughQSettings()
{
    QFETCH(QString, text);
    QTemporaryDir folder;
    const SettingsStore store(folder.path());
    // The neighbouring keys check that the special text neither swallows nor breaks them:
    // QSettings must see exactly three keys.
    QVERIFY(write(store, QStringLiteral("Speed"), QStringLiteral("250")));
    QVERIFY(write(store, QStringLiteral("Hiscore1"), text));
    QVERIFY(write(store, QStringLiteral("FullScreen0"), QStringLiteral("False")));
    QSettings direct(store.FilePath(kAppName), QSettings::IniFormat);
    QCOMPARE(direct.status(), QSettings::NoError);
    QCOMPARE(direct.allKeys().size(), 3);
    const QVariant value = direct.value(QStringLiteral("Settings/Hiscore1"));
    // QSettings returns a comma-separated text such as "1, 2" as a string list; joining it with ",
    // " gives the written text back, and every other row is compared through toString.
    QCOMPARE(value.typeId() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral(", "))
                                                      : value.toString(),
             text);
    // The store's own reader must agree with QSettings on every row.
    QCOMPARE(read(store, QStringLiteral("Hiscore1")), text);
    QCOMPARE(direct.value(QStringLiteral("Settings/Speed")).toString(), QStringLiteral("250"));
}

// Two copies of the program on one file: the change sees what the other wrote
// after this one last read, and declining it leaves the file as it is.
void TestSettingsStore::anUpdateSeesWhatAnotherStoreWroteMeanwhile()
{
    QTemporaryDir folder;
    const SettingsStore first(folder.path());
    const SettingsStore second(folder.path());
    // first reads before second writes, so the update below must see the newer file and not
    // anything first read earlier.
    QCOMPARE(read(first, QStringLiteral("Hiscore2")), QStringLiteral("default"));
    QVERIFY(write(second, QStringLiteral("Hiscore2"), QStringLiteral("900")));
    const QByteArray before = fileBytes(first.FilePath(kAppName));
    std::optional<QString> seen;
    // Update hands the callback the stored value, or nullopt when the key is absent; returning
    // nullopt declines, Update then returns false, and the file keeps its bytes.
    QVERIFY(!first.Update(kAppName, kSettingsSection, QStringLiteral("Hiscore2"),
                          [&](const std::optional<QString>& stored) -> std::optional<QString> {
                              seen = stored;
                              return std::nullopt;
                          }));
    QCOMPARE(seen, std::optional<QString>(QStringLiteral("900")));
    QCOMPARE(fileBytes(first.FilePath(kAppName)), before);
    // Hiscore3 is absent, so the callback is given nullopt; returning "12" writes it and Update
    // returns true.
    QVERIFY(first.Update(kAppName, kSettingsSection, QStringLiteral("Hiscore3"),
                         [&](const std::optional<QString>& stored) -> std::optional<QString> {
                             seen = stored;
                             return QStringLiteral("12");
                         }));
    QCOMPARE(seen, std::nullopt);
    QCOMPARE(read(second, QStringLiteral("Hiscore3")), QStringLiteral("12"));
    // first's update rewrote the file, yet the value second wrote in between is still there.
    QCOMPARE(read(second, QStringLiteral("Hiscore2")), QStringLiteral("900"));
}

// Two copies of the program take turns: each write reads the file afresh, so none
// puts back what it read before the other wrote.
void TestSettingsStore::twoStoresOnOneFileNeverWriteFromAnOldCopy()
{
    QTemporaryDir folder;
    const SettingsStore first(folder.path());
    const SettingsStore second(folder.path());
    QVERIFY(write(first, QStringLiteral("Hiscore1"), QStringLiteral("10")));
    QVERIFY(write(second, QStringLiteral("Hiscore2"), QStringLiteral("20")));
    QVERIFY(write(first, QStringLiteral("Hiscore3"), QStringLiteral("30")));
    const QString path = first.FilePath(kAppName);
    // The initializer list holds copies of the stores; a third, fresh store must read the same
    // values, so the values come from the file and not from any one store.
    for (const SettingsStore& store : {first, second, SettingsStore(folder.path())}) {
        QCOMPARE(read(store, QStringLiteral("Hiscore1")), QStringLiteral("10"));
        QCOMPARE(read(store, QStringLiteral("Hiscore2")), QStringLiteral("20"));
        QCOMPARE(read(store, QStringLiteral("Hiscore3")), QStringLiteral("30"));
    }
    // The file itself still holds second's value after first's later write, so that write began
    // from a fresh read of the file.
    QCOMPARE(stored(path, QStringLiteral("Hiscore2")), QStringLiteral("20"));
}

// Copies of the program writing at once, as four launchers would: each has its
// own store, and every value of every copy reaches the file, the shared record as
// the highest of them.
void TestSettingsStore::copiesWritingAtOnceLoseNoValue()
{
    QTemporaryDir folder;
    constexpr int kCopies = 4;
    constexpr int kWrites = 40;
    std::vector<std::unique_ptr<QThread>> copies;
    for (int copy = 0; copy < kCopies; ++copy) {
        // Every thread builds its own SettingsStore on the one folder, as separate program copies
        // would; copy is captured by value and the folder by reference.
        copies.emplace_back(QThread::create([&folder, copy] {
            const SettingsStore store(folder.path());
            for (int i = 0; i < kWrites; ++i) {
                write(store, QStringLiteral("Copy%1Key%2").arg(copy).arg(i), QString::number(i));
                // Every write carries a different score: copy 0 gives 0 to 39 and copy 3 gives 120
                // to 159, so the highest is 3 * 40 + 39 = 159.
                const int score = copy * kWrites + i;
                // The callback declines when the record is already at least the score, so Hiscore1
                // only ever rises, whatever order the copies write in.
                store.Update(kAppName, kSettingsSection, QStringLiteral("Hiscore1"),
                             [score](const std::optional<QString>& record) -> std::optional<QString> {
                                 if (record && record->toInt() >= score)
                                     return std::nullopt;
                                 return QString::number(score);
                             });
            }
            // kExitWait lets Flush wait for the lock, so a value left waiting while another copy
            // held it still reaches the file before the thread ends.
            store.Flush(SettingsStore::kExitWait);
        }));
        copies.back()->start();
    }
    for (const auto& copy : copies)
        QVERIFY(copy->wait(QDeadlineTimer(300000)));
    const SettingsStore store(folder.path());
    const QSettings direct(store.FilePath(kAppName), QSettings::IniFormat);
    for (int copy = 0; copy < kCopies; ++copy) {
        for (int i = 0; i < kWrites; ++i)
            QCOMPARE(direct.value(QStringLiteral("Settings/Copy%1Key%2").arg(copy).arg(i)).toString(), QString::number(i));
    }
    // 4 * 40 - 1 = 159, the largest score any copy offered.
    QCOMPARE(direct.value(QStringLiteral("Settings/Hiscore1")).toString(), QString::number(kCopies * kWrites - 1));
}

// The kinds of thing a test puts where the lock file goes; only FolderWithAFile has contents that
// a removal would destroy.
enum LockKind { EmptyLock, EndedOwner, Pipe, EmptyFolder, DanglingLink, LinkToAFile, Socket, FolderWithAFile };
Q_DECLARE_METATYPE(LockKind)

void TestSettingsStore::aStaleLockIsTakenAtOnce_data()
{
    QTest::addColumn<LockKind>("kind");
    QTest::addColumn<bool>("replaced");  // or the write fails, and says why
    QTest::newRow("empty, left by a copy killed as it made it") << EmptyLock << true;
    QTest::newRow("owner that has ended") << EndedOwner << true;
    QTest::newRow("named pipe") << Pipe << true;
    QTest::newRow("empty folder") << EmptyFolder << true;
    QTest::newRow("dangling symbolic link") << DanglingLink << true;
    QTest::newRow("symbolic link to the player's file") << LinkToAFile << true;
    QTest::newRow("socket") << Socket << true;
    QTest::newRow("folder holding a file") << FolderWithAFile << false;
}

// What no running copy holds is no lock: left by a copy killed as it saved (QSettings
// waited until it was 30 s old, with the window frozen), or something else in its
// place, which is never opened (a named pipe would block the program for ever).
// What cannot safely go is named as the reason the write failed. The bound on the time is
// generous; bench_settings measures it.
void TestSettingsStore::aStaleLockIsTakenAtOnce()
{
    QFETCH(LockKind, kind);
    QFETCH(bool, replaced);
    QTemporaryDir folder;
    const SettingsStore store(folder.path());
    QVERIFY(write(store, QStringLiteral("Speed"), QStringLiteral("250")));
    // The lock sits beside the store file with ".lock" appended, the same name the QLockFile in
    // the other tests uses.
    const QString lock = store.FilePath(kAppName) + QStringLiteral(".lock");
    const QString playersFile = folder.filePath(QStringLiteral("notes.txt"));
    putFile(playersFile, "the player's own");
    const QByteArray name = QFile::encodeName(lock);
    auto putLock = [&] {
        switch (kind) {
        case EmptyLock: putFile(lock, QByteArray()); break;
        case EndedOwner:
            // QLockFile's format of process id, application name and host name, one per line,
            // written with this machine's host name.
            putFile(lock, "2147483646\nvexlor\n" + QSysInfo::machineHostName().toUtf8() + "\n");
            break;
        case Pipe: QCOMPARE(::mkfifo(name.constData(), 0600), 0); break;
        case EmptyFolder: QVERIFY(QDir().mkpath(lock)); break;
        case DanglingLink: QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone")), lock)); break;
        case LinkToAFile: QVERIFY(QFile::link(playersFile, lock)); break;
        case Socket: {
            // Binding a Unix socket creates a socket file at the path, and that file stays after
            // the socket is closed.
            const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            // sun_path has a fixed size; the path and its ending NUL must fit before strcpy copies
            // it.
            QVERIFY(size_t(name.size()) < sizeof address.sun_path);
            std::strcpy(address.sun_path, name.constData());
            QCOMPARE(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            ::close(socket);
            break;
        }
        // putFile's mkpath makes the lock folder, then puts a file inside it.
        case FolderWithAFile: putFile(lock + QStringLiteral("/inside"), "kept"); break;
        }
    };
    putLock();
    // What the write and the removal print to stderr is kept from here until release and checked
    // below.
    test::CaughtStderr caught;
    QElapsedTimer clock;
    clock.start();
    bool written = false;
    // The write runs on its own thread through returnsInTime, so a lock kind that blocks an open
    // fails the test instead of hanging it.
    QVERIFY(returnsInTime(lock, [&] { written = write(store, QStringLiteral("Speed"), QStringLiteral("300")); }));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    // At the start too, before any window shows.
    if (!exists(lock))
        putLock();
    // The lock is put back when the write took it, so RemoveLeftovers, the path taken at start-up,
    // meets the same kind of lock.
    QVERIFY(returnsInTime(lock, [&] { store.RemoveLeftovers(kAppName); }));
    const QByteArray printed = caught.release();
    QCOMPARE(written, replaced);
    QCOMPARE(read(store, QStringLiteral("Speed")), replaced ? QStringLiteral("300") : QStringLiteral("250"));
    // The link row points at this file: the store removed the link and never wrote through it.
    QCOMPARE(fileBytes(playersFile), QByteArray("the player's own"));
    if (replaced) {
        // Taking a stale lock is quiet; only a failure prints anything.
        QCOMPARE(printed, QByteArray());
        QCOMPARE(stored(store.FilePath(kAppName), QStringLiteral("Speed")), QStringLiteral("300"));
        QVERIFY(!exists(lock));
    } else {
        // One line, naming the lock's path and the system's message for ENOTEMPTY.
        QCOMPARE(printed.count('\n'), 1);
        QVERIFY2(printed.contains(name + " is a folder, which cannot be removed: " + std::strerror(ENOTEMPTY)),
                 printed.constData());
        QCOMPARE(stored(store.FilePath(kAppName), QStringLiteral("Speed")), QStringLiteral("250"));
        QCOMPARE(fileBytes(lock + QStringLiteral("/inside")), QByteArray("kept"));
    }
}

// Another copy in the middle of its own write: this one does not wait long for
// it. The value waits in the store, where its reads (and those of its copies, as
// the launcher's and a game's) see it, and goes with the next write.
void TestSettingsStore::aLockHeldByALiveCopyKeepsTheValueWaiting()
{
    QTemporaryDir folder;
    const SettingsStore store(folder.path());
    // A copy of the store object; it later reads the value that store left waiting, and its write
    // sends store's waiting values too, so the two share what waits.
    const SettingsStore copy = store;
    const QString path = store.FilePath(kAppName);
    QVERIFY(write(store, QStringLiteral("Speed"), QStringLiteral("250")));
    QLockFile other(path + QStringLiteral(".lock"));
    // A QLockFile held by this live process is a real lock, not a stale one, so the store must not
    // take it.
    QVERIFY(other.tryLock(0));
    test::CaughtStderr caught;
    QElapsedTimer clock;
    clock.start();
    // The write gives up within the time bound below rather than waiting for the other holder.
    QVERIFY(!write(store, QStringLiteral("Speed"), QStringLiteral("300")));
    QVERIFY(!copy.Update(kAppName, kSettingsSection, QStringLiteral("Hiscore1"),
                         [](const std::optional<QString>& record) -> std::optional<QString> {
                             // The callback offers 12 only when there is no record yet; Update
                             // returns false because the lock is held.
                             return record ? std::nullopt : std::optional<QString>(QStringLiteral("12"));
                         }));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(caught.release(), QByteArray());  // nothing is lost: nothing to tell
    QCOMPARE(read(copy, QStringLiteral("Speed")), QStringLiteral("300"));
    QCOMPARE(read(store, QStringLiteral("Hiscore1")), QStringLiteral("12"));
    // The file still holds the old value while the new one waits in memory.
    QCOMPARE(stored(path, QStringLiteral("Speed")), QStringLiteral("250"));
    QVERIFY(store.HasPending());
    other.unlock();
    // Once the lock is free, one write through the copy carries everything waiting, including
    // store's Speed and Hiscore1.
    QVERIFY(write(copy, QStringLiteral("FullScreen1"), QStringLiteral("False")));
    QVERIFY(!store.HasPending());
    QCOMPARE(stored(path, QStringLiteral("Speed")), QStringLiteral("300"));
    QCOMPARE(stored(path, QStringLiteral("Hiscore1")), QStringLiteral("12"));
    QCOMPARE(stored(path, QStringLiteral("FullScreen1")), QStringLiteral("False"));
}

// The ways a waiting value can reach the file once the lock is free; each row tries exactly one.
enum Chance { NextWrite, Retry, Flush, LauncherCloses };
Q_DECLARE_METATYPE(Chance)

void TestSettingsStore::aValueThatWaitsIsWrittenAtTheNextChance_data()
{
    QTest::addColumn<Chance>("chance");
    QTest::newRow("the next write") << NextWrite;
    QTest::newRow("a retry while the program runs") << Retry;
    QTest::newRow("the program's end") << Flush;
    QTest::newRow("the launcher closing") << LauncherCloses;
}

// The lock is held while the value is written, then let go: it reaches the file
// without the window waiting for the other copy.
void TestSettingsStore::aValueThatWaitsIsWrittenAtTheNextChance()
{
    QFETCH(Chance, chance);
    QTemporaryDir folder;
    const SettingsStore store(folder.path());
    const QString path = store.FilePath(kAppName);
    QVERIFY(write(store, QStringLiteral("Speed"), QStringLiteral("250")));
    // The launcher works on the same store; its end-of-program callback does nothing here, so
    // closing it leaves the test running.
    Form1 launcher(store);
    launcher.SetEndProgram([] {});
    QString key = QStringLiteral("Speed");
    QString value = QStringLiteral("300");
    {
        QLockFile other(path + QStringLiteral(".lock"));
        QVERIFY(other.tryLock(0));
        // In this row the waiting value comes from the launcher itself: clicking Sound stores
        // FromBool of the item's checked state under the key "Sound".
        if (chance == LauncherCloses) {
            launcher.SoundClick();
            key = QStringLiteral("Sound");
            value = SettingsStore::FromBool(launcher.SoundItem()->isChecked());
        } else {
            QVERIFY(!write(store, key, value));
        }
        QVERIFY(store.HasPending());
        // The value has not reached the file while the other lock is held.
        QVERIFY(stored(path, key) != value);
    }
    // The QLockFile went out of scope at the end of the block, which frees the lock before any
    // chance below is tried.
    switch (chance) {
    case NextWrite: QVERIFY(write(store, QStringLiteral("Hiscore1"), QStringLiteral("5"))); break;
    // QTRY_VERIFY runs the event loop while it polls for up to 60 s, so the store must retry on
    // its own, with no further call from the test.
    case Retry: QTRY_VERIFY_WITH_TIMEOUT(!store.HasPending(), 60000); break;
    case Flush: QVERIFY(store.Flush(SettingsStore::kExitWait)); break;
    // Closing the launcher window must send the waiting Sound value.
    case LauncherCloses: launcher.close(); break;
    }
    QVERIFY(!store.HasPending());
    QCOMPARE(stored(path, key), value);
}

// A full disk is named as the reason, and the value waits until there is room.
// A small file system of its own is mounted for it, which only the superuser can.
void TestSettingsStore::aFullDiskIsReportedAsSuch()
{
    QTemporaryDir root;
    const QString disk = root.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    // A 256 KiB tmpfs of its own, so it can be filled without touching any real disk; mounting
    // needs privileges, and without them the test is skipped.
    if (::mount("vexlor-test", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=256k") != 0)
        QSKIP("a small file system cannot be mounted here");
    // A detached unmount on leaving the scope, whether the test passes or fails.
    const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });
    const SettingsStore store(disk);
    const QString path = store.FilePath(kAppName);
    QVERIFY(write(store, QStringLiteral("Speed"), QStringLiteral("250")));
    const QString filler = QDir(disk).filePath(QStringLiteral("filler"));
    {
        QFile file(filler);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // Blocks of 4 KiB are written and flushed until either fails, which leaves the small file
        // system full.
        while (file.write(block) == block.size() && file.flush()) {
        }
    }
    test::CaughtStderr caught;
    QVERIFY(!write(store, QStringLiteral("Speed"), QStringLiteral("300")));
    const QByteArray printed = caught.release();
    // One line, holding the system's message for ENOSPC.
    QCOMPARE(printed.count('\n'), 1);
    QVERIFY2(printed.contains(std::strerror(ENOSPC)), printed.constData());
    // The store reads back the waiting 300, while the file still holds 250.
    QCOMPARE(read(store, QStringLiteral("Speed")), QStringLiteral("300"));
    QCOMPARE(stored(path, QStringLiteral("Speed")), QStringLiteral("250"));
    QVERIFY(QFile::remove(filler));
    // Removing the filler frees room, and Flush writes the waiting value.
    QVERIFY(store.Flush());
    QCOMPARE(stored(path, QStringLiteral("Speed")), QStringLiteral("300"));
}

void TestSettingsStore::aFileOfAnotherUserKeepsItsOwner_data()
{
    QTest::addColumn<bool>("asSuperuser");
    QTest::addColumn<bool>("fileThere");  // or the player's configuration folder holds no store yet
    QTest::newRow("written by the superuser with the player's HOME") << true << true;
    QTest::newRow("made by the superuser with the player's HOME") << true << false;
    QTest::newRow("written by an ordinary user") << false << true;
}

// Run with sudo -E, the program writes the player's file: it stays the player's,
// with its mode, and a store it makes is the player's too. An ordinary user
// leaves another user's file as it is. Files of another user can only be made by
// the superuser.
void TestSettingsStore::aFileOfAnotherUserKeepsItsOwner()
{
    QFETCH(bool, asSuperuser);
    QFETCH(bool, fileThere);
    // Only the superuser can chown a file to another user, so the test cannot set up its files
    // otherwise.
    if (::geteuid() != 0)
        QSKIP("only the superuser can give a file to another user");
    QTemporaryDir folder;
    const SettingsStore store(folder.path());
    const QString path = store.FilePath(kAppName);
    // The uid and gid given to the files stand for the player, a user other than the one the test
    // runs as.
    constexpr uid_t kPlayer = 4321;
    const QByteArray native = QFile::encodeName(path);
    QCOMPARE(::chown(QFile::encodeName(folder.path()).constData(), kPlayer, kPlayer), 0);
    if (fileThere) {
        putFile(path, "[Settings]\nSpeed=250\n");
        // Both the store's own folder and the file go to the player.
        for (const QString& each : {QFileInfo(path).path(), path})
            QCOMPARE(::chown(QFile::encodeName(each).constData(), kPlayer, kPlayer), 0);
        QCOMPARE(::chmod(native.constData(), 0646), 0);  // anyone may write it
        // Both folders become writable by anyone, so permissions alone would let an ordinary user
        // write; the refusal checked below has to come from the file's owner.
        for (const QString& each : {folder.path(), QFileInfo(path).path()})
            QCOMPARE(::chmod(QFile::encodeName(each).constData(), 0777), 0);
    }
    test::CaughtStderr caught;
    {
        // For false this leaves the thread as the superuser; for true the store's file accesses in
        // this scope run as an ordinary user.
        const test::AsOrdinaryUser user(!asSuperuser);
        // Only the superuser row writes; the ordinary user's write fails.
        QCOMPARE(write(store, QStringLiteral("Speed"), QStringLiteral("300")), asSuperuser);
    }
    const QByteArray printed = caught.release();
    // Folder and file stay the player's in every row, including a folder and file the store made
    // itself when fileThere is false.
    for (const QString& each : {QFileInfo(path).path(), path}) {
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(each).constData(), &info), 0);
        QCOMPARE(info.st_uid, kPlayer);
        QCOMPARE(info.st_gid, gid_t(kPlayer));
    }
    struct stat info {};
    QCOMPARE(::stat(native.constData(), &info), 0);
    // The mode is only checked where there was a file to keep it from.
    if (fileThere)
        QCOMPARE(info.st_mode & 07777, mode_t(0646));
    QCOMPARE(stored(path, QStringLiteral("Speed")), asSuperuser ? QStringLiteral("300") : QStringLiteral("250"));
    if (!asSuperuser)
        QVERIFY2(printed.contains("belongs to another user"), printed.constData());
}

// A copy killed while it saved (or made the lock) leaves a temporary file; the next
// start removes it once its writer has ended, and nothing else that stands beside
// the store: a player's copies keep whatever name they were given.
void TestSettingsStore::leftoversOfAnUnfinishedSaveAreRemoved()
{
    QTemporaryDir folder;
    const SettingsStore store(folder.path());
    QVERIFY(write(store, QStringLiteral("Speed"), QStringLiteral("250")));
    const QString path = store.FilePath(kAppName);
    // Save files of a writer that has ended, including lock leftovers with extra suffixes, are
    // removed; one carrying this process's own id is among the removed.
    const QStringList leftovers{path + ".vexlor-save-2147483646", path + ".vexlor-save-" + QString::number(::getpid()),
                                path + ".lock.vexlor-save-2147483646.3", path + ".lock.rmlock.vexlor-save-2147483646.4"};
    // Kept: the store itself, the player's copies under any suffix, save files whose writer still
    // runs, save names whose suffix is empty or not all digits, and another file's leftovers.
    const QStringList kept{path,
                           path + ".backup",
                           path + ".Backup",
                           path + ".240101",
                           path + ".Old123",
                           path + ".aB3xYz",
                           path + ".bad",
                           path + ".vexlor-save-1",  // its writer still runs
                           path + ".lock.vexlor-save-1.3",
                           path + ".vexlor-save-",
                           path + ".vexlor-save-12x",
                           QFileInfo(path).absolutePath() + "/Other.ini.vexlor-save-2147483646"};
    // mid(1) skips the store itself, so its Speed=250 is not overwritten by the leftovers'
    // Speed=1.
    for (const QString& name : leftovers + kept.mid(1))
        putFile(name, "[Settings]\nSpeed=1\n");
    store.RemoveLeftovers(kAppName);
    for (const QString& name : leftovers)
        QVERIFY2(!QFile::exists(name), qPrintable(name));
    for (const QString& name : kept)
        QVERIFY2(QFile::exists(name), qPrintable(name));
    // The store keeps its own value and takes nothing from the removed leftovers.
    QCOMPARE(read(store, QStringLiteral("Speed")), QStringLiteral("250"));
}

// The program itself, started over a store that holds a leftover and a player's
// copy, removes the one and keeps the other before its window shows.
void TestSettingsStore::theProgramsStartRemovesLeftovers()
{
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config"));
    const SettingsStore store(config);
    QVERIFY(write(store, QStringLiteral("Speed"), QStringLiteral("250")));
    const QString path = store.FilePath(kAppName);
    const QString leftover = path + QStringLiteral(".vexlor-save-2147483646");
    const QString copy = path + QStringLiteral(".240101");
    putFile(leftover, "[Settings]\nSpeed=1\n");
    putFile(copy, "[Settings]\nSpeed=2\n");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    // XDG_CONFIG_HOME points at the folder the test's store used, so the program opens the same
    // file.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    // Offscreen windows and a dummy audio driver let the program start without a display or sound
    // device.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    // The program is asked to end by itself, and the test waits up to 300 s for a normal exit with
    // code 0.
    environment.insert(QStringLiteral("VEXLOR_EXIT_AFTER_SHOW"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VEXLOR_EXECUTABLE), QStringList{});
    QVERIFY(program.waitForFinished(300000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!QFile::exists(leftover));
    QCOMPARE(fileBytes(copy), QByteArray("[Settings]\nSpeed=2\n"));
    QCOMPARE(read(store, QStringLiteral("Speed")), QStringLiteral("250"));
}

void TestSettingsStore::handEditedFilesKeepWhatTheUserWrote_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("speed");        // read before any write
    QTest::addColumn<QByteArray>("expected");  // the file after FullScreen3 and Speed are written

    // A hand-made file: comments starting with ';' and '#', other sections before and after ours,
    // blank lines, and a letter beyond ASCII.
    const QString edited = QStringLiteral("; my settings, by hand\n[Other]\nname=Zoë\n\n"
                                          "[Settings]\n# the car is too fast\nSpeed=250\nFullScreen0=False\n"
                                          "\n[Later]\nx=1\n");
    // Expected bytes after the two writes: Speed is changed where it stands, FullScreen3 goes at
    // the end of the Settings section before its blank line, and every other byte is kept.
    const QByteArray after = "; my settings, by hand\n[Other]\nname=Zo\xC3\xAB\n\n"
                             "[Settings]\n# the car is too fast\nSpeed=120\nFullScreen0=False\nFullScreen3=False\n"
                             "\n[Later]\nx=1\n";
    // UTF-16 built by hand from the same text, with its byte-order mark first; every character
    // here fits in one 16-bit unit.
    QByteArray utf16le("\xFF\xFE");
    QByteArray utf16be("\xFE\xFF");
    for (const QChar c : edited) {
        utf16le += char(c.unicode() & 0xFF);
        utf16le += char(c.unicode() >> 8);
        utf16be += char(c.unicode() >> 8);
        utf16be += char(c.unicode() & 0xFF);
    }
    QTest::newRow("UTF-8 with comments") << edited.toUtf8() << "250" << after;
    // A UTF-8 mark at the start is kept in front of the rewritten file.
    QTest::newRow("UTF-8 with its mark") << "\xEF\xBB\xBF" + edited.toUtf8() << "250" << "\xEF\xBB\xBF" + after;
    QTest::newRow("UTF-16, little end first") << utf16le << "250" << after;
    QTest::newRow("UTF-16, big end first") << utf16be << "250" << after;
    // mid(2) drops the byte-order mark, so the store has to recognise UTF-16 without it.
    QTest::newRow("UTF-16 without its mark, little end first") << utf16le.mid(2) << "250" << after;
    QTest::newRow("UTF-16 without its mark, big end first") << utf16be.mid(2) << "250" << after;
    QTest::newRow("Windows line ends") << edited.toUtf8().replace("\n", "\r\n") << "250" << QByteArray(after).replace("\n", "\r\n");
    // A file that ends without a line end gets one before a key is added after it.
    QTest::newRow("no line end at the end") << QByteArray("[Settings]\nSpeed=250") << "250"
                                            << QByteArray("[Settings]\nSpeed=120\nFullScreen3=False\n");
    // Without a Settings section, one is added after a blank line, its keys in the order written:
    // FullScreen3, then Speed.
    QTest::newRow("no section of ours") << QByteArray("; nothing yet\n") << "default"
                                        << QByteArray("; nothing yet\n\n[Settings]\nFullScreen3=False\nSpeed=120\n");
    // QSettings takes the later Speed, so that one is changed and the earlier section is left as
    // it was.
    QTest::newRow("a key twice: QSettings reads the last")
        << QByteArray("[Settings]\nSpeed=1\n[Settings]\nSpeed=250\n") << "250"
        << QByteArray("[Settings]\nSpeed=1\n[Settings]\nSpeed=120\nFullScreen3=False\n");
}

// A file edited by hand keeps its comments, its other sections and its order; a
// UTF-16 one (as some editors save, with or without its mark) is read, and
// written back as UTF-8.
void TestSettingsStore::handEditedFilesKeepWhatTheUserWrote()
{
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    const SettingsStore store(folder.path());
    const QString path = store.FilePath(kAppName);
    putFile(path, content);
    QTEST(read(store, QStringLiteral("Speed")), "speed");
    QVERIFY(write(store, QStringLiteral("FullScreen3"), QStringLiteral("False")));
    QVERIFY(write(store, QStringLiteral("Speed"), QStringLiteral("120")));
    QTEST(fileBytes(path), "expected");
    QSettings direct(path, QSettings::IniFormat);
    QCOMPARE(direct.value(QStringLiteral("Settings/Speed")).toString(), QStringLiteral("120"));
    // QSettings puts keys found outside any section in its General group; there must be none.
    QVERIFY(!direct.childGroups().contains(QStringLiteral("General")));
}

void TestSettingsStore::aFileThatCannotBeReadAsSettingsIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("expected");  // the new file; empty: not checked to the byte
    QTest::addColumn<int>("keptEarlier");      // files kept aside before: .bad, .bad.1, ...
    // Random bytes inside another section, followed by a readable Settings section.
    const QByteArray unreadable = "[Other]\n" + garbage(4096) + "\n[Settings]\nSpeed=250\nFullScreen1=False\n";
    // The new file holds the keys read from the old one in file order, then the key being written.
    const QByteArray cleaned("[Settings]\nFullScreen1=False\nSpeed=250\nFullScreen3=False\n");
    QTest::newRow("bytes that are no text") << unreadable << cleaned << 0;
    // QSettings reads the rest of the file into the quoted value, our key too.
    QTest::newRow("a quote left open") << QByteArray("[Settings]\nSpeed=250\nFullScreen1=\"False\nHiscore1=5\n\n"
                                                     "[Settings]\nFullScreen3=True\n")
                                       << QByteArray() << 0;
    // With .bad, or .bad and .bad.1, already there, the file goes aside under the next free name,
    // .bad.1 or .bad.2.
    QTest::newRow("a second unreadable file") << unreadable << cleaned << 1;
    QTest::newRow("a third unreadable file") << unreadable << cleaned << 2;
    // Not the store's: its keys are not looked for.
    QTest::newRow("far larger than the store's keys")
        << "[Settings]\nSpeed=250\n; " + QByteArray(SettingsStore::kLargestFile, 'x') + "\n"
        << QByteArray("[Settings]\nFullScreen3=False\n") << 1;
}

// What the user wrote is kept beside the new file, under a name no earlier file
// kept aside has; the new file starts with the keys that could be read from it.
void TestSettingsStore::aFileThatCannotBeReadAsSettingsIsKeptAside()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, expected);
    QFETCH(int, keptEarlier);
    QTemporaryDir folder;
    const SettingsStore store(folder.path());
    const QString path = store.FilePath(kAppName);
    putFile(path, content);
    QStringList earlier;
    for (int i = 0; i < keptEarlier; ++i) {
        earlier << path + QStringLiteral(".bad") + (i == 0 ? QString() : QStringLiteral(".%1").arg(i));
        putFile(earlier.back(), "kept earlier " + QByteArray::number(i));
    }
    // The name the file goes aside under: .bad when none was kept earlier, otherwise .bad.N where
    // N is the number kept earlier; with two kept, that is .bad.2.
    const QString aside = path + QStringLiteral(".bad") + (keptEarlier == 0 ? QString() : QStringLiteral(".%1").arg(keptEarlier));
    const bool large = content.size() > SettingsStore::kLargestFile;
    // A file over the limit reads as if the key were missing, so the fallback comes back before
    // any write.
    if (large)
        QCOMPARE(read(store, QStringLiteral("Speed")), QStringLiteral("default"));
    test::CaughtStderr caught;
    QVERIFY(write(store, QStringLiteral("FullScreen3"), QStringLiteral("False")));
    const QByteArray printed = caught.release();
    // One line, ending with the name the file was kept under.
    QCOMPARE(printed.count('\n'), 1);
    QVERIFY2(printed.contains(QFile::encodeName(aside) + "\n"), printed.constData());
    QCOMPARE(fileBytes(aside), content);
    for (int i = 0; i < earlier.size(); ++i)
        QCOMPARE(fileBytes(earlier[i]), "kept earlier " + QByteArray::number(i));
    if (!expected.isEmpty())
        QCOMPARE(fileBytes(path), expected);
    QCOMPARE(stored(path, QStringLiteral("FullScreen3")), QStringLiteral("False"));
    // In the oversize row Speed is not carried into the new file.
    QCOMPARE(stored(path, QStringLiteral("Speed")), large ? QString() : QStringLiteral("250"));
}

void TestSettingsStore::withoutHomeTheStoreIsInThePasswordHome()
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    // HOME is always put back; XDG_CONFIG_HOME only when it was set before.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", home);
        if (!configHome.isNull())
            qputenv("XDG_CONFIG_HOME", configHome);
    });
    qunsetenv("HOME");
    qunsetenv("XDG_CONFIG_HOME");
    // The home folder the password database gives for the real user id.
    const passwd* user = getpwuid(getuid());
    QVERIFY(user != nullptr);
    // With neither variable set, the store's path is built under that home folder.
    QCOMPARE(SettingsStore().FilePath(kAppName),
             QDir::cleanPath(QFile::decodeName(user->pw_dir) + QStringLiteral("/.config/VexlorPack/VexlorPack.ini")));
}

void TestSettingsStore::theStoreIsUnderAnAbsoluteConfigHomeOnly_data()
{
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("folder");  // under HOME
    // "/ABSOLUTE" and "HOME" are replaced below by the temporary home folder, so every row stays
    // inside it.
    QTest::newRow("absolute") << "/ABSOLUTE/config" << "/ABSOLUTE/config";
    QTest::newRow("relative") << "relative/config" << "HOME/.config";
    QTest::newRow("relative, with a dot") << "./config" << "HOME/.config";
    QTest::newRow("unset") << QString() << "HOME/.config";
}

// The XDG Base Directory rules: a relative XDG_CONFIG_HOME is invalid and ignored
// (it would put the store wherever the program was started from).
void TestSettingsStore::theStoreIsUnderAnAbsoluteConfigHomeOnly()
{
    QFETCH(QString, configHome);
    QFETCH(QString, folder);
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", savedHome);
        if (savedConfigHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfigHome);
        QStandardPaths::setTestModeEnabled(true);
    });
    // Test mode would ignore the environment, so it is turned off here and turned on again by
    // restore.
    QStandardPaths::setTestModeEnabled(false);
    qputenv("HOME", QFile::encodeName(home.path()));
    // "/ABSOLUTE/config" becomes "<home>/config"; the null QString of the unset row stays null and
    // leads to an unset variable.
    configHome.replace(QStringLiteral("/ABSOLUTE"), home.path());
    if (configHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
    // "HOME/.config" becomes "<home>/.config", the fallback for a relative or missing
    // XDG_CONFIG_HOME.
    folder.replace(QStringLiteral("/ABSOLUTE"), home.path()).replace(QStringLiteral("HOME"), home.path());
    QCOMPARE(SettingsStore().FilePath(kAppName), folder + QStringLiteral("/VexlorPack/VexlorPack.ini"));
}

// With no home folder to keep them in, values live for the session: reads give
// the defaults, and the first write says so once.
void TestSettingsStore::aStoreWithNoPlaceKeepsTheSessionsValues()
{
    // An empty folder path: there is nowhere to keep a file.
    const SettingsStore nowhere{QString()};
    // With no file, reads give the caller's fallback, here 401.
    QCOMPARE(read(nowhere, QStringLiteral("Speed"), QStringLiteral("401")), QStringLiteral("401"));
    test::CaughtStderr caught;
    QVERIFY(!write(nowhere, QStringLiteral("Speed"), QStringLiteral("250")));
    QVERIFY(!write(nowhere, QStringLiteral("Hiscore1"), QStringLiteral("7")));
    // Two failed writes print exactly one line.
    QCOMPARE(caught.release(), QByteArray("vexlor: settings not saved: there is no home folder to keep them in\n"));
    QCOMPARE(read(nowhere, QStringLiteral("Speed"), QStringLiteral("401")), QStringLiteral("401"));
}

void TestSettingsStore::anUnreadableFileGivesNothingNotTheDefault()
{
    QTemporaryDir folder;
    const SettingsStore store(folder.path());
    const QString path = store.FilePath(kAppName);
    putFile(path, "[Settings]\nHiscore1=500\nFullScreen0=False\n");
    // Write permission only, so the owner cannot read the file.
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    const auto readable = qScopeGuard([&] { QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner); });
    // No file at all is no failure: the default stands for the missing key.
    const SettingsStore empty(folder.filePath(QStringLiteral("none")));
    // A folder that does not exist gives the fallback inside a present optional; only a file that
    // fails to read gives an empty one.
    QCOMPARE(empty.Read(kAppName, kSettingsSection, QStringLiteral("Hiscore1"), QStringLiteral("0")),
             std::optional<QString>(QStringLiteral("0")));
    // The superuser reads despite the permissions, so the reads run as an ordinary user.
    const AsOrdinaryUser user(true);
    // An empty optional, not the fallback, so the caller keeps the value it already holds.
    QVERIFY(!store.Read(kAppName, kSettingsSection, QStringLiteral("Hiscore1"), QStringLiteral("0")));
    QVERIFY(!store.Read(kAppName, kSettingsSection, QStringLiteral("FullScreen0"), QStringLiteral("True")));
}

void TestSettingsStore::theFirstFailedWriteOfARunPrintsOneLine()
{
    QTemporaryDir folder;
    const SettingsStore store(folder.path());
    const QString path = store.FilePath(kAppName);
    // A folder where the store's file should be.
    QVERIFY(QDir().mkpath(path));  // a folder where the file should be
    const SettingsStore copy = store;  // the launcher's and a game's view of one store
    test::CaughtStderr caught;
    QVERIFY(!write(store, QStringLiteral("FullScreen1"), QStringLiteral("False")));
    QVERIFY(!write(copy, QStringLiteral("Hiscore1"), QStringLiteral("20")));
    const QList<QByteArray> lines = caught.release().split('\n');
    // The copy's failed write printed nothing more, so the one line per run holds across copies of
    // a store.
    QCOMPARE(lines.size(), 2);  // one line and its end
    QVERIFY2(lines[0].contains(QFile::encodeName(path)), lines[0].constData());
    QVERIFY2(lines[0].contains("not a file"), lines[0].constData());
    QVERIFY(lines[1].isEmpty());
}

void TestSettingsStore::userStoreIsTheApplicationsIniFile()
{
    // Organisation and application both kAppName, in user scope, the file QSettings itself would
    // use.
    const QSettings user(QSettings::IniFormat, QSettings::UserScope, kAppName, kAppName);
    QCOMPARE(SettingsStore().FilePath(kAppName), user.fileName());
}

void TestSettingsStore::missingKeyReadsAsTheDefault()
{
    QTemporaryDir folder;
    const SettingsStore store(folder.path());
    QCOMPARE(read(store, QStringLiteral("FullScreen0"), SettingsStore::FromBool(true)),
             QStringLiteral("True"));
    QCOMPARE(read(store, QStringLiteral("Speed"), QString::number(401)), QStringLiteral("401"));
    QVERIFY(write(store, QStringLiteral("Speed"), QStringLiteral("250")));
    // Writing Speed creates the file, but a key never written still reads as its fallback.
    QCOMPARE(read(store, QStringLiteral("Hiscore1"), QStringLiteral("0")), QStringLiteral("0"));
}

void TestSettingsStore::eachWriteIsOnDiskWhenItReturns()
{
    QTemporaryDir folder;
    const SettingsStore store(folder.path());
    QVERIFY(write(store, QStringLiteral("FullScreen2"), SettingsStore::FromBool(false)));
    // Another store, and QSettings itself, see it without anything being closed.
    QCOMPARE(read(SettingsStore(folder.path()), QStringLiteral("FullScreen2")), QStringLiteral("False"));
    QSettings direct(store.FilePath(kAppName), QSettings::IniFormat);
    QCOMPARE(direct.value(QStringLiteral("Settings/FullScreen2")).toString(), QStringLiteral("False"));
    // On disk, the section header is followed directly by the key, and the line ends with a line
    // feed.
    QVERIFY(fileBytes(store.FilePath(kAppName)).contains("[Settings]\nFullScreen2=False\n"));
    QCOMPARE(SettingsStore::FromBool(true), QStringLiteral("True"));
}

void TestSettingsStore::writeReplacesOneKeyAndKeepsTheOthers()
{
    QTemporaryDir folder;
    const SettingsStore store(folder.path());
    QVERIFY(write(store, QStringLiteral("Hiscore1"), QStringLiteral("120")));
    QVERIFY(write(store, QStringLiteral("Hiscore2"), QStringLiteral("7")));
    QVERIFY(write(store, QStringLiteral("FullScreen0"), QStringLiteral("False")));
    QVERIFY(write(store, QStringLiteral("FullScreen0"), QStringLiteral("True")));
    // A second write of the same key replaces its value rather than adding another.
    QVERIFY(write(store, QStringLiteral("Hiscore1"), QStringLiteral("-3")));
    QCOMPARE(read(store, QStringLiteral("FullScreen0")), QStringLiteral("True"));
    QCOMPARE(read(store, QStringLiteral("Hiscore1")), QStringLiteral("-3"));
    QCOMPARE(read(store, QStringLiteral("Hiscore2")), QStringLiteral("7"));
    // Texts that mean something to the INI format come back as they were written.
    for (const QString& text : {QStringLiteral("1, 2"), QStringLiteral("@Variant(x)"),
                               QStringLiteral("a;b=c"), QStringLiteral(" spaced ")}) {
        QVERIFY(write(store, QStringLiteral("Speed"), text));
        QCOMPARE(read(store, QStringLiteral("Speed")), text);
    }
}

void TestSettingsStore::toBoolConvertsWordsAndNumbers_data()
{
    QTest::addColumn<QString>("text");
    // Words are matched without regard to case, any number other than zero (including -1 and 0.5)
    // is true, and other words or empty text do not convert.
    QTest::addColumn<int>("expected");  // -1 fails
    QTest::newRow("True") << "True" << 1;
    QTest::newRow("False") << "False" << 0;
    QTest::newRow("false") << "false" << 0;
    QTest::newRow("TRUE") << "TRUE" << 1;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("-1") << "-1" << 1;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("0.5") << "0.5" << 1;
    QTest::newRow("yes") << "yes" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("Truth") << "Truth" << -1;
}

void TestSettingsStore::toBoolConvertsWordsAndNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    const std::optional<bool> value = SettingsStore::ToBool(text);
    QCOMPARE(value.has_value(), expected >= 0);
    if (value)
        QCOMPARE(int(*value), expected);
}

void TestSettingsStore::toInt16RoundsHalvesToEvenWithin16Bits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    // Halves round to even, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2; the range -32768 to
    // 32767 is checked after rounding, so 32767.5 becomes 32768 and fails.
    QTest::addColumn<int>("expected");
    QTest::newRow("250") << "250" << true << 250;
    QTest::newRow("2.5 to even below") << "2.5" << true << 2;
    QTest::newRow("3.5 to even above") << "3.5" << true << 4;
    QTest::newRow("2.51") << "2.51" << true << 3;
    QTest::newRow("-2.5") << "-2.5" << true << -2;
    QTest::newRow("-1") << "-1" << true << -1;
    QTest::newRow("32767") << "32767" << true << 32767;
    QTest::newRow("-32768") << "-32768" << true << -32768;
    QTest::newRow("32768") << "32768" << false << 0;
    QTest::newRow("32767.5 rounds out of range") << "32767.5" << false << 0;
    QTest::newRow("-32769") << "-32769" << false << 0;
    QTest::newRow("abc") << "abc" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
}

void TestSettingsStore::toInt16RoundsHalvesToEvenWithin16Bits()
{
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(int, expected);
    const std::optional<int16_t> value = Int16OfText(text);
    QCOMPARE(value.has_value(), converts);
    if (value)
        QCOMPARE(int(*value), expected);
}

void TestSettingsStore::storedFilesOfEveryKindReadSafely_data()
{
    QTest::addColumn<QByteArray>("content");
    // Each row is a whole file; the columns give what the store reads from it and what survives a
    // write.
    QTest::addColumn<QString>("fullScreen0");  // what Read gives for FullScreen0
    QTest::addColumn<int>("asBool");           // -1 does not convert
    QTest::addColumn<bool>("keepsSpeed");      // Speed=250 survives a write to another key

    const QByteArray speed = "[Settings]\nSpeed=250\n";
    auto stored = [&](const QByteArray& value) { return speed + "FullScreen0=" + value + "\n"; };
    // The file is 21 + 12 + (kLargestFile - 64) + 1 bytes, which is kLargestFile - 30, just under
    // the limit.
    const QByteArray nearTheLimit(SettingsStore::kLargestFile - 64, 'x');
    QTest::newRow("True") << stored("True") << "True" << 1 << true;
    QTest::newRow("yes") << stored("yes") << "yes" << -1 << true;
    QTest::newRow("1") << stored("1") << "1" << 1 << true;
    QTest::newRow("-1") << stored("-1") << "-1" << 1 << true;
    QTest::newRow("0") << stored("0") << "0" << 0 << true;
    QTest::newRow("TRUE") << stored("TRUE") << "TRUE" << 1 << true;
    // 70000 is not zero, so it is true; ToBool does not care that it does not fit in 16 bits.
    QTest::newRow("out of 16 bits") << stored("70000") << "70000" << 1 << true;
    QTest::newRow("a value near the size limit") << stored(nearTheLimit) << QString::fromLatin1(nearTheLimit) << -1 << true;
    QTest::newRow("empty value") << stored("") << "" << -1 << true;
    // An empty or random file has no Speed to keep, so keepsSpeed is false.
    QTest::newRow("empty file") << QByteArray() << "default" << -1 << false;
    QTest::newRow("garbage bytes") << garbage(4096) << "default" << -1 << false;
    // Keys found after random bytes, and in the next row before them, are still read.
    QTest::newRow("garbage, then the keys")
        << garbage(4096) + "\n" + stored("False") << "False" << 0 << true;
    QTest::newRow("keys, then garbage") << stored("False") + garbage(4096) << "False" << 0 << true;
}

void TestSettingsStore::storedFilesOfEveryKindReadSafely()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, fullScreen0);
    QFETCH(int, asBool);
    QFETCH(bool, keepsSpeed);

    QTemporaryDir folder;
    const SettingsStore store(folder.path());
    putFile(store.FilePath(kAppName), content);
    const QString text = read(store, QStringLiteral("FullScreen0"));
    QCOMPARE(text, fullScreen0);
    const std::optional<bool> value = SettingsStore::ToBool(text);
    QCOMPARE(value.has_value() ? int(*value) : -1, asBool);

    // A write must succeed on every kind of file and add its key.
    QVERIFY(write(store, QStringLiteral("FullScreen3"), QStringLiteral("False")));
    QVERIFY(fileBytes(store.FilePath(kAppName)).contains("FullScreen3=False"));
    QCOMPARE(read(store, QStringLiteral("FullScreen3")), QStringLiteral("False"));
    // Writing another key must leave the FullScreen0 that was read unchanged.
    QCOMPARE(read(store, QStringLiteral("FullScreen0")), fullScreen0);
    if (keepsSpeed)
        QCOMPARE(read(store, QStringLiteral("Speed")), QStringLiteral("250"));
}

void TestSettingsStore::unwritableStoresFailWithoutLosingValues_data()
{
    // 0 is a read-only file in a read-only folder, 1 is a folder that would have to go under a
    // regular file, and 2 is a folder where the file goes.
    QTest::addColumn<int>("kind");
    QTest::newRow("read-only file") << 0;
    QTest::newRow("folder under a regular file") << 1;
    QTest::newRow("file that is a folder") << 2;
}

void TestSettingsStore::unwritableStoresFailWithoutLosingValues()
{
    QFETCH(int, kind);
    QTemporaryDir root;
    QString folder = root.path();
    QString path = SettingsStore(folder).FilePath(kAppName);
    switch (kind) {
    case 0:
        putFile(path, "[Settings]\nFullScreen1=False\n");
        // The file and its folder are read-only, while the outer folder stays writable by its
        // owner.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(QFileInfo(path).absolutePath(),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther));
        break;
    case 1:
        // A regular file named "plain" means the folder "plain/inside" can never be made.
        putFile(root.filePath(QStringLiteral("plain")), "not a folder");
        folder = root.filePath(QStringLiteral("plain/inside"));
        path = SettingsStore(folder).FilePath(kAppName);
        break;
    case 2: QVERIFY(QDir().mkpath(path)); break;
    }
    // Writable again afterwards, so that the temporary folder can be removed.
    const auto writable = qScopeGuard([&] {
        // Owner write goes back on the file's folder, so that QTemporaryDir can delete it.
        QFile::setPermissions(QFileInfo(path).absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // Taken before the store exists; for kinds 1 and 2 there is no file, so this is empty.
    const QByteArray before = fileBytes(path);
    const SettingsStore store(folder);
    // The superuser passes every permission check; for the read-only file this
    // thread's file accesses run as an ordinary user instead.
    const AsOrdinaryUser user(kind == 0);

    // A changed key and a new one: neither reads back, and what was stored stays.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The writes run twice, so a failure must also leave nothing that changes the second
        // attempt.
        QVERIFY(!write(store, QStringLiteral("FullScreen1"), QStringLiteral("True")));
        QVERIFY(!write(store, QStringLiteral("Speed"), QStringLiteral("250")));
        QCOMPARE(fileBytes(path), before);
        // A folder where the file should be cannot be read: the caller keeps its value.
        const QStringList fullScreen1{"False", "default", "<unreadable>"};
        // By kind: 0 reads "False" from the file, 1 finds no file and gives the fallback, and 2
        // cannot read the folder.
        QCOMPARE(read(store, QStringLiteral("FullScreen1")), fullScreen1[kind]);
        // Unlike a value waiting behind a lock, the failed Speed does not read back.
        QCOMPARE(read(store, QStringLiteral("Speed"), QStringLiteral("401")),
                 kind == 2 ? QStringLiteral("<unreadable>") : QStringLiteral("401"));
    }
}

// With the widget headers included, QTEST_MAIN creates a QApplication, which the Form1 launcher in
// one test needs.
QTEST_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
