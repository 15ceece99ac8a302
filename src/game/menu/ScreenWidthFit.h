#pragma once
// Shrinks a piece of UI that is wider than the screen allows (4:3 and 16:10 tablets), keeping
// `reserved` UI units free beside it for what shares its row. Never grows it past its own size.
#include "engine/scene/Component.h"
#include "game/menu/AppliedScale.h"

namespace game {

class ScreenWidthFit : public engine::Component {
  public:
    float contentWidth = 0;
    float reserved = 24;

    // The screen's width in UI units: the height is fixed, so a 4:3 tablet is the narrowest.
    static float UiWidth();
    // The scale at which `width` fits beside `reserved` on the current screen, at most 1.
    static float ScaleFor(float width, float reserved);
    // Puts a fit on the piece's object.
    static void Attach(engine::Component* piece, float width, float reserved);

    void Start() override;
    void Update() override;

  private:
    AppliedScale appliedScale;
    void Apply();
};

} // namespace game
