#pragma once
// Draws a shared mesh at its object's transform with a material colour ("_Color") and alpha.
// Renderers register themselves so the backend finds them without scanning every object.
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

struct Material {
    Color color{1, 1, 1, 1}; // "_Color": multiplies the vertex colours; alpha below 1 blends
    bool unlit = false;
    bool fog = true;
    float emission = 0; // 0..1, adds the colour unlit, for glows and flashes
};

class MeshRenderer : public Component {
  public:
    MeshRenderer();
    ~MeshRenderer() override;

    std::shared_ptr<const Mesh> mesh;
    Material material;
    bool castShadows = true;

    static const std::vector<MeshRenderer*>& All() { return all; }

  private:
    static std::vector<MeshRenderer*> all;
};

} // namespace engine
