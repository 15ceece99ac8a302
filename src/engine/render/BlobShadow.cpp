/*
 * Keeps a list of the live shadows, joined on construction and left on destruction, and derives
 * from an object's transform the flat ellipse to draw beneath it.
 */
#include "engine/render/BlobShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

std::vector<BlobShadow*> BlobShadow::all;

BlobShadow::BlobShadow() {
    all.push_back(this);
}
BlobShadow::~BlobShadow() {
    std::erase(all, this);
}

bool BlobShadow::Footprint(Vector3& center, Vector3& axisX, Vector3& axisZ, float& alpha) const {
    Vector3 p = transform()->position();
    float height = p.y - groundHeight;
    if (height < -0.5f || fadeHeight <= 0) return false;
    float k = std::clamp(height / fadeHeight, 0.0f, 1.0f);
    // Squared, so halfway to fadeHeight only a quarter of the opacity is left.
    alpha = opacity * (1 - k) * (1 - k);
    if (alpha <= 0.003f) return false;
    Vector3 fwd = transform()->forward();
    fwd.y = 0;
    // Pointing straight up or down leaves no heading, and normalising zero gives NaN.
    if (Vec::SqrMagnitude(fwd) < 1e-6f) fwd = Vec::Forward;
    fwd = glm::normalize(fwd);
    Vector3 right(fwd.z, 0, -fwd.x);
    float grow = radius * (1 + k * 0.8f);
    center = {p.x, groundHeight + 0.05f, p.z};
    axisX = right * (grow * stretch.x);
    axisZ = fwd * (grow * stretch.y);
    return true;
}

} // namespace engine
