// SPDX-License-Identifier: MIT
#include "platform/assets.h"

#include <QFile>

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

}  // namespace

QImage AssetPicture(const QString& path)
{
    QImage picture(path);
    note(path, !picture.isNull());
    return picture;
}

std::optional<QByteArray> AssetBytes(const QString& path)
{
    QFile file(path);
    const bool found = file.open(QIODevice::ReadOnly);
    note(path, found);
    if (!found)
        return std::nullopt;
    return file.readAll();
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
