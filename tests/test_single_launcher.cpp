// SPDX-License-Identifier: MIT
// One launcher per user and desktop: a second start of the program hands its
// arguments to the running launcher, which comes to the front and opens the game
// a --play names; the socket between them lies where only the user can reach it.
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/single_instance.h"
#include "shell/form1.h"
#include "shell/game_form.h"
#include "shell/single_launcher.h"

using namespace vx;

namespace {

// A game window that counts its loads.
class CountingGame : public GameForm {
public:
    CountingGame(Form1& launcher, GameIndex game) : GameForm(launcher, {game, {}}) {}
    int loads = 0;

protected:
    void Load() override { ++loads; }
};

// A socket file that nobody listens on, as a launcher that was killed leaves.
bool leaveDeadSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

}  // namespace

class TestSingleLauncher : public QObject {
    Q_OBJECT

private slots:
    void init();
    void aSecondStartIsAnsweredByTheFirstLauncher_data();
    void aSecondStartIsAnsweredByTheFirstLauncher();
    void aSocketLeftByAnEndedLauncherIsTakenOver();
    void onlyOneCopyListensAtATime();
    void theSocketLiesInAFolderOnlyTheUserEnters_data();
    void theSocketLiesInAFolderOnlyTheUserEnters();

private:
    std::unique_ptr<QTemporaryDir> runtime_;
    std::unique_ptr<QTemporaryDir> settings_;
};

// Each test has a runtime folder and a display name of its own, so it never
// reaches a launcher the user has open.
void TestSingleLauncher::init()
{
    runtime_ = std::make_unique<QTemporaryDir>();
    settings_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QFile::setPermissions(runtime_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_->path()));
    qputenv("DISPLAY", ":single-launcher-test");
    qunsetenv("WAYLAND_DISPLAY");
}

void TestSingleLauncher::aSecondStartIsAnsweredByTheFirstLauncher_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("loads");  // of Tallimo's window in the first launcher
    QTest::addColumn<int>("exitStatus");
    QTest::newRow("no arguments: the launcher comes to the front") << QStringList{} << 0 << 0;
    QTest::newRow("--play opens the game in the first") << QStringList{"--play", "TALLIMO"} << 1 << 0;
    QTest::newRow("an unknown game is refused by the second") << QStringList{"--play", "chess"} << 0 << 2;
}

// The real program, started while a launcher serves: it ends at once, and the
// launcher does what it was asked.
void TestSingleLauncher::aSecondStartIsAnsweredByTheFirstLauncher()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, loads);
    QFETCH(int, exitStatus);
    QTemporaryDir store;
    Form1 first{SettingsStore(store.path())};
    first.SetEndProgram([] {});
    CountingGame* game = nullptr;
    first.RegisterGame(GameIndex::Tallimo, [&](Form1& owner) {
        auto made = std::make_unique<CountingGame>(owner, GameIndex::Tallimo);
        game = made.get();
        return made;
    });
    first.showMinimized();
    QVERIFY(ServeLaterStarts(first, ParseCommandLine({QStringLiteral("vexlor")}), {}));

    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(QStringLiteral(VEXLOR_EXECUTABLE), arguments);
    // The first answers from its event loop, which QTRY keeps running.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 60000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), exitStatus);
    if (exitStatus != 0) {
        QVERIFY(first.windowState() & Qt::WindowMinimized);
        QVERIFY(!game);
        return;
    }
    QTRY_VERIFY(!(first.windowState() & Qt::WindowMinimized));
    QVERIFY(first.isVisible());
    QCOMPARE(game ? game->loads : 0, loads);
    if (game)
        QVERIFY(game->isVisible());
}

void TestSingleLauncher::aSocketLeftByAnEndedLauncherIsTakenOver()
{
    const QString path = SingleInstance::SocketPath(QStringLiteral("vexlor-test"), QStringLiteral("stale"));
    QVERIFY(path.startsWith(runtime_->path() + QLatin1Char('/')));
    QVERIFY(leaveDeadSocket(path));
    QVERIFY(!SingleInstance::HandOver(path, {QStringLiteral("--play")}, 2000));

    SingleInstance instance;
    QVERIFY(instance.Listen(path));
    QStringList received;
    connect(&instance, &SingleInstance::Requested, this, [&](const QStringList& arguments) { received = arguments; });
    // The hand-over blocks its caller, so it runs beside the listening event loop.
    bool taken = false;
    std::thread later([&] { taken = SingleInstance::HandOver(path, {"--play", "squell"}, 30000); });
    QTRY_COMPARE_WITH_TIMEOUT(received, (QStringList{"--play", "squell"}), 30000);
    later.join();
    QVERIFY(taken);
}

void TestSingleLauncher::onlyOneCopyListensAtATime()
{
    const QString path = SingleInstance::SocketPath(QStringLiteral("vexlor-test"), QStringLiteral("two"));
    SingleInstance first;
    QVERIFY(first.Listen(path));
    SingleInstance second;
    QVERIFY(!second.Listen(path));
    // The first still serves.
    int requests = 0;
    connect(&first, &SingleInstance::Requested, this, [&] { ++requests; });
    bool taken = false;
    std::thread later([&] { taken = SingleInstance::HandOver(path, {}, 30000); });
    QTRY_COMPARE_WITH_TIMEOUT(requests, 1, 30000);
    later.join();
    QVERIFY(taken);
}

void TestSingleLauncher::theSocketLiesInAFolderOnlyTheUserEnters_data()
{
    QTest::addColumn<int>("runtimeMode");    // of XDG_RUNTIME_DIR; 0: unset
    QTest::addColumn<int>("fallbackMode");   // of the folder under TMPDIR, made beforehand; 0: not made
    QTest::addColumn<QString>("expected");   // "runtime", "fallback" or "none"
    QTest::newRow("the runtime folder") << 0700 << 0 << "runtime";
    QTest::newRow("a runtime folder others enter is passed over") << 0755 << 0 << "fallback";
    QTest::newRow("no runtime folder: one made for the user") << 0 << 0 << "fallback";
    QTest::newRow("a folder others made open is not used") << 0 << 0777 << "none";
}

void TestSingleLauncher::theSocketLiesInAFolderOnlyTheUserEnters()
{
    QFETCH(int, runtimeMode);
    QFETCH(int, fallbackMode);
    QFETCH(QString, expected);
    QTemporaryDir temporary;
    const QByteArray savedTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const auto restore = qScopeGuard([&] { qputenv("TMPDIR", savedTemporary); });
    if (runtimeMode == 0)
        qunsetenv("XDG_RUNTIME_DIR");
    else
        QCOMPARE(::chmod(QFile::encodeName(runtime_->path()).constData(), mode_t(runtimeMode)), 0);
    const QString fallback = temporary.path() + QStringLiteral("/vexlor-test-%1").arg(::getuid());
    if (fallbackMode != 0) {
        QVERIFY(QDir().mkdir(fallback));
        QCOMPARE(::chmod(QFile::encodeName(fallback).constData(), mode_t(fallbackMode)), 0);
    }
    const QString path = SingleInstance::SocketPath(QStringLiteral("vexlor-test"), QStringLiteral(":0"));
    if (expected == QLatin1String("none")) {
        QCOMPARE(path, QString());
        SingleInstance instance;
        QVERIFY(!instance.Listen(path));
        return;
    }
    const QString folder = expected == QLatin1String("runtime") ? runtime_->path() : fallback;
    QCOMPARE(QFileInfo(path).absolutePath(), folder);
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0700);
    SingleInstance instance;
    QVERIFY(instance.Listen(path));
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 077), 0);
}

QTEST_MAIN(TestSingleLauncher)
#include "test_single_launcher.moc"
