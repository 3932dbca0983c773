// SPDX-License-Identifier: MIT
#pragma once
// The text of a settings file as QSettings writes and reads it: its bytes as text,
// names and values escaped, one key's line edited. Text in, text out: no files,
// no QSettings, no system calls.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vx {

/// A settings file as text: UTF-8 (with or without its byte-order mark) as QSettings
/// writes it, or UTF-16 as some editors save it, with its mark or without. Anything
/// else (bytes that are no UTF-8, or a NUL) is no text.
struct IniText {
    QString text;
    bool isText = true;
    bool utf8Mark = false;
    bool utf16 = false;
};

/// The file's bytes as text, its encoding told apart by its mark or, for UTF-16
/// without a mark, by its NULs.
IniText DecodeIni(QByteArrayView bytes);
/// The bytes to store: UTF-8, the only text QSettings reads, with the mark the
/// file had.
QByteArray EncodeIni(const IniText& ini);

/// A key or section name as QSettings writes it: letters, digits and _-. as they
/// are, any other character as %XX or %UXXXX.
QString IniKey(const QString& name);
/// A text value as QSettings writes it: a leading @ doubled, control characters,
/// quotes and backslashes escaped, the whole in quotes when it holds ; , or = or
/// starts or ends with a blank.
QString IniValue(const QString& text);

/// text with key of section set to value: the key's line replaced where QSettings
/// reads it (its last line in the section), else a line added at the end of the
/// section, else the section added at the end. Every other line stays as it was.
QString WithIniValue(const QString& text, const QString& section, const QString& key, const QString& value);

}  // namespace vx
