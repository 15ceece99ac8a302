#pragma once
// The uniform scale a screen fit last gave its piece of UI, so a fit checked every frame (a
// window can be resized at any time) touches the transform only when the screen asks for another.
namespace engine {
class Transform;
} // namespace engine

namespace game {

class AppliedScale {
  public:
    // Whether `scale` differs from the one applied (always, before the first).
    bool Differs(float scale) const;
    // Sets the transform's x and y scale to `scale` (its z kept) and remembers it.
    void Apply(engine::Transform* transform, float scale);

  private:
    float applied = -1;
};

} // namespace game
