#pragma once
// What the store holds for one logical value: both copies agreeing, none, one, or two that differ.
namespace game {

enum class StoredValueState { Present = 0, Absent = 1, PrimaryOnly = 2, ControlOnly = 3, Disagreeing = 4 };

} // namespace game
