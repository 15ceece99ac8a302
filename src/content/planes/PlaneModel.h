#pragma once
// What a plane template is assembled from: the body mesh, the propeller mesh and where each
// propeller sits, and the marker points the flight, combat and effects code look for.
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace content {

struct PlaneModel {
    std::shared_ptr<const engine::Mesh> body;
    std::shared_ptr<const engine::Mesh> propeller; // null for jets and spacecraft
    std::vector<engine::Vector3> propellers;        // "Propeller", then "Propeller2"
    engine::Vector3 guns[2]{};                      // "Ammo1", "Ammo2"
    engine::Vector3 fires[2]{};                     // "Fire1" left, "Fire2" right
    std::vector<engine::Vector3> exhausts;          // "Nitro", then "Nitro2"
    engine::Vector3 wingTips[2]{};                  // "Trail1" left, "Trail2" right
    engine::Vector3 colliderSize{4.0f, 1.4f, 4.0f};
    float shadowRadius = 3.5f;
};

} // namespace content
