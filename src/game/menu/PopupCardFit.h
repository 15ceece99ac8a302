#pragma once
// Keeps a pop-up's card clear of the strip along the top of the screen, where the ad banner
// and the money counters sit: the card is shrunk to the height (and width) left below the strip
// and moved down only as far as it must. Checked every frame, so a window resize refits.
#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"
#include "game/menu/AppliedScale.h"

namespace game {

class PopupCardFit : public engine::Component {
  public:
    // UI units from the top of the screen to the foot of the ad banner (the money counters end
    // above it).
    static constexpr float kTopStrip = 96;
    static constexpr float kMargin = 12;

    engine::Vector2 contentSize{0, 0};
    float homeY = 0; // the card's own height on the screen, before the fit

    // The scale at which a card of this size fits below the strip on the current screen, at most 1.
    static float ScaleFor(engine::Vector2 size);
    // The card's centre after the fit: where it stood, unless that would put it into the strip.
    static float CentreFor(float scaledHeight, float homeY);
    // Puts a fit on the card's object, for the card's size and place as laid out.
    static void Attach(engine::Component* card, engine::Vector2 size, float homeY = 0);

    void Start() override;
    void Update() override;

  private:
    AppliedScale appliedScale;
    void Apply();
};

} // namespace game
