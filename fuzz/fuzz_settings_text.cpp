// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the settings file's text, then to the settings store
// as its file, and writes a key. Whatever the bytes, nothing may crash; an edit of
// the text changes only its key's line or adds lines in one place, and its key's
// line is found again by the next edit; the value written must read back through
// the store and through QSettings (so through every earlier version of the
// program), and bytes that are no text must be kept aside unchanged.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "shell/ini_text.h"
#include "shell/settings_store.h"

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// The text's lines, without the empty one after a final line end.
QStringList linesOf(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (text.isEmpty() || text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}

// The text alone, with no file: the edited text is the old one with at most one
// line replaced (the key's) and lines added in one place, all of them the key's line, its
// section's header or a blank line; a second edit finds the key's line again.
void checkText(const QByteArray& input, const QString& value)
{
    const vx::IniText ini = vx::DecodeIni(input);
    if (!ini.isText)
        return;
    const QString section = QStringLiteral("Settings");
    const QString key = QStringLiteral("Speed");
    const QString edited = vx::WithIniValue(ini.text, section, key, value);
    const QStringList before = linesOf(ini.text);
    const QStringList after = linesOf(edited);
    qsizetype same = 0;
    while (same < before.size() && same < after.size() && before[same] == after[same])
        ++same;
    qsizetype sameAtEnd = 0;
    while (sameAtEnd < before.size() - same && sameAtEnd < after.size() - same &&
           before[before.size() - 1 - sameAtEnd] == after[after.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    check(before.size() - same - sameAtEnd <= 1, "at most one line is replaced");
    if (before.size() - same - sameAtEnd == 1) {
        const QString replaced = before[same].trimmed();
        check(replaced.contains(QLatin1Char('=')) && replaced.section(QLatin1Char('='), 0, 0).trimmed() == vx::IniKey(key),
              "the line replaced is the key's");
    }
    const QString line = vx::IniKey(key) + QLatin1Char('=') + vx::IniValue(value);
    const QString header = QLatin1Char('[') + vx::IniKey(section) + QLatin1Char(']');
    for (qsizetype i = same; i < after.size() - sameAtEnd; ++i) {
        const QString added = after[i].endsWith(QLatin1Char('\r')) ? after[i].chopped(1) : after[i];
        check(added == line || added == header || added.isEmpty(), "only the key's line, its header or a blank is added");
    }
    check(linesOf(vx::WithIniValue(edited, section, key, value)).size() == after.size(),
          "a second edit replaces the key's line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const vx::SettingsStore store(folder.path());
    const QString path = store.FilePath(vx::kAppName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path + QStringLiteral(".bad"));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString value = QStringLiteral("25 ; 0");
    checkText(input, value);
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(input) == input.size(),
              "the input file is written");
    }
    (void)store.Read(vx::kAppName, vx::kSettingsSection, QStringLiteral("Speed"), QStringLiteral("401"));
    check(store.Write(vx::kAppName, vx::kSettingsSection, QStringLiteral("Speed"), value), "the write is stored");
    check(store.Read(vx::kAppName, vx::kSettingsSection, QStringLiteral("Speed"), QString()) == value,
          "the store reads the value back");
    QSettings direct(path, QSettings::IniFormat);
    check(direct.value(QStringLiteral("Settings/Speed")).toString() == value, "QSettings reads the value back");
    if (QFile::exists(path + QStringLiteral(".bad")))
        check(bytesOf(path + QStringLiteral(".bad")) == input, "bytes kept aside are the file's");
    return 0;
}
