/*
 * Chooses where the plane should fly by scoring a fixed grid of spots against what lies ahead.
 * Choose refreshes the manager pointers, then Gather rebuilds the threat and pickup arrays,
 * turning each object into sideways, upward and forward distances from the plane. Score reads
 * those arrays, so it means something only after Gather has run for the same frame. The arrays
 * have fixed sizes, and objects found after one is full are dropped.
 */
#include "game/combat/CombatRadar.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/combat/HandicapHandler.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/ItemHandler.h"
#include "game/combat/KamikazeDiver.h"
#include "game/combat/PoolParking.h"

namespace game {

namespace {

// A blocking threat costs 100 at the range limit and 100 * (1 + 4) = 500 right at the plane. A gem
// is worth at most 16, so a few pickups do not buy a collision.
constexpr float kThreatWeight = 100;
constexpr float kNearThreatBoost = 4;
// Small enough that moving 10 units costs 0.8, less than the 1 a distant coin brings, yet enough
// to prefer the nearer of two otherwise equal spots.
constexpr float kMoveCost = 0.08f;
constexpr float kCoinGain = 1, kGemGain = 8, kFuelGain = 6, kPowerUpGain = 4, kPowerDownGain = -12;
constexpr float kPickReachX = 3.0f, kPickReachY = 2.6f;

bool IsPlaced(const engine::GameObject* o) {
    return o && o->activeInHierarchy() && !PoolParking::IsFree(o);
}

// Half extent of a box along an axis, from its rotated, scaled half sizes.
float Extent(const engine::Transform* t, const engine::Vector3& half, const engine::Vector3& axis) {
    // Sums what each rotated box side contributes along the axis. A box with half sizes of 1,
    // turned 45 degrees about the vertical, reaches 0.71 + 0.71 = 1.41 sideways.
    engine::Quaternion r = t->rotation();
    engine::Vector3 s = t->lossyScale();
    return std::fabs(glm::dot(r * engine::Vector3(1, 0, 0), axis)) * half.x * std::fabs(s.x) +
           std::fabs(glm::dot(r * engine::Vector3(0, 1, 0), axis)) * half.y * std::fabs(s.y) +
           std::fabs(glm::dot(r * engine::Vector3(0, 0, 1), axis)) * half.z * std::fabs(s.z);
}

} // namespace

void CombatRadar::FindReferences(engine::World& world) {
    if (sceneGeneration == world.SceneLoadCount() && handicaps && items) return;
    sceneGeneration = world.SceneLoadCount();
    // Cleared before the search, so a new scene without a landscape manager leaves null here and
    // not pointers into the old scene. The pool is kept across loads and looked up only while
    // null.
    handicaps = nullptr;
    items = nullptr;
    if (engine::GameObject* landscape = world.Find("Landscape Manager")) {
        handicaps = landscape->GetComponent<HandicapHandler>();
        items = landscape->GetComponent<ItemHandler>();
    }
    if (!pool)
        if (engine::GameObject* main = world.FindIncludingInactive("Main Manager"))
            pool = main->GetComponent<HandicapPoolManager>();
}

void CombatRadar::AddThreat(const LaneFrame& f, engine::GameObject* o, const engine::Vector3& velocity) {
    if (threatCount >= kMaxThreats || !IsPlaced(o)) return;
    const engine::Collider* c = o->GetComponent<engine::Collider>();
    if (!c) return;
    const engine::Transform* t = o->transform();
    // Stays zero for colliders that are neither box nor sphere, leaving just the plane's size and
    // the margin. A sphere is treated as a cube, so a rotated one comes out somewhat large.
    engine::Vector3 half{0};
    if (auto* box = dynamic_cast<const engine::BoxCollider*>(c))
        half = box->size * 0.5f;
    else if (auto* ball = dynamic_cast<const engine::SphereCollider*>(c))
        half = engine::Vector3(ball->radius);
    engine::Vector3 rel = t->TransformPoint(c->center) - f.position;
    float ahead = glm::dot(rel, f.forward), depth = Extent(t, half, f.forward);
    // Tests the far and near edges, so a long object still counts while part of it is beside the
    // plane.
    if (ahead + depth < 0 || ahead - depth > kThreatRange) return;
    float closing = f.speed - glm::dot(velocity, f.forward);
    // Objects the plane barely gains on are left where they are, which also keeps the division
    // away from zero.
    if (closing > 1 && ahead > 0) {
        float t = ahead / closing; // until it is level with the plane
        // With the plane at 150 and a shell coming head-on at 200, closing is 350. From 175 ahead
        // they meet in 0.5 seconds, and the shell has moved to 75 ahead.
        rel += velocity * t;
        ahead = glm::dot(rel, f.forward);
        if (ahead < -depth) ahead = 0;
    }
    // The plane's half size is added to the threat's, so Score can treat the plane as a point.
    threats[threatCount++] = {glm::dot(rel, f.right), glm::dot(rel, f.up),
                              Extent(t, half, f.right) + f.planeHalfWidth + kSafetyMargin,
                              Extent(t, half, f.up) + f.planeHalfHeight + kSafetyMargin,
                              std::max(0.0f, ahead - depth)};
}

void CombatRadar::AddPickup(const LaneFrame& f, const engine::GameObject* o, float value) {
    if (pickupCount >= kMaxPickups || !IsPlaced(o)) return;
    engine::Vector3 rel = o->transform()->position() - f.position;
    float ahead = glm::dot(rel, f.forward);
    if (ahead < 0 || ahead > kPickupRange) return;
    // Value doubles with nearness: a gem counts 8 at 170 units, 12 at 85 and 16 at the plane. A
    // negative value grows the same way.
    pickups[pickupCount++] = {glm::dot(rel, f.right), glm::dot(rel, f.up),
                              value * (1 + (kPickupRange - ahead) / kPickupRange)};
}

void CombatRadar::Gather(const LaneFrame& f) {
    threatCount = pickupCount = 0;
    if (handicaps)
        for (const auto& slot : handicaps->handicapList)
            for (const auto& h : slot) {
                // Only a charging diver gets a velocity; other handicaps are judged where they
                // stand.
                engine::Vector3 v(0);
                if (auto* diver = h.object ? h.object->GetComponent<KamikazeDiver>() : nullptr;
                    diver && diver->charging)
                    v = diver->heading * diver->speed;
                AddThreat(f, h.object, v);
            }
    if (pool) {
        for (engine::GameObject* m : pool->missileAmmoPool)
            AddThreat(f, m);
        // Checked before the call because the shell's transform is read to build the argument.
        for (engine::GameObject* s : pool->turretAmmoPool)
            if (IsPlaced(s)) AddThreat(f, s, s->transform()->forward() * kShellSpeed);
    }
    if (!items) return;
    for (const auto& slot : items->coinList)
        for (const PlacedItem& e : slot)
            AddPickup(f, e.item, kCoinGain);
    for (const auto& slot : items->gemList)
        for (const PlacedItem& e : slot)
            AddPickup(f, e.item, kGemGain);
    for (const auto& slot : items->fuelList)
        for (const PlacedItem& e : slot)
            AddPickup(f, e.item, f.wantsFuel ? kFuelGain : kCoinGain);
    // The rfind call is a starts-with test; an item with another tag scores as a power-down and
    // repels the plane.
    for (const auto& slot : items->powerUpList)
        for (const PlacedItem& e : slot)
            if (e.item)
                AddPickup(f, e.item, e.item->tag.rfind("PowerUp", 0) == 0 ? kPowerUpGain : kPowerDownGain);
}

float CombatRadar::Score(const LaneFrame&, float dx, float dy) const {
    float score = -kMoveCost * (std::fabs(dx) + std::fabs(dy));
    for (int i = 0; i < threatCount; ++i) {
        const Threat& t = threats[i];
        if (std::fabs(t.x - dx) <= t.ex && std::fabs(t.y - dy) <= t.ey)
            score -= kThreatWeight * (1 + kNearThreatBoost * (kThreatRange - t.ahead) / kThreatRange);
    }
    for (int i = 0; i < pickupCount; ++i) {
        const Pickup& p = pickups[i];
        if (std::fabs(p.x - dx) < kPickReachX && std::fabs(p.y - dy) < kPickReachY) score += p.value;
    }
    return score;
}

LaneChoice CombatRadar::Choose(engine::World& world, const LaneFrame& f) {
    FindReferences(world);
    Gather(f);
    LaneChoice best{f.strafe, f.elevation, false, 0};
    float bestScore = -1e30f;
    for (int i = 0; i < kStrafeSteps; ++i)
        for (int j = 0; j < kElevationSteps; ++j) {
            // Dividing by steps minus one puts both limits on the grid: from -10 to 10, nine steps
            // lie 2.5 apart.
            float s = f.minStrafe + (f.maxStrafe - f.minStrafe) * static_cast<float>(i) / (kStrafeSteps - 1);
            float e = -f.maxElevation + 2 * f.maxElevation * static_cast<float>(j) / (kElevationSteps - 1);
            // Gathered positions are relative to the plane, so the candidate is passed as an
            // offset from where it is now.
            float score = Score(f, s - f.strafe, e - f.elevation);
            // Strictly greater, so on a tie the spot tried first stays.
            if (score > bestScore) {
                bestScore = score;
                best.strafe = s;
                best.elevation = e;
            }
        }
    float nearest = kThreatRange;
    // Looks along the plane's present line, not the chosen spot, so a threat can be reported even
    // when the choice avoids it.
    for (int i = 0; i < threatCount; ++i) {
        const Threat& t = threats[i];
        if (std::fabs(t.x) <= t.ex && std::fabs(t.y) <= t.ey) nearest = std::min(nearest, t.ahead);
    }
    best.threatAhead = nearest < kThreatRange;
    best.threatDistance = best.threatAhead ? nearest : 0;
    return best;
}

} // namespace game
