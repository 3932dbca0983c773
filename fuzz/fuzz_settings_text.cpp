// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the settings store as its file, then writes a key.
// Whatever the bytes, nothing may crash, the value written must read back through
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const vx::SettingsStore store(folder.path());
    const QString path = store.FilePath(vx::kAppName);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path + QStringLiteral(".bad"));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(input) == input.size(),
              "the input file is written");
    }
    (void)store.Read(vx::kAppName, vx::kSettingsSection, QStringLiteral("Speed"), QStringLiteral("401"));
    const QString value = QStringLiteral("25 ; 0");
    check(store.Write(vx::kAppName, vx::kSettingsSection, QStringLiteral("Speed"), value), "the write is stored");
    check(store.Read(vx::kAppName, vx::kSettingsSection, QStringLiteral("Speed"), QString()) == value,
          "the store reads the value back");
    QSettings direct(path, QSettings::IniFormat);
    check(direct.value(QStringLiteral("Settings/Speed")).toString() == value, "QSettings reads the value back");
    if (QFile::exists(path + QStringLiteral(".bad")))
        check(bytesOf(path + QStringLiteral(".bad")) == input, "bytes kept aside are the file's");
    return 0;
}
