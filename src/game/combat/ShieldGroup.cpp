/*
 * Ties a mode's panel, bar and colour together, tolerating a missing panel or slider, and hides
 * the panel until its mode needs it.
 */
#include "game/combat/ShieldGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ProgressBar.h"

namespace game {

ShieldGroup::ShieldGroup(engine::GameObject* panel_, engine::GameObject* slider_, float r, float g, float b,
                         float a, float wearOffTime_, float startPosX)
    : panel(panel_), slider(slider_), color(r, g, b, a), wearOffTime(wearOffTime_) {
    if (slider) bar = slider->GetComponent<engine::ProgressBar>();
    if (panel) {
        panelTrans = panel->transform();
        engine::Vector3 p = panelTrans->localPosition();
        panelTrans->SetLocalPosition({startPosX, p.y, p.z});
        panel->SetActive(false);
    }
}

void ShieldGroup::SetBar(float value) {
    // Kept even without a widget, so barValue still tells the current level.
    barValue = value;
    if (bar) bar->SetValue(value);
}

} // namespace game
