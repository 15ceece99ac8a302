#pragma once
// The one directional light: it shines along its object's forward direction.
#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
public:
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1.0f;
};

} // namespace engine
