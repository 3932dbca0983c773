// SPDX-License-Identifier: MIT
#include "shell/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <sys/stat.h>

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

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A choice that will not last is kept for the session without a word on screen;
// one line on standard error, the first time, tells a user who looks why.
bool reportUnsaved(bool& reported, const QString& path, const QString& reason)
{
    if (!reported) {
        reported = true;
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

}  // namespace

SettingsStore::SettingsStore()
    : folder_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
{
}

SettingsStore::SettingsStore(const QString& folder) : folder_(folder) {}

QString SettingsStore::FilePath(const QString& application) const
{
    const QString name = safeName(application);
    return QDir(folder_).filePath(name + QLatin1Char('/') + name + QStringLiteral(".ini"));
}

std::optional<QString> SettingsStore::Read(const QString& application, const QString& section,
                                          const QString& key, const QString& defaultText) const
{
    const QString path = FilePath(application);
    // Only a file that is not there stands for missing keys. One that is there but
    // cannot be reached or read (or a folder in its place) holds values we cannot
    // see: the caller keeps its own rather than take a default.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::optional<QString>(defaultText) : std::nullopt;
    QFile file(path);
    if (!S_ISREG(info.st_mode) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    file.close();
    // A file with damaged lines still gives the keys that parse, and an unreadable
    // one gives no keys. The status is no guide here: QSettings retries a write that
    // failed earlier whenever the file is opened, and reports that as AccessError.
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(safeName(section));
    const QVariant value = settings.value(safeName(key));
    if (!value.isValid())
        return defaultText;
    return valueText(value);
}

bool SettingsStore::Write(const QString& application, const QString& section, const QString& key,
                          const QString& text) const
{
    const QString path = FilePath(application);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return reportUnsaved(*failureReported_, path, QStringLiteral("its folder cannot be made"));
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile())
        return reportUnsaved(*failureReported_, path, QStringLiteral("it is not a file"));
    if (QFileInfo(path).exists() && !QFileInfo(path).isWritable())
        return reportUnsaved(*failureReported_, path, QStringLiteral("it is read-only"));
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError)
        return reportUnsaved(*failureReported_, path, QStringLiteral("it cannot be opened"));
    const QByteArray before = fileBytes(path);
    settings.beginGroup(safeName(section));
    const QVariant previous = settings.value(safeName(key));
    settings.setValue(safeName(key), text);
    settings.sync();
    // QSettings keeps the first error it met: a damaged file's FormatError hides how
    // the write went. Writing replaces a damaged file with one rewritten in clean
    // form, so there a change of the bytes tells that the value was stored.
    const bool stored = settings.status() == QSettings::FormatError
                            ? fileBytes(path) != before
                            : settings.status() == QSettings::NoError;
    if (!stored) {
        // QSettings keeps an unsaved value for the rest of the run; later reads
        // must see what the file holds, not the value that was not stored.
        if (previous.isValid())
            settings.setValue(safeName(key), previous);
        else
            settings.remove(safeName(key));
        return reportUnsaved(*failureReported_, path, QStringLiteral("it cannot be written (is the disk full?)"));
    }
    return true;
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
