#pragma once
// Graphics level chosen in the settings; stored as a 32-bit integer.
namespace game {

enum class GraphicsQuality : int { High = 0, Medium = 1, Low = 2 };

} // namespace game
