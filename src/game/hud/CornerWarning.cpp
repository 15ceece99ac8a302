/*
 * Works out each frame which corner, if any, to warn of, and shows it on the HUD panels and the
 * boards in the world. LateUpdate asks Find, which only reads the landscape and the plane's mover,
 * then passes the result to ShowChevron and PlaceMarks. Without those references, or with the
 * plane dead, it stays at Straight, which hides everything.
 */
#include "game/hud/CornerWarning.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Panel.h"
#include "game/core/Globals.h"
#include "game/flight/PlaneMover.h"
#include "game/world/LandscapeManager.h"

namespace game {

namespace {
bool IsCorner(TerrainDirection d) {
    return d == TerrainDirection::Left || d == TerrainDirection::Right;
}
} // namespace

CornerWarning::Ahead CornerWarning::Find(const LandscapeManager& l, const PlaneMover& m) {
    if (m.turnPointPassed) return {}; // a missed corner: no turn is taken any more
    const bool turning = m.horizontalMoveDirection != HorizontalMoveDirection::None;
    // The current corner stays open until a turn begins, its piece is marked as decided, or its
    // centre falls behind the plane.
    const bool currentOpen = IsCorner(l.currentTerrainDirection) && !turning && l.currentTerrain &&
                             l.currentTerrain != m.decidedTerrain &&
                             glm::dot(m.lookDirection, l.currentTerrainCenter - m.transform()->position()) > 0;
    if (currentOpen) return {l.currentTerrainDirection, l.currentTerrainEnterPosition, l.currentTerrainEnterDirection};
    if (IsCorner(l.lastTerrainDirection)) return {l.lastTerrainDirection, l.lastTerrainEnterPosition, l.lastTerrainEnterDirection};
    return {};
}

void CornerWarning::Start() {
    engine::World& world = *gameObject()->world();
    auto panel = [&](const std::string& name) -> engine::Panel* {
        engine::GameObject* o = world.FindIncludingInactive(name);
        return o ? o->GetComponent<engine::Panel>() : nullptr;
    };
    left = panel(kLeftName);
    right = panel(kRightName);
    // The search includes inactive objects, since the marks and panels are switched off whenever
    // there is no corner.
    marks = world.FindIncludingInactive(kMarksName);
    ShowChevron(left, false, 0);
    ShowChevron(right, false, 0);
    if (marks) marks->SetActive(false);
}

// Retried each frame until both are found, so either may be created after this component starts.
bool CornerWarning::FindReferences() {
    engine::World& world = *gameObject()->world();
    if (!landscape)
        if (engine::GameObject* o = world.Find("Landscape Manager")) landscape = o->GetComponent<LandscapeManager>();
    if (!mover) mover = world.FindObjectOfType<PlaneMover>();
    return landscape && mover;
}

void CornerWarning::LateUpdate() {
    Ahead ahead;
    if (FindReferences() && Globals::selectedPlane.isAlive) ahead = Find(*landscape, *mover);
    // The pulse restarts only when the direction changes; two corners running the same way share
    // one.
    if (ahead.direction != shown) shownFor = 0;
    shown = ahead.direction;
    shownFor += engine::Time::unscaledDeltaTime();
    // A pulse that starts bright, so the first glance already finds it.
    const float wave = 0.5f + 0.5f * std::cos(shownFor * kPulseHz * 2 * engine::Mathf::PI);
    // Swings between 1 and 0.55, reaching the dip about 0.23 seconds after the start.
    const float alpha = kPulseLow + (1 - kPulseLow) * wave;
    ShowChevron(left, shown == TerrainDirection::Left, alpha);
    ShowChevron(right, shown == TerrainDirection::Right, alpha);
    PlaceMarks(ahead);
}

void CornerWarning::ShowChevron(engine::Panel* panel, bool on, float alpha) {
    if (!panel) return;
    if (panel->gameObject()->activeSelf() != on) panel->gameObject()->SetActive(on);
    panel->alpha = alpha;
}

void CornerWarning::PlaceMarks(const Ahead& ahead) {
    if (!marks) return;
    const bool on = IsCorner(ahead.direction);
    if (marks->activeSelf() != on) marks->SetActive(on);
    if (!on) return;
    // The boards are built for a right-hand bend; a left one is their mirror image.
    engine::Transform* t = marks->transform();
    // Placed every frame while on, because the next corner may follow without the marks being
    // hidden between.
    t->SetPosition(ahead.enter);
    t->SetRotation(engine::Quat::LookRotation(ahead.heading));
    t->SetLocalScale({ahead.direction == TerrainDirection::Left ? -1.0f : 1.0f, 1, 1});
}

} // namespace game
