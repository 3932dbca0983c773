// SPDX-License-Identifier: MIT
#pragma once

namespace vx {
class Form1;
/// Puts every game that exists behind its Play item.
void RegisterGames(Form1& launcher);
}  // namespace vx
