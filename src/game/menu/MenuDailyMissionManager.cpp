/*
 * Keeps the daily panel in step with the daily mission held by MissionManager. Each fixed step
 * passes the local time to Refresh, which takes both lines from LinesFor and repaints the day
 * boxes when the day differs from oldCase. Without a mission manager the panel is left as it is.
 */
#include "game/menu/MenuDailyMissionManager.h"

#include <cstdio>

#include "engine/platform/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/localization/LanguageHelper.h"
#include "game/missions/DailyMission.h"
#include "game/missions/MissionManager.h"

namespace game {

// For example, 93784 seconds gives 26:03:04, and -5 gives 00:00:00.
std::string MenuDailyMissionManager::FormatTimeLeft(int64_t t) {
    if (t < 0) t = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(t / 3600),
                  static_cast<long long>(t / 60 % 60), static_cast<long long>(t % 60));
    return text;
}

MenuDailyMissionManager::Lines MenuDailyMissionManager::LinesFor(const DailyMission& daily, int64_t now) {
    // An active first day has no countdown, just two lines of instruction. In the other cases the
    // second line is the time left, and isActive decides whether it counts toward a deadline or
    // toward the next mission.
    if (daily.currentDay == DailyMission::kFirstDay && daily.isActive)
        return {LanguageHelper::GetDailyMissionNextGoHuntLine1Text(), LanguageHelper::GetDailyMissionNextGoHuntLine2Text()};
    const std::string left = FormatTimeLeft(daily.timeForNextMission - now);
    if (daily.isActive) return {LanguageHelper::GetDailyMissionMustDoInText(), left};
    return {LanguageHelper::GetDailyMissionNextMissionInText(), left};
}

void MenuDailyMissionManager::Awake() {
    engine::World& world = *gameObject()->world();
    missionManager = MissionManager::Find(world);
    auto label = [&](const char* name) {
        engine::GameObject* o = world.FindIncludingInactive(name);
        return o ? o->GetComponent<engine::Label>() : nullptr;
    };
    lblDailyMissionLine1 = label("lblDailyMissionLine1");
    lblDailyMissionLine2 = label("lblDailyMissionLine2");
    for (int d = 0; d < kDays; ++d) {
        // Object names count days from 1, the arrays from 0. The ticks stay hidden until DrawDays
        // first runs.
        std::string day = std::to_string(d + 1);
        engine::GameObject* bg = world.FindIncludingInactive(("imgDailyMissionDay" + day + "Background").c_str());
        dayBackgrounds[static_cast<size_t>(d)] = bg ? bg->GetComponent<engine::Sprite>() : nullptr;
        engine::GameObject* ok = world.FindIncludingInactive(("imgDailyMissionDay" + day + "Ok").c_str());
        dayOks[static_cast<size_t>(d)] = ok;
        if (ok) ok->SetActive(false);
    }
}

void MenuDailyMissionManager::Start() {
    // No day is -1, so the first Refresh with a valid day draws the boxes.
    oldCase = -1;
}

void MenuDailyMissionManager::FixedUpdate() {
    Refresh(engine::Clock::NowLocalSeconds());
}

void MenuDailyMissionManager::Refresh(int64_t now) {
    if (!missionManager) return;
    const DailyMission& daily = missionManager->dailyMission;
    Lines lines = LinesFor(daily, now);
    // The text is assigned only when it differs, although this runs on every fixed step.
    if (lblDailyMissionLine1 && lblDailyMissionLine1->text != lines.line1) lblDailyMissionLine1->text = lines.line1;
    if (lblDailyMissionLine2 && lblDailyMissionLine2->text != lines.line2) lblDailyMissionLine2->text = lines.line2;
    // The range test protects the array indexing in DrawDays; a day outside 1 to kDays leaves the
    // boxes unchanged.
    if (daily.currentDay != oldCase && daily.currentDay >= 1 && daily.currentDay <= kDays) DrawDays(daily);
}

void MenuDailyMissionManager::DrawDays(const DailyMission& daily) {
    const int today = daily.currentDay;
    for (int d = 1; d <= kDays; ++d) {
        // On day 3 with the mission still active, days 1 and 2 are ticked; once it is no longer
        // active, day 3 is too.
        bool ticked = d < today || (d == today && !daily.isActive);
        if (engine::GameObject* ok = dayOks[static_cast<size_t>(d - 1)]) ok->SetActive(ticked);
        if (engine::Sprite* bg = dayBackgrounds[static_cast<size_t>(d - 1)])
            bg->color = d == today ? dayHighlightColor : dayNormalColor;
    }
    oldCase = today;
}

} // namespace game
