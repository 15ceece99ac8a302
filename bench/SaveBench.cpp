// Cost of the profile: writing a full profile to permanent storage (serialize, write, fsync,
// rename, folder fsync), scrambling every save group into the store, and loading every group as
// the game does at start-up.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "engine/scene/World.h"
#include "game/core/AirplaneManager.h"
#include "game/core/Globals.h"
#include "game/save/SaveManager.h"

namespace {

// A profile folder with every value of the key table stored, for all fifteen planes.
class FullProfile {
  public:
    FullProfile() {
        // mkdtemp replaces the six X's in place, so it needs a writable string; the finished name
        // is then copied into folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "hedgehop-bench-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) folder = made;
        engine::PreferenceStore::Open(folder);
        auto* main = world.CreateObject("Main Manager");
        planes = main->AddComponent<game::AirplaneManager>();
        // Planes are appended in index order, so entry i of airplaneList is "Airplane" + i, and
        // the list is full before BuildCatalogue is called.
        for (int i = 0; i < game::AirplaneManager::kPlaneCount; ++i) {
            auto* plane = world.CreateObject("Airplane" + std::to_string(i));
            plane->AddComponent<game::AirplanePrefs>();
            planes->airplaneList.push_back(plane);
        }
        planes->BuildCatalogue();
        // The groups go into the store first and are then flushed, so each benchmark starts with
        // every group present and loads have values to find.
        SaveAll();
        game::SaveManager::SaveAllGameData();
    }
    ~FullProfile() {
        // The store is closed before its folder is deleted. The error_code overload keeps a
        // filesystem error from throwing, which in a destructor would end the program.
        engine::PreferenceStore::Close();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Leaves out SaveAllGameData, so BM_SaveAllGroups doesn't time the flush.
    void SaveAll() {
        game::SaveManager::SaveLanguage();
        game::SaveManager::SaveSettings();
        game::SaveManager::SaveActiveMissions(missions, active, daily);
        game::SaveManager::SavePlayerStats();
        game::SaveManager::SavePlayerActions();
        for (int i = 0; i < game::AirplaneManager::kPlaneCount; ++i)
            game::SaveManager::SavePlaneStats(i);
        game::SaveManager::SaveSelectedPlaneIndex();
        game::SaveManager::SaveLastHintIndex();
        game::SaveManager::SaveTutorialManager();
        game::SaveManager::SavePlayerTerms();
    }
    void LoadAll() {
        game::SaveManager::LoadLaunchGroups(*planes);
        game::SaveManager::LoadActiveMissions(missions, active, daily);
    }

    std::string folder;
    engine::World world;
    game::AirplaneManager* planes = nullptr;
    // A default member initializer can't use plain parentheses, hence the long form: 216
    // default-made missions, whereas the braces on active list its three elements.
    std::vector<game::Mission> missions = std::vector<game::Mission>(216);
    std::vector<int> active{1, 2, 3};
    game::DailyMission daily;
};

void BM_FlushFullProfile(benchmark::State& state) {
    FullProfile profile;
    int coins = 0;
    for (auto _ : state) {
        // The count goes 1, 2, 3 and so on, so successive flushes carry different stats.
        // SavePlayerStats has to come before the flush for the new count to be in it.
        game::Globals::playerStats.totalCoins = ++coins;
        game::SaveManager::SavePlayerStats();
        if (!game::SaveManager::SaveAllGameData()) state.SkipWithError("the profile could not be written");
    }
    // Both counters are worked out after the loop, so the extra Serialize isn't timed.
    state.counters["entries"] = static_cast<double>(engine::PreferenceStore::Entries().size());
    state.counters["bytes"] =
        static_cast<double>(engine::PreferenceStore::Serialize(engine::PreferenceStore::Entries()).size());
}
// Waiting on fsync uses hardly any processor time, so wall time is what has to be measured.
BENCHMARK(BM_FlushFullProfile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveAllGroups(benchmark::State& state) {
    FullProfile profile;
    for (auto _ : state)
        profile.SaveAll();
}
BENCHMARK(BM_SaveAllGroups)->Unit(benchmark::kMicrosecond);

// The profile is built before the loop and removed after it, so only the loads are timed.
void BM_LoadAllGroups(benchmark::State& state) {
    FullProfile profile;
    for (auto _ : state)
        profile.LoadAll();
}
BENCHMARK(BM_LoadAllGroups)->Unit(benchmark::kMicrosecond);

} // namespace
