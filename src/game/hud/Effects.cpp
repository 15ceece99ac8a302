/*
 * Makes the plane's particle effects once and then steers them every frame from the shared state
 * in Globals::selectedPlane. Start must run first: it resolves the attachment points, fixes the
 * quality settings and stores pointers to inactive copies built by Make. Update then feeds damage,
 * speed and shield mode to the fire, nitro and streak steps, while blasts and the wreck's fire
 * start on request through PlayBlast and BurnFire. A template or scene object that is not there
 * leaves a null pointer, which the later steps skip.
 */
#include "game/hud/Effects.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/Globals.h"
#include "game/flight/PlaneMover.h"
#include "game/hud/PresentationTally.h"

namespace game {

// Medium breaks out to the shared return, so a value outside the three named cases also gets the
// medium coefficient.
float Effects::EmissionRateCoeff(GraphicsQuality quality) {
    switch (quality) {
    case GraphicsQuality::High: return kHighRateCoeff;
    case GraphicsQuality::Low: return kLowRateCoeff;
    case GraphicsQuality::Medium: break;
    }
    return kMediumRateCoeff;
}

// With 25 damage on a plane of 100 max health this gives 25 * 60 / 100 = 15. A max health of zero
// or less gives 0, which UpdateFire treats as no fire, instead of a division by zero.
float Effects::FireLevel(float sideDamage, float maxHealth) {
    return maxHealth > 0 ? sideDamage * kDamageScale / maxHealth : 0;
}

// Returns null for an empty path, an unknown prefab or a failed instantiation, and callers keep
// that null as "no such effect". The flip is applied only together with a parent; without one the
// copy keeps the identity rotation.
engine::GameObject* Effects::Make(const std::string& path, engine::Transform* parent, bool flipped) {
    if (path.empty() || !gameObject()->world()->HasPrefab(path)) return nullptr;
    engine::Quaternion turn = flipped ? engine::Quat::Euler(180, 0, 0) : engine::Quat::Identity();
    engine::GameObject* o = gameObject()->world()->Instantiate(path, engine::Vector3(0), engine::Quat::Identity());
    if (!o) return nullptr;
    if (parent) {
        o->transform()->SetParent(parent, false);
        o->transform()->SetLocalPosition(engine::Vector3(0));
        o->transform()->SetLocalRotation(turn);
    }
    o->SetActive(false); // made now, shown when it is played
    return o;
}

void Effects::Start() {
    trans = transform();
    planeMover = GetComponent<PlaneMover>();
    // Quality is read here once. Nothing below looks at the global setting again, so a change
    // during the run does not reach these effects.
    reduced = Globals::graphicsQuality == GraphicsQuality::Low;
    emissionRateCoeff = EmissionRateCoeff(Globals::graphicsQuality);
    engine::Transform* nitro = trans->Find("Nitro");
    engine::Transform* nitro2 = trans->Find("Nitro2");
    fire1ParentTrans = trans->Find("Fire1");
    fire2ParentTrans = trans->Find("Fire2");
    if (!reduced) {
        // The flame template points forward; turned about x it blows out behind the exhaust.
        nitroEffect = nitro ? Make(nitroTemplate, nitro, true) : nullptr;
        nitroEffect2 = nitro2 ? Make(nitroTemplate, nitro2, true) : nullptr;
        hasSecondNitro = nitroEffect2 != nullptr;
        if (nitroEffect) nitroEmission = nitroEffect->GetComponent<engine::ParticleSystem>();
        if (nitroEffect2) nitroEmission2 = nitroEffect2->GetComponent<engine::ParticleSystem>();
    }
    // The side fires stand apart from the plane: they follow their points' heading only.
    for (auto [fire, flame, smoke] : {std::tuple{&fire1, &fire1Emission, &smoke1Emission},
                                      std::tuple{&fire2, &fire2Emission, &smoke2Emission}}) {
        *fire = Make(fireTemplate, nullptr);
        // Without the copy its flame and smoke pointers stay null, and UpdateFire returns at its
        // first check.
        if (!*fire) continue;
        *flame = (*fire)->GetComponent<engine::ParticleSystem>();
        if (engine::Transform* s = (*fire)->transform()->Find("Smoke"))
            *smoke = s->gameObject()->GetComponent<engine::ParticleSystem>();
    }
    // A plane without the Fire1 or Fire2 point still gets its blasts: they hang on the plane
    // itself.
    explosion1 = Make(explosionTemplate, fire1ParentTrans ? fire1ParentTrans : trans);
    explosion2 = Make(explosionTemplate, fire2ParentTrans ? fire2ParentTrans : trans);
    explosionBig1 = Make(explosionBig1Template, fire1ParentTrans ? fire1ParentTrans : trans);
    explosionBig2 = Make(explosionBig2Template, fire2ParentTrans ? fire2ParentTrans : trans);
    explosionBiggest = Make(explosionBiggestTemplate, trans);
    burningFire = Make(burningFireTemplate, trans);
    if (burningFire) {
        std::vector<engine::ParticleSystem*> systems;
        burningFire->GetComponentsInChildren(systems, true);
        // The first system found is taken as the flame and the second as the smoke, so the order
        // of the systems in the prefab matters.
        if (!systems.empty()) burningFireEmission = systems.front();
        if (systems.size() > 1) burningSmokeEmission = systems[1];
    }
    // Unlike the other effects this one is no copy: it is an object of the scene, found by name.
    speedEffect = gameObject()->world()->FindIncludingInactive("SpeedEffect");
    if (speedEffect) {
        speedEffectTrans = speedEffect->transform();
        speedEmission = speedEffect->GetComponent<engine::ParticleSystem>();
        if (reduced) {
            if (speedEmission) speedEmission->emissionRate = 0;
            speedEffect->SetActive(false);
        }
    }
}

void Effects::Replay(engine::GameObject* effect) {
    if (!effect) return;
    effect->SetActive(false); // one still playing starts over
    effect->SetActive(true);
}

// Clearing switches the whole object off at once. Otherwise the object stays active and just the
// particle system found in it is told to stop.
void Effects::Halt(engine::GameObject* effect, bool clear) {
    if (!effect) return;
    if (clear) {
        effect->SetActive(false);
        return;
    }
    if (auto* p = effect->GetComponentInChildren<engine::ParticleSystem>(true)) p->Stop(false);
}

bool Effects::PlayBlast(engine::GameObject* blast, bool hidOnLow) {
    if (!blast || (hidOnLow && reduced)) return false;
    Replay(blast);
    // Reached only past both refusals, so the tally holds blasts that were really started.
    PresentationTally::explosionsPlayed += 1;
    return true;
}

void Effects::ExplodeLeft() { PlayBlast(explosion1, true); }
void Effects::ExplodeRight() { PlayBlast(explosion2, true); }
void Effects::ExplodeBig1() { PlayBlast(explosionBig1, false); }
void Effects::ExplodeBig2() { PlayBlast(explosionBig2, false); }
void Effects::ExplodeBiggest() { PlayBlast(explosionBiggest, false); }

// The object has to be active before its systems are played, because Make left it switched off.
// Systems that already play are left alone, so a second call does not restart the fire.
void Effects::BurnFire() {
    if (!burningFire) return;
    burningFire->SetActive(true);
    for (engine::ParticleSystem* p : {burningFireEmission, burningSmokeEmission})
        if (p && !p->IsPlaying()) p->Play();
}

bool Effects::IsBurning() const { return burningFire && burningFire->activeSelf() && burningFireEmission && burningFireEmission->IsPlaying(); }

// The objects stay active here, so BurnFire can start the wreck's fire again by playing its
// systems.
void Effects::StopAllEffects() {
    for (engine::ParticleSystem* p : {burningFireEmission, burningSmokeEmission})
        if (p) p->Stop(false);
    for (engine::GameObject* o : {explosionBiggest, explosionBig2, explosionBig1, explosion1, explosion2}) Halt(o, false);
}

// Side fires, nitro and streaks are not touched: Update decides about those from the plane's
// state.
void Effects::ClearAllEffects() {
    for (engine::GameObject* o : {burningFire, explosionBiggest, explosionBig2, explosionBig1, explosion1, explosion2})
        Halt(o, true);
}

bool Effects::IsNitroPlaying() const {
    return (nitroEffect && nitroEffect->activeSelf() && nitroEmission && nitroEmission->IsPlaying());
}

bool Effects::IsSpeedStreaming() const {
    return speedEffect && speedEffect->activeInHierarchy() && speedEmission && speedEmission->emissionRate > 0;
}

void Effects::UpdateFire(engine::GameObject* fire, engine::ParticleSystem* flame, engine::ParticleSystem* smoke,
                         engine::Transform* point, float damage, bool alive) {
    if (!fire || !flame) return;
    if (point) {
        engine::Vector3 f = point->forward();
        // Yaw comes from the heading on the ground plane: forward (0,0,1) gives 0 degrees and
        // (1,0,0) gives 90. Pitch and roll are dropped, so the fire stays upright while the plane
        // banks.
        float yaw = std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
        fire->transform()->SetPosition(point->position());
        fire->transform()->SetRotation(engine::Quat::Euler(0, yaw, 0));
    }
    const float d = FireLevel(damage, Globals::selectedPlane.maxHealth);
    if (!alive || d <= kNoFireBelow) {
        if (flame->IsPlaying()) flame->Stop(false);
        if (smoke && smoke->IsPlaying()) smoke->Stop(false);
        return;
    }
    if (!fire->activeSelf()) fire->SetActive(true);
    if (!flame->IsPlaying()) flame->Play();
    if (smoke && !smoke->IsPlaying()) smoke->Play();
    const float speed = planeMover ? planeMover->speed : 0;
    const bool turning = planeMover && planeMover->horizontalMoveDirection != HorizontalMoveDirection::None;
    // At speed 50 this is 45 in straight flight and 47 in a turn; below the drop it is held at 0
    // instead of going negative.
    const float v = std::max(0.0f, speed - (turning ? kTurningSpeedDrop : kStraightSpeedDrop));
    flame->startSpeed = {v, v};
    // With d = 15 and the medium coefficient the flame emits 15 * 2.2 * 0.4 = 13.2 in straight
    // flight and 15 * 4 * 0.4 = 24 in a turn. Smoke gets 6 and 24.
    flame->emissionRate = d * (turning ? kTurningRate : kStraightFireRate) * emissionRateCoeff;
    if (smoke) {
        smoke->startSpeed = {v, v};
        smoke->emissionRate = d * (turning ? kTurningRate : 1.0f) * emissionRateCoeff;
    }
}

void Effects::UpdateNitro(bool alive) {
    const SelectedPlane& plane = Globals::selectedPlane;
    // The flame goes out as soon as the autopilot begins to wear off, before the mode itself has
    // changed.
    const bool on = alive && plane.shieldMode == ShieldMode::AutoPilot && !plane.isShieldWearingOff;
    for (auto [o, p] : {std::pair{nitroEffect, nitroEmission}, std::pair{nitroEffect2, nitroEmission2}}) {
        if (!o || !p) continue;
        if (on && !p->IsPlaying()) {
            o->SetActive(true);
            p->Play();
        } else if (!on && p->IsPlaying()) {
            p->Stop(false);
        }
    }
}

void Effects::UpdateSpeedStreaks(bool alive) {
    if (reduced || !speedEmission || !speedEffectTrans) return;
    if (!alive) {
        speedEmission->emissionRate = 0;
        return;
    }
    engine::Vector3 ahead = planeMover ? planeMover->lookDirection : trans->forward();
    ahead.y = 0;
    // Looking straight up or down leaves no heading on the ground plane to normalise, so the
    // streaks keep their last place and rate for this frame.
    if (engine::Vec::SqrMagnitude(ahead) < 1e-6f) return;
    ahead = engine::Vec::Normalized(ahead);
    speedEffectTrans->SetPosition(trans->position() + ahead * speedEffectDistance);
    // The emitter sits ahead of the plane and faces back towards it.
    speedEffectTrans->SetRotation(engine::Quat::LookRotation(ahead * -1.0f));
    const float speed = planeMover ? planeMover->speed : 0;
    // At speed 200 on medium this is 0.4 * (200 - 140) * 2 = 48. At 140 or slower it is 0.
    speedEmission->emissionRate = std::max(0.0f, emissionRateCoeff * (speed - kSpeedStreakFloor) * kSpeedStreakRate);
}

void Effects::Update() {
    const SelectedPlane& plane = Globals::selectedPlane;
    const bool alive = plane.isAlive;
    UpdateFire(fire1, fire1Emission, smoke1Emission, fire1ParentTrans, plane.damageLeft, alive);
    UpdateFire(fire2, fire2Emission, smoke2Emission, fire2ParentTrans, plane.damageRight, alive);
    if (!reduced) UpdateNitro(alive);
    if (!alive && burningFireEmission && burningFireEmission->IsPlaying()) {
        // On medium the wreck's flame emits 0.4 * 300 = 120 and its smoke a third of that, 40.
        burningFireEmission->emissionRate = emissionRateCoeff * kBurningRate;
        if (burningSmokeEmission) burningSmokeEmission->emissionRate = emissionRateCoeff * kBurningRate / 3;
    }
    UpdateSpeedStreaks(alive);
}

} // namespace game
