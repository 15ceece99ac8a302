#pragma once
// The one directional light: it shines along its object's forward direction.
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class World;

class Light : public Component {
  public:
    Light();
    ~Light() override;

    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1.0f;

    // The first active light of a world, or null.
    static Light* Main(const World& world);

  private:
    static std::vector<Light*> all;
};

} // namespace engine
