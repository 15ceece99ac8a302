/*
 * Walks the menu as a player would and checks its states, pop-ups, click lock, saved settings,
 * difficulty locks and button wiring. Most tests open a session on their own temporary profile,
 * call the click handlers directly and read the outcome from globals and from the objects in the
 * scene. The click lock shapes the order of calls: after a transition, presses are ignored until
 * it runs out, so Settle comes before the next press that should count. Globals outlive a session,
 * so the restart tests overwrite them before the second session, and tests that force a rank, a
 * difficulty or a lock put it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/audio/AudioManager.h"
#include "game/core/Globals.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/GUIButton.h"
#include "game/menu/MenuDifficultyManager.h"
#include "game/menu/MenuGarageManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MessageBoxManager.h"
#include "game/save/SaveManager.h"
#include "helpers/MenuSession.h"
#include "helpers/TempFolder.h"

using game::MenuDifficultyManager;
using game::MenuGlobals;
using game::MenuManager;
using game::MenuState;

using testsupport::MenuSession;

namespace {
// The controls panel has no field here, so a step that opens it expects all four to be false.
struct Flags {
    bool settings, info, initialControls, box;
};

// The values fill Flags by position, so their order must match the fields. Three come from the
// menu globals, the last from the message box object itself.
Flags Open(MenuSession& s) {
    return {MenuGlobals::isPanelSettingsActive, MenuGlobals::isPanelInfoActive,
            MenuGlobals::isPanelInitialControlsActive, s.box()->IsActive()};
}

// One continuous walk: a step starts where the one before it ended, so adding, removing or moving
// a step changes what the later ones must expect.
TEST(MenuManager, TransitionsAndTheBackKeyFollowTheMenuStates) {
    testsupport::TempFolder profile("menu-states");
    MenuSession s(profile.Path());
    ASSERT_TRUE(s.started);
    ASSERT_TRUE(s.Ready());
    MenuManager& m = *s.menu();
    MenuDifficultyManager& d = *s.difficulty();
    game::MenuGarageManager& g = *s.garage();
    // act is a std::function because the steps call handlers on three different managers. state
    // and open describe the menu after the step, not before it.
    struct Step {
        const char* what;
        std::function<void()> act;
        MenuState state;
        Flags open;
    } steps[] = {
        {"settings", [&] { m.OnMainSettingsClicked(); }, MenuState::MainMenu, {true, false, false, false}},
        {"info from settings",
         [&] { m.OnMainInfoClicked(); },
         MenuState::MainMenu,
         {false, true, false, false}},
        {"info closed goes back to settings",
         [&] { m.OnInfoCloseClicked(); },
         MenuState::MainMenu,
         {true, false, false, false}},
        {"controls from settings", [&] { m.OnSettingsControlsClicked(); }, MenuState::MainMenu, {false, false, false, false}},
        {"controls closed goes back to settings",
         [&] { m.OnControlsCloseClicked(); },
         MenuState::MainMenu,
         {true, false, false, false}},
        {"back closes settings", [&] { m.OnBackKey(); }, MenuState::MainMenu, {false, false, false, false}},
        {"play", [&] { m.OnMainGarageClicked(); }, MenuState::GarageMenu, {false, false, false, false}},
        {"back to main", [&] { m.OnBackKey(); }, MenuState::MainMenu, {false, false, false, false}},
        {"back asks to quit", [&] { m.OnBackKey(); }, MenuState::MainMenu, {false, false, false, true}},
        {"back closes the box", [&] { m.OnBackKey(); }, MenuState::MainMenu, {false, false, false, false}},
        {"play again", [&] { m.OnMainGarageClicked(); }, MenuState::GarageMenu, {false, false, false, false}},
        {"garage play", [&] { g.OnGaragePlayClicked(); }, MenuState::DifficultyMenu, {false, false, false, false}},
        {"easy asks how to steer",
         [&] { d.OnEasyClicked(); },
         MenuState::DifficultyMenu,
         {false, false, true, false}},
        {"back closes the question",
         [&] { m.OnBackKey(); },
         MenuState::DifficultyMenu,
         {false, false, false, false}},
        {"difficulty back button",
         [&] { d.OnDifficultyBackClicked(); },
         MenuState::GarageMenu,
         {false, false, false, false}},
        {"garage back button",
         [&] { g.OnGarageBackClicked(); },
         MenuState::MainMenu,
         {false, false, false, false}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Lets the lock left by the previous step run out; otherwise act() itself would be
        // ignored.
        s.Settle();
        step.act();
        s.Frames(1);
        // Inside the click lock, further presses are ignored.
        EXPECT_FALSE(MenuManager::ButtonsReady());
        // These would leave visible traces if the lock let them through. After "back closes
        // settings", for example, the first would open the settings again and the flag check below
        // would fail.
        m.OnMainSettingsClicked();
        m.OnMainGarageClicked();
        d.OnDifficultyBackClicked();
        s.Frames(1);
        EXPECT_EQ(MenuGlobals::menuState, step.state);
        Flags f = Open(s);
        EXPECT_EQ(f.settings, step.open.settings);
        EXPECT_EQ(f.info, step.open.info);
        EXPECT_EQ(f.initialControls, step.open.initialControls);
        EXPECT_EQ(f.box, step.open.box);
    }
    // The walk brought up the quit question, but the back key then closed it, which must not count
    // as a yes.
    EXPECT_FALSE(engine::Application::QuitRequested());
    // Closed pop-ups are switched off by the clean-up once their shrink is over.
    s.Frames(4 * 60);
    // Find does not return switched-off objects, so the lookup has to include inactive ones.
    for (const char* panel : {"panelSettings", "panelInfo", "panelInitialControls"})
        EXPECT_FALSE(s.session.World().FindIncludingInactive(panel)->activeSelf()) << panel;
}

// The lock lasts for the delay plus 0.75 s. With a delay of 0.7 it ends at 1.45, so 1.4 is still
// shut and 1.5 is open; with no delay, 0.5 is shut and 0.76 is open.
TEST(MenuManager, ClickLockOpensThreeQuartersOfASecondAfterTheTransitionDelay) {
    struct Case {
        float delay, elapsed;
        bool ready;
    } cases[] = {
        {0, 0.5f, false}, {0, 0.76f, true}, {0.7f, 1.4f, false}, {0.7f, 1.5f, true}, {0.6f, 0.1f, false}};
    for (const Case& c : cases) {
        // Drops the lock of the previous case, so the elapsed time counts from this transition
        // alone. Time is fed in by hand, with no session or frames.
        MenuGlobals::Reset();
        MenuGlobals::BeginTransition(c.delay);
        MenuGlobals::TickButtonLock(c.elapsed);
        EXPECT_EQ(MenuManager::ButtonsReady(), c.ready) << c.delay << " " << c.elapsed;
    }
    MenuGlobals::Reset();
}

TEST(MenuManager, SettingsApplyAtOnceAndSurviveARestart) {
    testsupport::TempFolder profile("menu-settings");
    {
        MenuSession s(profile.Path());
        ASSERT_TRUE(s.Ready());
        MenuManager& m = *s.menu();
        // Belongs to this session; the second session looks up its own further down instead of
        // keeping this pointer.
        game::AudioManager* audio = game::AudioManager::Find();
        ASSERT_NE(audio, nullptr);
        m.OnMainSettingsClicked();
        s.Settle();
        m.OnSettingsMusicOnClicked(); // the visible "On" button mutes
        EXPECT_TRUE(audio->MusicMute());
        m.OnSettingsSoundSliderChange(0.25f);
        EXPECT_FLOAT_EQ(audio->SfxVolume(), 0.25f);
        // The test does not fix which quality follows, just that it changes. The expected frame
        // rate is then worked out from the new quality: the platform default for Low, the high
        // rate otherwise.
        game::GraphicsQuality before = game::Globals::graphicsQuality;
        m.OnSettingsGraphicsNextClicked();
        EXPECT_NE(game::Globals::graphicsQuality, before);
        EXPECT_EQ(engine::Application::targetFrameRate,
                  game::Globals::graphicsQuality == game::GraphicsQuality::Low
                      ? game::Globals::kPlatformDefaultFrameRate
                      : game::Globals::kHighQualityFrameRate);
        // Establishes the English title first, so that the later check for a different text means
        // something.
        EXPECT_EQ(s.Text("lblSettingsTitle"), "Settings");
        m.OnSettingsEnglishClicked(); // the button showing English switches to Turkish
        s.Frames(1);
        EXPECT_EQ(game::LanguageHelper::GetLanguage(), game::LanguageHelper::kTurkish);
        EXPECT_EQ(s.Text("lblSettingsTitle"), game::LanguageHelper::GetText("SettingsTitle"));
        EXPECT_NE(s.Text("lblSettingsTitle"), "Settings");
        // Find skips inactive objects, so this pair of checks shows that the two language buttons
        // have swapped.
        EXPECT_NE(s.session.World().Find("btnSettingsTurkish"), nullptr);
        EXPECT_EQ(s.session.World().Find("btnSettingsEnglish"), nullptr);
        // The language switch is followed by a wait so that the Close press is not swallowed by
        // the lock.
        s.Settle();
        m.OnSettingsCloseClicked(); // saves
        s.Frames(1);
    }
    // Keep the choice before the global is overwritten two lines down. Language and quality are
    // changed in memory so that the loaded profile has to supply them.
    game::GraphicsQuality chosen = game::Globals::graphicsQuality;
    game::LanguageHelper::SetLanguage(game::LanguageHelper::kEnglish);
    game::Globals::graphicsQuality = game::GraphicsQuality::High;
    MenuSession again(profile.Path());
    ASSERT_TRUE(again.Ready());
    game::AudioManager* audio = game::AudioManager::Find();
    EXPECT_TRUE(audio->MusicMute());
    EXPECT_FALSE(audio->SfxMute());
    EXPECT_FLOAT_EQ(audio->SfxVolume(), 0.25f);
    EXPECT_EQ(game::Globals::graphicsQuality, chosen);
    game::SaveManager::LoadLanguage(); // as the logo scene does at start-up
    EXPECT_EQ(game::LanguageHelper::GetLanguage(), game::LanguageHelper::kTurkish);
    // The settings panel is not opened in this session, so the lookup includes inactive objects
    // and the check reads the button's own switch.
    engine::GameObject* off = again.session.World().FindIncludingInactive("btnSettingsMusicOff");
    ASSERT_NE(off, nullptr);
    EXPECT_TRUE(off->activeSelf());
}

// The ranks sit on both sides of the three thresholds: normal opens at 3, hard at 12 and nightmare
// at 20. Easy, index 0, is open at every rank tried.
TEST(MenuDifficulty, RanksUnlockTheHarderDifficulties) {
    struct Case {
        int rank;
        bool normal, hard, nightmare;
    } cases[] = {{0, false, false, false}, {2, false, false, false}, {3, true, false, false},
                 {11, true, false, false}, {12, true, true, false},  {19, true, true, false},
                 {20, true, true, true}};
    // A static shared by all tests: with a forced difficulty left in it, the table below would no
    // longer depend on rank alone.
    MenuDifficultyManager::forcedDifficulty = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        EXPECT_TRUE(MenuDifficultyManager::IsUnlocked(0, c.rank));
        EXPECT_EQ(MenuDifficultyManager::IsUnlocked(1, c.rank), c.normal);
        EXPECT_EQ(MenuDifficultyManager::IsUnlocked(2, c.rank), c.hard);
        EXPECT_EQ(MenuDifficultyManager::IsUnlocked(3, c.rank), c.nightmare);
    }
    // The command line's difficulty opens whatever the rank.
    MenuDifficultyManager::forcedDifficulty = 3;
    // Forcing opens that one difficulty and not the easier ones: hard at rank 0 still goes by rank
    // and stays locked.
    EXPECT_TRUE(MenuDifficultyManager::IsUnlocked(3, 0));
    EXPECT_FALSE(MenuDifficultyManager::IsUnlocked(2, 0));
    MenuDifficultyManager::forcedDifficulty = -1;
}

TEST(MenuDifficulty, ButtonsAndBadgesFollowTheRankAndLockedOnesStartNothing) {
    testsupport::TempFolder profile("menu-ranks");
    MenuSession s(profile.Path());
    ASSERT_TRUE(s.Ready());
    engine::World& w = s.session.World();
    // Set before the difficulty menu is entered, so that the buttons and badges are worked out for
    // this rank. 12 is the lowest rank that opens hard, while nightmare still needs 20.
    game::Globals::playerStats.rank = 12;
    s.ToDifficulty();
    // Works for buttons on show; Find gives null for a hidden one, and the result is dereferenced
    // unchecked.
    auto enabled = [&](const char* name) { return w.Find(name)->GetComponent<engine::Button>()->isEnabled; };
    EXPECT_TRUE(enabled("btnDifficultyNormal"));
    EXPECT_TRUE(enabled("btnDifficultyHard"));
    EXPECT_FALSE(enabled("btnDifficultyNightmare"));
    // A badge marks a locked difficulty, so the one for hard is switched off and the one for
    // nightmare remains.
    EXPECT_EQ(w.Find("panelDifficultyRankHard"), nullptr);
    EXPECT_NE(w.Find("panelDifficultyRankNightmare"), nullptr);
    // The direct call goes past the disabled button, so the handler itself has to refuse a locked
    // difficulty.
    s.difficulty()->OnNightmareClicked();
    EXPECT_FALSE(s.difficulty()->IsStarting());
    s.difficulty()->OnHardClicked();
    EXPECT_TRUE(s.difficulty()->IsStarting());
    EXPECT_EQ(game::Globals::gameStats.selectedDifficulty, 2);
    s.difficulty()->OnNormalClicked(); // the fade has begun: a second choice changes nothing
    EXPECT_EQ(game::Globals::gameStats.selectedDifficulty, 2);
    // Stops as soon as the scene changes. The limit of 120 frames makes a fade that never ends
    // fail the check below instead of hanging the test.
    for (int i = 0; i < 120 && w.ActiveSceneName() == "menuScene"; ++i)
        s.Frames(1);
    EXPECT_NE(w.ActiveSceneName(), "menuScene");
    game::Globals::playerStats.rank = 0;
}

TEST(MenuDifficulty, TheSteeringQuestionIsAskedOnceAndTheAnswerKept) {
    testsupport::TempFolder profile("menu-steering");
    {
        MenuSession s(profile.Path());
        ASSERT_TRUE(s.Ready());
        // The question depends on this flag, so a new profile must start with it unset.
        EXPECT_FALSE(game::Globals::playerActions.everShownInitialControls);
        s.ToDifficulty();
        // Easy is unlocked, yet the first press opens the question instead of starting the game;
        // the answer is what starts it.
        s.difficulty()->OnEasyClicked();
        EXPECT_TRUE(s.difficulty()->IsInitialControlsOpen());
        EXPECT_FALSE(s.difficulty()->IsStarting());
        s.Settle();
        s.difficulty()->OnInitialControls3Clicked(); // tilt steering, touch climbing
        EXPECT_TRUE(s.difficulty()->IsStarting());
        EXPECT_TRUE(game::Globals::playerActions.everShownInitialControls);
        EXPECT_EQ(game::Globals::controlSettings.horizontalControllerMode, game::ControllerMode::Tilt);
        EXPECT_EQ(game::Globals::controlSettings.verticalControllerMode, game::ControllerMode::Touch);
    }
    // Cleared in memory so that the profile alone can set it again. No panel was closed with a
    // saving Close button, so the answer must have been stored without one.
    game::Globals::playerActions.everShownInitialControls = false;
    MenuSession s(profile.Path());
    ASSERT_TRUE(s.Ready());
    EXPECT_TRUE(game::Globals::playerActions.everShownInitialControls);
    s.ToDifficulty();
    s.difficulty()->OnEasyClicked();
    EXPECT_FALSE(s.difficulty()->IsInitialControlsOpen());
    EXPECT_TRUE(s.difficulty()->IsStarting());
}

TEST(MenuManager, EveryMenuButtonCallsAHandler) {
    testsupport::TempFolder profile("menu-buttons");
    MenuSession s(profile.Path());
    ASSERT_TRUE(s.Ready());
    int buttons = 0;
    for (const auto& o : s.session.World().Objects()) {
        // rfind with position 0 can match only at the start of the name, which makes this a prefix
        // test. It leaves the message box buttons out of both the checks and the count.
        if (!o->GetComponent<engine::Button>() || o->name.rfind("btnMessageBox", 0) == 0) continue;
        ++buttons;
        auto* call = o->GetComponent<game::GUIButton>();
        // The results pass wires its award buttons itself.
        if (!call) {
            // onClick is tested as a condition and not called, so the loop sets off no handler.
            EXPECT_TRUE(o->GetComponent<engine::Button>()->onClick) << o->name << " does nothing";
            continue;
        }
        EXPECT_TRUE(call->Resolves()) << o->name;
    }
    // Without this the test would pass on a scene in which the loop found no buttons at all.
    EXPECT_GT(buttons, 20);
}

} // namespace
