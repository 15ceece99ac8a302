/*
 * Builds nine pools of parked collectibles from their templates, once, and can later park them all
 * again. InitializePool reads the template paths as it fills, so they must be set before the first
 * call; later calls change nothing. ResetPool keeps the objects and only parks them and rewinds
 * the indices, so pointers into the pools stay valid across a reset.
 */
#include "game/combat/ItemPoolManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/combat/CombatTally.h"
#include "game/combat/PoolParking.h"

namespace game {

void ItemPoolManager::InitializePool() {
    // The pools live for the whole process: a second call would only double them.
    if (initialized) {
        engine::Log::Warning("item pool asked to initialise twice; keeping the pool it has");
        return;
    }
    initialized = true;
    Fill(fuelPool, fuelTemplate, kFuelCount);
    Fill(coinPool, coinTemplate, kCoinCount);
    Fill(gemPool, gemTemplate, kGemCount);
    // Each template path asks for two objects, so three power-up templates ask for six.
    for (const std::string& t : powerUpTemplateList)
        Fill(powerUpPool, t, kCopiesPerPowerTemplate);
    for (const std::string& t : powerDownTemplateList)
        Fill(powerDownPool, t, kCopiesPerPowerTemplate);
    Fill(backYellowPool, backYellowTemplate, kBackYellowCount);
    Fill(backRedPool, backRedTemplate, kBackRedCount);
    Fill(backGreenPool, backGreenTemplate, kBackGreenCount);
    Fill(pickEffectPool, pickEffectTemplate, kPickEffectCount);
    std::vector<engine::GameObject*> all;
    AllObjects(all);
    // The fixed counts ask for 223 objects, plus two per power template.
    CombatTally::pooledAtStart += static_cast<int64_t>(all.size());
    fuelPoolIndex = coinPoolIndex = gemPoolIndex = 0;
    backYellowPoolIndex = backRedPoolIndex = backGreenPoolIndex = pickEffectPoolIndex = 0;
}

void ItemPoolManager::AllObjects(std::vector<engine::GameObject*>& out) const {
    // Appends to out without clearing it, so the caller passes an empty vector to count only the
    // pools.
    for (const auto* pool : {&fuelPool, &coinPool, &gemPool, &powerUpPool, &powerDownPool, &backYellowPool,
                             &backRedPool, &backGreenPool, &pickEffectPool})
        out.insert(out.end(), pool->begin(), pool->end());
}

void ItemPoolManager::ResetPool() {
    // Parks every object without asking whether it is in use.
    for (auto* pool : {&fuelPool, &coinPool, &gemPool, &powerUpPool, &powerDownPool, &backYellowPool,
                       &backRedPool, &backGreenPool, &pickEffectPool})
        for (engine::GameObject* o : *pool)
            PoolParking::Park(o);
    fuelPoolIndex = coinPoolIndex = gemPoolIndex = 0;
    backYellowPoolIndex = backRedPoolIndex = backGreenPoolIndex = pickEffectPoolIndex = 0;
}

} // namespace game
