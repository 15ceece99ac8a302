/*
 * Launches the game into the menu twice on one profile folder and checks that the answer to the
 * first sign-in decides whether the second launch signs in by itself. Launch wraps one run: its
 * constructor plays frames until the menu is ready, and its helpers advance time and read widgets.
 * Process state is reset between the two runs, so what the second one knows comes from the
 * profile.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/core/Globals.h"
#include "game/menu/MenuManager.h"
#include "game/services/NxGameServicesManager.h"
#include "helpers/MenuSession.h"
#include "helpers/ProcessState.h"
#include "helpers/TempFolder.h"

using game::Globals;
using game::NxGameServicesManager;

namespace {

// A launch into the menu on `profile`, with the game-services platform answering `outcome`.
struct Launch {
    Launch(const std::string& profile, const char* outcome) : session(Options(profile, outcome)) {
        session.Start();
        // Stops after 600 frames if the menu never gets ready, so a broken start fails the test's
        // InMenu check instead of hanging.
        for (int i = 0; i < 600 && !(InMenu() && game::MenuManager::ButtonsReady()); ++i)
            session.Frame(testsupport::kMenuFrame);
    }
    // Static because it runs in the constructor's initialiser list, before session exists.
    static app::AppOptions Options(const std::string& profile, const char* outcome) {
        app::AppOptions o = testsupport::MenuSession::Options(profile);
        o.serviceOutcomes = {std::string("games=") + outcome};
        return o;
    }
    bool InMenu() { return session.World().ActiveSceneName() == "menuScene"; }
    void Seconds(float s) {
        for (float t = 0; t < s; t += testsupport::kMenuFrame) session.Frame(testsupport::kMenuFrame);
    }
    bool Shown(const char* name) {
        engine::GameObject* o = session.World().FindIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    // Reads the button's own flag only; a hidden button can still count as enabled.
    bool Enabled(const char* name) {
        auto* b = session.World().FindComponentIncludingInactive<engine::Button>(name);
        return b && b->isEnabled;
    }
    app::GameSession session;
};

// The menu signs in at its start while automatic sign-in is on; the answer decides the next
// start, and the main menu's buttons follow the sign-in state within the poll's second.
TEST(MenuSignIn, TheAnswerDecidesTheNextStart) {
    struct Case {
        const char* outcome;
        bool signedIn;
    } cases[] = {{"success", true}, {"late", true}, {"fail", false}, {"cancel", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome);
        testsupport::TempFolder profile("menu-sign-in");
        {
            // The block ends the first run before the process state is reset and the second run
            // starts.
            Launch first(profile.Path(), c.outcome);
            ASSERT_TRUE(first.InMenu());
            // Long enough for the late answer and for the buttons' one-second poll after it.
            first.Seconds(5);
            EXPECT_EQ(NxGameServicesManager::IsGameServiceAvailable(), c.signedIn);
            EXPECT_EQ(Globals::playerActions.tryToConnectGPGSAtStart, c.signedIn);
            EXPECT_TRUE(first.Shown("btnMainLeaderboard"));
            EXPECT_TRUE(first.Shown("btnMainAchievements"));
            // Signed out, they offer the sign-in pop-up.
            EXPECT_TRUE(first.Enabled("btnMainLeaderboard"));
            EXPECT_TRUE(first.Enabled("btnMainAchievements"));
            EXPECT_EQ(first.Shown("btnMainGPSignIn"), !c.signedIn);
            EXPECT_EQ(first.Shown("btnMainGPSignOut"), c.signedIn);
        }
        testhelpers::ResetProcessState();
        // The platform now answers success in every case, so staying signed out can only mean that
        // no sign-in was attempted.
        Launch second(profile.Path(), "success");
        second.Seconds(1);
        // Signed in last time: again at the start. Refused: not until the player asks.
        EXPECT_FALSE(NxGameServicesManager::Authenticating());
        EXPECT_EQ(NxGameServicesManager::IsGameServiceAvailable(), c.signedIn);
        EXPECT_EQ(Globals::playerActions.tryToConnectGPGSAtStart, c.signedIn);
        if (c.signedIn) continue;
        // Asking by hand works with automatic sign-in off, and its success turns that back on for
        // later starts.
        second.session.World().FindObjectOfType<game::MenuManager>()->OnMainGPSignInClicked();
        second.Seconds(2.5f);
        EXPECT_TRUE(NxGameServicesManager::IsGameServiceAvailable());
        EXPECT_TRUE(Globals::playerActions.tryToConnectGPGSAtStart);
        EXPECT_TRUE(second.Enabled("btnMainAchievements"));
        EXPECT_FALSE(second.Shown("btnMainGPSignIn"));
    }
}

} // namespace
