// Every banner and warning of a run has a place of its own: shown all at once, at rest, no two
// of them cover each other or the HUD's bars and counters. The pairs that only ever take turns
// (the boss's reward waits for the cease-fire text; the boss panel goes before the reward comes)
// are the exceptions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/ui/Label.h"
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

// The pause menu's three buttons read on one line at one size in both languages ("Yeniden
// başla" is the longest), inside the popup and clear of each other on a tablet's, a phone's and a
// long phone's screen; at the run's end Home and Restart close up and keep clear of the video offer.
class PopupButtonsTest : public hudtest::RunFixture {
protected:
    struct Screen {
        int width, height;
    };
    static constexpr Screen kScreens[] = {{1024, 768}, {1280, 720}, {2400, 1080}};

    void ExpectClearInsideCard(const std::vector<const char*>& names, const Screen& screen) {
        engine::World& world = session->World();
        const engine::UIRect card = testsupport::RectOf(world, "panelPopupMenuInner");
        for (size_t i = 0; i < names.size(); ++i) {
            const engine::UIRect r = testsupport::RectOf(world, names[i]);
            EXPECT_TRUE(r.x >= card.x && r.xMax() <= card.xMax())
                << names[i] << " leaves the popup at " << screen.width << "x" << screen.height;
            for (size_t j = i + 1; j < names.size(); ++j)
                EXPECT_FALSE(testsupport::Overlap(r, testsupport::RectOf(world, names[j])))
                    << names[i] << " covers " << names[j] << " at " << screen.width << "x" << screen.height;
        }
    }

    void ExpectPopupButtons() {
        engine::World& world = session->World();
        PressBack();
        ASSERT_TRUE(FramesUntil([] { return game::InGameMenuManager::ButtonsReady(); }, 400));
        const char* labels[] = {"btnPopupMenuHomeLabel", "btnPopupMenuRestartLabel", "btnPopupMenuCloseLabel"};
        for (const Screen& screen : kScreens) {
            testsupport::ScreenSizeScope size(screen.width, screen.height);
            Frames(3);
            const float set = world.Find(labels[0])->GetComponent<engine::Label>()->fontSize;
            for (const char* name : labels) {
                const auto* label = world.Find(name)->GetComponent<engine::Label>();
                EXPECT_EQ(label->LineCount(), 1) << name << " at " << screen.width << "x" << screen.height;
                EXPECT_FLOAT_EQ(label->PrintedFontSize(), set)
                    << name << " is shrunk at " << screen.width << "x" << screen.height;
            }
            ExpectClearInsideCard({"btnPopupMenuHome", "btnPopupMenuRestart", "btnPopupMenuClose"}, screen);
        }
        // At the end the pair has moved up to the middle; the offer stands where Resume was. All
        // three are laid out in the card's own units, which every screen scales alike.
        OnPopupClosedDie();
        auto span = [&](const char* name) {
            engine::GameObject* o = world.FindIncludingInactive(name);
            EXPECT_NE(o, nullptr) << name;
            if (!o) return std::pair{0.0f, 0.0f};
            const float x = o->transform()->localPosition().x, half = o->GetComponent<engine::UIWidget>()->size.x / 2;
            return std::pair{x - half, x + half};
        };
        const auto home = span("btnPopupMenuHome"), restart = span("btnPopupMenuRestart"),
                   offer = span("panelTiredInner"), card = span("panelPopupMenuInner");
        EXPECT_LT(home.second, restart.first);
        EXPECT_LT(restart.second, offer.first) << "Restart runs into the video offer";
        EXPECT_GE(home.first, card.first);
        EXPECT_LE(offer.second, card.second);
        EXPECT_NEAR(home.first + restart.second, 0, 0.5f) << "the pair is not centred";
    }

    void OnPopupClosedDie() {
        ASSERT_TRUE(Press("btnPopupMenuClose"));
        ASSERT_TRUE(FramesUntil([] { return game::Globals::gameState == game::GameState::Playing; }, 600));
        Die();
        ASSERT_TRUE(FramesUntil([&] { return menu()->isGameOverShown; }, 1200));
        ASSERT_TRUE(FramesUntil([] { return game::InGameMenuManager::ButtonsReady(); }, 600));
    }
};

class PopupButtonsTurkish : public PopupButtonsTest {
protected:
    PopupButtonsTurkish() { runLanguage = game::LanguageHelper::kTurkish; }
};

TEST_F(PopupButtonsTest, ReadOnOneLineAtOneSizeAndKeepClear) { ExpectPopupButtons(); }
TEST_F(PopupButtonsTurkish, ReadOnOneLineAtOneSizeAndKeepClear) { ExpectPopupButtons(); }
