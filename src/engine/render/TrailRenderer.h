#pragma once
// A ribbon behind a moving object: points are laid as it moves and fade over `time` seconds,
// narrowing from the start width to the end width. Points live in a fixed ring.
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

struct TrailPoint {
    Vector3 position{0};
    float time = 0;
};

class TrailRenderer : public Component {
  public:
    TrailRenderer();
    ~TrailRenderer() override;

    float time = 0.6f; // seconds a point stays
    float startWidth = 0.6f;
    float endWidth = 0;
    Color startColor = Color(1, 1, 1, 0.7f);
    Color endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.8f;
    bool emitting = true;
    bool additive = false;
    int maxPoints = 48;

    void Clear();
    int PointCount() const { return count; }
    // Oldest first; index 0..PointCount()-1, then the object's current position as the head.
    const TrailPoint& Point(int index) const;

    // The ring is sized when the object is made, so a pooled trail first used mid-run never
    // allocates; a later change of maxPoints resizes it on the next frame.
    void Awake() override { EnsureRing(); }
    void OnEnable() override { Clear(); }
    void LateUpdate() override;

    static const std::vector<TrailRenderer*>& All() { return all; }

  private:
    void EnsureRing();
    std::vector<TrailPoint> ring;
    int first = 0, count = 0;
    static std::vector<TrailRenderer*> all;
};

} // namespace engine
