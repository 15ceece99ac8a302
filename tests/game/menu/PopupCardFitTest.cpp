/*
 * Starts a whole menu session at each of four screen sizes and measures the rectangles of live
 * widgets. The first test opens and closes six pop-ups in turn within one session, so each card
 * must be gone before the next is measured. The second hit-tests the centres of menu buttons while
 * the store is open, then the quit button after it closes. Both fix the screen size before the
 * session starts and let the menu settle after each click, so that no card is measured halfway
 * through its slide.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"
#include "game/core/Globals.h"
#include "game/core/ScreenManager.h"
#include "game/menu/MenuCampaignManager.h"
#include "game/menu/MenuControlsManager.h"
#include "game/menu/MenuSocialManager.h"
#include "game/menu/MenuStoreManager.h"
#include "game/services/NxAdmobManager.h"
#include "helpers/MenuSession.h"
#include "helpers/TempFolder.h"
#include "helpers/UiRects.h"

namespace {

struct ScreenCase {
    int width, height;
};

using testsupport::Overlap;
using testsupport::RectOf;

// Callers dereference the result at once, so T must be present in the session's world.
template <class T> T* Find(testsupport::MenuSession& s) { return s.session.World().FindObjectOfType<T>(); }

// Every pop-up of the main menu opens below the ad banner and the money counters, whole on the
// screen, from a wide phone to a 4:3 tablet; the banner itself leaves the counters readable.
class PopupUnderBanner : public testing::TestWithParam<ScreenCase> {};

TEST_P(PopupUnderBanner, CardsKeepClearOfTheBannerAndTheCounters) {
    // Declared before the folder and the session, so it is destroyed after them and the chosen
    // size holds for the session's whole life.
    testsupport::ScreenSizeScope screen(GetParam().width, GetParam().height);
    const float uiWidth = testsupport::UiWidthFor(GetParam().width, GetParam().height);
    testsupport::TempFolder dir;
    testsupport::MenuSession s(dir.Path());
    ASSERT_TRUE(s.started);
    // The play count goes one past the banner threshold before the banner is asked for. The ASSERT
    // below ends the case if none appears, since the overlap checks would have no banner to
    // measure.
    game::Globals::playerStats.lifetimePlayCount = game::NxAdmobManager::kBannerAfterRuns + 1;
    game::NxAdmobManager::ShowTopBanner(true);
    s.Frames(60);
    ASSERT_NE(s.session.World().Find("imgAdBanner"), nullptr) << "the banner did not show";
    const char* top[] = {"imgAdBanner", "panelCoins", "panelGems"};
    for (const char* counter : {"panelCoins", "panelGems"})
        EXPECT_FALSE(Overlap(RectOf(s, "imgAdBanner"), RectOf(s, counter))) << counter;

    // The steps capture the session and the menu by reference, which std::function can hold and a
    // plain function pointer cannot.
    struct Popup {
        const char* card;
        std::function<void()> open, close;
    };
    game::MenuManager& menu = *s.menu();
    const Popup popups[] = {
        {"panelIAPCard", [&] { Find<game::MenuStoreManager>(s)->OnMainStoreClicked(); },
         [&] { Find<game::MenuStoreManager>(s)->OnStoreCloseClicked(); }},
        {"panelSettingsCard", [&] { menu.OnMainSettingsClicked(); }, [&] { menu.OnSettingsCloseClicked(); }},
        {"panelControlsCard",
         [&] {
             // This card is reached from the settings card, which has to settle before its
             // controls button is pressed. Closing retraces the same two steps.
             menu.OnMainSettingsClicked();
             s.Settle();
             menu.OnSettingsControlsClicked();
         },
         [&] {
             menu.OnControlsCloseClicked(); // back to the settings card
             s.Settle();
             menu.OnSettingsCloseClicked();
         }},
        {"panelInfoCard",
         [&] {
             menu.OnMainSettingsClicked();
             s.Settle();
             menu.OnMainInfoClicked();
         },
         [&] {
             menu.OnInfoCloseClicked();
             s.Settle();
             menu.OnSettingsCloseClicked();
         }},
        {"panelStarterKitCard", [&] { Find<game::MenuCampaignManager>(s)->ActivateStarterKitMenu(0); },
         [&] { Find<game::MenuCampaignManager>(s)->OnStarterKitCloseClicked(); }},
        {"panelRateUsPopupCard", [&] { Find<game::MenuSocialManager>(s)->ShowRateUsPopup(); },
         [&] { Find<game::MenuSocialManager>(s)->OnRateUsPopupLaterClicked(); }},
    };
    // All six share one session, so a card left open would still be there when the next is
    // measured. The checks are EXPECTs, so one bad card does not hide the others.
    for (const Popup& p : popups) {
        p.open();
        s.Settle();
        s.Frames(30);
        const engine::UIRect card = RectOf(s, p.card);
        EXPECT_GE(card.x, 0) << p.card;
        EXPECT_LE(card.xMax(), uiWidth) << p.card;
        EXPECT_GE(card.y, 0) << p.card;
        for (const char* t : top) EXPECT_FALSE(Overlap(card, RectOf(s, t))) << p.card << " / " << t;
        p.close();
        s.Settle();
        s.Frames(200); // the closed card is switched off by the menu's clean-up
    }
}

// The store opens over the main menu without sliding it away: on a wide screen the menu's
// buttons stay in view beside the card, and a press there must not open another pop-up over it.
TEST_P(PopupUnderBanner, TheStoreKeepsTheMenuBesideItOutOfReach) {
    testsupport::ScreenSizeScope screen(GetParam().width, GetParam().height);
    testsupport::TempFolder dir;
    testsupport::MenuSession s(dir.Path());
    ASSERT_TRUE(s.started);
    s.Settle();
    auto* store = Find<game::MenuStoreManager>(s);
    store->OnMainStoreClicked();
    s.Settle();
    s.Frames(60);
    engine::World& world = s.session.World();
    engine::UISystem::Layout(world);
    for (const char* name : {"btnMainQuit", "btnMainSettings", "btnMainGarage", "btnMainAchievements"}) {
        engine::GameObject* o = world.Find(name);
        // A button missing from the menu is passed over, but one that is found must carry a Button
        // component.
        if (!o) continue;
        engine::UIWidget* top = engine::UISystem::HitTest(world, o->GetComponent<engine::Button>()->ScreenRect().center());
        // An empty hit fails as well: something has to lie over the button and take the press in
        // its place.
        EXPECT_TRUE(top && top->gameObject() != o) << name << " still takes a press";
    }
    store->OnStoreCloseClicked();
    s.Settle();
    s.Frames(120);
    engine::UISystem::Layout(world);
    auto* quit = world.Find("btnMainQuit")->GetComponent<engine::Button>();
    engine::UIWidget* top = engine::UISystem::HitTest(world, quit->ScreenRect().center());
    // Stricter than the loop above: the hit must be the quit button's own widget, not merely
    // something other than the store.
    EXPECT_EQ(top, quit) << "the menu answers again, not " << (top ? top->gameObject()->name : "nothing");
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupUnderBanner,
                         testing::Values(ScreenCase{2400, 1080}, ScreenCase{2340, 1080}, ScreenCase{1280, 720},
                                         ScreenCase{1024, 768}));

} // namespace
