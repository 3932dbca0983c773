// SPDX-License-Identifier: MIT
#pragma once

namespace vx {
class Form1;
/// Puts every game of the table behind its Play item.
void RegisterGames(Form1& launcher);
}  // namespace vx
