/*
 * Launches one pooled missile per activation, on the first Update after the launcher is enabled.
 * Launcher and missile point at each other through ammoTrans and the mover's owner, and both links
 * must change together when a missile passes to another launcher. Disabling parks the missile only
 * if this launcher still owns it.
 */
#include "game/combat/MissileLauncher.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/combat/CombatTally.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/MissileMover.h"
#include "game/combat/PoolParking.h"

namespace game {

void MissileLauncher::Awake() {
    if (engine::GameObject* main = gameObject()->world()->FindIncludingInactive("Main Manager"))
        handicapPoolManager = main->GetComponent<HandicapPoolManager>();
}

void MissileLauncher::Start() {
    parentTrans = transform();
}

void MissileLauncher::Update() {
    if (!initialized) Initialize();
}

void MissileLauncher::Initialize() {
    ammoTrans = nullptr;
    // Set before Launch, so a launch that finds no free missile is not retried until the launcher
    // is disabled and enabled again.
    initialized = true;
    Launch();
}

void MissileLauncher::Launch() {
    if (!handicapPoolManager) return;
    engine::GameObject* missile = handicapPoolManager->TakeMissileAmmo();
    // Still flying for another launcher: this placement stays empty.
    if (!missile || !PoolParking::IsFree(missile)) return;
    auto* mover = missile->GetComponent<MissileMover>();
    if (mover) {
        // The last launcher that flew this missile must not park it from now on.
        if (mover->owner && mover->owner != this) mover->owner->ReleaseMissile(missile);
        mover->owner = this;
        mover->hasSound = hasSound;
        mover->speed = kMissileSpeed;
        mover->destroyTime = kMissileDestroyTime;
    }
    // The missile is placed and turned before it is activated, so it never becomes active at its
    // old position.
    missile->transform()->SetPosition(parentTrans->position());
    missile->transform()->SetRotation(parentTrans->rotation());
    ammoTrans = missile;
    missile->SetActive(true);
    CombatTally::missilesLaunched += 1;
}

void MissileLauncher::ReleaseMissile(engine::GameObject* missile) {
    // The comparison keeps a newer missile in place when an older one is released.
    if (ammoTrans == missile) ammoTrans = nullptr;
}

void MissileLauncher::OnDestroy() {
    if (!ammoTrans) return;
    // Clears the back link so the mover is not left pointing at a destroyed launcher.
    if (auto* mover = ammoTrans->GetComponent<MissileMover>(); mover && mover->owner == this)
        mover->owner = nullptr;
    ammoTrans = nullptr;
}

void MissileLauncher::OnDisable() {
    initialized = false;
    if (!ammoTrans) return;
    auto* mover = ammoTrans->GetComponent<MissileMover>();
    // A missile without a mover has no owner to check, so it is parked as this launcher's own.
    if (!mover || mover->owner == this) {
        PoolParking::Park(ammoTrans);
        if (mover) mover->owner = nullptr;
    }
    ammoTrans = nullptr;
}

} // namespace game
