// Every banner and warning of a run has a place of its own: shown all at once, at rest, no two
// of them cover each other or the HUD's bars and counters. The pairs that only ever take turns
// (the boss's reward waits for the cease-fire text; the boss panel goes before the reward comes)
// are the exceptions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/ui/UIWidget.h"
#include "game/combat/BossManager.h"
#include "game/hud/CornerWarning.h"
#include "game/hud/EventDisplayer.h"
#include "game/hud/RunFixture.h"
#include "game/localization/LanguageHelper.h"
#include "helpers/UiRects.h"

namespace {

class HudZonesTest : public hudtest::RunFixture {
protected:
    // Both bend cards up at once, on a phone's, a long phone's and a tablet's screen: neither
    // may touch the bars, the counters or the pause button, however wide the figures have grown.
    void ExpectBendCardsClearOfCounters() {
        engine::World& world = session->World();
        world.FindObjectOfType<game::CornerWarning>()->SetEnabled(false); // it would take them down
        const struct {
            int width, height;
        } screens[] = {{1280, 720}, {2400, 1080}, {1024, 768}};
        const char* hud[] = {"panelInGameLeftInner", "imgInGameScoreBack", "lblInGameDistance",
                             "imgInGameCoinBack",    "imgInGameGemBack",   "btnInGamePause"};
        game::Globals::gameStats.pickedCoin = 99999;
        game::Globals::gameStats.pickedGem = 9999;
        for (const auto& screen : screens) {
            testsupport::ScreenSizeScope size(screen.width, screen.height);
            for (const std::string& card : {game::CornerWarning::kLeftName, game::CornerWarning::kRightName})
                world.FindIncludingInactive(card)->SetActive(true);
            Frames(30);
            for (const std::string& card : {game::CornerWarning::kLeftName, game::CornerWarning::kRightName})
                for (const char* h : hud)
                    EXPECT_FALSE(testsupport::Overlap(testsupport::RectOf(world, card.c_str()),
                                                      testsupport::RectOf(world, h)))
                        << card << " covers " << h << " at " << screen.width << "x" << screen.height;
        }
    }
};

class HudZonesTurkish : public HudZonesTest {
protected:
    HudZonesTurkish() { runLanguage = game::LanguageHelper::kTurkish; }
};

TEST_F(HudZonesTest, BendCardsKeepClearOfTheCounters) { ExpectBendCardsClearOfCounters(); }
TEST_F(HudZonesTurkish, BendCardsKeepClearOfTheCounters) { ExpectBendCardsClearOfCounters(); }

// On a phone's screen (16:9 and wider).
TEST_F(HudZonesTest, BannersAndWarningsNeverCoverEachOther) {
    engine::Application::screenWidth = 1280;
    engine::Application::screenHeight = 720;
    engine::World& world = session->World();
    auto* banners = world.FindObjectOfType<game::EventDisplayer>();
    banners->DisplayEvent("Fly 25 miles in total", game::EventDisplayType::MissionEvent);
    game::SelectedPlane& plane = game::Globals::selectedPlane;
    plane.currentFuel = plane.maxFuel * 0.2f;
    plane.currentHealth = plane.maxHealth * 0.2f;
    Frames(84); // the banner has dropped into its place
    for (const char* name : {"panelBoss", "lblBossWarning", "lblHighScore", "panelBossReward"})
        world.FindIncludingInactive(name)->SetActive(true);
    // The reward card stops 200 above its place, as when it is shown.
    world.Find("panelBossReward")->transform()->SetLocalPosition({0, game::BossManager::kRewardMidY, 0});
    world.Find("lblHighScore")->transform()->SetLocalScale({1, 1, 1});
    world.Find("lblBossWarning")->transform()->SetLocalScale({1, 1, 1});
    world.Find("panelBossReward")->transform()->SetLocalScale({1, 1, 1});
    Frames(1);

    const char* announcements[] = {"panelEventDisplayer", "lblFuelWarning", "lblHealthWarning", "panelBoss",
                                   "lblBossWarning",      "lblHighScore",   "panelBossReward",  "lblBossRewardTitle"};
    const char* hud[] = {"panelInGameLeftInner", "imgInGameScoreBack", "lblInGameDistance", "imgInGameCoinBack",
                         "imgInGameGemBack", "btnInGamePause"};
    const std::set<std::pair<std::string, std::string>> takeTurns = {
        {"lblBossWarning", "panelBossReward"}, {"lblBossWarning", "lblBossRewardTitle"},
        {"panelBoss", "panelBossReward"},       {"panelBoss", "lblBossRewardTitle"},
        {"panelBossReward", "lblBossRewardTitle"}};
    auto rect = [&](const char* name) {
        engine::GameObject* o = world.Find(name);
        EXPECT_NE(o, nullptr) << name << " is shown";
        return o ? o->GetComponent<engine::UIWidget>()->ScreenRect() : engine::UIRect{};
    };
    auto overlap = [](const engine::UIRect& a, const engine::UIRect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    };
    for (size_t i = 0; i < std::size(announcements); ++i) {
        const engine::UIRect a = rect(announcements[i]);
        for (size_t j = i + 1; j < std::size(announcements); ++j) {
            if (takeTurns.count({announcements[i], announcements[j]})) continue;
            EXPECT_FALSE(overlap(a, rect(announcements[j]))) << announcements[i] << " and " << announcements[j];
        }
        for (const char* h : hud) EXPECT_FALSE(overlap(a, rect(h))) << announcements[i] << " and " << h;
    }
}

} // namespace
