/*
 * Holds the fight state common to bosses: fresh health, private blast effects, and the step from a
 * shell's contact to damage and death. Health falls only in the trigger callback, which at the
 * dead threshold tells the subclass through OnKilled, makes the boss non-solid and clears the
 * run's boss flag. PlayDeathBlasts then has to be called repeatedly with the time since death.
 * ResetForFight must run before each appearance, since the blast flags and the collider stay as
 * the last death left them.
 */
#include "game/combat/BossUnit.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/AudioManager.h"
#include "game/combat/BossManager.h"
#include "game/combat/PoolParking.h"
#include "game/core/Globals.h"
#include "game/flight/FollowCamera.h"

namespace game {

namespace {

// Starts a one-shot effect over from its beginning.
void Replay(engine::GameObject* effect) {
    if (!effect) return;
    // Going off and on gives a blast that is still showing a new activation, so it starts again.
    effect->SetActive(false);
    effect->SetActive(true);
}

void Hide(engine::GameObject* effect) {
    // Its pulse starts its particles over the next time it is shown.
    if (effect && !effect->IsDestroyed()) effect->SetActive(false);
}

} // namespace

// A false result does not mean nothing changed: with a plane but no flight model, planeObjTrans
// and the camera are already set.
bool BossUnit::FindPlane() {
    engine::World& world = *gameObject()->world();
    if (!plane.IsPlaneAvailable(world)) return false;
    planeObjTrans = plane.planeObjTrans;
    planeMover = plane.planeMover;
    followCamera = planeObjTrans->gameObject()->GetComponent<FollowCamera>();
    if (engine::GameObject* manager = world.Find("Game Manager")) bossManager = manager->GetComponent<BossManager>();
    if (!audioManager) audioManager = AudioManager::Find();
    return planeMover != nullptr;
}

void BossUnit::ResetForFight() {
    // Both values start equal, so the health bar's ratio begins at 1.
    startHealth = currentHealth = BossManager::BossStartHealth(Globals::gameStats.selectedDifficulty,
                                                               Globals::gameStats.killedBossCount);
    explosionId = 0;
    elapsedTimeSinceDeath = 0;
    explosionBig1Completed = explosionBig2Completed = explosionBiggestCompleted = false;
    SetSolid(true);
}

void BossUnit::SetSolid(bool solid) {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(solid);
}

// Returns null for an empty path or a failed instantiation, which Replay and Hide accept. Copies
// start inactive and wait for their first Replay.
engine::GameObject* BossUnit::MakeCopy(const std::string& path, engine::Transform* parent) {
    if (path.empty()) return nullptr;
    engine::GameObject* copy =
        gameObject()->world()->Instantiate(path, engine::Vector3(0), engine::Quat::Identity(), parent);
    if (!copy) return nullptr;
    copy->transform()->SetLocalPosition(engine::Vector3(0));
    copy->transform()->SetLocalRotation(engine::Quat::Identity());
    copy->SetActive(false);
    return copy;
}

void BossUnit::MakeExplosions(engine::Transform* big1Parent, engine::Transform* big2Parent) {
    engine::Transform* self = transform();
    explosion1 = MakeCopy(explosionTemplate, self);
    explosion2 = MakeCopy(explosionTemplate, self);
    explosionBig1 = MakeCopy(explosionBig1Template, big1Parent ? big1Parent : self);
    explosionBig2 = MakeCopy(explosionBig2Template, big2Parent ? big2Parent : self);
    explosionBiggest = MakeCopy(explosionBiggestTemplate, self);
    explosion1Trans = explosion1 ? explosion1->transform() : nullptr;
    explosion2Trans = explosion2 ? explosion2->transform() : nullptr;
}

void BossUnit::StopExplosions() {
    for (engine::GameObject* e : {explosion1, explosion2, explosionBig1, explosionBig2, explosionBiggest}) Hide(e);
}

// The flags latch, so calling this each frame is fine. At t = 0 nothing plays, at 0.02 the first
// blast does, and at exactly 1.8 the second still waits. If the first call comes with t = 2, both
// start together.
void BossUnit::PlayDeathBlasts(float t, bool finalReached) {
    if (t > 0 && !explosionBig1Completed) {
        explosionBig1Completed = true;
        Replay(explosionBig1);
        if (audioManager) audioManager->ExplosionBigPlay();
    }
    if (t > kSecondBlastTime && !explosionBig2Completed) {
        explosionBig2Completed = true;
        Replay(explosionBig2);
        if (audioManager) audioManager->ExplosionBigPlay();
    }
    if (finalReached && !explosionBiggestCompleted) {
        explosionBiggestCompleted = true;
        Replay(explosionBiggest);
        if (audioManager) audioManager->ExplosionBigPlay();
        if (followCamera) followCamera->ShakeCamera();
    }
}

void BossUnit::OnTriggerEnter(engine::GameObject* other) {
    // Shells that reach a wreck, or fly on after the fight, pass through.
    if (!other || !other->CompareTag(kPlaneAmmoTag) || !Globals::gameStats.isInBossMode || IsDying()) return;
    if (audioManager) audioManager->ExplosionPlay();
    // At the lowest quality a hit is heard but not drawn; the death blasts always show.
    if (Globals::graphicsQuality != GraphicsQuality::Low) {
        engine::GameObject* blast = explosionId == 0 ? explosion1 : explosion2;
        if (blast) {
            blast->transform()->SetPosition(other->transform()->position());
            Replay(blast);
        }
    }
    // Alternating leaves the previous blast running where it was while the next hit uses the other
    // copy.
    explosionId = 1 - explosionId;
    currentHealth = std::max(0.0f, currentHealth - BossManager::DamagePerHit(Globals::selectedPlane.planeDamage));
    // The threshold is above zero, so a rounding remainder such as 0.05 counts as dead.
    if (currentHealth <= kDeadHealth) {
        OnKilled();
        SetSolid(false);
        Globals::gameStats.isInBossMode = false;
    }
    // The shell is parked only after its position has placed the blast.
    PoolParking::Park(other);
    if (bossManager) bossManager->SetBossHealthBarValue(startHealth > 0 ? currentHealth / startHealth : 0);
}

} // namespace game
