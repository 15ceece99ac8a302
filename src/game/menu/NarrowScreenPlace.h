#pragma once
// Moves a piece of UI to a place of its own on screens narrower than `minUiWidth` (16:10, 5:3
// and 4:3), where its place on a wide screen would lie under a neighbour, and shrinks it there
// to `narrowScale` or to fit beside `reserved`, whichever is smaller. Checked every frame, so a
// resized window moves it back.
#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"
#include "game/menu/AppliedScale.h"

namespace game {

class NarrowScreenPlace : public engine::Component {
  public:
    float minUiWidth = 0;
    engine::Vector2 narrowPosition{0, 0};
    float narrowScale = 1;
    float contentWidth = 0;
    float reserved = 0;

    void Start() override;
    void Update() override;

  private:
    bool placed = false;
    bool narrow = false;
    AppliedScale appliedScale;
    engine::Vector2 widePosition{0, 0};
    void Apply();
};

} // namespace game
