#pragma once
// A mission panel that sweeps in from the left and out to the right, a quarter of the usual
// menu time each way, landing with a hit sound and a shake. Closed, it waits far above.
#include <functional>

#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"
#include "game/menu/MenuPopupStartLocation.h"

namespace game {

class AudioManager;

class MenuMissionPanelTweener : public engine::Component {
  public:
    static constexpr float kSweep = 1000;
    static constexpr float kOutHeight = 30000;
    static constexpr float kTimeFactor = 0.25f;

    MenuPopupStartLocation menuPopupStartLocation = MenuPopupStartLocation::StartOutside;
    engine::Vector3 inPos{0}, outPos{0}, leftPos{0}, targetPos{0};
    AudioManager* audioManager = nullptr;
    std::function<void()> panelShaker; // shakes the screen's "Panel"; the scene sets it

    void Start() override;
    void OnDestroy() override;
    void MoveIn();
    void MoveOut();
    void MoveInStarted();
    void MoveInFinished();
    void MoveOutStarted();
    void MoveOutFinished();

  private:
    void Move(const engine::Vector3& to, float duration, float delay, bool in);
    int tweenId = 0;
};

} // namespace game
