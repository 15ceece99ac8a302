#pragma once
// Every obstacle and enemy of the game, made once per process on "Main Manager" and parked when
// free, grouped by tag; plus the ring pools of turret shells, homing missiles, bosses and the
// plane's own shells.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/combat/PoolParking.h"
#include "game/core/IPoolManager.h"
#include "game/core/ObjectCountPair.h"

namespace game {

class TurretLauncher;

class HandicapPoolManager : public engine::Component, public IPoolManager {
  public:
    static constexpr int kTurretAmmoCount = 220;
    static constexpr int kMissileAmmoCount = 24;
    static constexpr int kPlaneAmmoCount = 18;
    static constexpr int kExplosionCount = 6;

    // Ordered by tag so that shuffling draws the same numbers on every platform.
    std::map<std::string, std::vector<engine::GameObject*>> handicaps;
    std::vector<ObjectCountPair> handicapTemplates;
    std::string turretAmmoTemplate;
    std::vector<engine::GameObject*> turretAmmoPool;
    int turretAmmoPoolIndex = 0;
    std::string missileAmmoTemplate;
    std::vector<engine::GameObject*> missileAmmoPool;
    int missileAmmoPoolIndex = 0;
    std::vector<std::string> bossTemplates;
    std::vector<engine::GameObject*> bossPool;
    int bossPoolIndex = 0;
    std::string planeAmmoTemplate;
    std::vector<engine::GameObject*> planeAmmoPool;
    int planeAmmoPoolIndex = 0;
    // Blasts of missiles that reach the plane, played where they hit.
    std::string explosionTemplate;
    std::vector<engine::GameObject*> explosionPool;
    int explosionPoolIndex = 0;

    void InitializePool() override;
    void ResetPool() override;
    bool IsInitialized() const { return initialized; }

    // The pooled copies with this tag, or null.
    std::vector<engine::GameObject*>* GetHandicapList(const std::string& handicapType);
    // Shuffles in place; every element moves (a two-element list always swaps).
    static void ShuffleList(std::vector<engine::GameObject*>& list);

    // Ring take of a turret shell for `taker`. A shell still in flight for another turret is
    // taken out of that turret's queue first, so only one turret ever drives it.
    engine::GameObject* TakeTurretAmmo(TurretLauncher* taker);
    // The taker parked or dropped the shell itself.
    void ReleaseTurretAmmo(engine::GameObject* shell, TurretLauncher* owner);
    TurretLauncher* TurretAmmoOwner(const engine::GameObject* shell) const;
    // The shell is going away for good: its turret stops flying it.
    void ForgetTurretAmmo(engine::GameObject* shell);
    engine::GameObject* TakeMissileAmmo();
    engine::GameObject* TakeBoss();
    engine::GameObject* TakePlaneAmmo();
    void PlayExplosion(const engine::Vector3& position);
    void AllObjects(std::vector<engine::GameObject*>& out) const;

  private:
    void Fill(std::vector<engine::GameObject*>& pool, const std::string& templatePath, int count) {
        PoolParking::FillParked(*gameObject()->world(), pool, templatePath, count);
    }
    int IndexOfShell(const engine::GameObject* shell) const;

    std::vector<TurretLauncher*> turretAmmoOwners; // one per shell, same order, fixed size
    bool initialized = false;
};

} // namespace game
