#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIWidget.h"
#include "game/core/Globals.h"
#include "game/core/ScreenManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuFreeCoinsManager.h"
#include "game/menu/MenuGarageManager.h"
#include "game/menu/MenuUpgradesManager.h"
#include "helpers/MenuSession.h"
#include "helpers/TempFolder.h"
#include "helpers/UiRects.h"

namespace {

struct ScreenCase {
    int width, height;
};

using testsupport::Overlap;
using testsupport::RectOf;

// Every tab's pieces stay on screen and clear of one another, from a wide phone to a 4:3 tablet.
class GarageNarrowScreen : public testing::TestWithParam<ScreenCase> {
  protected:
    // Sets the case's screen and gives the UI's width on it.
    float UseScreen() const {
        engine::Application::screenWidth = GetParam().width;
        engine::Application::screenHeight = GetParam().height;
        return testsupport::UiWidthFor(GetParam().width, GetParam().height);
    }
};

TEST_P(GarageNarrowScreen, PiecesStayOnScreenAndApart) {
    const float uiWidth = UseScreen();
    testsupport::TempFolder dir;
    testsupport::MenuSession s(dir.Path());
    ASSERT_TRUE(s.started);
    game::Globals::playerStats.totalCoins = 2147483647; // the widest purse the counter can show
    s.menu()->OnMainGarageClicked();
    s.Settle();
    s.Frames(60);
    for (const char* neighbour : {"btnGarageBack", "btnGaragePlay"})
        EXPECT_FALSE(Overlap(RectOf(s, "btnGarageStore"), RectOf(s, neighbour))) << neighbour;
    const char* tabs[] = {"btnGarageTabPlane", "btnGarageTabShop", "btnGarageTabFreeCoins"};
    for (const char* counter : {"panelCoins", "panelGems"})
        for (const char* tab : tabs) EXPECT_FALSE(Overlap(RectOf(s, counter), RectOf(s, tab))) << counter << " / " << tab;
    EXPECT_FALSE(Overlap(RectOf(s, "btnPlaneNext"), RectOf(s, "panelPlaneStats")));
    // A locked plane's card (its price and Buy) clears the stats card, the arrows, the plane's
    // name and the buttons below.
    s.garage()->OnGaragePlaneNextClicked();
    s.Settle();
    s.Frames(60);
    const engine::UIRect lock = RectOf(s, "panelPlaneLock");
    EXPECT_GE(lock.x, 0);
    EXPECT_LE(lock.xMax(), uiWidth);
    for (const char* neighbour : {"panelPlaneStats", "btnPlanePrevious", "btnPlaneNext", "lblPlaneSwipe",
                                  "btnGarageMissions", "btnGarageBack", "btnGaragePlay", "btnGarageStore"})
        EXPECT_FALSE(Overlap(lock, RectOf(s, neighbour))) << "the lock card / " << neighbour;
    struct Card {
        const char* name;
        void (game::MenuGarageManager::*open)();
    };
    for (const Card& c : {Card{"panelShopAbilities", &game::MenuGarageManager::OnGarageShopClicked},
                          Card{"panelFreeCoins", &game::MenuGarageManager::OnGarageFreeCoinsClicked}}) {
        (s.garage()->*c.open)();
        s.Settle();
        s.Frames(30);
        const engine::UIRect card = RectOf(s, c.name);
        EXPECT_GE(card.x, 0) << c.name;
        EXPECT_LE(card.xMax(), uiWidth) << c.name;
        EXPECT_FALSE(Overlap(card, RectOf(s, "btnGarageMissions"))) << c.name;
        for (const char* tab : tabs) EXPECT_FALSE(Overlap(card, RectOf(s, tab))) << c.name << " / " << tab;
    }
}

// The free coins' daily bonus tag reads on one line at its set size in either language, inside
// its card and clear of the video button beside it.
TEST_P(GarageNarrowScreen, DailyTagReadsOnOneLine) {
    UseScreen();
    testsupport::TempFolder dir;
    testsupport::MenuSession s(dir.Path());
    ASSERT_TRUE(s.started);
    auto* freeCoins = s.session.World().FindObjectOfType<game::MenuFreeCoinsManager>();
    ASSERT_NE(freeCoins, nullptr);
    freeCoins->isVideoAvailable = [] { return true; };
    game::Globals::playerStats.isDailyVideoAwardActive = true;
    s.menu()->OnMainGarageClicked();
    s.Settle();
    s.garage()->OnGarageFreeCoinsClicked();
    s.Settle();
    for (const char* language : {game::LanguageHelper::kEnglish, game::LanguageHelper::kTurkish}) {
        game::LanguageHelper::SetLanguage(language);
        s.Frames(70);
        engine::GameObject* o = s.session.World().Find("lblDailyReward");
        ASSERT_NE(o, nullptr) << "the daily tag is not up";
        const auto* text = o->GetComponent<engine::Label>();
        EXPECT_EQ(text->LineCount(), 1) << language << " " << text->text;
        EXPECT_EQ(text->PrintedFontSize(), text->fontSize) << language << " " << text->text;
        const engine::UIRect tag = RectOf(s, "panelDailyReward"), card = RectOf(s, "panelFreeCoins");
        EXPECT_TRUE(tag.x >= card.x && tag.xMax() <= card.xMax()) << language;
        EXPECT_FALSE(Overlap(tag, RectOf(s, "btnFreeCoinsVideo"))) << language;
    }
    game::LanguageHelper::SetLanguage(game::LanguageHelper::kEnglish);
}

// The difficulty cards stay whole on the screen, the last one's unlock note included.
TEST_P(GarageNarrowScreen, DifficultyCardsStayOnScreen) {
    const float uiWidth = UseScreen();
    testsupport::TempFolder dir;
    testsupport::MenuSession s(dir.Path());
    ASSERT_TRUE(s.started);
    s.ToDifficulty();
    s.Frames(60);
    for (const char* card : {"btnDifficultyEasyHolder", "btnDifficultyNightmareHolder", "panelDifficultyRankNightmare"}) {
        const engine::UIRect r = RectOf(s, card);
        EXPECT_GE(r.x, 0) << card;
        EXPECT_LE(r.xMax(), uiWidth) << card;
    }
}

// Each ability's note reads on one line at the size of the others, in either language, on the
// tablet's screen where the whole card is already shrunk to fit; and it stays clear of its
// level bar, its price and the row below.
TEST(GarageAbilityNotes, ReadOnOneLineAtOneSize) {
    testsupport::ScreenSizeScope screen(1024, 768);
    testsupport::TempFolder dir;
    testsupport::MenuSession s(dir.Path());
    ASSERT_TRUE(s.started);
    s.menu()->OnMainGarageClicked();
    s.Settle();
    s.garage()->OnGarageShopClicked();
    s.Settle();
    for (const char* language : {game::LanguageHelper::kEnglish, game::LanguageHelper::kTurkish}) {
        game::LanguageHelper::SetLanguage(language);
        s.Frames(30);
        const auto& abilities = game::MenuUpgradesManager::kAbilities;
        for (size_t i = 0; i < abilities.size(); ++i) {
            const std::string n = abilities[i].name;
            const std::string descName = "lblUpgrade" + n + "Desc";
            engine::GameObject* o = s.session.World().Find(descName);
            ASSERT_NE(o, nullptr) << descName;
            const auto* desc = o->GetComponent<engine::Label>();
            EXPECT_EQ(desc->PrintedFontSize(), desc->fontSize) << language << " " << desc->text;
            EXPECT_EQ(desc->LineCount(), 1) << language << " " << desc->text;
            const engine::UIRect r = RectOf(s, descName.c_str());
            for (const std::string& neighbour : {"progUpgrade" + n, "btnUpgrade" + n})
                EXPECT_FALSE(Overlap(r, RectOf(s, neighbour.c_str()))) << descName << " / " << neighbour;
            if (i % 6 != 5) {
                const std::string below = "lblUpgrade" + std::string(abilities[i + 1].name) + "Name";
                EXPECT_FALSE(Overlap(r, RectOf(s, below.c_str()))) << descName << " / " << below;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GarageNarrowScreen,
                         testing::Values(ScreenCase{1560, 720}, ScreenCase{1280, 720}, ScreenCase{1280, 800},
                                         ScreenCase{800, 480}, ScreenCase{1024, 768}));

} // namespace
