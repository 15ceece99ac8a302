#pragma once
// Decides which terrain piece comes next. Builds, once per run, three random scenarios (ordered
// piece lists) for forest, water and desert, and walks them in the cycle forest, transition,
// water (looping while a boss fight lasts), transition, desert, transition, water, transition,
// forest, and so on.
#include <vector>

#include "engine/scene/Component.h"
#include "game/world/ScenarioItem.h"
#include "game/world/TerrainType.h"

namespace game {

class TerrainManager;

class ScenarioManager : public engine::Component {
public:
    using Scenario = std::vector<ScenarioItem>;
    static constexpr int kScenariosPerType = 3;
    static constexpr int kMinimumPiecesPerType = 4;

    int minScenarioSize = 10;
    int maxScenarioSize = 15;
    int forestToWaterIndex = 0;
    int waterToForestIndex = 0;
    int desertToWaterIndex = 0;
    int waterToDesertIndex = 0;
    std::vector<Scenario> forestScenarios;
    std::vector<Scenario> waterScenarios;
    std::vector<Scenario> desertScenarios;
    TerrainManager* terrainManager = nullptr;
    TerrainType currentTerrainType = TerrainType::Forest;
    TerrainType lastTerrainType = TerrainType::Forest;
    int currentScenarioListIndex = 0;
    int currentScenarioIndex = -1;

    void Awake() override { SetUp(); }
    // Builds the scenarios once, from the catalogue on "Game Manager" unless one was given.
    void SetUp();
    bool IsSetUp() const { return setUp; }

    ScenarioItem StepToNext();

    // Every piece of a kind, straight pieces first, then left and right corners.
    Scenario GetAllTerrains(TerrainType type) const;
    Scenario CreateScenario(TerrainType type, bool initial) const;
    Scenario CreateWaterScenario() const;

private:
    void FindTransitionIndexes();
    // Pieces to build a scenario of `type` from; never empty while the catalogue has a piece.
    Scenario CandidatesFor(TerrainType type) const;
    Scenario AnyStraightPiece() const;
    ScenarioItem EnterScenario(TerrainType type, std::vector<Scenario>& scenarios);
    ScenarioItem LandStep(const std::vector<Scenario>& scenarios, TerrainType transition, int transitionIndex);
    const Scenario* CurrentScenario(const std::vector<Scenario>& scenarios) const;

    bool setUp = false;
};

} // namespace game
