/*
 * Fires pooled shells at a point ahead of the plane and moves them itself in straight lines. Each
 * Update checks the plane, fires when the interval is up, moves the shells and retires the oldest
 * once the queue reaches its cap. The queue is in firing order and lists the shells this turret
 * flies; the pool is told when one is given up, and DropShell removes one from the queue.
 */
#include "game/combat/TurretLauncher.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/combat/CombatTally.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/PoolParking.h"
#include "game/core/Globals.h"
#include "game/core/Utility.h"

namespace game {

TurretLauncher::TurretLauncher() {
    activeAmmoList.reserve(kMaxQueue);
}

void TurretLauncher::Awake() {
    if (engine::GameObject* main = gameObject()->world()->FindIncludingInactive("Main Manager"))
        handicapPoolManager = main->GetComponent<HandicapPoolManager>();
}

void TurretLauncher::Start() {
    parentTrans = transform();
    referenceTrans = nullptr;
    // The loop does not stop at a match, so the last child named "Reference" wins. Without one,
    // the turret measures and aims from its own transform.
    if (engine::Transform* parent = parentTrans->parent())
        for (engine::Transform* sibling : parent->Children())
            if (sibling->gameObject()->name == "Reference") referenceTrans = sibling;
    if (!referenceTrans) referenceTrans = parentTrans;
    // Room for the cap this template asks for, made before any shot.
    activeAmmoList.reserve(static_cast<size_t>(std::max(kMaxQueue, ShellCap() + 1)));
    for (engine::Transform* child : parentTrans->Children())
        if (child->gameObject()->name == "MuzzleEffect") muzzleEffect = child->gameObject();
}

void TurretLauncher::Initialize() {
    initialized = true;
    elapsedTime = 0;
    if (!audioManager) audioManager = AudioManager::Find();
}

// The shots that fit into ammoCountCoeff seconds, plus one: 3 / 0.2 gives 16. Update trims on
// reaching the cap, so 15 stay in flight.
int TurretLauncher::ShellCap() const {
    // A hair of slack so 3 / 0.2 counts as 15 whichever way the float rounds.
    return static_cast<int>(ammoCountCoeff / launchInterval + 1e-4f) + 1;
}

void TurretLauncher::ParkAllShells() {
    for (Ammo& a : activeAmmoList) {
        PoolParking::Park(a.ammoTrans->gameObject());
        if (handicapPoolManager) handicapPoolManager->ReleaseTurretAmmo(a.ammoTrans->gameObject(), this);
    }
    activeAmmoList.clear();
}

// Only forgets the shell, without parking it; a shell not in the queue is ignored.
void TurretLauncher::DropShell(engine::GameObject* shell) {
    auto it = std::find_if(activeAmmoList.begin(), activeAmmoList.end(),
                           [shell](const Ammo& a) { return a.ammoTrans->gameObject() == shell; });
    if (it != activeAmmoList.end()) activeAmmoList.erase(it);
}

bool TurretLauncher::Owns(const engine::GameObject* shell) const {
    return std::any_of(activeAmmoList.begin(), activeAmmoList.end(),
                       [shell](const Ammo& a) { return a.ammoTrans->gameObject() == shell; });
}

void TurretLauncher::Update() {
    if (!plane.IsPlaneAvailable(*gameObject()->world()) || !Globals::selectedPlane.isAlive) {
        // Without a living plane no shell may stay in the air, and the launch timer stands still.
        ParkAllShells();
        return;
    }
    if (!initialized) Initialize();
    float dt = engine::Time::deltaTime();
    plane.Track(dt);
    elapsedTime += dt;
    engine::Vector3 planePos = plane.Position();
    if (!ceaseFire) {
        float h = Utility::DistSquareHorizontal(parentTrans->position(), planePos);
        // The amount is 1 at zero distance, 0 where h equals kAudioRangeSquared, and negative
        // beyond that.
        if (audioManager) audioManager->TurretAddCoeff(1.0f - h / kAudioRangeSquared);
    }
    if (!ceaseFire && elapsedTime >= launchInterval) {
        float d = engine::Vec::Distance(planePos, referenceTrans->position());
        if (d < launchDistance) Fire(d);
        // Reset even when the plane was out of range, so the next attempt waits a full interval.
        elapsedTime = 0;
    }
    MoveShells(dt);
    if (static_cast<int>(activeAmmoList.size()) >= ShellCap()) {
        // The pointer is saved first, because erasing the entry removes the only link to the shell
        // here.
        engine::GameObject* oldest = activeAmmoList.front().ammoTrans->gameObject();
        activeAmmoList.erase(activeAmmoList.begin());
        PoolParking::Park(oldest);
        if (handicapPoolManager) handicapPoolManager->ReleaseTurretAmmo(oldest, this);
    }
}

void TurretLauncher::Fire(float d) {
    // Checked before a shell is taken, so a full queue neither takes one it cannot hold nor grows
    // its storage.
    if (!handicapPoolManager || activeAmmoList.size() >= activeAmmoList.capacity()) return;
    // A shell still flying for another turret (or for this one) leaves that queue first.
    engine::GameObject* shell = handicapPoolManager->TakeTurretAmmo(this);
    if (!shell) return;
    float planeSpeed = plane.Speed();
    // Flight time is estimated from the closing speed: at distance 300, shell speed 100 and plane
    // speed 50 it is 2 seconds times kLeadFactor.
    float t = d * kLeadFactor / (speed + planeSpeed);
    engine::Vector3 aim = plane.Position() + engine::Vec::Normalized(plane.LookDirection()) * planeSpeed * t;
    engine::Vector3 direction = engine::Vec::Normalized(aim - referenceTrans->position());
    // The direction is fixed here, so a plane that turns after the shot can evade the shell.
    activeAmmoList.emplace_back(shell->transform(), direction);
    // The gun swings onto its shot.
    if (engine::Vec::SqrMagnitude(direction) > 0)
        parentTrans->SetRotation(engine::Quat::LookRotation(direction));
    shell->transform()->SetPosition(parentTrans->position());
    shell->transform()->SetRotation(engine::Quat::LookRotation(direction));
    // Activated only once it is in place, so it is not shown at the parking position.
    shell->SetActive(true);
    CombatTally::shellsFired += 1;
    if (muzzleEffect && Globals::graphicsQuality != GraphicsQuality::Low) {
        // Switching it off and on restarts an effect still active from the last shot.
        muzzleEffect->SetActive(false);
        muzzleEffect->SetActive(true);
    }
}

void TurretLauncher::MoveShells(float dt) {
    engine::Vector3 planePos = plane.Position();
    for (Ammo& a : activeAmmoList) {
        engine::Vector3 p = a.ammoTrans->position() + a.direction * speed * dt;
        a.ammoTrans->SetPosition(p);
        if (audioManager && engine::Vec::SqrMagnitude(p - planePos) < kFlyBySqrDistance)
            audioManager->FlyByPlay();
    }
}

void TurretLauncher::OnDestroy() {
    // Shells outlive the turret only at teardown: leave them as they are, just not ours.
    if (handicapPoolManager)
        for (Ammo& a : activeAmmoList)
            handicapPoolManager->ReleaseTurretAmmo(a.ammoTrans->gameObject(), this);
    activeAmmoList.clear();
}

void TurretLauncher::OnDisable() {
    // Makes the next Update with a living plane restart the launch timer from zero.
    initialized = false;
    ParkAllShells();
    plane.Forget();
}

} // namespace game
