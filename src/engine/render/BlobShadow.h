#pragma once
// A soft dark disc on the ground below an object: it sits at `groundHeight`, follows the object's
// heading, and grows and fades as the object climbs. Drawn only while QualitySettings::shadows.
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class BlobShadow : public Component {
  public:
    BlobShadow();
    ~BlobShadow() override;

    float groundHeight = 0;
    float radius = 2;
    Vector2 stretch{1, 1.3f}; // across and along the object's heading
    float opacity = 0.45f;
    static constexpr float kDefaultSoftness = 0.7f;
    float softness = kDefaultSoftness; // share of the radius that fades out
    float fadeHeight = 60; // above the ground by this much, it has gone

    // Centre, radii and opacity for this frame; false when nothing is to be drawn.
    bool Footprint(Vector3& center, Vector3& axisX, Vector3& axisZ, float& alpha) const;

    static const std::vector<BlobShadow*>& All() { return all; }

  private:
    static std::vector<BlobShadow*> all;
};

} // namespace engine
