#pragma once
// What a light is: the scene's one sun, or a spot that lights a cone from where it stands.
namespace engine {

enum class LightType { Directional, Spot };

} // namespace engine
