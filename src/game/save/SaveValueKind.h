#pragma once
// The kind of one stored value: how its text is written and read.
namespace game {

enum class SaveValueKind { Int = 0, Float = 1, Bool = 2, Text = 3, DateTime = 4 };

} // namespace game
