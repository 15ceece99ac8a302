#pragma once
// The world axis the track's sideways direction mostly runs along; the boss helicopter banks by it.
namespace game {

enum class StrafeAxis { X_Axis = 0, Z_Axis = 1 };

} // namespace game
