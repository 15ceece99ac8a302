/*
 * Turns the piece catalogue into random piece lists, then hands out one step per StepToNext call.
 * SetUp has to run first; stepping afterwards reads only the finished lists and the transition
 * indexes. The walk's state is currentTerrainType, the list and item indexes, which forest, water
 * and desert share, and lastTerrainType, which remembers the land next to the water. Entering
 * water also switches on the global boss flag, and the water repeats until that flag is false.
 */
#include "game/world/ScenarioManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/Globals.h"
#include "game/world/TerrainManager.h"

namespace game {

namespace {

// Stores each match's position in the catalogue list, null slots counted, because a step names its
// piece by that index: {null, Forest, Water, Forest} with the tag Forest yields 1 and 3.
void AppendTagged(const std::vector<engine::GameObject*>& list, TerrainDirection direction, const char* tag,
                  ScenarioManager::Scenario& out) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[i] && list[i]->CompareTag(tag)) out.emplace_back(direction, i);
}

// Where to borrow pieces from when a kind has none at all.
constexpr TerrainType kFallbacks[][2] = {
    /* Water */ {TerrainType::Forest, TerrainType::Desert},
    /* Forest */ {TerrainType::Desert, TerrainType::Water},
    /* Desert */ {TerrainType::Forest, TerrainType::Water},
};

int FallbackRow(TerrainType type) {
    switch (type) {
    case TerrainType::Water: return 0;
    case TerrainType::Desert: return 2;
    default: return 1;
    }
}

} // namespace

void ScenarioManager::SetUp() {
    if (setUp) return;
    // Set before the catalogue is looked for, so a failed lookup is not retried and the scenarios
    // stay empty.
    setUp = true;
    if (!terrainManager)
        if (engine::GameObject* game = gameObject()->world()->FindIncludingInactive("Game Manager"))
            terrainManager = game->GetComponent<TerrainManager>();
    if (!terrainManager) {
        engine::Log::Error("no terrain catalogue on \"Game Manager\"; the landscape stays empty");
        return;
    }
    terrainManager->SetUp();
    FindTransitionIndexes();
    forestScenarios.clear();
    waterScenarios.clear();
    desertScenarios.clear();
    // The opening forest list must be element 0: currentScenarioListIndex starts at 0 and
    // currentScenarioIndex at -1, so the first StepToNext returns item 0 of this list.
    forestScenarios.push_back(CreateScenario(TerrainType::Forest, true));
    for (int i = 1; i < kScenariosPerType; ++i) forestScenarios.push_back(CreateScenario(TerrainType::Forest, false));
    for (int i = 0; i < kScenariosPerType; ++i) waterScenarios.push_back(CreateWaterScenario());
    for (int i = 0; i < kScenariosPerType; ++i) desertScenarios.push_back(CreateScenario(TerrainType::Desert, false));
}

// Searches only the straight list, because transition steps are issued with direction Straight. If
// two pieces carry the same tag, the later one wins.
void ScenarioManager::FindTransitionIndexes() {
    const auto& straight = terrainManager->goStraightTerrains;
    for (int i = 0; i < static_cast<int>(straight.size()); ++i) {
        if (!straight[i]) continue;
        const std::string& tag = straight[i]->tag;
        if (tag == "ForestToWater") forestToWaterIndex = i;
        else if (tag == "WaterToForest") waterToForestIndex = i;
        else if (tag == "DesertToWater") desertToWaterIndex = i;
        else if (tag == "WaterToDesert") waterToDesertIndex = i;
    }
}

ScenarioManager::Scenario ScenarioManager::GetAllTerrains(TerrainType type) const {
    Scenario all;
    if (!terrainManager) return all;
    const char* tag = TerrainTypeName(type);
    AppendTagged(terrainManager->goStraightTerrains, TerrainDirection::Straight, tag, all);
    AppendTagged(terrainManager->turnLeftTerrains, TerrainDirection::Left, tag, all);
    AppendTagged(terrainManager->turnRightTerrains, TerrainDirection::Right, tag, all);
    return all;
}

ScenarioManager::Scenario ScenarioManager::AnyStraightPiece() const {
    Scenario all;
    if (!terrainManager) return all;
    for (int i = 0; i < static_cast<int>(terrainManager->goStraightTerrains.size()); ++i)
        if (terrainManager->goStraightTerrains[i]) all.emplace_back(TerrainDirection::Straight, i);
    return all;
}

// Borrows only when the kind has no piece at all; one to three pieces of its own come back
// unchanged, even though CreateScenario has warned about them.
ScenarioManager::Scenario ScenarioManager::CandidatesFor(TerrainType type) const {
    Scenario all = GetAllTerrains(type);
    if (!all.empty()) return all;
    // An empty scenario cannot be walked: borrow another kind's pieces rather than stall.
    for (TerrainType other : kFallbacks[FallbackRow(type)]) {
        all = GetAllTerrains(other);
        if (!all.empty()) {
            engine::Log::Warning(std::string("no terrain of type ") + TerrainTypeName(type) + "; using " +
                                 TerrainTypeName(other) + " pieces instead");
            return all;
        }
    }
    engine::Log::Warning(std::string("no terrain of type ") + TerrainTypeName(type) + "; using any straight piece");
    return AnyStraightPiece();
}

// Draws pieces at random and rejects a draw that equals one of the last `window` items. The window
// is smaller than the number of candidates (1 piece gives 0, 2 give 1, 3 or more give 2), so at
// least one candidate is acceptable at every step and the loop can end.
ScenarioManager::Scenario ScenarioManager::CreateScenario(TerrainType type, bool initial) const {
    Scenario all = GetAllTerrains(type);
    if (all.size() < static_cast<size_t>(kMinimumPiecesPerType)) {
        engine::Log::Warning(std::string("Add more terrain of type: ") + TerrainTypeName(type));
        all = CandidatesFor(type);
    }
    Scenario scenario;
    if (all.empty()) return scenario;
    const int count = static_cast<int>(all.size());
    // No piece twice within three in a row; with fewer pieces than that, as far as they allow.
    const int window = std::min(2, count - 1);
    const int n = engine::Random::Range(minScenarioSize, maxScenarioSize);
    // The size range may yield zero or less; max keeps a negative n from turning into a huge
    // size_t.
    scenario.reserve(static_cast<size_t>(std::max(n, 1)));
    while (static_cast<int>(scenario.size()) < n) {
        const int size = static_cast<int>(scenario.size());
        if (initial && size < 2 && size < count) {
            scenario.push_back(all[size]); // every run starts on the kind's first two straight pieces
            continue;
        }
        const ScenarioItem& candidate = all[engine::Random::Range(0, count)];
        bool repeats = false;
        for (int back = 1; back <= window && back <= size; ++back)
            repeats = repeats || candidate == scenario[size - back];
        if (!repeats) scenario.push_back(candidate);
    }
    if (scenario.empty()) scenario.push_back(all[0]); // a scenario size range that allows no pieces
    return scenario;
}

// Shuffles instead of drawing freely: each candidate appears exactly once, so five pieces give a
// scenario of five, and looping it brings a piece back only after all the others. The first
// candidate stays in front; it is a straight piece whenever the kind has one, since GetAllTerrains
// lists those first.
ScenarioManager::Scenario ScenarioManager::CreateWaterScenario() const {
    Scenario all = GetAllTerrains(TerrainType::Water);
    if (all.size() < static_cast<size_t>(kMinimumPiecesPerType)) {
        engine::Log::Warning("Add more water terrain");
        all = CandidatesFor(TerrainType::Water);
    }
    Scenario scenario;
    if (all.empty()) return scenario;
    scenario.reserve(all.size());
    scenario.push_back(all[0]);
    Scenario rest(all.begin() + 1, all.end());
    while (rest.size() > 1) {
        int k = engine::Random::Range(0, static_cast<int>(rest.size()));
        scenario.push_back(rest[k]);
        rest.erase(rest.begin() + k);
    }
    if (!rest.empty()) scenario.push_back(rest.front());
    return scenario;
}

const ScenarioManager::Scenario* ScenarioManager::CurrentScenario(const std::vector<Scenario>& scenarios) const {
    if (currentScenarioListIndex < 0 || currentScenarioListIndex >= static_cast<int>(scenarios.size())) return nullptr;
    return &scenarios[currentScenarioListIndex];
}

// Advances within the land scenario; after its last item it switches the state to the transition
// and leaves the scenario indexes alone, since entering the water picks new ones. With ten items,
// index 8 moves to 9, and the call after that returns the transition piece.
ScenarioItem ScenarioManager::LandStep(const std::vector<Scenario>& scenarios, TerrainType transition,
                                       int transitionIndex) {
    const Scenario* scenario = CurrentScenario(scenarios);
    if (!scenario || currentScenarioIndex + 1 >= static_cast<int>(scenario->size())) {
        currentTerrainType = transition;
        return {TerrainDirection::Straight, transitionIndex};
    }
    currentScenarioIndex += 1;
    return (*scenario)[currentScenarioIndex];
}

// Returns item 0 and leaves the index there, so the following step continues from item 1.
ScenarioItem ScenarioManager::EnterScenario(TerrainType type, std::vector<Scenario>& scenarios) {
    currentTerrainType = type;
    currentScenarioListIndex = engine::Random::Range(0, static_cast<int>(scenarios.size()));
    currentScenarioIndex = 0;
    const Scenario* scenario = CurrentScenario(scenarios);
    if (!scenario || scenario->empty()) return {TerrainDirection::Straight, 0};
    return scenario->front();
}

ScenarioItem ScenarioManager::StepToNext() {
    GameStats& stats = Globals::gameStats;
    switch (currentTerrainType) {
    case TerrainType::Forest: return LandStep(forestScenarios, TerrainType::ForestToWater, forestToWaterIndex);
    case TerrainType::Desert: return LandStep(desertScenarios, TerrainType::DesertToWater, desertToWaterIndex);
    case TerrainType::ForestToWater:
    case TerrainType::DesertToWater:
        stats.isInBossMode = true; // the boss fight starts where the water begins
        return EnterScenario(TerrainType::Water, waterScenarios);
    case TerrainType::Water: {
        // While the flag is on the scenario wraps: with five items, index 4 goes to 0. Once it is
        // off, the next step leaves the water at once, wherever the index stands.
        if (stats.isInBossMode) {
            const Scenario* scenario = CurrentScenario(waterScenarios);
            if (!scenario || scenario->empty()) return {TerrainDirection::Straight, 0};
            currentScenarioIndex = (currentScenarioIndex + 1) % static_cast<int>(scenario->size());
            return (*scenario)[currentScenarioIndex];
        }
        // Here lastTerrainType still names the land left before this water, and is then changed to
        // the land ahead. Starting from Forest, the first water leads to Desert and the next one
        // back to Forest.
        if (lastTerrainType == TerrainType::Forest) {
            currentTerrainType = TerrainType::WaterToDesert;
            lastTerrainType = TerrainType::Desert;
            return {TerrainDirection::Straight, waterToDesertIndex};
        }
        currentTerrainType = TerrainType::WaterToForest;
        lastTerrainType = TerrainType::Forest;
        return {TerrainDirection::Straight, waterToForestIndex};
    }
    case TerrainType::WaterToDesert: return EnterScenario(TerrainType::Desert, desertScenarios);
    default: return EnterScenario(TerrainType::Forest, forestScenarios);
    }
}

} // namespace game
