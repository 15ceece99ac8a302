#pragma once
// A pop-up panel that grows from a point when it opens and shrinks away when it closes. While a
// run is paused it still animates, on real time. Closed, it waits far above the screen.
#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"
#include "game/menu/MenuPopupStartLocation.h"

namespace game {

class MenuPopupTweener : public engine::Component {
public:
    static constexpr float kClosedScale = 0.01f;
    static constexpr float kOutHeight = 30000;

    MenuPopupStartLocation menuPopupStartLocation = MenuPopupStartLocation::StartOutside;
    bool isIn = true;
    engine::Vector3 inPos{0};
    engine::Vector3 outPos{0, kOutHeight, 0};
    engine::Vector3 startScale{1};

    void Awake() override;
    void OnDestroy() override;
    void MoveIn(bool forceDontIgnoreTimeScale = false);
    void MoveOut(bool forceDontIgnoreTimeScale = false);
    void MoveInStarted();
    void MoveOutFinished();
    void UpdateScale(float factor);
    bool IsAnimating() const;

private:
    void StopTween();
    int tweenId = 0;
};

} // namespace game
