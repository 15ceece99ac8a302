#pragma once
// Family of a plane: picks its engine sound and the look of its model.
namespace game {

enum class AirplaneType : int { Biplane = 0, Jet = 1, Spaceship = 2 };

} // namespace game
