// SPDX-License-Identifier: MIT
#pragma once
// Opening a page in the desktop's browser.

class QUrl;

namespace vx {

/// Opens url with the desktop's opener (xdg-open), detached, its input and output
/// tied to nothing: a desktop without a browser prints nothing on the terminal.
/// False when the opener could not be started.
bool OpenUrlQuietly(const QUrl& url);

}  // namespace vx
