#pragma once
// A menu item moved by its local position: it waits at its in-screen point (off to one side),
// slides to its authored place and leaves to its out-screen point, which may be another side.
// A one-shot item stays hidden until its first slide in.
#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"
#include "game/menu/OutScreenOrientation.h"

namespace game {

class MenuItemTweenerWithoutAnchor : public engine::Component {
  public:
    static constexpr float kOutScreenShift = 1300;

    bool oneShot = false;
    float animationDelay = 0;
    OutScreenOrientation inScreenOrientation = OutScreenOrientation::OutTop;
    OutScreenOrientation outScreenOrientation = OutScreenOrientation::OutTop;
    engine::Vector3 inScreenPoint{0};
    engine::Vector3 outScreenPoint{0};
    engine::Vector3 originPoint{0};
    float outScreenShift = kOutScreenShift;
    engine::Transform* transItem = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void MoveIn();
    void MoveOut();
    void UpdatePoint(const engine::Vector3& value);

  private:
    void Slide(const engine::Vector3& from, const engine::Vector3& to, float duration, bool in);
    int tweenId = 0;
    bool shownOnce = false;
};

} // namespace game
