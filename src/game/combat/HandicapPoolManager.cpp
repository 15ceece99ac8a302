/*
 * Builds the combat pools once and lends copies from them. Obstacles are grouped by tag and the
 * caller searches a group for a free copy, while shells, missiles, bosses and blasts are taken
 * from rings through an index each. Turret shells also have an owner table in step with their
 * pool, which keeps a shell from being flown by two turrets. ResetPool parks everything and
 * rewinds the rings without creating anything.
 */
#include "game/combat/HandicapPoolManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/combat/CombatTally.h"
#include "game/combat/PoolParking.h"
#include "game/combat/ShellOwnerLink.h"
#include "game/combat/TurretLauncher.h"

namespace game {

void HandicapPoolManager::InitializePool() {
    if (initialized) {
        engine::Log::Warning("handicap pool asked to initialise twice; keeping the pool it has");
        return;
    }
    initialized = true;
    engine::World* world = gameObject()->world();
    for (const ObjectCountPair& pair : handicapTemplates)
        for (int i = 0; i < pair.ObjectCount; ++i) {
            engine::GameObject* copy = PoolParking::CreateParked(*world, pair.ObjectTemplate);
            // A template that yields no copy gives up only its own remaining count; the next
            // template is still tried.
            if (!copy) break;
            handicaps[copy->tag].push_back(copy);
        }
    // Callers take the first free copy in a list, so without this they would meet the copies in
    // template order.
    for (auto& [tag, list] : handicaps)
        ShuffleList(list);
    Fill(turretAmmoPool, turretAmmoTemplate, kTurretAmmoCount);
    // Sized from the filled pool, not from kTurretAmmoCount, so that entry i belongs to shell i
    // even if fewer shells were made.
    turretAmmoOwners.assign(turretAmmoPool.size(), nullptr);
    for (engine::GameObject* shell : turretAmmoPool)
        shell->AddComponent<ShellOwnerLink>()->pool = this;
    Fill(missileAmmoPool, missileAmmoTemplate, kMissileAmmoCount);
    for (const std::string& t : bossTemplates)
        Fill(bossPool, t, 1);
    Fill(planeAmmoPool, planeAmmoTemplate, kPlaneAmmoCount);
    Fill(explosionPool, explosionTemplate, kExplosionCount);
    std::vector<engine::GameObject*> all;
    AllObjects(all);
    CombatTally::pooledAtStart += static_cast<int64_t>(all.size());
    turretAmmoPoolIndex = missileAmmoPoolIndex = bossPoolIndex = planeAmmoPoolIndex = explosionPoolIndex = 0;
}

void HandicapPoolManager::ResetPool() {
    // Units first: a turret parks the shells it flies as it is deactivated.
    for (auto& [tag, list] : handicaps)
        for (engine::GameObject* o : list)
            PoolParking::Park(o);
    for (engine::GameObject* o : turretAmmoPool)
        PoolParking::Park(o);
    // Cleared after the units and shells are parked, so no entry keeps pointing at a turret from
    // the previous run.
    std::fill(turretAmmoOwners.begin(), turretAmmoOwners.end(), nullptr);
    for (engine::GameObject* o : missileAmmoPool)
        PoolParking::Park(o);
    for (engine::GameObject* o : bossPool)
        PoolParking::Park(o);
    for (engine::GameObject* o : planeAmmoPool)
        PoolParking::Park(o);
    for (engine::GameObject* o : explosionPool)
        PoolParking::Park(o);
    turretAmmoPoolIndex = missileAmmoPoolIndex = bossPoolIndex = planeAmmoPoolIndex = explosionPoolIndex = 0;
}

std::vector<engine::GameObject*>* HandicapPoolManager::GetHandicapList(const std::string& handicapType) {
    auto it = handicaps.find(handicapType);
    // Points into the map itself, so a caller works on the live list and not on a copy.
    return it == handicaps.end() ? nullptr : &it->second;
}

void HandicapPoolManager::ShuffleList(std::vector<engine::GameObject*>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
        // Drawing below i makes the result one single cycle. For three elements, i = 2 draws 0 or
        // 1 and i = 1 draws 0, so only two of the six orders can come out.
        int j = engine::Random::Range(0, i); // i itself is never drawn
        std::swap(list[i], list[j]);
    }
}

int HandicapPoolManager::IndexOfShell(const engine::GameObject* shell) const {
    auto it = std::find(turretAmmoPool.begin(), turretAmmoPool.end(), shell);
    return it == turretAmmoPool.end() ? -1 : static_cast<int>(it - turretAmmoPool.begin());
}

engine::GameObject* HandicapPoolManager::TakeTurretAmmo(TurretLauncher* taker) {
    if (turretAmmoPool.empty()) return nullptr;
    // Read before RingTake, which gets the index by reference; the owner entry has to be the one
    // of the shell handed out.
    int index = turretAmmoPoolIndex;
    engine::GameObject* shell = PoolParking::RingTake(turretAmmoPool, turretAmmoPoolIndex);
    TurretLauncher* previous = turretAmmoOwners[index];
    // The former turret lets go before the entry is overwritten, as afterwards nothing here would
    // know whom to tell.
    if (previous) previous->DropShell(shell);
    turretAmmoOwners[index] = taker;
    return shell;
}

void HandicapPoolManager::ReleaseTurretAmmo(engine::GameObject* shell, TurretLauncher* owner) {
    int index = IndexOfShell(shell);
    // The owner has to match: a turret that lost this shell to another one must not wipe the new
    // owner's entry.
    if (index >= 0 && turretAmmoOwners[index] == owner) turretAmmoOwners[index] = nullptr;
}

void HandicapPoolManager::ForgetTurretAmmo(engine::GameObject* shell) {
    int index = IndexOfShell(shell);
    if (index < 0) return;
    if (TurretLauncher* owner = turretAmmoOwners[index]) owner->DropShell(shell);
    turretAmmoOwners[index] = nullptr;
}

TurretLauncher* HandicapPoolManager::TurretAmmoOwner(const engine::GameObject* shell) const {
    int index = IndexOfShell(shell);
    return index >= 0 ? turretAmmoOwners[index] : nullptr;
}

engine::GameObject* HandicapPoolManager::TakeMissileAmmo() {
    return PoolParking::RingTake(missileAmmoPool, missileAmmoPoolIndex);
}

engine::GameObject* HandicapPoolManager::TakeBoss() {
    return PoolParking::RingTake(bossPool, bossPoolIndex);
}

engine::GameObject* HandicapPoolManager::TakePlaneAmmo() {
    return PoolParking::RingTake(planeAmmoPool, planeAmmoPoolIndex);
}

void HandicapPoolManager::PlayExplosion(const engine::Vector3& position) {
    engine::GameObject* blast = PoolParking::RingTake(explosionPool, explosionPoolIndex);
    if (!blast) return;
    blast->SetActive(false); // one still playing starts over
    blast->transform()->SetPosition(position);
    blast->SetActive(true);
}

void HandicapPoolManager::AllObjects(std::vector<engine::GameObject*>& out) const {
    for (const auto& [tag, list] : handicaps)
        out.insert(out.end(), list.begin(), list.end());
    // The tagged groups come first and the rings after them; InitializePool relies on this
    // covering every pool when it counts the copies.
    for (const auto* pool : {&turretAmmoPool, &missileAmmoPool, &bossPool, &planeAmmoPool, &explosionPool})
        out.insert(out.end(), pool->begin(), pool->end());
}

} // namespace game
