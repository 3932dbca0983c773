// SPDX-License-Identifier: MIT
#include "shell/settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryFile>
#include <QThread>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>

namespace vx {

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

std::optional<double> toNumber(const QString& text)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// The configuration folder under the home folder. Without HOME, Qt would take the
// root folder for home; the password database names the user's own instead.
QString userConfigFolder()
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!qEnvironmentVariableIsEmpty("HOME") || QDir::isAbsolutePath(configHome))
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const passwd* user = ::getpwuid(::getuid());
    if (user == nullptr || user->pw_dir == nullptr || user->pw_dir[0] != '/')
        return QString();  // nowhere to keep values: the session keeps its own
    return QDir::cleanPath(QFile::decodeName(user->pw_dir) + QStringLiteral("/.config"));
}

// ---- The file's text ----

// A settings file as text: UTF-8 (with or without its byte-order mark) as QSettings
// writes it, or UTF-16 with its mark as some editors save it. Anything else (bytes
// that are no UTF-8, or a NUL) is no text.
struct IniText {
    QString text;
    bool isText = true;
    bool utf8Mark = false;
    bool utf16 = false;
};

IniText decodeIni(const QByteArray& bytes)
{
    IniText ini;
    QByteArrayView body(bytes);
    QStringDecoder::Encoding encoding = QStringDecoder::Utf8;
    if (body.startsWith("\xEF\xBB\xBF")) {
        ini.utf8Mark = true;
        body = body.sliced(3);
    } else if (body.startsWith("\xFF\xFE") || body.startsWith("\xFE\xFF")) {
        ini.utf16 = true;
        encoding = body.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE;
        body = body.sliced(2);
    }
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    ini.text = decoder.decode(body);
    ini.isText = !decoder.hasError() && !ini.text.contains(QChar(0)) &&
                 (!ini.utf16 || body.size() % 2 == 0);
    return ini;
}

QByteArray encodeIni(const IniText& ini)
{
    // Written back as UTF-8, the only text QSettings reads.
    return (ini.utf8Mark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + ini.text.toUtf8();
}

// A key or section name as QSettings writes it: letters, digits and _-. as they
// are, any other character as %XX or %UXXXX.
QString iniKey(const QString& name)
{
    QString result;
    for (const QChar c : name) {
        const char16_t ch = c.unicode();
        if ((ch < 128 && std::isalnum(static_cast<unsigned char>(ch))) || ch == u'_' || ch == u'-' || ch == u'.')
            result += c;
        else if (ch <= 0xFF)
            result += QStringLiteral("%%1").arg(int(ch), 2, 16, QLatin1Char('0')).toUpper();
        else
            result += QStringLiteral("%U%1").arg(int(ch), 4, 16, QLatin1Char('0')).toUpper();
    }
    return result;
}

// A text value as QSettings writes it: a leading @ doubled, control characters,
// quotes and backslashes escaped, the whole in quotes when it holds ; , or = or
// starts or ends with a blank.
QString iniValue(const QString& text)
{
    const QString value = text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    QString result;
    bool quoted = false;
    bool escapeNextIfHex = false;
    for (const QChar c : value) {
        const char16_t ch = c.unicode();
        if (ch == u';' || ch == u',' || ch == u'=')
            quoted = true;
        if (escapeNextIfHex && std::isxdigit(ch < 128 ? int(ch) : 0)) {
            result += QStringLiteral("\\x%1").arg(int(ch), 0, 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (ch) {
        case u'\0': result += QStringLiteral("\\0"); escapeNextIfHex = true; break;
        case u'\a': result += QStringLiteral("\\a"); break;
        case u'\b': result += QStringLiteral("\\b"); break;
        case u'\f': result += QStringLiteral("\\f"); break;
        case u'\n': result += QStringLiteral("\\n"); break;
        case u'\r': result += QStringLiteral("\\r"); break;
        case u'\t': result += QStringLiteral("\\t"); break;
        case u'\v': result += QStringLiteral("\\v"); break;
        case u'"':
        case u'\\': result += QLatin1Char('\\') + c; break;
        default:
            if (ch <= 0x1F) {
                result += QStringLiteral("\\x%1").arg(int(ch), 0, 16);
                escapeNextIfHex = true;
            } else {
                result += c;
            }
        }
    }
    if (quoted || result.startsWith(QLatin1Char(' ')) || result.endsWith(QLatin1Char(' ')))
        result = QLatin1Char('"') + result + QLatin1Char('"');
    return result;
}

// text with key of section set to value: the key's line replaced where QSettings
// reads it (its last line in the section), else a line added at the end of the
// section, else the section added at the end. Every other line stays as it was.
QString withValue(const QString& text, const QString& section, const QString& key, const QString& value)
{
    const QString header = QLatin1Char('[') + iniKey(section) + QLatin1Char(']');
    const QString name = iniKey(key);
    const QString line = name + QLatin1Char('=') + iniValue(value);
    // New lines end as the file's lines do.
    const QString cr = text.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r") : QString();
    QStringList lines = text.split(QLatin1Char('\n'));
    const bool endsWithNewline = text.isEmpty() || text.endsWith(QLatin1Char('\n'));
    if (endsWithNewline)
        lines.removeLast();
    qsizetype keyLine = -1;
    qsizetype sectionEnd = -1;  // after the last line of the section that is not blank
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) {
            inSection = trimmed.section(QLatin1Char(']'), 0, 0) + QLatin1Char(']') == header;
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        if (!inSection || trimmed.isEmpty())
            continue;
        sectionEnd = i + 1;
        if (!trimmed.startsWith(QLatin1Char(';')) && !trimmed.startsWith(QLatin1Char('#')) &&
            trimmed.section(QLatin1Char('='), 0, 0).trimmed() == name && trimmed.contains(QLatin1Char('=')))
            keyLine = i;
    }
    if (keyLine >= 0) {
        lines[keyLine] = line + cr;
    } else if (sectionEnd >= 0) {
        lines.insert(sectionEnd, line + cr);
    } else {
        if (!lines.isEmpty())
            lines << cr;
        lines << header + cr << line + cr;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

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
            text = withValue(text, section, key, valueText(settings.value(key)));
    }
    return text;
}

QByteArray fileBytes(const QString& path, bool* ok = nullptr)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok != nullptr)
        *ok = opened || !file.exists();
    return opened ? file.readAll() : QByteArray();
}

// ---- The lock ----

// How long a write waits for another copy of the program to finish its own: a
// write takes a millisecond or two, and the window waits while this one does.
constexpr int kLockWaitMs = 50;
// A lock whose owner is alive but which has stood this long was left by a copy
// that ended and whose process number has since gone to another program.
constexpr int kLockStaleMs = 5000;

// Takes the lock on a store file, as QSettings names it. QLockFile takes a lock
// whose owner has ended at once, but one that names no owner (its maker was killed
// between making the file and writing its name in) only once it is 30 s old, and
// meanwhile a write would wait. A maker writes its name at once, so a lock seen
// without one on two looks a millisecond apart is such a leftover, and is taken.
// NoError, or why the lock was not taken.
QLockFile::LockError takeLock(QLockFile& lock)
{
    lock.setStaleLockTime(kLockStaleMs);
    QElapsedTimer waited;
    waited.start();
    int seenWithoutOwner = 0;
    while (true) {
        if (lock.tryLock(0))
            return QLockFile::NoError;
        if (lock.error() != QLockFile::LockFailedError)
            return lock.error();
        qint64 pid = 0;
        QString host;
        QString application;
        if (lock.getLockInfo(&pid, &host, &application)) {
            seenWithoutOwner = 0;
        } else if (++seenWithoutOwner >= 2) {
            // The guard QLockFile itself takes, so that two copies do not both remove it.
            QLockFile guard(lock.fileName() + QStringLiteral(".rmlock"));
            if (guard.tryLock(0) && !lock.getLockInfo(&pid, &host, &application))
                lock.removeStaleLockFile();
        }
        if (waited.elapsed() >= kLockWaitMs)
            return QLockFile::LockFailedError;
        QThread::msleep(1);
    }
}

// QSettings keeps what it read of a file and reads it again only when the file's size
// or its time (to the millisecond) changed: a write gives the file a later time than
// the one it replaced, so that a read in the same millisecond does not see old values.
void makeLater(const QString& path, const QDateTime& before)
{
    if (!before.isValid())
        return;
    QFile file(path);
    const QDateTime after = QFileInfo(path).lastModified();
    if (after <= before && file.open(QIODevice::ReadWrite))
        file.setFileTime(before.addMSecs(1), QFileDevice::FileModificationTime);
}

// Replaces the file at path with ini's text at once: a copy killed meanwhile
// leaves the old file whole (and a temporary file, which the next start removes).
bool save(const QString& path, const QByteArray& bytes, const QDateTime& before)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    makeLater(path, before);
    return true;
}

bool readsBack(const QString& path, const QString& section, const QString& key, const QString& text)
{
    const QVariant value = storedValue(path, IniText{}, section, key);
    return value.isValid() && valueText(value) == text;
}

}  // namespace

SettingsStore::SettingsStore() : folder_(userConfigFolder()) {}

SettingsStore::SettingsStore(const QString& folder) : folder_(folder) {}

QString SettingsStore::FilePath(const QString& application) const
{
    if (folder_.isEmpty())
        return QString();
    const QString name = safeName(application);
    return QDir(folder_).filePath(name + QLatin1Char('/') + name + QStringLiteral(".ini"));
}

std::optional<QString> SettingsStore::Read(const QString& application, const QString& section,
                                          const QString& key, const QString& defaultText) const
{
    const QString path = FilePath(application);
    if (path.isEmpty())
        return defaultText;
    // Only a file that is not there stands for missing keys. One that is there but
    // cannot be reached or read (or a folder in its place) holds values we cannot
    // see: the caller keeps its own rather than take a default.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::optional<QString>(defaultText) : std::nullopt;
    QFile file(path);
    if (!S_ISREG(info.st_mode) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const IniText ini = decodeIni(file.readAll());
    file.close();
    // A file with damaged lines still gives the keys that parse, and an unreadable
    // one gives no keys. The status is no guide here: QSettings retries a write that
    // failed earlier whenever the file is opened, and reports that as AccessError.
    const QVariant value = storedValue(path, ini, safeName(section), safeName(key));
    if (!value.isValid())
        return defaultText;
    return valueText(value);
}

bool SettingsStore::Write(const QString& application, const QString& section, const QString& key,
                          const QString& text) const
{
    return Update(application, section, key, [&text](const std::optional<QString>&) { return text; });
}

bool SettingsStore::Update(const QString& application, const QString& section, const QString& key,
                           const Change& change) const
{
    const QString path = FilePath(application);
    if (path.isEmpty())
        return reportUnsaved(*failureReported_, path, QStringLiteral("there is no home folder to keep them in"));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return reportUnsaved(*failureReported_, path, QStringLiteral("its folder cannot be made"));
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile())
        return reportUnsaved(*failureReported_, path, QStringLiteral("it is not a file"));
    if (QFileInfo(path).exists() && !QFileInfo(path).isWritable())
        return reportUnsaved(*failureReported_, path, QStringLiteral("it is read-only"));
    QLockFile lock(path + QStringLiteral(".lock"));
    switch (takeLock(lock)) {
    case QLockFile::NoError: break;
    case QLockFile::LockFailedError:
        return reportUnsaved(*failureReported_, path, QStringLiteral("another program holds its lock"));
    default: return reportUnsaved(*failureReported_, path, QStringLiteral("its lock file cannot be made"));
    }

    bool readable = true;
    const QByteArray bytes = fileBytes(path, &readable);
    if (!readable)
        return reportUnsaved(*failureReported_, path, QStringLiteral("it cannot be opened"));
    const QDateTime before = QFileInfo(path).lastModified();
    IniText ini = decodeIni(bytes);
    const QVariant stored = storedValue(path, ini, safeName(section), safeName(key));
    const std::optional<QString> text =
        change(stored.isValid() ? std::optional<QString>(valueText(stored)) : std::nullopt);
    if (!text)
        return false;
    const QString name = safeName(key);
    const QString group = safeName(section);
    if (ini.isText) {
        ini.text = withValue(ini.text, group, name, *text);
        if (!save(path, encodeIni(ini), before))
            return reportUnsaved(*failureReported_, path, QStringLiteral("it cannot be written (is the disk full?)"));
        if (readsBack(path, group, name, *text))
            return true;
        // A hand-edited file can spell the key so that QSettings reads another line
        // than the one replaced (escapes in its name, a line continued from the one
        // before). The key then goes once more at the end, in a section of its own,
        // which QSettings reads last.
        ini.text += QStringLiteral("\n") + withValue(QString(), group, name, *text);
        if (save(path, encodeIni(ini), QFileInfo(path).lastModified()) && readsBack(path, group, name, *text))
            return true;
    }
    // Bytes that are no text, or text that QSettings reads otherwise than its lines
    // say (a quote left open swallows what follows): what the user wrote is kept
    // beside a clean file, which starts with the keys QSettings could read from it.
    const QString aside = path + QStringLiteral(".bad");
    if (!save(aside, bytes, QDateTime()))
        return reportUnsaved(*failureReported_, path, QStringLiteral("it cannot be read and cannot be kept aside"));
    std::fprintf(stderr, "vexlor: %s cannot be read as settings; it is kept as %s\n",
                 QFile::encodeName(QDir::toNativeSeparators(path)).constData(),
                 QFile::encodeName(QDir::toNativeSeparators(aside)).constData());
    const IniText clean{withValue(salvagedText(path, group), group, name, *text)};
    if (!save(path, encodeIni(clean), QFileInfo(path).lastModified()) || !readsBack(path, group, name, *text))
        return reportUnsaved(*failureReported_, path, QStringLiteral("it cannot be written (is the disk full?)"));
    return true;
}

void SettingsStore::RemoveLeftovers(const QString& application) const
{
    const QString path = FilePath(application);
    if (path.isEmpty() || !QFileInfo(path).absoluteDir().exists())
        return;
    // A save writes a temporary file named after the store (as QSaveFile names it)
    // while it holds the lock; with the lock held, no save is under way.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (takeLock(lock) != QLockFile::NoError)
        return;
    // Six letters and digits drawn at random: a name all in small letters
    // (VexlorPack.ini.backup) is more likely the user's own copy, and stays.
    const QFileInfo store(path);
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(store.fileName()) + QStringLiteral("\\.(?=[a-z]*[A-Z0-9])[A-Za-z0-9]{6}")));
    for (const QFileInfo& entry : store.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden)) {
        if (temporary.match(entry.fileName()).hasMatch())
            QFile::remove(entry.filePath());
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
    if (const auto number = toNumber(trimmed))
        return *number != 0.0;
    return std::nullopt;
}

std::optional<int16_t> SettingsStore::ToInt16(const QString& text)
{
    const auto number = toNumber(text);
    if (!number)
        return std::nullopt;
    const double rounded = std::nearbyint(*number);  // default rounding: halves to even
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<int16_t>(rounded);
}

}  // namespace vx
