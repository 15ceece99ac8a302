#pragma once
// A menu item anchored to the screen that slides in from one screen edge and back out to it.
// Offsets are in screen-relative units (1 = a whole screen width or height), so an item slides
// fully off whatever the screen's shape. Items start off screen.
#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"
#include "game/menu/OutScreenOrientation.h"

namespace engine {
class UIWidget;
}

namespace game {

class MenuItemTweener : public engine::Component {
  public:
    float animationDelay = 0;
    OutScreenOrientation outScreenOrientation = OutScreenOrientation::OutTop;
    engine::Vector2 outScreenPoint{0, 0};
    engine::Vector2 originAnchorPoint{0, 0};
    bool _destroyAnchorOnComplete = false;

    void Awake() override;
    void OnDestroy() override;
    void MoveIn(bool destroyAnchorOnComplete = false);
    void MoveOut(bool destroyAnchorOnComplete = false);
    void UpdateAnchorPoint(const engine::Vector2& value);
    void OnTweenComplete();
    // The relative offset the item stands at now.
    engine::Vector2 AnchorPoint() const { return current; }
    bool IsAnimating() const;
    // Where an item slides out to, for an origin offset and a shift (used by both tweeners).
    static engine::Vector3 OutPoint(OutScreenOrientation side, const engine::Vector3& origin, float shift);

  private:
    void Slide(const engine::Vector2& from, const engine::Vector2& to, float duration, bool in);
    engine::UIWidget* widget = nullptr;
    engine::Vector2 basePosition{0, 0}; // the widget's authored position, in UI units
    engine::Vector2 current{0, 0};
    bool followsScreen = true;
    int tweenId = 0;
};

} // namespace game
