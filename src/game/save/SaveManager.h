#pragma once
// The profile's load and save groups: one pair per set of values the game changes together.
// A save only sets store entries; SaveAllGameData writes them to permanent storage at the
// game's write points. Every stored index is range-checked on load, so a damaged or edited
// profile can never make the game index past a table.
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/missions/DailyMission.h"
#include "game/missions/Mission.h"

namespace game {

class AirplaneManager;
class AirplanePrefs;

class SaveManager {
  public:
    static constexpr int kActiveMissionCount = 3;
    static constexpr int kDefaultActiveMissions[kActiveMissionCount] = {1, 2, 3};
    static constexpr float kMinCalibrationOffset = -1.0f;
    static constexpr float kMaxCalibrationOffset = 1.0f;
    static constexpr int kMaxRank = 20;

    static void LoadLanguage();
    static void SaveLanguage();

    // Sound settings, the graphics level (applied at once), then the control settings.
    static void LoadSettings();
    static void SaveSettings();

    // The three active missions with their progress, and the daily mission.
    static void LoadActiveMissions(std::vector<Mission>& missionList, std::vector<int>& activeMissionList,
                                   DailyMission& dailyMission);
    static void SaveActiveMissions(const std::vector<Mission>& missionList,
                                   const std::vector<int>& activeMissionList,
                                   const DailyMission& dailyMission);

    static void LoadPlayerStats();
    static void SavePlayerStats();
    static void LoadPlayerActions();
    static void SavePlayerActions();

    // Every plane of the catalogue, plane 0 first; a plane never saved keeps its authored values.
    static void LoadPlaneStats(AirplaneManager& airplaneManager);
    // The catalogue on "Main Manager" in the current scene.
    static void LoadPlaneStats();
    static void SavePlaneStats(const AirplanePrefs& plane, int planeIndex);
    static void SavePlaneStats(int planeIndex);

    static void LoadSelectedPlaneIndex();
    static void SaveSelectedPlaneIndex();
    // Moves the loading hint on by one (HintManager::SetLastHintIndex saves it back at once).
    static void LoadLastHintIndex();
    static void SaveLastHintIndex();
    static void SaveLastHintIndex(int hintIndex);
    static void LoadTutorialManager();
    static void SaveTutorialManager();
    static void LoadPlayerTerms();
    static void SavePlayerTerms();

    // A launch reads every group once, each at its moment. The logo scene's first frame, after the
    // language it read at creation: the last hint, then the terms.
    static void LoadLogoGroups();
    // "Main Manager" at creation: settings, player stats, player actions, the chosen plane, then
    // the tutorial flags.
    static void LoadMainGroups();
    // Every group but the missions (which need their catalogue), in a launch's order: the language,
    // the logo's, the main manager's, then the planes'.
    static void LoadLaunchGroups(AirplaneManager& airplaneManager);

    // Writes every pending entry to permanent storage now. False when the write failed; the
    // previous profile file is then intact and the next write point retries.
    static bool SaveAllGameData();
    // Deletes the whole profile, language and settings included.
    static void ResetGameData();

    // Date-time values: the stored form, default today 03:00 local.
    static int64_t LoadDateTime(std::string_view key);
    static void SaveDateTime(std::string_view key, int64_t localSeconds);

    // The plane catalogue on "Main Manager" of the current world, or null.
    static AirplaneManager* FindAirplaneManager();

  private:
    static int LoadIntInRange(std::string_view key, int defaultValue, int minValue, int maxValue);
    static int LoadIntClamped(std::string_view key, int defaultValue, int minValue, int maxValue);
    static int LoadCounter(std::string_view key);
    static float LoadFloatClamped(std::string_view key, float defaultValue, float minValue, float maxValue);
};

} // namespace game
