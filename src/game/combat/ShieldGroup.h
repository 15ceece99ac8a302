#pragma once
// One power mode's presentation: its HUD panel and time bar, the bubble colour and how long the
// mode lasts.
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
class ProgressBar;
class Transform;
} // namespace engine

namespace game {

class ShieldGroup {
  public:
    engine::GameObject* panel = nullptr;
    engine::GameObject* slider = nullptr;
    engine::Color color;
    float wearOffTime = 0;
    engine::Transform* panelTrans = nullptr;
    float barValue = 1;                 // what the time bar shows, 0..1
    engine::ProgressBar* bar = nullptr; // the time bar's widget, when the HUD has one

    ShieldGroup() = default;
    // Parks the panel at local x = startPosX (y and z kept) and hides it.
    ShieldGroup(engine::GameObject* panel, engine::GameObject* slider, float r, float g, float b, float a,
                float wearOffTime, float startPosX);
    bool valid() const { return wearOffTime > 0; }
    void SetBar(float value);
};

} // namespace game
