/*
 * Turns the plane's contacts into damage, or into death on terrain. OnTriggerEnter is a chain of
 * early exits whose order matters, and only a contact that passes them shakes the camera and is
 * searched for damage values. A hit with such values goes to the shared globals, the combat tally
 * and the handicap handler before the plane takes the damage. The blast and the damage of one hit
 * read the same side flag, which flips only afterwards.
 */
#include "game/combat/ColliderHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/AudioManager.h"
#include "game/combat/BossUnit.h"
#include "game/combat/CombatTally.h"
#include "game/combat/HandicapHandler.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/core/Globals.h"
#include "game/core/ObjectProperties.h"
#include "game/core/Utility.h"
#include "game/flight/FollowCamera.h"
#include "game/flight/PlaneMover.h"
#include "game/hud/Effects.h"

namespace game {

namespace {

// The damage values sit on the handicap's root; a collider may be on one of its parts.
ObjectProperties* FindProperties(engine::GameObject* other) {
    // The search starts at the touched object itself and the nearest match upward wins; null means
    // nothing in the chain carries damage values.
    for (engine::Transform* t = other->transform(); t; t = t->parent())
        if (auto* p = t->gameObject()->GetComponent<ObjectProperties>()) return p;
    return nullptr;
}

} // namespace

void ColliderHandler::Start() {
    planeMover = GetComponent<PlaneMover>();
    followCamera = gameObject()->world()->FindObjectOfType<FollowCamera>();
    if (engine::GameObject* main = gameObject()->world()->FindIncludingInactive("Main Manager"))
        handicapPool = main->GetComponent<HandicapPoolManager>();
    if (engine::GameObject* landscape = gameObject()->world()->Find("Landscape Manager"))
        handicapHandler = landscape->GetComponent<HandicapHandler>();
}

void ColliderHandler::StopPlane() {
    if (planeMover) planeMover->speed = 0;
}

void ColliderHandler::ShakeAndSound() {
    // Tried again here in case Start found no camera; without one the hit is still heard.
    if (!followCamera) followCamera = gameObject()->world()->FindObjectOfType<FollowCamera>();
    if (followCamera) followCamera->shakeIntensity = kHitShake;
    if (!audioManager) audioManager = AudioManager::Find();
    if (!audioManager) return;
    audioManager->HitPlay();
    audioManager->ExplosionPlay();
}

void ColliderHandler::Explode(bool right) {
    if (Globals::graphicsQuality == GraphicsQuality::Low) return;
    // The plane's own explosion set when it has one; a pooled blast beside it otherwise.
    if (auto* effects = GetComponent<Effects>()) {
        if (right) effects->ExplodeRight();
        else effects->ExplodeLeft();
        return;
    }
    if (!handicapPool) return;
    // A burst on the side that took the hit.
    engine::Transform* t = transform();
    handicapPool->PlayExplosion(t->position() + t->right() * (right ? kHitSideOffset : -kHitSideOffset));
}

void ColliderHandler::OnTriggerEnter(engine::GameObject* other) {
    // The plane's own shells leave from inside it.
    if (other->CompareTag(BossUnit::kPlaneAmmoTag)) return;
    SelectedPlane& plane = Globals::selectedPlane;
    if (!plane.isAlive) {
        StopPlane(); // the wreck stops at its first contact
        return;
    }
    // This exit stands before the terrain test, so under autopilot or just after a reset even
    // terrain does not kill.
    if (plane.shieldMode == ShieldMode::AutoPilot || Globals::gameStats.isNewlyReseted) return;
    if (other->CompareTag("TerrainCollider")) {
        plane.isAlive = false;
        StopPlane();
        Globals::lastCollidedHandicap = HandicapType::Terrain;
        return;
    }
    // Runs before the properties lookup, so a contact without damage values still shakes and
    // sounds but costs no health.
    ShakeAndSound();
    ObjectProperties* props = FindProperties(other);
    if (!props) {
        engine::Log::Warning("Obj Properties null");
        return;
    }
    Globals::lastCollidedHandicap = props->handicapType;
    // Only counts the rock; the hit still goes on to the tally and to plane.Hit below.
    if (props->handicapType == HandicapType::Rock && plane.shieldMode == ShieldMode::Invulnerable)
        Globals::gameStats.rocksHitWhileInvulnerable += 1;
    CombatTally::handicapsHit += 1;
    CombatTally::NoteHit(props->handicapType);
    // Passes the object that owns the properties, because the touched collider may be only a part
    // of it.
    if (handicapHandler) handicapHandler->MarkHit(props->gameObject());
    float damage = props->damageOnCollision * Utility::GetDamageCoeffByDifficulty();
    // Here the flag names the side this hit lands on. It starts false, so the first hit is left;
    // the flip then makes the second right.
    Explode(lastDamageSide);
    plane.Hit(lastDamageSide ? DamageSide::Right : DamageSide::Left, damage);
    lastDamageSide = !lastDamageSide;
}

} // namespace game
