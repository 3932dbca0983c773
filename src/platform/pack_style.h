// SPDX-License-Identifier: MIT
#pragma once
// The desktop's own widget style, with one icon of the pack's own.

#include <QProxyStyle>

namespace vx {

/// The desktop's style, but for the icons of a menu bar's or a tool bar's
/// overflow button, which are drawn here. The style's own are read from files
/// through Qt's image reader, whose first use loads every image-format plugin,
/// and every menu bar makes one while it is built: before the launcher's first
/// paint. The button shows only when a bar is too narrow for its items.
class PackStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace vx
