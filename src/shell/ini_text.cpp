// SPDX-License-Identifier: MIT
#include "shell/ini_text.h"

#include <QStringDecoder>
#include <QStringList>

#include <cctype>
#include <optional>

namespace vx {

namespace {

// UTF-16 saved without its mark: the high byte of every character of plain text is
// a NUL, so half the bytes or more on one side are NULs and none on the other.
std::optional<QStringDecoder::Encoding> unmarkedUtf16(QByteArrayView body)
{
    // A body that is empty, one byte long or of odd length cannot be whole UTF-16 characters.
    if (body.size() < 2 || body.size() % 2 != 0)
        return std::nullopt;
    qsizetype nulsEven = 0;
    qsizetype nulsOdd = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        // NULs are counted separately at even and odd offsets: the high byte of a Latin character
        // sits at odd offsets in little-endian and at even ones in big-endian.
        if (body[i] == '\0')
            ++(i % 2 == 0 ? nulsEven : nulsOdd);
    }
    const qsizetype characters = body.size() / 2;
    // "ab" saved little-endian is 61 00 62 00: nulsEven 0, nulsOdd 2, characters 2, and 2*2 >= 2
    // gives Utf16LE.
    if (nulsEven == 0 && nulsOdd * 2 >= characters)
        return QStringDecoder::Utf16LE;
    if (nulsOdd == 0 && nulsEven * 2 >= characters)
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

}  // namespace

IniText DecodeIni(QByteArrayView bytes)
{
    IniText ini;
    QByteArrayView body = bytes;
    QStringDecoder::Encoding encoding = QStringDecoder::Utf8;
    // The mark is recorded so EncodeIni can write it back, and sliced off so the text does not
    // begin with U+FEFF.
    if (body.startsWith("\xEF\xBB\xBF")) {
        ini.utf8Mark = true;
        body = body.sliced(3);
    } else if (body.startsWith("\xFF\xFE") || body.startsWith("\xFE\xFF")) {
        ini.utf16 = true;
        // FF FE marks little-endian, FE FF big-endian.
        encoding = body.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE;
        body = body.sliced(2);
    } else if (const auto unmarked = unmarkedUtf16(body)) {
        ini.utf16 = true;
        encoding = *unmarked;
    }
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    ini.text = decoder.decode(body);
    // Bad sequences, a NUL in the decoded text, or a marked UTF-16 body of odd length each make
    // the bytes no text.
    ini.isText = !decoder.hasError() && !ini.text.contains(QChar(0)) &&
                 (!ini.utf16 || body.size() % 2 == 0);
    return ini;
}

QByteArray EncodeIni(const IniText& ini)
{
    // The utf16 flag is not used here: a UTF-16 file is written back as UTF-8, keeping only a
    // UTF-8 mark.
    return (ini.utf8Mark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + ini.text.toUtf8();
}

QString IniKey(const QString& name)
{
    QString result;
    for (const QChar c : name) {
        const char16_t ch = c.unicode();
        // For example "a b" becomes "a%20b", "é" (0xE9) becomes "%E9", and "Ω" (0x3A9) becomes
        // "%U03A9"; toUpper affects only the escape's hex digits.
        if ((ch < 128 && std::isalnum(static_cast<unsigned char>(ch))) || ch == u'_' || ch == u'-' || ch == u'.')
            result += c;
        else if (ch <= 0xFF)
            result += QStringLiteral("%%1").arg(int(ch), 2, 16, QLatin1Char('0')).toUpper();
        else
            result += QStringLiteral("%U%1").arg(int(ch), 4, 16, QLatin1Char('0')).toUpper();
    }
    return result;
}

QString IniValue(const QString& text)
{
    // "@x" becomes "@@x".
    const QString value = text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    QString result;
    bool quoted = false;
    bool escapeNextIfHex = false;
    for (const QChar c : value) {
        const char16_t ch = c.unicode();
        if (ch == u';' || ch == u',' || ch == u'=')
            quoted = true;
        // After \0 or a \x escape, a following hex digit would read as part of that escape, so it
        // is written as \x too. Because continue skips the reset, a whole run of digits is
        // escaped: 0x01 then "ab" gives \x1\x61\x62.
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
    // For example "a,b" becomes "a,b" in quotes, and so does " a".
    if (quoted || result.startsWith(QLatin1Char(' ')) || result.endsWith(QLatin1Char(' ')))
        result = QLatin1Char('"') + result + QLatin1Char('"');
    return result;
}

QString WithIniValue(const QString& text, const QString& section, const QString& key, const QString& value)
{
    const QString header = QLatin1Char('[') + IniKey(section) + QLatin1Char(']');
    const QString name = IniKey(key);
    const QString line = name + QLatin1Char('=') + IniValue(value);
    // New lines end as the file's lines do.
    const QString cr = text.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r") : QString();
    QStringList lines = text.split(QLatin1Char('\n'));
    // Splitting text that ends in \n leaves an empty last element, which join would turn into an
    // extra blank line. Empty text leaves no lines at all.
    const bool endsWithNewline = text.isEmpty() || text.endsWith(QLatin1Char('\n'));
    if (endsWithNewline)
        lines.removeLast();
    qsizetype keyLine = -1;
    qsizetype sectionEnd = -1;  // after the last line of the section that is not blank
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (trimmed.startsWith(QLatin1Char('['))) {
            // Only the part up to the first ] is compared, so text after the header is ignored. A
            // section that appears again further down is entered again.
            inSection = trimmed.section(QLatin1Char(']'), 0, 0) + QLatin1Char(']') == header;
            if (inSection)
                sectionEnd = i + 1;
            continue;
        }
        // Blank lines do not move sectionEnd, so an added key goes straight after the section's
        // last non-blank line, ahead of the blank lines that follow it.
        if (!inSection || trimmed.isEmpty())
            continue;
        sectionEnd = i + 1;
        // A later match overwrites keyLine, so the last line for the key wins. Lines starting with
        // ; or # and lines without = are never taken as the key.
        if (!trimmed.startsWith(QLatin1Char(';')) && !trimmed.startsWith(QLatin1Char('#')) &&
            trimmed.section(QLatin1Char('='), 0, 0).trimmed() == name && trimmed.contains(QLatin1Char('=')))
            keyLine = i;
    }
    if (keyLine >= 0) {
        lines[keyLine] = line + cr;
    } else if (sectionEnd >= 0) {
        lines.insert(sectionEnd, line + cr);
    } else {
        // A new section is set off from the lines before it by a blank line, unless the file was
        // empty.
        if (!lines.isEmpty())
            lines << cr;
        lines << header + cr << line + cr;
    }
    // The result always ends with a newline, even when text did not.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace vx
