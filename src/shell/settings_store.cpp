#include "shell/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>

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

QString SettingsStore::Read(const QString& application, const QString& section, const QString& key,
                            const QString& defaultText) const
{
    const QString path = FilePath(application);
    if (!QFileInfo(path).isFile())
        return defaultText;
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
        return false;
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile())
        return false;
    if (QFileInfo(path).exists() && !QFileInfo(path).isWritable())
        return false;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError)
        return false;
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
    }
    return stored;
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
