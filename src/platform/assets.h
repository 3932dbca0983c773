// SPDX-License-Identifier: MIT
#pragma once
// The pictures and clips that travel inside the program.

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <optional>

namespace vx {

/// A picture shipped inside the program, by its resource path (":/munchola/bp0.png").
/// A path that names no picture gives a null image, and is remembered.
QImage AssetPicture(const QString& path);

/// Starts reading the pictures named on a thread of their own, so that they are
/// ready by the time a window asks for them: AssetPicture for one of them then
/// takes the picture read (waiting for the reading if it has not ended). For
/// pictures needed at start-up, where the thread can run beside other work.
void ReadPicturesAhead(const QStringList& paths);

/// The bytes of a file shipped inside the program; nothing, remembered, when the
/// path names no file.
std::optional<QByteArray> AssetBytes(const QString& path);

/// Every shipped file asked for so far, and those of them that were not there: a
/// misspelt name shows up in the asset test as soon as a window names it.
QStringList RequestedAssets();
QStringList MissingAssets();

}  // namespace vx
