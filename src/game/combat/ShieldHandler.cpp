/*
 * Follows the shield mode held in Globals::selectedPlane, which other code may change between
 * frames. Update first reacts to a new or extended mode, then RunClock counts it down, then
 * UpdateGUI moves the panels. A finished mode is written back as NoShield and handled as a change
 * on the next frame. Panels pass through a pending and an active slot, so only one shows at a
 * time, and the clock waits while one slides.
 */
#include "game/combat/ShieldHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/combat/CombatTally.h"
#include "game/core/Globals.h"

namespace game {

namespace {

struct GroupSpec {
    ShieldMode mode;
    const char* panel;
    const char* bar;
    engine::Color color;
};

// Each mode from the enum needs one row here; a mode without a row has no valid group and ends as
// soon as it starts.
constexpr GroupSpec kGroups[] = {
    {ShieldMode::Invulnerable, "panelPowerUpInvulnerable", "progPowerUpInvulnerable", {1, 1, 1, 1}},
    {ShieldMode::AutoPilot, "panelPowerUpAutoPilot", "progPowerUpAutoPilot", {0, 1, 0, 1}},
    {ShieldMode::Magnet, "panelPowerUpMagnet", "progPowerUpMagnet", {0, 1, 1, 1}},
    {ShieldMode::DoubleScore,
     "panelPowerUpDoubleScore",
     "progPowerUpDoubleScore",
     {1, 0.92156863f, 0.015686275f, 1}},
    {ShieldMode::HalfScore, "panelPowerDownHalfScore", "progPowerDownHalfScore", {1, 0, 0, 1}},
    {ShieldMode::Drunk, "panelPowerDownDrunk", "progPowerDownDrunk", {1, 0, 0, 1}},
    {ShieldMode::Skull, "panelPowerDownSkull", "progPowerDownSkull", {1, 0, 0, 1}},
    {ShieldMode::Repel, "panelPowerDownRepel", "progPowerDownRepel", {1, 0, 0, 1}},
};

int UpgradeCount(ShieldMode mode) {
    const PlayerStats& s = Globals::playerStats;
    switch (mode) {
    case ShieldMode::Invulnerable:
        return s.powerUpInvulnerableUpgradeCount;
    case ShieldMode::AutoPilot:
        return s.powerUpAutoPilotUpgradeCount;
    case ShieldMode::Magnet:
        return s.powerUpMagnetUpgradeCount;
    case ShieldMode::DoubleScore:
        return s.powerUpDoubleScoreUpgradeCount;
    case ShieldMode::HalfScore:
        return s.powerDownHalfScoreUpgradeCount;
    case ShieldMode::Drunk:
        return s.powerDownDrunkUpgradeCount;
    case ShieldMode::Skull:
        return s.powerDownSkullUpgradeCount;
    case ShieldMode::Repel:
        return s.powerDownRepelUpgradeCount;
    default:
        return 0;
    }
}

bool IsPowerUp(ShieldMode mode) {
    return mode == ShieldMode::Invulnerable || mode == ShieldMode::AutoPilot || mode == ShieldMode::Magnet ||
           mode == ShieldMode::DoubleScore;
}

} // namespace

// Upgrades lengthen power-ups and shorten power-downs: two upgrades give 10 + 3 = 13 seconds for
// the first and 22 - 3 = 19 for the second.
float ShieldHandler::WearOffTimeFor(ShieldMode mode) {
    if (mode == ShieldMode::NoShield) return 0;
    float upgrades = static_cast<float>(UpgradeCount(mode));
    return IsPowerUp(mode) ? kPowerUpBaseTime + kTimePerUpgrade * upgrades
                           : kPowerDownBaseTime - kTimePerUpgrade * upgrades;
}

void ShieldHandler::Awake() {
    // Must be set before Start, which places the hidden panels by it. A right edge of 512 gives
    // left -512 and a hidden x of -1228.8.
    uiScreenLeft = -Globals::screenManager.uiScreenRight;
}

void ShieldHandler::BuildGroups() {
    engine::World* world = gameObject()->world();
    // Durations are worked out here once, so an upgrade count that changes later does not alter a
    // group already built.
    for (const GroupSpec& g : kGroups) {
        engine::GameObject* panel = world->FindIncludingInactive(g.panel);
        engine::GameObject* bar = world->FindIncludingInactive(g.bar);
        shields[static_cast<int>(g.mode)] =
            ShieldGroup(panel, bar, g.color.r, g.color.g, g.color.b, g.color.a, WearOffTimeFor(g.mode),
                        kPanelHiddenFactor * uiScreenLeft);
    }
}

void ShieldHandler::Start() {
    BuildGroups();
    if (engine::Transform* t = transform()->Find("Shield")) {
        shield = t->gameObject();
        if (auto* r = shield->GetComponent<engine::MeshRenderer>()) {
            shieldMat = &r->material;
            // Remembered before any mode recolours the material, because SetShieldColor multiplies
            // by it.
            shieldBaseAlpha = shieldMat->color.a;
        }
    }
    SetShieldMode(ShieldMode::NoShield);
    Globals::selectedPlane.isShieldWearingOff = false;
}

// Gives null for NoShield, for an index outside the array and for a group without a positive
// duration. UpdateGUI divides by that duration, so groups must be fetched through here.
ShieldGroup* ShieldHandler::GroupFor(ShieldMode mode) {
    int i = static_cast<int>(mode);
    if (i <= 0 || i >= kModeCount || !shields[i].valid()) return nullptr;
    return &shields[i];
}

void ShieldHandler::SetShieldColor(float r, float g, float b, float a) {
    // With a base alpha of 0.5, a mode alpha of 1 yields 0.5, so the bubble stays as see-through
    // as it was set up.
    if (shieldMat) shieldMat->color = engine::Color(r, g, b, a * shieldBaseAlpha);
}

// Changes only the bubble's look; the plane's mode and the timers are left to the caller.
void ShieldHandler::SetShieldMode(ShieldMode mode) {
    if (ShieldGroup* g = GroupFor(mode)) SetShieldColor(g->color.r, g->color.g, g->color.b, g->color.a);
    if (shield) shield->SetActive(mode != ShieldMode::NoShield);
}

void ShieldHandler::Update() {
    SelectedPlane& plane = Globals::selectedPlane;
    // Compares with the last frame so that each death is tallied once, and rearms when the plane
    // is alive again.
    if (wasAlive != plane.isAlive) {
        if (!plane.isAlive) CombatTally::NoteDeath();
        wasAlive = plane.isAlive;
    }
    if (!plane.isAlive) {
        plane.isShieldWearingOff = false;
        // While the plane is dead the clock, the mode and the panels stay frozen.
        return;
    }
    float dt = engine::Time::deltaTime();
    ShieldMode m = plane.shieldMode;
    if (m == oldShieldMode && plane.shieldWearOffTimeToBeExtended) {
        // Blinking may have left the bubble hidden, so it is shown again as the time restarts.
        SetShieldMode(m);
        plane.isShieldWearingOff = false;
        shieldWearOffTimer = 0;
        // Picked again on the frame it wore off: its panel has begun to slide out, so it has
        // to come back in.
        if (guiMode == ShieldGUIMode::MovingOut && !pendingShieldGroup) pendingShieldGroup = GroupFor(m);
    } else if (m != oldShieldMode) {
        SetShieldMode(m);
        shieldWearOffTimer = 0;
        oldShieldMode = m;
        ShieldGroup* g = GroupFor(m);
        // A mode without a group gets zero seconds, and RunClock then ends it on this same frame.
        plane.shieldWearOffTime = g ? g->wearOffTime : 0;
        // The pending group is the mode's own, even when its panel is the one sliding out: once
        // that panel is gone, it slides in again with its time bar.
        pendingShieldGroup = g;
        plane.isShieldWearingOff = false;
    }
    // An extension request is good for one frame, whether or not it was used.
    plane.shieldWearOffTimeToBeExtended = false;
    if (m != ShieldMode::NoShield) RunClock(m, dt);
    // Reads the mode afresh instead of using m, because RunClock may just have ended it; the panel
    // then starts leaving at once.
    UpdateGUI(plane.shieldMode, dt);
}

void ShieldHandler::RunClock(ShieldMode, float dt) {
    SelectedPlane& plane = Globals::selectedPlane;
    // Time counts only while no panel is sliding. For a 10 second mode the warning starts when the
    // timer reaches 7.
    if (guiMode == ShieldGUIMode::Ready) {
        shieldWearOffTimer += dt;
        if (plane.shieldWearOffTime - shieldWearOffTimer <= kWearingOffWindow)
            plane.isShieldWearingOff = true;
    }
    if (shieldWearOffTimer >= plane.shieldWearOffTime) {
        plane.isShieldWearingOff = false;
        plane.shieldMode = ShieldMode::NoShield; // taken as a change next frame
    } else if (plane.isShieldWearingOff) {
        shieldBlinkTimer += dt;
        if (shieldBlinkTimer >= kBlinkInterval) {
            if (shield) shield->SetActive(!shield->activeSelf());
            // The remainder is dropped, so a long frame causes one toggle, not several.
            shieldBlinkTimer = 0;
        }
    } else {
        shieldBlinkTimer = 0;
    }
}

void ShieldHandler::UpdateGUI(ShieldMode mode, float dt) {
    const float left = uiScreenLeft, hidden = kPanelHiddenFactor * uiScreenLeft;
    // Speed scales with screen width. For a left edge of -512 a panel covers 1536 units per second
    // and crosses its 716.8 units in about 0.47 seconds.
    const float step = kPanelSlideSpeed * std::fabs(left) * dt;
    auto setX = [](ShieldGroup* g, float x) {
        if (!g->panelTrans) return;
        engine::Vector3 p = g->panelTrans->localPosition();
        g->panelTrans->SetLocalPosition({x, p.y, p.z});
    };
    auto getX = [&](ShieldGroup* g) { return g->panelTrans ? g->panelTrans->localPosition().x : left; };
    switch (guiMode) {
    case ShieldGUIMode::Ready:
        // The pending panel waits until the active one has left and cleared its slot.
        if (!activeShieldGroup && pendingShieldGroup) {
            activeShieldGroup = pendingShieldGroup;
            pendingShieldGroup = nullptr;
            if (activeShieldGroup->panel) activeShieldGroup->panel->SetActive(true);
            // A mode without a panel on the HUD shows nothing and keeps its clock running.
            guiMode = activeShieldGroup->panelTrans ? ShieldGUIMode::MovingIn : ShieldGUIMode::Ready;
        } else if (activeShieldGroup && (mode == ShieldMode::NoShield || pendingShieldGroup)) {
            guiMode = ShieldGUIMode::MovingOut;
        }
        break;
    case ShieldGUIMode::MovingIn: {
        // The min stops a long frame from carrying the panel past its resting place.
        float x = std::min(left, getX(activeShieldGroup) + step);
        if (x >= left - kPanelSnap) {
            x = left;
            guiMode = ShieldGUIMode::Ready;
        }
        setX(activeShieldGroup, x);
        break;
    }
    case ShieldGUIMode::MovingOut: {
        float x = std::max(hidden, getX(activeShieldGroup) - step);
        // A group without a panel has no position to reach, so it finishes at once.
        if (x <= hidden + kPanelSnap || !activeShieldGroup->panelTrans) {
            setX(activeShieldGroup, hidden);
            guiMode = ShieldGUIMode::Ready;
            if (activeShieldGroup->panel) activeShieldGroup->panel->SetActive(false);
            activeShieldGroup = nullptr;
        } else {
            setX(activeShieldGroup, x);
        }
        break;
    }
    }
    // A leaving panel keeps its last bar value, since the timer may already belong to the next
    // mode. With 10 seconds and 4 elapsed the bar shows 0.6.
    if (activeShieldGroup && guiMode != ShieldGUIMode::MovingOut) {
        float w = activeShieldGroup->wearOffTime;
        activeShieldGroup->SetBar(engine::Mathf::Clamp01((w - shieldWearOffTimer) / w));
    }
}

} // namespace game
