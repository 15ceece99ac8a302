#pragma once
// A light shining along its object's forward direction: the scene's one directional light, or a
// spot with a cone and a reach (a few at most, for a stage such as the garage's).
#include <array>
#include <vector>

#include "engine/render/LightType.h"
#include "engine/scene/Component.h"

namespace engine {

class World;

class Light : public Component {
  public:
    Light();
    ~Light() override;

    static constexpr int kMaxSpots = 2;

    LightType type = LightType::Directional;
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1.0f;
    float range = 40;     // a spot lights nothing farther away
    float spotAngle = 50; // a spot's full cone, in degrees

    // The first active directional light of a world, or null.
    static Light* Main(const World& world);
    // The active spots of a world that give any light, at most kMaxSpots; returns how many.
    static int Spots(const World& world, std::array<const Light*, kMaxSpots>& out);

  private:
    static std::vector<Light*> all;
};

} // namespace engine
