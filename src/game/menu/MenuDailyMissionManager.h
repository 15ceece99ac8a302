#pragma once
// The daily hunt's panel in the menu: two lines (what to do, and the time left) and five day
// boxes showing the streak, today's highlighted and the days done ticked.
#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
} // namespace engine

namespace game {

struct DailyMission;
class MissionManager;

class MenuDailyMissionManager : public engine::Component {
  public:
    static constexpr int kDays = 5;

    engine::Color dayNormalColor{0.3255f, 0.36863f, 0.36863f, 1};
    engine::Color dayHighlightColor{0.31765f, 0.47843f, 0.27843f, 1};
    int oldCase = -1;

    // The two lines for a day of the streak, at local time `now`.
    struct Lines {
        std::string line1, line2;
    };
    static Lines LinesFor(const DailyMission& daily, int64_t now);
    // "HH:MM:SS" of a number of seconds; the hours are not wrapped at a day, and time already
    // past shows as 00:00:00.
    static std::string FormatTimeLeft(int64_t seconds);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    // Draws the panel for the daily mission as it stands at `now`.
    void Refresh(int64_t now);

  private:
    void DrawDays(const DailyMission& daily);

    MissionManager* missionManager = nullptr;
    engine::Label *lblDailyMissionLine1 = nullptr, *lblDailyMissionLine2 = nullptr;
    std::array<engine::Sprite*, kDays> dayBackgrounds{};
    std::array<engine::GameObject*, kDays> dayOks{};
};

} // namespace game
