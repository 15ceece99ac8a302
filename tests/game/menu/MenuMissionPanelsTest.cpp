/*
 * Runs the mission side of the menu scene in a full menu session on a temporary profile. One test
 * writes missions straight into the manager's slots, performs a single action per case, runs one
 * frame and reads back the mission and its banners. The other writes a streak state, refreshes the
 * panel against a fixed clock and reads labels, ticks and box colours. Player stats are
 * process-wide, so the first test restores its own copy of them before each case and at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "game/core/AirplaneManager.h"
#include "game/core/AirplanePrefs.h"
#include "game/core/Globals.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuDailyMissionManager.h"
#include "game/menu/MenuMissionController.h"
#include "game/missions/MissionManager.h"
#include "helpers/MenuSession.h"
#include "helpers/TempFolder.h"
#include "helpers/UiRects.h"

using game::MenuDailyMissionManager;
using game::MenuMissionController;
using game::Mission;
using game::MissionType;
using testsupport::MenuSession;

namespace {

// Puts missions in the three active slots, from slot 0.
void SetSlots(game::MissionManager& mm, std::vector<Mission> missions) {
    // Every slot is overwritten, so nothing from the previous case can complete or take coins.
    // Slots past the end of the list get a filler whose target of 1,000,000 keeps it open, which
    // leaves the missions under test as the only source of banners.
    for (int slot = 0; slot < game::MissionManager::kActiveSlots; ++slot) {
        Mission* m = mm.ActiveMission(slot);
        ASSERT_NE(m, nullptr);
        *m = slot < static_cast<int>(missions.size()) ? missions[static_cast<size_t>(slot)]
                                                      : Mission(MissionType::CollectXCoins, 1000000, true);
    }
}

} // namespace

// Each menu-side mission type completes from what the garage and the upgrades report, with its
// banner; only the first open SpendXCoins mission counts the coins.
TEST(MenuMissions, EachMenuSideMissionTypeCompletesFromItsCount) {
    testsupport::TempFolder profile("menu-missions");
    MenuSession s(profile.Path());
    ASSERT_TRUE(s.Ready());
    auto* mc = s.session.World().FindObjectOfType<MenuMissionController>();
    auto* mm = game::MissionManager::Find(s.session.World());
    auto* planes = s.session.World().Find("Main Manager")->GetComponent<game::AirplaneManager>();
    ASSERT_TRUE(mc && mm && planes);
    ASSERT_GE(planes->airplanePrefs.size(), 4u);
    std::vector<std::string> banners;
    mc->displayEvent = [&](const std::string& text, game::EventDisplayType) { banners.push_back(text); };
    // Every case starts from the first plane alone, one point short of its top hit points.
    auto resetPlanes = [&] {
        // The missing hit point keeps each plane short of fully upgraded whatever its other stats
        // are, and locking all but index 0 means no plane counts as bought.
        for (size_t i = 0; i < planes->airplanePrefs.size(); ++i) {
            game::AirplanePrefs& p = *planes->airplanePrefs[i];
            p.isLocked = i > 0;
            p.startHitPoint = p.maxHitPoint - 1;
        }
    };
    game::PlayerStats savedStats = game::Globals::playerStats;

    struct Case {
        const char* what;
        Mission mission;
        std::function<void()> act;
        bool completes;
    } cases[] = {
        {"three planes owned: two bought", {MissionType::BuyXPlanes, 2, false},
         [&] { planes->airplanePrefs[1]->isLocked = false, planes->airplanePrefs[2]->isLocked = false; }, true},
        {"one plane bought", {MissionType::BuyAPlane, 1, false}, [&] { planes->airplanePrefs[1]->isLocked = false; },
         true},
        {"only the first plane", {MissionType::BuyAPlane, 1, false}, [] {}, false},
        {"a plane with every stat at its top", {MissionType::FullyUpgradeAPlane, 1, false},
         [&] {
             // The break after the first pass means only one plane reaches its tops; the others
             // stay one hit point short, which shows that a single finished plane is enough.
             for (auto* p : planes->airplanePrefs) {
                 p->startHitPoint = p->maxHitPoint, p->startArmor = p->maxArmor, p->startFuel = p->maxFuel;
                 p->startManeuver = p->maxManeuver, p->startDamage = p->maxDamage;
                 break;
             }
         },
         true},
        {"an ability at 8", {MissionType::FullyUpgradeAnAbility, 1, false},
         [] { game::Globals::playerStats.gemFinderUpgradeCount = 8; }, true},
        {"an ability at 7", {MissionType::FullyUpgradeAnAbility, 1, false},
         [] { game::Globals::playerStats.gemFinderUpgradeCount = 7; }, false},
        {"an ability upgraded", {MissionType::UpgradeAnAbility, 1, false}, [&] { mc->HandleUpgradeAbility(); }, true},
        {"a repair", {MissionType::RepairThePlane, 1, false}, [&] { mc->HandleRepair(); }, true},
        {"2000 coins on an upgrade", {MissionType::SpendXCoins, 2000, true}, [&] { mc->HandleCoinsSpent(2000); }, true},
        {"1999 coins", {MissionType::SpendXCoins, 2000, true}, [&] { mc->HandleCoinsSpent(1999); }, false},
    };
    // Everything goes back before the slots are filled, so a plane unlocked or an ability raised
    // by an earlier row cannot complete this row's mission.
    for (const Case& k : cases) {
        resetPlanes();
        game::Globals::playerStats = savedStats;
        banners.clear();
        SetSlots(*mm, {k.mission});
        k.act();
        // The rows that unlock planes or raise an ability count only write fields, so it takes a
        // frame for the change to be noticed and counted.
        s.Frames(1); // the menu pass
        const Mission& m = *mm->ActiveMission(0);
        EXPECT_EQ(m.isCompleted, k.completes) << k.what;
        if (k.completes) {
            // The count ends at the target in the mission's own units: three planes owned give 2
            // of 2, since the first was not bought, and an ability at 8 gives 1 of 1.
            EXPECT_EQ(m.currentCount, m.targetCount) << k.what;
            ASSERT_EQ(banners.size(), 1u) << k.what;
            EXPECT_EQ(banners[0], game::LanguageHelper::GetMissionText(m.missionType, m.targetCount)) << k.what;
        } else {
            EXPECT_TRUE(banners.empty()) << k.what;
        }
    }

    // Two SpendXCoins missions: the first in slot order takes the coins, the second is left.
    SetSlots(*mm, {{MissionType::SpendXCoins, 2000, true}, {MissionType::SpendXCoins, 500, true}});
    // 2000 fills slot 0 exactly. Slot 1 stays at 0 although its target of 500 is smaller and the
    // same call would have covered it.
    mc->HandleCoinsSpent(2000);
    EXPECT_TRUE(mm->ActiveMission(0)->isCompleted);
    EXPECT_EQ(mm->ActiveMission(1)->currentCount, 0);
    // Slot 0 is now complete, so it is passed over and slot 1 takes the coins: 0 + 300 = 300 of
    // 500, still open.
    mc->HandleCoinsSpent(300);
    EXPECT_EQ(mm->ActiveMission(1)->currentCount, 300);
    EXPECT_FALSE(mm->ActiveMission(1)->isCompleted);

    game::Globals::playerStats = savedStats;
}

// The panel's two lines and five boxes for each state of the streak.
TEST(MenuMissions, DailyPanelShowsTheStreak) {
    testsupport::TempFolder profile("menu-daily");
    MenuSession s(profile.Path());
    ASSERT_TRUE(s.Ready());
    auto* panel = s.session.World().FindObjectOfType<MenuDailyMissionManager>();
    auto* mm = game::MissionManager::Find(s.session.World());
    ASSERT_TRUE(panel && mm);
    const int64_t now = 1'000'000;
    // 18,429 seconds, which the countdown must print as 05:07:09.
    const int64_t left = 5 * 3600 + 7 * 60 + 9;
    using game::LanguageHelper;
    // An open day is not ticked yet, so day 3 gives 2 ticks while open and 3 once done. The
    // countdown is next minus now: 30 hours and 1 second prints 30:00:01 with no wrap at 24, and a
    // time 10 seconds past prints 00:00:00. Day 1 while open shows a fixed text instead.
    struct Case {
        int day;
        bool open;
        int64_t next;
        std::string line1, line2;
        int ticked; // days ticked from the first
    } cases[] = {
        {1, true, now + left, LanguageHelper::GetDailyMissionNextGoHuntLine1Text(),
         LanguageHelper::GetDailyMissionNextGoHuntLine2Text(), 0},
        {1, false, now + left, LanguageHelper::GetDailyMissionNextMissionInText(), "05:07:09", 1},
        {3, true, now + left, LanguageHelper::GetDailyMissionMustDoInText(), "05:07:09", 2},
        {3, false, now + 30 * 3600 + 1, LanguageHelper::GetDailyMissionNextMissionInText(), "30:00:01", 3},
        {5, true, now - 10, LanguageHelper::GetDailyMissionMustDoInText(), "00:00:00", 4},
        {5, false, now + 59, LanguageHelper::GetDailyMissionNextMissionInText(), "00:00:59", 5},
    };
    auto text = [&](const char* name) { return s.session.World().Find(name)->GetComponent<engine::Label>()->text; };
    for (const Case& k : cases) {
        mm->dailyMission.currentDay = k.day;
        mm->dailyMission.isActive = k.open;
        mm->dailyMission.timeForNextMission = k.next;
        // oldCase holds what the boxes were last drawn for; -1 matches no day, so each row is
        // drawn in full.
        panel->oldCase = -1;
        panel->Refresh(now);
        EXPECT_EQ(text("lblDailyMissionLine1"), k.line1) << k.day << k.open;
        EXPECT_EQ(text("lblDailyMissionLine2"), k.line2) << k.day << k.open;
        for (int d = 1; d <= 5; ++d) {
            std::string day = std::to_string(d);
            engine::GameObject* ok = s.session.World().FindIncludingInactive(("imgDailyMissionDay" + day + "Ok").c_str());
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->activeSelf(), d <= k.ticked) << "day " << k.day << " box " << d;
            if (ok->activeSelf()) {
                // The tick leaves the day's number readable: clear of its digit (20 units high type,
                // about 13 by 15) in the box's middle.
                engine::UISystem::Layout(s.session.World());
                const engine::UIRect box = testsupport::RectOf(s, ("imgDailyMissionDay" + day + "Number").c_str());
                const engine::Vector2 c = box.center();
                // The corner is the centre less half the size: around a centre of (100, 50) the
                // digit spans 93.5 to 106.5 in x and 42.5 to 57.5 in y.
                const engine::UIRect digit{c.x - 6.5f, c.y - 7.5f, 13, 15};
                EXPECT_FALSE(testsupport::Overlap(ok->GetComponent<engine::UIWidget>()->ScreenRect(), digit))
                    << "the tick covers day " << d << "'s number";
            }
            auto* bg = s.session.World().FindIncludingInactive(("imgDailyMissionDay" + day + "Background").c_str())
                           ->GetComponent<engine::Sprite>();
            engine::Color want = d == k.day ? panel->dayHighlightColor : panel->dayNormalColor;
            EXPECT_FLOAT_EQ(bg->color.g, want.g) << "day " << k.day << " box " << d;
        }
    }
    // A change of the open flag alone is not redrawn in the boxes until the day changes.
    mm->dailyMission.currentDay = 2;
    mm->dailyMission.isActive = true;
    panel->oldCase = -1;
    panel->Refresh(now);
    mm->dailyMission.isActive = false;
    // oldCase is not reset here. The day is still 2, so the boxes are left as drawn, while a full
    // draw of a finished day 2 would tick box 2.
    panel->Refresh(now);
    EXPECT_FALSE(s.session.World().FindIncludingInactive("imgDailyMissionDay2Ok")->activeSelf());
}
