// SPDX-License-Identifier: MIT
// What `cmake --install` and the Debian package put on the machine: exactly the
// program, its menu entry, its metadata, its icons, its manual page, its licence
// and its changes, all under the prefix, and a menu entry that starts the
// installed program and each game. The validators a distribution runs pass them.

#include <cmath>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/command_line.h"

using namespace vx;

namespace {

// The component's identifier: the name of the menu entry, the metadata and the icon.
// AppStream wants it never to change.
const QString kAppId = QStringLiteral("org.vexlorpack.vexlor");
// Every size from the freedesktop minimum of 48 down to the menus' 16 and up to
// the 256 a store shows.
const int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {})
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, QString::fromLocal8Bit(process.readAll()) + process.errorString()};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// Installs the build into destdir with prefix, as a packager does.
Run install(const QString& destdir, const QString& prefix)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), destdir);
    return run(QStringLiteral(VEXLOR_CMAKE),
               {"--install", QStringLiteral(VEXLOR_BUILD_DIR), "--prefix", prefix}, environment);
}

// Every file under root, by its path relative to root, sorted.
QStringList filesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The installed program: a distribution's games live in /usr/games, any other
// prefix keeps the program in its bin/.
QString programUnder(const QString& prefix)
{
    return prefix + (prefix == QLatin1String("/usr") ? "/games/vexlor" : "/bin/vexlor");
}

QStringList expectedFiles(const QString& prefix)
{
    QStringList files{programUnder(prefix).mid(prefix.size() + 1),
                      "share/applications/" + kAppId + ".desktop",
                      "share/metainfo/" + kAppId + ".metainfo.xml",
                      "share/man/man6/vexlor.6.gz",
                      "share/doc/vexlor-pack/copyright",
                      "share/doc/vexlor-pack/changelog.gz"};
    for (const int size : kIconSizes)
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId);
    files << "share/icons/hicolor/scalable/apps/" + kAppId + ".svg";
    QString under = prefix.mid(1);
    if (!under.isEmpty())
        under += QLatin1Char('/');
    for (QString& file : files)
        file.prepend(under);
    files.sort();
    return files;
}

// A desktop entry's groups and their keys.
using DesktopEntry = QMap<QString, QMap<QString, QString>>;

DesktopEntry readDesktopEntry(const QString& path)
{
    DesktopEntry entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    QString group;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            group = line.mid(1, line.size() - 2);
        else if (const int equals = line.indexOf(QLatin1Char('=')); equals > 0 && !line.startsWith('#'))
            entry[group][line.left(equals)] = line.mid(equals + 1);
    }
    return entry;
}

// The languages of the menu entry and the metadata: po/LINGUAS.
QStringList entryLanguages()
{
    QFile file(QStringLiteral(VEXLOR_SOURCE_DIR "/po/LINGUAS"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList languages;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            languages << line.trimmed();
    }
    return languages;
}

QString lowerName(GameIndex game)
{
    return QString::fromLatin1(GameName(game)).toLower();
}

// The menu entry of the tree at root installed under prefix: it starts the
// installed program, and each game has its action, which the program reads as that game.
void checkDesktopEntry(const QString& root, const QString& prefix)
{
    const DesktopEntry entry = readDesktopEntry(root + prefix + "/share/applications/" + kAppId + ".desktop");
    const auto main = entry.value(QStringLiteral("Desktop Entry"));
    const QString program = programUnder(prefix);
    // A path with a blank is quoted, as desktop entries require.
    const QString command = program.contains(QLatin1Char(' ')) ? '"' + program + '"' : program;
    QCOMPARE(main.value("Exec"), command);
    QVERIFY(QFileInfo(root + program).isExecutable());
    QCOMPARE(main.value("Icon"), kAppId);
    QCOMPARE(main.value("Name"), QStringLiteral("Vexlor Pack"));

    QStringList actions;
    for (const GameIndex game : kAllGames) {
        const QString id = lowerName(game);
        actions << id;
        const auto action = entry.value(QStringLiteral("Desktop Action ") + id);
        QCOMPARE(action.value("Name"), QStringLiteral("Play ") + QLatin1String(GameName(game)));
        const QString exec = action.value("Exec");
        QVERIFY2(exec.startsWith(command + ' '), qPrintable(exec));
        const QStringList arguments = exec.mid(command.size() + 1).split(QLatin1Char(' '));
        const CommandLine line = ParseCommandLine(QStringList{program} + arguments);
        QCOMPARE(line.action, CommandLine::Action::Run);
        QCOMPARE(line.play, std::optional<GameIndex>(game));
    }
    QCOMPARE(main.value("Actions"), actions.join(QLatin1Char(';')) + QLatin1Char(';'));
    QCOMPARE(entry.size(), 1 + kGameCount);
    // Every language of po/ has the entry's texts, and the game names as they are;
    // the pack's own name is the same in every language.
    const QStringList languages = entryLanguages();
    QVERIFY(languages.size() >= 4);
    for (const QString& language : languages) {
        const QString suffix = QLatin1Char('[') + language + QLatin1Char(']');
        for (const char* key : {"GenericName", "Comment", "Keywords"})
            QVERIFY2(!main.value(key + suffix).isEmpty(), qPrintable(key + suffix));
        for (const GameIndex game : kAllGames) {
            QVERIFY2(main.value("Keywords" + suffix).contains(QLatin1String(GameName(game))), qPrintable(language));
            const QString name = entry.value(QStringLiteral("Desktop Action ") + lowerName(game)).value("Name" + suffix);
            QVERIFY2(name.contains(QLatin1String(GameName(game))) && name != QStringLiteral("Play ") + GameName(game),
                     qPrintable(language + QStringLiteral(": ") + name));
        }
    }
    QVERIFY(!main.contains(QStringLiteral("Name[de]")));
}

// The text of a file the install compressed with gzip.
QString gunzipped(const QString& path)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {"-dc", path});
    if (!gzip.waitForFinished(60000) || gzip.exitCode() != 0)
        return {};
    return QString::fromUtf8(gzip.readAllStandardOutput());
}

QString textOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void everythingLiesUnderThePrefix_data();
    void everythingLiesUnderThePrefix();
    void iconsAreDrawnForEverySize();
    void metadataAndManualPageNameTheProgram();
    void licenceAndChangesAreInstalled();
    void entriesPassTheDesktopsValidators();
    void manualPagePassesMandocLint();
    void debianPackageHoldsTheInstalledFiles();
};

void TestInstall::everythingLiesUnderThePrefix_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("/usr") << "/usr";
    QTest::newRow("/usr/local") << "/usr/local";
    QTest::newRow("/opt/vexlor-pack") << "/opt/vexlor-pack";
    QTest::newRow("a prefix with a blank") << "/opt/arcade games";
}

void TestInstall::everythingLiesUnderThePrefix()
{
    QFETCH(QString, prefix);
    QTemporaryDir destdir;
    const Run installed = install(destdir.path(), prefix);
    QVERIFY2(installed.exitCode == 0, qPrintable(installed.output));
    QCOMPARE(filesUnder(destdir.path()), expectedFiles(prefix));
    checkDesktopEntry(destdir.path(), prefix);
}

// Each size is its own drawing from assets/icons, installed as it was drawn,
// and the 32 x 32 one is the launcher's window icon.
void TestInstall::iconsAreDrawnForEverySize()
{
    QTemporaryDir destdir;
    QVERIFY(install(destdir.path(), "/usr").exitCode == 0);
    for (const int size : kIconSizes) {
        const QString installed =
            destdir.path() + QStringLiteral("/usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId);
        const QString drawn = QStringLiteral(VEXLOR_SOURCE_DIR "/assets/icons/vexlor-%1.png").arg(size);
        QFile a(installed), b(drawn);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());
        const QImage icon(installed);
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    }
    // The scalable icon too is installed as drawn: a whole SVG document.
    QFile scalable(destdir.path() + "/usr/share/icons/hicolor/scalable/apps/" + kAppId + ".svg");
    QFile drawnScalable(QStringLiteral(VEXLOR_SOURCE_DIR "/assets/icons/vexlor.svg"));
    QVERIFY(scalable.open(QIODevice::ReadOnly) && drawnScalable.open(QIODevice::ReadOnly));
    const QByteArray svg = scalable.readAll();
    QCOMPARE(svg, drawnScalable.readAll());
    QVERIFY(svg.contains("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    QVERIFY(svg.trimmed().endsWith("</svg>"));
    const QImage windowIcon(QStringLiteral(VEXLOR_SOURCE_DIR "/assets/launcher/icon.png"));
    const QImage themeIcon(QStringLiteral(VEXLOR_SOURCE_DIR "/assets/icons/vexlor-32.png"));
    QCOMPARE(themeIcon.convertToFormat(QImage::Format_ARGB32), windowIcon.convertToFormat(QImage::Format_ARGB32));
}

void TestInstall::metadataAndManualPageNameTheProgram()
{
    QTemporaryDir destdir;
    QVERIFY(install(destdir.path(), "/usr").exitCode == 0);
    QFile metainfo(destdir.path() + "/usr/share/metainfo/" + kAppId + ".metainfo.xml");
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(metainfo.readAll());
    QVERIFY(xml.contains("<id>" + kAppId + "</id>"));
    QVERIFY(xml.contains("<launchable type=\"desktop-id\">" + kAppId + ".desktop</launchable>"));
    QVERIFY(xml.contains("<binary>vexlor</binary>"));
    QVERIFY(xml.contains("<release version=\"1.32\" date=\"2026-12-13\""));
    QVERIFY(xml.contains("<project_license>MIT</project_license>"));
    // The program's own texts are Qt's catalogues named vexlor; the metadata's are in
    // every language of po/, each summary as short as the English.
    QVERIFY(xml.contains("<translation type=\"qt\">vexlor</translation>"));
    for (const QString& language : entryLanguages()) {
        const auto translated =
            QRegularExpression(QStringLiteral("<summary xml:lang=\"%1\">([^<]*)</summary>").arg(language)).match(xml);
        QVERIFY2(translated.hasMatch(), qPrintable(language));
        QVERIFY2(translated.captured(1).size() <= 35, qPrintable(translated.captured(1)));
        QVERIFY2(xml.contains(QStringLiteral("<caption xml:lang=\"%1\">").arg(language)), qPrintable(language));
    }
    // What a store page shows: a short summary, colours for a light and a dark
    // page, and every link on the project's own site.
    const auto summary = QRegularExpression(QStringLiteral("<summary>([^<]*)</summary>")).match(xml);
    QVERIFY(summary.hasMatch());
    QVERIFY2(summary.captured(1).size() <= 35, qPrintable(summary.captured(1)));
    for (const char* scheme : {"light", "dark"})
        QVERIFY2(xml.contains(QRegularExpression(QStringLiteral("<color type=\"primary\" scheme_preference=\"%1\">#[0-9a-f]{6}</color>").arg(scheme))), scheme);
    for (const char* kind : {"homepage", "bugtracker", "help", "vcs-browser", "contribute"})
        QVERIFY2(xml.contains(QRegularExpression(QStringLiteral("<url type=\"%1\">https://vexlorpack.org/[a-z/-]*</url>").arg(kind))), kind);
    // Each release of CHANGELOG.md has its notes, item by item.
    const QString changes = textOf(QStringLiteral(VEXLOR_SOURCE_DIR "/CHANGELOG.md"));
    const QRegularExpression heading(QStringLiteral("\n## ([^ ]+) \\(([0-9-]+)\\)\n"));
    int releases = 0;
    for (auto match = heading.globalMatch(changes); match.hasNext(); ++releases) {
        const auto release = match.next();
        const QString open = QStringLiteral("<release version=\"%1\" date=\"%2\">").arg(release.captured(1), release.captured(2));
        const int at = xml.indexOf(open);
        QVERIFY2(at > 0, qPrintable(open));
        const QString notes = xml.mid(at, xml.indexOf(QLatin1String("</release>"), at) - at);
        const QString entry = changes.mid(release.capturedEnd()).section(QStringLiteral("\n## "), 0, 0);
        QCOMPARE(notes.count(QLatin1String("<li>")), (QLatin1Char('\n') + entry).count(QLatin1String("\n- ")));
    }
    QVERIFY(releases > 0);
    QCOMPARE(xml.count(QLatin1String("<release ")), releases);
    // Every screenshot the listing names is one committed under data/screenshots.
    // Each is a whole desktop as a player sees it, of the size the listing states:
    // at least 620 pixels wide, no taller than 700, 16:9 within 2 %. 1120 x 630 is
    // the least such desktop that holds a framed 800 x 600 window whole.
    const QRegularExpression image(QStringLiteral(
        "<image type=\"source\" width=\"([0-9]+)\" height=\"([0-9]+)\">https://vexlorpack.org/screenshots/([a-z]+\\.png)</image>"));
    QStringList listed;
    for (auto match = image.globalMatch(xml); match.hasNext();) {
        const auto shot = match.next();
        listed << shot.captured(3);
        const QSize stated(shot.captured(1).toInt(), shot.captured(2).toInt());
        const QImage picture(QStringLiteral(VEXLOR_SOURCE_DIR "/data/screenshots/") + shot.captured(3));
        QCOMPARE(picture.size(), stated);
        QVERIFY2(stated.width() >= 620 && stated.width() <= 1120 && stated.height() <= 700, qPrintable(shot.captured(3)));
        const double aspect = double(stated.width()) / stated.height();
        QVERIFY2(std::abs(aspect / (16.0 / 9.0) - 1) <= 0.02, qPrintable(shot.captured(3)));
    }
    QVERIFY(xml.contains(QLatin1String("<screenshot type=\"default\">")));
    listed.sort();
    QCOMPARE(listed, QDir(QStringLiteral(VEXLOR_SOURCE_DIR "/data/screenshots")).entryList({"*.png"}, QDir::Files, QDir::Name));
    QCOMPARE(listed.size(), 1 + kGameCount);

    const QString page = gunzipped(destdir.path() + "/usr/share/man/man6/vexlor.6.gz");
    // Dated as the source it was built from (the last commit's date in a package).
    QVERIFY2(page.startsWith(QStringLiteral(".TH VEXLOR 6 " VEXLOR_MANUAL_DATE " \"Vexlor Pack 1.32\" \"Games\"\n")),
             qPrintable(page.left(60)));
    QVERIFY(QStringLiteral(VEXLOR_MANUAL_DATE) >= QLatin1String("2026-12-13"));
    for (const char* option : {"\\-\\-play", "\\-\\-help", "\\-\\-version"})
        QVERIFY2(page.contains(QLatin1String(option)), option);
    for (const GameIndex game : kAllGames)
        QVERIFY(page.contains(QLatin1String(GameName(game))));
}

void TestInstall::licenceAndChangesAreInstalled()
{
    QTemporaryDir destdir;
    QVERIFY(install(destdir.path(), "/opt/vexlor-pack").exitCode == 0);
    const QString doc = destdir.path() + QStringLiteral("/opt/vexlor-pack/share/doc/vexlor-pack/");
    // The machine-readable copyright names the MIT licence for every file and
    // holds the terms of LICENSE word for word, as a paragraph of that format.
    const QString copyright = textOf(doc + "copyright");
    QVERIFY(copyright.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
    QVERIFY(copyright.contains("\nFiles: *\nCopyright: 2026 The Vexlor Pack developers\nLicense: MIT\n"));
    const QString licence = textOf(QStringLiteral(VEXLOR_SOURCE_DIR "/LICENSE"));
    QString terms = licence.mid(licence.indexOf("Permission")).trimmed();
    terms.replace("\n\n", "\n.\n").replace("\n", "\n ");
    QVERIFY(licence.contains("MIT License") && terms.size() > 900);
    QVERIFY2(copyright.endsWith("\nLicense: MIT\n " + terms + '\n'), qPrintable(copyright));

    // The changes are a Debian changelog whose newest entry is this release, with
    // every item of CHANGELOG.md's newest entry and its five games.
    const QString changes = gunzipped(doc + "changelog.gz");
    QVERIFY(changes.startsWith(QStringLiteral("vexlor-pack (1.32) unstable; urgency=medium\n\n")));
    QTemporaryDir plain;
    QFile changelog(plain.filePath(QStringLiteral("changelog")));
    QVERIFY(changelog.open(QIODevice::WriteOnly) && changelog.write(changes.toUtf8()) > 0);
    changelog.close();
    const Run parsed = run(QStringLiteral("dpkg-parsechangelog"), {"-l", changelog.fileName()});
    QVERIFY2(parsed.exitCode == 0 && !parsed.output.contains("warning"), qPrintable(parsed.output));
    QVERIFY(parsed.output.contains(QStringLiteral("\nVersion: 1.32\n")));
    QVERIFY(parsed.output.contains(QStringLiteral("\nDate: Sun, 13 Dec 2026 00:00:00 +0000\n")));
    const QString source = textOf(QStringLiteral(VEXLOR_SOURCE_DIR "/CHANGELOG.md"));
    const QString newest = source.section(QStringLiteral("\n## "), 1, 1);
    QVERIFY2(newest.startsWith(QStringLiteral("1.32 (2026-12-13)\n")), qPrintable(newest));
    const QStringList items = newest.split(QStringLiteral("\n- ")).mid(1);
    QCOMPARE(parsed.output.count(QStringLiteral("\n   * ")), items.size());
    for (const QString& item : items)
        QVERIFY2(parsed.output.contains(QStringLiteral("   * ") + item.section(QLatin1Char('\n'), 0, 0)), qPrintable(item));
    for (const GameIndex game : kAllGames)
        QVERIFY(newest.contains(QLatin1String(GameName(game))));
}

// Both validators work offline; scripts/install-deps installs them.
void TestInstall::entriesPassTheDesktopsValidators()
{
    const QString desktopValidator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    const QString appstream = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (desktopValidator.isEmpty() || appstream.isEmpty())
        QSKIP("desktop-file-validate or appstreamcli missing: run scripts/install-deps");
    QTemporaryDir destdir;
    QVERIFY(install(destdir.path(), "/usr").exitCode == 0);
    const QString usr = destdir.path() + QStringLiteral("/usr");
    const Run entry = run(desktopValidator, {usr + "/share/applications/" + kAppId + ".desktop"});
    QVERIFY2(entry.exitCode == 0 && entry.output.isEmpty(), qPrintable(entry.output));
    // AppStream before 1.0 does not know <developer>, which 1.0 put in place of
    // <developer_name>: that one hint is its own. Any other, down to the pedantic
    // ones, fails.
    const bool knowsDeveloper = !run(appstream, {"--version"}).output.contains(QRegularExpression("version: 0\\."));
    auto hints = [&](const QString& output) {
        QStringList found;
        for (const QString& line : output.split(QLatin1Char('\n'))) {
            if (QRegularExpression(QStringLiteral("^\\s*[EWIP]: ")).match(line).hasMatch()
                && (knowsDeveloper || !line.endsWith(QLatin1String("unknown-tag developer"))))
                found << line;
        }
        return found.join(QLatin1Char('\n'));
    };
    // The tree check also finds the metadata's menu entry and icon.
    const Run tree = run(appstream, {"validate-tree", "--no-net", "--no-color", usr});
    QVERIFY2(tree.exitCode == 0 && hints(tree.output).isEmpty(), qPrintable(tree.output));
    const Run pedantic = run(appstream, {"validate", "--pedantic", "--no-net", "--no-color",
                                         usr + "/share/metainfo/" + kAppId + ".metainfo.xml"});
    QVERIFY2(pedantic.exitCode == 0 && hints(pedantic.output).isEmpty(), qPrintable(pedantic.output));
}

void TestInstall::manualPagePassesMandocLint()
{
    const QString mandoc = QStandardPaths::findExecutable(QStringLiteral("mandoc"));
    if (mandoc.isEmpty())
        QSKIP("mandoc missing: run scripts/install-deps");
    QTemporaryDir destdir;
    QVERIFY(install(destdir.path(), "/usr").exitCode == 0);
    // Every message counts, down to style: the page is read at 80 columns.
    const Run lint = run(mandoc, {"-Tlint", "-Wstyle", destdir.path() + "/usr/share/man/man6/vexlor.6.gz"});
    QVERIFY2(lint.exitCode == 0 && lint.output.isEmpty(), qPrintable(lint.output));
}

// The package scripts/package made in this build folder, unpacked as dpkg would.
void TestInstall::debianPackageHoldsTheInstalledFiles()
{
    const QStringList packages =
        QDir(QStringLiteral(VEXLOR_BUILD_DIR "/packages")).entryList({"*.deb"}, QDir::Files, QDir::Name);
    if (packages.isEmpty())
        QSKIP("no .deb in this build folder: scripts/package makes it");
    QCOMPARE(packages.size(), 1);
    const QString deb = QStringLiteral(VEXLOR_BUILD_DIR "/packages/") + packages.first();
    QTemporaryDir root;
    const Run unpacked = run(QStringLiteral("dpkg-deb"), {"-x", deb, root.path()});
    QVERIFY2(unpacked.exitCode == 0, qPrintable(unpacked.output));
    QCOMPARE(filesUnder(root.path()), expectedFiles(QStringLiteral("/usr")));
    checkDesktopEntry(root.path(), QStringLiteral("/usr"));

    // The dependencies were read from the libraries the program links.
    const Run depends = run(QStringLiteral("dpkg-deb"), {"--field", deb, "Depends"});
    QCOMPARE(depends.exitCode, 0);
    for (const char* library : {"libqt6widgets6", "libsdl2-2.0-0", "libc6"})
        QVERIFY2(depends.output.contains(QLatin1String(library)), qPrintable(depends.output));

    // What a distribution's packager checks: no error, no warning. The package
    // is made with dpkg-buildflags' hardening (scripts/package).
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    if (lintian.isEmpty())
        QSKIP("lintian missing: run scripts/install-deps");
    const Run lint = run(lintian, {"--fail-on", "error,warning", deb});
    QVERIFY2(lint.exitCode == 0, qPrintable(lint.output));
    const QStringList complaints = lint.output.split(QLatin1Char('\n')).filter(QRegularExpression("^[EW]: "));
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestInstall)
#include "test_install.moc"
