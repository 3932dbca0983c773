// SPDX-License-Identifier: MIT
#include "platform/assets.h"

#include <QFile>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/heap.h"

namespace vx {

namespace {

struct Ledger {
    QStringList requested;
    QStringList missing;
};

Ledger& ledger()
{
    static Ledger book;
    return book;
}

void note(const QString& path, bool found)
{
    Ledger& book = ledger();
    if (!book.requested.contains(path))
        book.requested << path;
    if (!found && !book.missing.contains(path))
        book.missing << path;
}

// Of a PNG file, whether it is one libpng reads into the same pixels and format
// as Qt's reader: 8-bit true colour, with or without alpha (Qt's RGB32 and
// ARGB32), and no chunk that would have libpng correct its colours where Qt's
// reader only notes them (gamma, chromaticities, a colour profile or sRGB).
bool ReadsAlike(const QByteArray& data, bool& alpha)
{
    // The file: an 8-byte signature, then chunks of a 4-byte length, a 4-byte type,
    // the data and a 4-byte checksum. The first chunk is the header (13 bytes: width,
    // height, bit depth, colour type, ...).
    static constexpr char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
    constexpr size_t kChunkHead = 8;
    constexpr size_t kChunkCheck = 4;
    constexpr size_t kHeaderType = sizeof kSignature + 4;
    constexpr size_t kHeaderData = sizeof kSignature + kChunkHead;
    constexpr size_t kDepthAt = kHeaderData + 8;
    constexpr size_t kColourTypeAt = kDepthAt + 1;
    constexpr size_t kHeaderEnd = kHeaderData + 13 + kChunkCheck;
    const auto size = static_cast<size_t>(data.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    if (size < kHeaderEnd || std::memcmp(bytes, kSignature, sizeof kSignature) != 0 ||
        std::memcmp(bytes + kHeaderType, "IHDR", 4) != 0)
        return false;
    const unsigned depth = bytes[kDepthAt];
    const unsigned colourType = bytes[kColourTypeAt];
    if (depth != 8 || (colourType != PNG_COLOR_TYPE_RGB && colourType != PNG_COLOR_TYPE_RGB_ALPHA))
        return false;
    alpha = colourType == PNG_COLOR_TYPE_RGB_ALPHA;
    // The chunks before the image data.
    for (size_t at = sizeof kSignature; at + kChunkHead <= size;) {
        const size_t length = (size_t{bytes[at]} << 24) | (size_t{bytes[at + 1]} << 16) |
                              (size_t{bytes[at + 2]} << 8) | size_t{bytes[at + 3]};
        const char* type = reinterpret_cast<const char*>(bytes + at + 4);
        if (std::memcmp(type, "IDAT", 4) == 0)
            return true;
        for (const char* corrects : {"gAMA", "cHRM", "iCCP", "sRGB"}) {
            if (std::memcmp(type, corrects, 4) == 0)
                return false;
        }
        if (length > size - at - kChunkHead - kChunkCheck)
            return false;
        at += kChunkHead + length + kChunkCheck;
    }
    return false;
}

// Reads a PNG file with libpng straight into an image; a null image where the
// file is not one it reads as Qt's reader does, or is damaged. Qt's reader would
// first look through its image-format plugins (the launcher's first picture paid
// about 2 ms for that) and copies more.
QImage ReadPng(const QByteArray& data)
{
    bool alpha = false;
    if (!ReadsAlike(data, alpha))
        return {};
    png_image reading{};
    reading.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&reading, data.constData(), static_cast<size_t>(data.size())))
        return {};
    // The same layout in memory as Qt's 32-bit formats on this byte order.
    reading.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage picture;
    if (reading.width <= 16384 && reading.height <= 16384)
        picture = QImage(static_cast<int>(reading.width), static_cast<int>(reading.height),
                         alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (picture.isNull()) {
        png_image_free(&reading);
        return {};
    }
    BringInPages(picture.bits(), static_cast<size_t>(picture.sizeInBytes()));
    if (!png_image_finish_read(&reading, nullptr, picture.bits(), static_cast<png_int_32>(picture.bytesPerLine()),
                               nullptr)) {
        png_image_free(&reading);
        return {};
    }
    return picture;
}

// A picture read ahead, on the thread that read it; null where the reading
// failed or the file is one only Qt's reader reads.
struct ReadAhead {
    QString path;
    QImage picture;
};

// The pictures being read ahead, until each is asked for.
struct PicturesAhead {
    std::mutex lock;
    std::shared_future<std::vector<ReadAhead>> reading;
    std::vector<QString> waiting;  // asked for by no one yet
};

PicturesAhead& picturesAhead()
{
    static PicturesAhead ahead;
    return ahead;
}

// The picture read ahead for path, taken so that a later request reads the file
// again; a null image when none was read ahead or it could not be.
QImage takeReadAhead(const QString& path)
{
    PicturesAhead& ahead = picturesAhead();
    std::shared_future<std::vector<ReadAhead>> reading;
    {
        const std::lock_guard<std::mutex> hold(ahead.lock);
        const auto at = std::find(ahead.waiting.begin(), ahead.waiting.end(), path);
        if (at == ahead.waiting.end())
            return {};
        ahead.waiting.erase(at);
        reading = ahead.reading;
    }
    for (const ReadAhead& read : reading.get()) {
        if (read.path == path)
            return read.picture;
    }
    return {};
}

// The whole of a file; nothing when it cannot be opened.
std::optional<QByteArray> fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QImage readPicture(const QString& path)
{
    const std::optional<QByteArray> data = fileBytes(path);
    if (!data)
        return {};
    const QImage picture = ReadPng(*data);
    return picture.isNull() ? QImage::fromData(*data) : picture;
}

}  // namespace

void ReadPicturesAhead(const QStringList& paths)
{
    PicturesAhead& ahead = picturesAhead();
    const std::lock_guard<std::mutex> hold(ahead.lock);
    if (!ahead.waiting.empty())
        return;
    // Only libpng reads on that thread: files for Qt's reader are read when asked
    // for, like any other. A thread that cannot be made leaves all to that.
    try {
        ahead.reading = std::async(std::launch::async, [paths] {
                            std::vector<ReadAhead> read;
                            for (const QString& path : paths) {
                                const std::optional<QByteArray> data = fileBytes(path);
                                read.push_back({path, data ? ReadPng(*data) : QImage()});
                            }
                            return read;
                        }).share();
    } catch (const std::system_error&) {
        return;
    }
    ahead.waiting.assign(paths.begin(), paths.end());
}

QImage AssetPicture(const QString& path)
{
    QImage picture = takeReadAhead(path);
    if (picture.isNull())
        picture = readPicture(path);
    note(path, !picture.isNull());
    return picture;
}

std::optional<QByteArray> AssetBytes(const QString& path)
{
    std::optional<QByteArray> bytes = fileBytes(path);
    note(path, bytes.has_value());
    return bytes;
}

QStringList RequestedAssets()
{
    return ledger().requested;
}

QStringList MissingAssets()
{
    return ledger().missing;
}

}  // namespace vx
