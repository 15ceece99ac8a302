/*
 * Plays the game by filling the input state from what is in the scene. Each poll finds the plane,
 * decides which corner is pending, collects hazards and pickups, and then scores a fixed grid of
 * positions to choose the cheapest one. The skilled pilot steers to that choice directly, while
 * the novice sees less far, acts on older plans and presses keys fully or not at all. Positions
 * ahead are measured from the plane's startPositon along its look direction, and the last choice
 * is kept between polls to steady the next one.
 */
#include "game/flight/BotPilot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/combat/BossUnit.h"
#include "game/combat/HelicopterHover.h"
#include "game/combat/ItemHandler.h"
#include "game/core/Globals.h"
#include "game/core/ObjectProperties.h"
#include "game/flight/PlaneMover.h"
#include "game/hud/CornerWarning.h"
#include "game/world/LandscapeManager.h"

namespace game {

namespace {
using engine::Vector3;

// Objects at this height or above are taken as off the track, so they are neither avoided nor
// collected.
constexpr float kParkedHeight = 90000;
const std::string kCameraName = "Main Camera";
// Nine lateral by five vertical offsets make the 45 positions Choose compares.
constexpr float kLaterals[] = {-9, -6.5f, -4.5f, -2.2f, 0, 2.2f, 4.5f, 6.5f, 9};
constexpr float kVerticals[] = {-3.8f, -1.8f, 0, 1.8f, 3.8f};
// Far above the other weights, so a blocked position normally loses to any free one, whatever it
// could collect.
constexpr float kHazardCost = 1000;
constexpr float kPreferWeight = 1.0f;
constexpr float kVerticalWeight = 0.4f;
constexpr float kMoveWeight = 0.15f;
constexpr float kStickWeight = 0.35f;
constexpr float kPickReach = 3.2f;
// A gem is worth a detour of many units, a single coin hardly one; fuel overtakes gems once the
// tank is below kLowFuelFraction.
constexpr float kFuelWorth = 6, kLowFuelWorth = 30, kGemWorth = 20, kCoinWorth = 0.6f;
constexpr float kLowFuelFraction = 0.6f;

bool IsEnemy(HandicapType t) {
    return t == HandicapType::Helicopter || t == HandicapType::Kamikaze || t == HandicapType::Yacht ||
           t == HandicapType::Turret;
}

bool OnTrack(const engine::GameObject* o) {
    return o && o->activeInHierarchy() && o->transform()->position().y < kParkedHeight;
}
} // namespace

BotPilot::BotPilot(engine::World& world, Skill skill) : world(world), skill(skill) {
    // These lists are refilled on every poll while playing, so the room is reserved once.
    hazards.reserve(kExpectedObjects);
    sightings.reserve(kExpectedObjects);
    lastSightings.reserve(kExpectedObjects);
    pickups.reserve(kExpectedObjects);
    colliderScratch.reserve(kExpectedObjects / 8);
}

bool BotPilot::FindPlane() {
    // The cached pointers belong to objects of the loaded scene, so a new load count drops them
    // together with the steering memory and the queued plans.
    if (world.SceneLoadCount() != sceneLoads) {
        sceneLoads = world.SceneLoadCount();
        mover = nullptr;
        landscape = nullptr;
        items = nullptr;
        warning = nullptr;
        lastLateral = lastVertical = 0;
        planCount = planHead = 0;
        heldHorizontal = heldVertical = 0;
    }
    // Whatever is still missing is looked up again on the next call, as it may appear later than
    // the plane. Only the plane is required; the other pointers may stay null and their users
    // check for that.
    if (!mover) mover = world.FindObjectOfType<PlaneMover>();
    if (!warning) warning = world.FindObjectOfType<CornerWarning>();
    if (!landscape)
        if (engine::GameObject* o = world.Find("Landscape Manager")) {
            landscape = o->GetComponent<LandscapeManager>();
            items = o->GetComponent<ItemHandler>();
        }
    return mover != nullptr;
}

void BotPilot::Poll(engine::InputState& state) {
    // Neutral input is written first, so the early return below leaves the stick centred and the
    // trigger released.
    state.horizontal = state.vertical = 0;
    state.fire = false;
    state.touchCount = 0;
    // The device is held level, as calibrated.
    state.acceleration = {Globals::controlSettings.calibrationOffsetX, Globals::controlSettings.calibrationOffsetY,
                          state.acceleration.z};
    if (!FindPlane() || !Globals::selectedPlane.isAlive || Globals::gameState != GameState::Playing) return;
    // The corner has to be known before Choose, which uses it both to rule out positions and to
    // price them.
    pendingCorner = skill == Skill::Novice ? SeenCorner() : FindPendingCorner();
    GatherHazards();
    GatherPickups();
    Choose();
    if (skill == Skill::Novice) return PressKeys(state);
    // Horizontal input follows the remaining distance to the aim, so it fades out on arrival.
    float horizontal = std::clamp((lastLateral - mover->strafeDist) * kSteerGain, -1.0f, 1.0f);
    // Vertical input is instead the wanted height as a share of the reachable one, so it stays
    // held for as long as the height is wanted.
    float vertical = std::clamp(lastVertical / (mover->maxElevateDistance * kControllerScale), -1.0f, 1.0f);
    // A drunk plane steers the other way round; the player sees it and steers against it.
    if (Globals::selectedPlane.shieldMode == ShieldMode::Drunk) {
        horizontal = -horizontal;
        vertical = -vertical;
    }
    state.horizontal = horizontal;
    state.vertical = vertical;
    state.fire = Globals::gameStats.isInBossMode || enemyAhead;
}

void BotPilot::PressKeys(engine::InputState& state) {
    const float now = engine::Time::time();
    // The plans form a ring in time order, oldest at planHead. When it is full, this slot is the
    // oldest entry, and planHead then moves on to the next oldest.
    plans[static_cast<size_t>((planHead + planCount) % static_cast<int>(plans.size()))] = {now, lastLateral, lastVertical};
    if (planCount < static_cast<int>(plans.size())) ++planCount;
    else planHead = (planHead + 1) % static_cast<int>(plans.size());
    // The newest plan at least the reaction time old is the one the hands carry out now.
    const Plan* due = nullptr;
    // Runs from oldest to newest without stopping, so the last match is the newest plan that is
    // old enough.
    for (int i = 0; i < planCount; ++i) {
        const Plan& p = plans[static_cast<size_t>((planHead + i) % static_cast<int>(plans.size()))];
        if (p.time <= now - kNoviceReactionSeconds) due = &p;
    }
    // Until a plan has aged enough, the novice aims for the centre.
    const float aimLateral = due ? due->lateral : 0, aimVertical = due ? due->vertical : 0;
    heldHorizontal = Key(aimLateral, mover->strafeDist, heldHorizontal);
    heldVertical = Key(aimVertical, mover->elevateDist, heldVertical);
    const bool drunk = Globals::selectedPlane.shieldMode == ShieldMode::Drunk;
    state.horizontal = drunk ? -heldHorizontal : heldHorizontal;
    state.vertical = drunk ? -heldVertical : heldVertical;
    state.fire = Globals::gameStats.isInBossMode || enemyAhead;
}

// Returns a full key press or none. Pressing and releasing use separate limits, so the key doesn't
// flicker around the aim: a held key stays down while the aim is still ahead by more than
// kNoviceKeyRelease, and a fresh press needs an error above kNoviceKeyPress. Having overshot, off
// * held is negative, so the key is let go or reversed.
float BotPilot::Key(float aim, float now, float held) {
    const float off = aim - now;
    if (held != 0 && off * held > kNoviceKeyRelease) return held; // still short of the aim
    if (std::fabs(off) > kNoviceKeyPress) return off > 0 ? 1.0f : -1.0f;
    return 0;
}

float BotPilot::VisibleDistance() const {
    // Without fog the large value acts as no limit.
    if (!engine::RenderSettings::fog) return 1e6f;
    return engine::RenderSettings::fogEndDistance * engine::QualitySettings::fogDistanceScale;
}

float BotPilot::BendReadDistance() const {
    if (!engine::RenderSettings::fog) return 1e6f;
    const float start = engine::RenderSettings::fogStartDistance, end = engine::RenderSettings::fogEndDistance;
    // Takes a point part way through the fog: with fog from 100 to 200, a kBendReadFog of 0.5
    // would give 150 before scaling.
    return (start + kBendReadFog * (end - start)) * engine::QualitySettings::fogDistanceScale;
}

TerrainDirection BotPilot::SeenCorner() const {
    // The HUD's chevron says it at once; without it the bend must first come out of the fog.
    if (warning && warning->Shown() != TerrainDirection::Straight) return warning->Shown();
    const TerrainDirection pending = FindPendingCorner();
    // Past this line landscape is known to be set, since FindPendingCorner reports Straight
    // without it.
    if (pending == TerrainDirection::Straight) return pending;
    // Which corner is meant: the one under the plane until its turn is decided, else the newest.
    const bool current = pending == landscape->currentTerrainDirection && mover->horizontalMoveDirection ==
                                                                                HorizontalMoveDirection::None &&
                         glm::dot(mover->lookDirection, landscape->currentTerrainCenter - mover->transform()->position()) > 0;
    const Vector3 center = current ? landscape->currentTerrainCenter : landscape->lastTerrainCenter;
    const engine::GameObject* camera = world.Find(kCameraName);
    // The distance is taken from the camera, where the view starts, and from the plane if no
    // camera is found.
    const Vector3 eye = camera ? camera->transform()->position() : mover->transform()->position();
    if (engine::Vec::Distance(eye, center) < BendReadDistance()) return pending;
    return TerrainDirection::Straight;
}

// Signed distance ahead of startPositon, negative behind it. Predict builds its points from the
// same origin, so both can be compared directly.
float BotPilot::Along(const Vector3& p) const { return glm::dot(p - mover->startPositon, mover->lookDirection); }

TerrainDirection BotPilot::FindPendingCorner() const {
    if (!landscape || mover->turnPointPassed) return TerrainDirection::Straight;
    auto isCorner = [](TerrainDirection d) { return d == TerrainDirection::Left || d == TerrainDirection::Right; };
    // A turn under way is already decided: the next corner may follow at once, so its side is
    // the one to make for now.
    if (mover->horizontalMoveDirection != HorizontalMoveDirection::None)
        return isCorner(landscape->lastTerrainDirection) ? landscape->lastTerrainDirection : TerrainDirection::Straight;
    const Vector3 p = mover->transform()->position();
    // The tile under the plane counts only while its centre is still ahead.
    if (isCorner(landscape->currentTerrainDirection) &&
        glm::dot(mover->lookDirection, landscape->currentTerrainCenter - p) > 0)
        return landscape->currentTerrainDirection;
    if (isCorner(landscape->lastTerrainDirection)) {
        float ahead = Along(landscape->lastTerrainEnterPosition);
        // The skilled pilot moves over only within kPrepareSeconds of the entry: at speed 50, a
        // value of 2 would mean 100 units. The novice gets the corner at any distance because
        // SeenCorner applies its own sight limit.
        if (skill == Skill::Novice || ahead < mover->speed * kPrepareSeconds) return landscape->lastTerrainDirection;
    }
    return TerrainDirection::Straight;
}

// Estimates velocity from the object's position in the previous sightings. An object not seen
// before counts as still.
Vector3 BotPilot::VelocityOf(const engine::GameObject* object, const Vector3& position) const {
    const float dt = engine::Time::deltaTime();
    // A frame this short would blow up the division.
    if (dt <= 1e-4f) return Vector3(0);
    for (const Sighting& s : lastSightings)
        if (s.object == object) {
            Vector3 v = (position - s.position) / dt;
            // A speed this high means the object was moved in one jump, not flown there, so it is
            // treated as still.
            return engine::Vec::Magnitude(v) < kMaxHazardSpeed ? v : Vector3(0);
        }
    return Vector3(0);
}

void BotPilot::GatherHazards() {
    hazards.clear();
    // The previous sightings must be set aside before the new list is filled, as VelocityOf
    // compares against them. Swapping also keeps the memory of both lists.
    std::swap(sightings, lastSightings);
    sightings.clear();
    enemyAhead = false;
    hasBossTarget = false;
    float reach = mover->speed * kLookAheadSeconds + kPlaneHalfLength;
    // The novice can't react to what the fog still hides.
    if (skill == Skill::Novice) reach = std::min(reach, VisibleDistance());
    for (const auto& object : world.Objects()) {
        if (!OnTrack(object.get())) continue;
        // A boss keeps its distance ahead: it is something to aim at, not to fly round.
        if (auto* boss = object->GetComponent<BossUnit>()) {
            if (Globals::gameStats.isInBossMode && !boss->IsDying()) AimAt(object->transform()->position());
            continue;
        }
        auto* props = object->GetComponent<ObjectProperties>();
        // Scenery and other objects without ObjectProperties are not hazards.
        if (!props) continue;
        const Vector3 position = object->transform()->position();
        sightings.push_back({object.get(), position});
        const Vector3 velocity = VelocityOf(object.get(), position);
        const float along = Along(position);
        if (IsEnemy(props->handicapType) && along > 0 && along < kFireRange) enemyAhead = true;
        colliderScratch.clear();
        object->GetComponentsInChildren<engine::Collider>(colliderScratch);
        // Each collider becomes its own hazard, so a gap between the parts of one object can still
        // be flown through.
        for (engine::Collider* c : colliderScratch) {
            const float a = Along(c->transform()->TransformPoint(c->center));
            const float closing = mover->speed - glm::dot(velocity, mover->lookDirection);
            // The window grows with the closing speed: at speed 50 against a hazard coming at 25,
            // closing is 75 and the reach is 1.5 times as long, plus 20. Hazards slightly behind
            // are kept because the plane's tail may still touch them.
            if (a > -kPlaneHalfLength * 2 && a < reach * std::max(closing, 1.0f) / std::max(mover->speed, 1.0f) + 20)
                hazards.push_back({c, a, velocity, object->GetComponent<HelicopterHover>()});
        }
    }
}

// Converts the boss position to the same lateral and vertical offsets the candidates use, so Cost
// can compare them.
void BotPilot::AimAt(const Vector3& bossPosition) {
    hasBossTarget = true;
    bossLateral = glm::dot(bossPosition - mover->startPositon, mover->strafeDirection);
    bossVertical = bossPosition.y - mover->startElevateDist;
}

Vector3 BotPilot::HoverShift(const HelicopterHover& hover, float seconds) const {
    // The sway and bob ahead, from the phase the helicopter is at now; its side faces the plane.
    constexpr float kTwoPi = 2.0f * engine::Mathf::PI;
    Vector3 facing = mover->transform()->position() - hover.transform()->position();
    facing.y = 0;
    facing = engine::Vec::Normalized(facing);
    const Vector3 side = glm::cross(engine::Vec::Up, facing);
    auto offset = [&](float t) {
        const float sway = hover.swayWidth * std::sin(kTwoPi * t / hover.swayPeriod);
        const float bob = hover.bobHeight * std::sin(kTwoPi * t / hover.bobPeriod);
        return side * sway + engine::Vec::Up * bob;
    };
    // The difference of two offsets gives the movement from now on, so 0 seconds ahead is no
    // shift.
    return offset(hover.elapsed + seconds) - offset(hover.elapsed);
}

void BotPilot::GatherPickups() {
    pickups.clear();
    if (!items) return;
    const SelectedPlane& plane = Globals::selectedPlane;
    // A zero capacity counts as a full tank, which avoids dividing by it.
    const float fuelFraction = plane.maxFuel > 0 ? plane.currentFuel / plane.maxFuel : 1.0f;
    const float fuelWorth = fuelFraction < kLowFuelFraction ? kLowFuelWorth : kFuelWorth;
    float reach = mover->speed * kLookAheadSeconds;
    if (skill == Skill::Novice) reach = std::min(reach, VisibleDistance());
    auto add = [&](const std::array<std::vector<PlacedItem>, ItemHandler::kSlotCount>& slots, float worth) {
        for (const auto& slot : slots)
            for (const PlacedItem& placed : slot) {
                if (!OnTrack(placed.item)) continue;
                const Vector3 p = placed.item->transform()->position();
                const float a = Along(p);
                // Items level with the plane or behind it can no longer be steered for.
                if (a > 1 && a < reach) pickups.push_back({p, a, worth});
            }
    };
    add(items->fuelList, fuelWorth);
    add(items->gemList, kGemWorth);
    add(items->coinList, kCoinWorth);
}

// Tells where the plane would be after some seconds of steering to the given offsets. Sideways it
// moves at a fixed top rate: at rate 10, half a second covers 5 of a wanted 9 units. Height closes
// in exponentially, covering about 63 percent of the gap after 1 / k seconds. The caller supplies
// the distance along the track.
Vector3 BotPilot::Predict(float lateral, float vertical, float seconds, float along) const {
    const float rate = kControllerScale * (Globals::selectedPlane.maneuverability / PlaneMover::kStrafeManeuverDivisor +
                                           PlaneMover::kStrafeBaseSpeed);
    const float s = mover->strafeDist;
    const float predictedLateral = s + std::clamp(lateral - s, -rate * seconds, rate * seconds);
    const float k = Globals::selectedPlane.maneuverability / PlaneMover::kElevateManeuverDivisor +
                    PlaneMover::kElevateBaseRate;
    const float e = mover->elevateDist;
    const float predictedVertical = e + (vertical - e) * (1 - std::exp(-k * seconds));
    Vector3 p = mover->startPositon + mover->lookDirection * along + mover->strafeDirection * predictedLateral;
    p.y = mover->startElevateDist + predictedVertical;
    return p;
}

bool BotPilot::Blocked(const engine::Collider& collider, const Vector3& point) const {
    const engine::Transform* t = collider.transform();
    // The lower limit keeps the division by scale finite for flattened objects.
    const Vector3 scale = glm::max(glm::abs(t->lossyScale()), Vector3(1e-3f));
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        const Vector3 local = t->InverseTransformPoint(point) - box->center;
        // The test runs in the box's local space, so the plane's half sizes are divided by the
        // scale: half a width of 1 is 0.5 inside a box scaled by 2. Growing the box this way lets
        // the plane be tested as a point.
        const Vector3 half = box->size * 0.5f + Vector3(kPlaneHalfWidth, kPlaneHalfHeight, kPlaneHalfLength) / scale;
        return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y && std::fabs(local.z) <= half.z;
    }
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
        // The largest axis scale gives the radius, so an unevenly scaled sphere is judged by its
        // widest side.
        const float radius = sphere->radius * std::max({scale.x, scale.y, scale.z}) + kPlaneHalfWidth;
        return engine::Vec::Distance(t->TransformPoint(sphere->center), point) <= radius;
    }
    // Other collider shapes don't count as blocking.
    return false;
}

// Prices one candidate position, lower being better. Distance from the preferred side, height,
// movement and change of mind add to it, as do collisions and a poor aim at a boss, while
// reachable pickups subtract. From the centre with no corner pending, lateral 4.5 costs 4.5 +
// 0.675 + 1.575 = 6.75, so a gem justifies the move and one coin does not.
float BotPilot::Cost(float lateral, float vertical) const {
    float preferred = 0;
    if (pendingCorner == TerrainDirection::Left) preferred = -kCornerOffset;
    if (pendingCorner == TerrainDirection::Right) preferred = kCornerOffset;
    float cost = kPreferWeight * std::fabs(lateral - preferred) + kVerticalWeight * std::fabs(vertical) +
                 kMoveWeight * std::fabs(lateral - mover->strafeDist) +
                 kStickWeight * (std::fabs(lateral - lastLateral) + std::fabs(vertical - lastVertical));
    const float speed = std::max(mover->speed, 1.0f);
    for (const Hazard& h : hazards) {
        // When the plane and the hazard meet along the track, and where each is then.
        const float closing = std::max(speed - glm::dot(h.velocity, mover->lookDirection), kMinClosingSpeed);
        // A hazard 150 ahead coming at 25 meets a plane of speed 50 after 150 / 75 = 2 seconds,
        // unless the look-ahead cap is shorter. One already level or behind is tested at time 0.
        const float t = std::clamp(std::max(h.along, 0.0f) / closing, 0.0f, kLookAheadSeconds);
        const Vector3 plane = Predict(lateral, vertical, t, speed * t);
        // Instead of moving the collider, its expected shift is taken off the plane's point.
        // Helicopters use their sway, since a straight line from their current velocity would miss
        // the turn back. A hit now costs 1000, one a second away 500.
        if (Blocked(*h.collider, plane - (h.hover ? HoverShift(*h.hover, t) : h.velocity * t))) cost += kHazardCost / (1 + t); // the nearer, the worse
    }
    if (hasBossTarget)
        cost += kAimWeight * (std::fabs(lateral - bossLateral) + kVerticalWeight * std::fabs(vertical - bossVertical));
    for (const Pickup& p : pickups) {
        // Pickups are assumed to stay where they are, so only the plane is moved ahead.
        const Vector3 at = Predict(lateral, vertical, p.along / speed, p.along);
        const Vector3 d = at - p.position;
        if (std::fabs(d.y) < kPickReach && std::hypot(d.x, d.z) < kPickReach) cost -= p.worth;
    }
    return cost;
}

void BotPilot::Choose() {
    float best = 1e30f, bestLateral = 0, bestVertical = 0;
    for (float lateral : kLaterals) {
        // Before a corner only the turning side will do.
        if (pendingCorner == TerrainDirection::Left && lateral > -kCornerMinOffset) continue;
        if (pendingCorner == TerrainDirection::Right && lateral < kCornerMinOffset) continue;
        for (float vertical : kVerticals) {
            const float c = Cost(lateral, vertical);
            // The strict comparison keeps the first of equally cheap candidates.
            if (c < best) {
                best = c;
                bestLateral = lateral;
                bestVertical = vertical;
            }
        }
    }
    // Stored only after the loops, because Cost compares each candidate with the previous choice;
    // writing earlier would shift the scores midway.
    lastLateral = bestLateral;
    lastVertical = bestVertical;
}

} // namespace game
