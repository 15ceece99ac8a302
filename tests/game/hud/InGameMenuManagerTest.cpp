#include <gtest/gtest.h>

#include "engine/services/ServiceStandIns.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIWidget.h"
#include "game/audio/AudioManager.h"
#include "game/core/Utility.h"
#include "game/menu/MessageBoxManager.h"
#include "game/save/SaveConstants.h"
#include "game/save/SaveHelper.h"
#include "game/flight/InputKind.h"
#include "game/hud/InGameMenuManager.h"
#include "game/hud/PanelShaker.h"
#include "game/hud/Sparkles.h"
#include "game/hud/RunFixture.h"
#include "game/localization/LanguageHelper.h"
#include "game/services/NxAdmobManager.h"
#include "helpers/UiRects.h"

using game::GameState;
using game::Globals;
using game::InGameMenuManager;

namespace {

constexpr int kSecond = 60; // frames

class InGameMenuTest : public hudtest::RunFixture {
protected:
    std::string LabelText(const char* name) {
        engine::GameObject* o = session->World().FindIncludingInactive(name);
        return o ? o->GetComponent<engine::Label>()->text : "";
    }
};

// Pause stops the clock at once; resume counts 3, 2, 1 on real time with the game still held,
// then "GO!" with time running again.
TEST_F(InGameMenuTest, PauseHoldsTimeAndResumeCountsDownBackIntoPlay) {
    ASSERT_EQ(Globals::gameState, GameState::Playing);
    ASSERT_TRUE(Press("btnInGamePause"));
    EXPECT_EQ(Globals::gameState, GameState::Paused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, game::Utility::kPausedTimeScale);
    EXPECT_TRUE(Shown("panelPopupMenu"));
    EXPECT_TRUE(Shown("btnPopupMenuClose"));
    EXPECT_EQ(LabelText("lblPopupMenuTitle"), game::LanguageHelper::GetText("PauseTitle"));
    const float clock = Globals::gameStats.elapsedTime;
    const float distance = Globals::gameStats.flyDistance;
    Frames(2 * kSecond);
    EXPECT_NEAR(Globals::gameStats.elapsedTime, clock, 1e-4f) << "no game time passes while paused";
    EXPECT_FLOAT_EQ(Globals::gameStats.flyDistance, distance);

    ASSERT_TRUE(Press("btnPopupMenuClose"));
    EXPECT_EQ(Globals::gameState, GameState::Countdown);
    EXPECT_TRUE(Shown("lblCountdown"));
    EXPECT_EQ(LabelText("lblCountdown"), "3");
    menu()->OnPauseClicked(); // a pause during the countdown is ignored
    EXPECT_EQ(Globals::gameState, GameState::Countdown);
    struct Step {
        int frames;
        const char* text;
        GameState state;
        bool timeRuns;
    };
    const Step steps[] = {
        {kSecond / 2, "3", GameState::Countdown, false},
        {kSecond * 3 / 4, "2", GameState::Countdown, false},
        {kSecond * 6 / 10, "1", GameState::Countdown, false},
        {kSecond / 2, "GO!", GameState::Playing, true},
    };
    for (const Step& s : steps) {
        Frames(s.frames);
        EXPECT_EQ(LabelText("lblCountdown"), s.text) << s.text;
        EXPECT_EQ(Globals::gameState, s.state) << s.text;
        EXPECT_EQ(engine::Time::timeScale == 1.0f, s.timeRuns) << s.text;
    }
    Frames(kSecond);
    EXPECT_FALSE(Shown("lblCountdown"));
    Frames(3 * kSecond);
    EXPECT_FALSE(Shown("panelPopupMenu")) << "the closed popup is tidied away";
    EXPECT_GT(Globals::gameStats.elapsedTime, clock + 3);
}

// The back key and the app going to the background pause a live run; the back key resumes;
// a message box that holds the run takes the back key itself.
TEST_F(InGameMenuTest, BackKeyAndBackgroundPauseALiveRun) {
    PressBack();
    EXPECT_EQ(Globals::gameState, GameState::Paused);
    Frames(kSecond);
    PressBack();
    EXPECT_EQ(Globals::gameState, GameState::Countdown);
    ASSERT_TRUE(FramesUntil([] { return Globals::gameState == GameState::Playing; }, 4 * kSecond));

    engine::Application::NotifyPause(true);
    EXPECT_EQ(Globals::gameState, GameState::Paused);
    engine::Application::NotifyPause(false);
    EXPECT_EQ(Globals::gameState, GameState::Paused) << "coming back leaves the menu up";
    Frames(kSecond);
    ASSERT_TRUE(Press("btnPopupMenuClose"));
    ASSERT_TRUE(FramesUntil([] { return Globals::gameState == GameState::Playing; }, 4 * kSecond));

    auto* box = session->World().FindObjectOfType<game::MessageBoxManager>();
    ASSERT_NE(box, nullptr);
    box->MoveIn(game::MessageBoxType::Info, "Hello", "OK", false, true, false);
    Frames(kSecond);
    engine::Application::NotifyPause(true);
    EXPECT_EQ(Globals::gameState, GameState::Playing) << "the box already holds the run";
    PressBack(); // closes the box only
    EXPECT_EQ(Globals::gameState, GameState::Playing);
    Frames(kSecond);
    EXPECT_FALSE(box->IsActive());
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    engine::Application::NotifyPause(false); // back in the foreground for the tests after
}

// In flight the back key and the app's pause always pause, even in the moment a box that just
// closed keeps the buttons locked (a bend's tutorial, its OK pressed, the bend close ahead); a
// plane already dying is not paused.
TEST_F(InGameMenuTest, BackKeyPausesInFlightWhateverTheButtonLockUnlessThePlaneIsDying) {
    auto* box = session->World().FindObjectOfType<game::MessageBoxManager>();
    ASSERT_NE(box, nullptr);
    enum class Before { Nothing, TutorialClosedByOk, ButtonsAnimating, PlaneDying };
    struct Case {
        const char* name;
        Before before;
        bool background; // the app's pause instead of the back key
        bool pauses;
    } cases[] = {
        {"back key", Before::Nothing, false, true},
        {"back key right after a tutorial's OK", Before::TutorialClosedByOk, false, true},
        {"back key while buttons animate in", Before::ButtonsAnimating, false, true},
        {"background right after a tutorial's OK", Before::TutorialClosedByOk, true, true},
        {"background while buttons animate in", Before::ButtonsAnimating, true, true},
        // The last two end the run.
        {"background, plane dying", Before::PlaneDying, true, false},
        {"back key, plane dying", Before::PlaneDying, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before != Before::PlaneDying) {
            ASSERT_EQ(Globals::gameState, GameState::Playing);
        }
        switch (c.before) {
        case Before::Nothing: break;
        case Before::TutorialClosedByOk:
            box->MoveIn(game::MessageBoxType::Tutorial, game::LanguageHelper::GetTurnRightTutorialText(), "OK", false,
                        true, false);
            Frames(kSecond);
            ASSERT_TRUE(Press("btnMessageBoxOK"));
            ASSERT_FALSE(box->IsActive());
            ASSERT_FALSE(InGameMenuManager::ButtonsReady()) << "the closed box holds the lock a moment";
            break;
        case Before::ButtonsAnimating:
            game::MenuGlobals::BeginTransition(0);
            Frames(1);
            break;
        case Before::PlaneDying: Globals::selectedPlane.isAlive = false; break;
        }
        if (c.background) {
            engine::Application::NotifyPause(true);
            engine::Application::NotifyPause(false);
        } else {
            PressBack();
        }
        EXPECT_EQ(Globals::gameState == GameState::Paused, c.pauses);
        if (c.pauses) {
            EXPECT_FLOAT_EQ(engine::Time::timeScale, game::Utility::kPausedTimeScale);
            EXPECT_TRUE(Shown("panelPopupMenu"));
            Frames(kSecond);
            ASSERT_TRUE(Press("btnPopupMenuClose"));
            ASSERT_TRUE(FramesUntil([] { return Globals::gameState == GameState::Playing; }, 4 * kSecond));
        }
        Frames(kSecond);
    }
}

// The 3-2-1 back into play counts on real time: the app sent away during it comes back to the
// pause menu, not to a run that started while nobody watched.
TEST_F(InGameMenuTest, TheAppLeavingDuringTheCountdownComesBackPaused) {
    PressBack();
    Frames(kSecond);
    ASSERT_TRUE(Press("btnPopupMenuClose"));
    ASSERT_EQ(Globals::gameState, GameState::Countdown);
    engine::Application::SetInBackground(true);
    EXPECT_EQ(Globals::gameState, GameState::Paused);
    Frames(5 * kSecond); // longer than the count
    EXPECT_EQ(Globals::gameState, GameState::Paused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, game::Utility::kPausedTimeScale);
    EXPECT_FALSE(Shown("lblCountdown"));
    EXPECT_TRUE(Shown("btnPopupMenuClose"));
    engine::Application::SetInBackground(false);
    ASSERT_TRUE(Press("btnPopupMenuClose"));
    EXPECT_TRUE(FramesUntil([] { return Globals::gameState == GameState::Playing; }, 4 * kSecond));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

// Restart from the pause menu starts a fresh run with time running again.
TEST_F(InGameMenuTest, RestartFromThePauseMenuStartsAFreshRun) {
    Frames(kSecond);
    ASSERT_TRUE(Press("btnInGamePause"));
    ASSERT_TRUE(Press("btnPopupMenuRestart"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    ASSERT_TRUE(FramesUntil([&] { return Scene() == "gameScene" && Globals::gameStats.elapsedTime < 0.5f; },
                            20 * kSecond));
    ASSERT_TRUE(FramesUntil([] { return Globals::gameState == GameState::Playing; }, kSecond));
    Frames(kSecond);
    EXPECT_GT(Globals::gameStats.elapsedTime, 0.5f);
}

// The first boss fight explains the guns once: a message, then the fire side lit up with the
// run held until its button is pressed; never again after that.
TEST_F(InGameMenuTest, BossTutorialShowsOnceThenTheFireSide) {
    engine::Application::hasTouchScreen = true; // a phone: the fire side of the screen lights up
    Globals::tutorialManager.shownBossTutorial = Globals::tutorialManager.shownBossTutorial2 = false;
    Globals::controlSettings.joystickLocation = game::ScreenHalf::ScreenRight;
    Globals::gameStats.isInBossMode = true;
    Frames(2);
    auto* box = session->World().FindObjectOfType<game::MessageBoxManager>();
    ASSERT_TRUE(box->IsActive());
    EXPECT_EQ(box->Message(), game::LanguageHelper::GetBossTutorialLeftText());
    EXPECT_TRUE(Globals::tutorialManager.shownBossTutorial);
    Frames(kSecond);
    box->OnMessageBoxOKClicked();
    ASSERT_TRUE(FramesUntil([&] { return Shown("panelBossTutorialLeft"); }, 2 * kSecond));
    EXPECT_FALSE(Shown("panelBossTutorialRight"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, game::Utility::kPausedTimeScale);
    EXPECT_TRUE(game::SaveHelper::LoadBool(game::SaveConstants::shownBossTutorial2, false));
    ASSERT_TRUE(Press("btnBossTutorialLeftOK"));
    EXPECT_FALSE(Shown("panelBossTutorialLeft"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    Frames(kSecond);
    EXPECT_FALSE(box->IsActive());
    EXPECT_FALSE(Shown("panelBossTutorialLeft"));
    Globals::gameStats.isInBossMode = false;
}

// A touch player sees put-finger, then steering, then climbing, each after the last is
// dismissed and never before 3 s of run time; a tilt axis gets its tilt text.
TEST_F(InGameMenuTest, MoveTutorialsComeOneAtATimeInOrder) {
    engine::Application::hasTouchScreen = true;
    game::TutorialManager& t = Globals::tutorialManager;
    t.shownPutFingerTutorial = t.shownMoveHorizontalTutorial = t.shownMoveVerticalTutorial = false;
    Globals::controlSettings.horizontalControllerMode = game::ControllerMode::Touch;
    Globals::controlSettings.verticalControllerMode = game::ControllerMode::Tilt;
    Globals::controlSettings.joystickLocation = game::ScreenHalf::ScreenLeft;
    auto* box = session->World().FindObjectOfType<game::MessageBoxManager>();
    Globals::gameStats.elapsedTime = 2.5f;
    Frames(2);
    EXPECT_FALSE(box->IsActive()) << "not before 3 s";
    ASSERT_TRUE(FramesUntil([&] { return box->IsActive(); }, 2 * kSecond));
    const std::string expected[] = {game::LanguageHelper::GetPutFingerTutorialLeftText(),
                                    game::LanguageHelper::GetMoveHorizontalTutorialTouchText(),
                                    game::LanguageHelper::GetMoveVerticalTutorialTiltText()};
    for (const std::string& text : expected) {
        ASSERT_TRUE(FramesUntil([&] { return box->IsActive(); }, 2 * kSecond)) << text;
        EXPECT_EQ(box->Message(), text);
        Frames(kSecond / 2);
        EXPECT_EQ(box->Message(), text) << "one at a time";
        box->OnMessageBoxOKClicked();
        Frames(kSecond);
    }
    EXPECT_TRUE(t.shownPutFingerTutorial && t.shownMoveHorizontalTutorial && t.shownMoveVerticalTutorial);
    EXPECT_TRUE(game::SaveHelper::LoadBool(game::SaveConstants::shownMoveVerticalTutorial, false));
    Frames(2 * kSecond);
    EXPECT_FALSE(box->IsActive()) << "all shown: no more";
}

// Each tutorial names what is in hand: the keys on a keyboard, the stick and buttons on a
// controller, fingers or tilt on a touch screen; in both languages.
TEST(TutorialTexts, NameTheInputInHand) {
    using game::InGameMenuManager;
    using game::InputKind;
    using game::LanguageHelper;
    LanguageHelper::LoadTables();
    struct Case {
        InputKind kind;
        bool vertical, tilt;
        const char* english;
        const char* turkish;
    };
    const Case moves[] = {
        {InputKind::Keyboard, false, false, "arrow keys (or A and D)", "ok tuşlarına (ya da A ve D"},
        {InputKind::Keyboard, true, true, "arrow keys (or W and S)", "ok tuşlarına (ya da W ve S"},
        {InputKind::Controller, false, false, "left stick", "sol çubuğu"},
        {InputKind::Controller, true, false, "up and down", "yukarı ve aşağı"},
        {InputKind::Touch, false, false, "finger", "parmağını"},
        {InputKind::Touch, true, true, "Tilt your device", "eğ"},
    };
    struct Boss {
        InputKind kind;
        bool joystickRight;
        const char* english;
        const char* turkish;
    };
    const Boss bosses[] = {
        {InputKind::Keyboard, true, "Hold Space", "Boşluk tuşunu"},
        {InputKind::Controller, false, "A button", "A tuşunu"},
        {InputKind::Touch, true, "left side of the screen", "sol"},
        {InputKind::Touch, false, "right side of the screen", "sağ"},
    };
    for (const char* language : {LanguageHelper::kEnglish, LanguageHelper::kTurkish}) {
        LanguageHelper::SetLanguage(language);
        const bool en = std::string(language) == LanguageHelper::kEnglish;
        for (const Case& c : moves) {
            const std::string& text = InGameMenuManager::MoveTutorialText(c.kind, c.vertical, c.tilt);
            EXPECT_NE(text.find(en ? c.english : c.turkish), std::string::npos) << language << ": " << text;
        }
        for (const Boss& b : bosses) {
            const std::string& text = InGameMenuManager::BossTutorialText(b.kind, b.joystickRight);
            EXPECT_NE(text.find(en ? b.english : b.turkish), std::string::npos) << language << ": " << text;
        }
    }
    LanguageHelper::SetLanguage(LanguageHelper::kEnglish);
}

// The switches mute and unmute through the audio manager and land in the settings group.
TEST_F(InGameMenuTest, MusicAndSoundSwitchesAreSavedWithTheSettings) {
    auto* audio = game::AudioManager::Find();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(Press("btnInGamePause"));
    EXPECT_TRUE(Shown("btnPopupMenuMusicOn"));
    EXPECT_FALSE(Shown("btnPopupMenuMusicOff"));
    ASSERT_TRUE(Press("btnPopupMenuMusicOn"));
    EXPECT_TRUE(audio->MusicMute());
    EXPECT_TRUE(Shown("btnPopupMenuMusicOff"));
    EXPECT_FALSE(Shown("btnPopupMenuMusicOn"));
    EXPECT_TRUE(game::SaveHelper::LoadBool(game::SaveConstants::musicMute, false));
    ASSERT_TRUE(Press("btnPopupMenuSoundOn"));
    EXPECT_TRUE(audio->SfxMute());
    EXPECT_TRUE(game::SaveHelper::LoadBool(game::SaveConstants::sfxMute, false));
    ASSERT_TRUE(Press("btnPopupMenuSoundOff"));
    ASSERT_TRUE(Press("btnPopupMenuMusicOff"));
    EXPECT_FALSE(audio->MusicMute());
    EXPECT_FALSE(audio->SfxMute());
    EXPECT_FALSE(game::SaveHelper::LoadBool(game::SaveConstants::musicMute, true));
    EXPECT_FALSE(game::SaveHelper::LoadBool(game::SaveConstants::sfxMute, true));
}

// Revive prices by revives used, and the revives a run allows by the ability upgrade.
TEST(ReviveRules, PriceAndCountTables) {
    const int prices[] = {1, 2, 4, 8, 12, 18, 30, 45, 60};
    for (int used = 0; used < 9; ++used) EXPECT_EQ(game::Utility::CalculateSaveMePrice(used), prices[used]) << used;
    struct Case {
        int upgrade, used;
        bool offered;
    };
    const Case cases[] = {{0, 0, true}, {0, 1, false}, {3, 3, true}, {3, 4, false},
                          {8, 8, true}, {8, 9, false}, {-4, 0, true}, {-4, 1, false}, {99, 8, true}, {99, 9, false}};
    for (const Case& c : cases)
        EXPECT_EQ(InGameMenuManager::CanOfferRevive(c.used, c.upgrade), c.offered) << c.upgrade << "/" << c.used;
    struct Armor {
        float current, max, after;
    };
    const Armor armors[] = {{29, 100, 29 + 100.0f / 6}, {45, 100, 45 + 100.0f / 9}, {70, 100, 70 + 100.0f / 12},
                            {85, 100, 90}, {99, 100, 100}, {100, 100, 100}, {10, 0, 10}};
    for (const Armor& a : armors)
        EXPECT_NEAR(InGameMenuManager::ArmorAfterRevive(a.current, a.max), a.after, 1e-3f) << a.current;
}

// One revive for gems puts the plane back with full tank and health; without the upgrade the
// second death goes straight to the game-over panel.
TEST_F(InGameMenuTest, ReviveForGemsThenTheSecondDeathEndsTheRun) {
    Globals::playerStats.totalGems = 5;
    Globals::selectedPlane.currentFuel = 10;
    engine::ServiceStandIns::SetOutcome(engine::ServiceStandIns::kVideo, engine::ServiceOutcome::NoFill);
    game::NxAdmobManager::StandIn().Discard(engine::AdKind::Rewarded);
    Die();
    EXPECT_EQ(Globals::gameState, GameState::Over);
    EXPECT_TRUE(Shown("panelSaveMe"));
    EXPECT_FALSE(Shown("btnSaveMeForFree")) << "no video loaded: no free revive";
    EXPECT_EQ(LabelText("lblSaveMeGemValue"), "1");
    EXPECT_EQ(LabelText("lblSaveMeLeftValue"), game::LanguageHelper::GetSaveMeLeftValueText(5));
    ASSERT_TRUE(Press("btnSaveMe"));
    EXPECT_TRUE(Globals::selectedPlane.isAlive);
    EXPECT_EQ(Globals::gameState, GameState::Playing);
    EXPECT_EQ(Globals::playerStats.totalGems, 4);
    EXPECT_EQ(Globals::playerStats.lifetimeResurrected, 1);
    EXPECT_EQ(Globals::gameStats.usedSaveMeCount, 1);
    EXPECT_NEAR(Globals::selectedPlane.currentFuel, Globals::selectedPlane.maxFuel, 0.5f) << "a full tank";
    Frames(3 * kSecond);
    EXPECT_FALSE(Shown("panelSaveMe"));
    EXPECT_FALSE(menu()->isGameOverShown);

    Die();
    EXPECT_FALSE(Shown("panelSaveMe"));
    EXPECT_TRUE(menu()->isGameOverShown);
    EXPECT_FALSE(Shown("btnPopupMenuClose"));
    EXPECT_EQ(LabelText("lblPopupMenuTitle"), game::LanguageHelper::GetText("GameOverTitle"));
}

// Without gems the offer runs out on its clock; in its last tenth no button reacts; the run
// ends on the game-over panel with a new best stored and the profile saved.
TEST_F(InGameMenuTest, TheOfferRunsOutAndTheGameOverPanelStoresTheBest) {
    Globals::playerStats.totalGems = 0;
    Globals::playerStats.localMaxScore = 0;
    Frames(kSecond);
    Die();
    auto* ring = session->World().Find("progSaveMe")->GetComponent<engine::Sprite>();
    Frames(kSecond + kSecond / 2);
    EXPECT_NEAR(ring->fillAmount, 0.5f, 0.05f);
    ASSERT_TRUE(Press("btnSaveMe")); // short of gems: a notice, no revive
    EXPECT_FALSE(Globals::selectedPlane.isAlive);
    auto* box = session->World().FindObjectOfType<game::MessageBoxManager>();
    EXPECT_TRUE(box->IsActive());
    box->OnMessageBoxCloseClicked();
    ASSERT_TRUE(FramesUntil([&] { return ring->fillAmount < 0.08f; }, 3 * kSecond));
    EXPECT_FALSE(menu()->btnSaveMeSkip->isEnabled) << "the last tenth of the clock locks the offer";
    ASSERT_TRUE(FramesUntil([&] { return menu()->isGameOverShown; }, kSecond));
    const int score = static_cast<int>(Globals::gameStats.score);
    ASSERT_GT(score, 0);
    EXPECT_EQ(Globals::playerStats.localMaxScore, score);
    EXPECT_EQ(Globals::playerStats.lifetimePlayCount, 1);
    EXPECT_EQ(game::SaveHelper::LoadInt(game::SaveConstants::localMaxScore, -1), score);
    ASSERT_TRUE(FramesUntil([&] { return Shown("lblPopupMenuHighScore"); }, 3 * kSecond)) << "new-best animation";
    // It lands with sparkles, a shake of the panel and the score in green.
    ASSERT_TRUE(FramesUntil([&] { return menu()->sparkles && menu()->sparkles->IsPlaying(); }, 2 * kSecond));
    ASSERT_NE(menu()->panelShaker, nullptr);
    EXPECT_TRUE(menu()->panelShaker->IsShaking());
    auto* value = session->World().Find("lblPopupMenuScoreValue")->GetComponent<engine::Label>();
    EXPECT_FLOAT_EQ(value->color.g, 1);
    EXPECT_FLOAT_EQ(value->color.r, 0);
    Frames(kSecond);
    EXPECT_FALSE(menu()->panelShaker->IsShaking()) << "a shake of 0.05 is over in about 0.56 s";
    EXPECT_FALSE(menu()->sparkles->IsPlaying());
}

// A run left from the pause menu keeps its score as the best, whichever way it is left: the
// next run's "New best!" then comes when that best is passed, not at once.
TEST_F(InGameMenuTest, ARunLeftFromThePauseMenuKeepsItsBest) {
    for (const char* leave : {"btnPopupMenuRestart", "btnPopupMenuHome"}) {
        Globals::playerStats.localMaxScore = 1;
        ASSERT_TRUE(FramesUntil([] { return Globals::gameStats.score > 2; }, 10 * kSecond)) << leave;
        ASSERT_TRUE(Press("btnInGamePause")) << leave;
        const int score = static_cast<int>(Globals::gameStats.score);
        ASSERT_TRUE(Press(leave));
        EXPECT_EQ(Globals::playerStats.localMaxScore, score) << leave;
        EXPECT_EQ(game::SaveHelper::LoadInt(game::SaveConstants::localMaxScore, -1), score) << leave;
        if (std::string(leave) == "btnPopupMenuHome") break;
        ASSERT_TRUE(FramesUntil([&] { return Scene() == "gameScene" && menu() && Globals::gameState == GameState::Playing; },
                                20 * kSecond));
        Frames(kSecond);
    }
}

// A score equal to the best is not a new best.
TEST_F(InGameMenuTest, AnEqualScoreIsNoNewBest) {
    Globals::playerStats.saveMeUpgradeCount = 0;
    Globals::gameStats.usedSaveMeCount = 1; // no revive left
    Frames(kSecond);
    Globals::selectedPlane.isAlive = false; // the score stops growing here
    Globals::playerStats.localMaxScore = static_cast<int>(Globals::gameStats.score);
    ASSERT_GT(Globals::playerStats.localMaxScore, 0);
    Frames(4 * kSecond);
    EXPECT_TRUE(menu()->isGameOverShown);
    EXPECT_FALSE(Shown("lblPopupMenuHighScore"));
}

// The back key gives up the offer, then on the game-over panel takes the player home.
TEST_F(InGameMenuTest, BackKeyGivesUpTheOfferThenGoesHome) {
    Die();
    ASSERT_TRUE(Shown("panelSaveMe"));
    Frames(kSecond);
    PressBack();
    EXPECT_TRUE(menu()->isGameOverShown);
    Frames(1); // the panel's opening locks the buttons from the next frame
    EXPECT_FALSE(InGameMenuManager::ButtonsReady());
    PressBack();
    EXPECT_EQ(Scene(), "gameScene") << "locked: the back key waits";
    // Home answers once the results pass has shown the run's experience and enabled it again.
    ASSERT_TRUE(FramesUntil([&] { return InGameMenuManager::ButtonsReady() && menu()->btnPopupMenuHome->isEnabled; },
                            6 * kSecond));
    PressBack();
    ASSERT_TRUE(FramesUntil([&] { return Scene() != "gameScene"; }, kSecond));
    EXPECT_EQ(Globals::sceneToBeLoaded, "menuScene");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

} // namespace

// The game-over card is wider than a 4:3 tablet's screen: it shrinks to fit, so the run's
// figures on its left and the missions on its right stay on the screen.
TEST_F(InGameMenuTest, TheGameOverCardFitsATabletScreen) {
    testsupport::ScreenSizeScope screen(engine::Application::screenWidth, engine::Application::screenHeight);
    Frames(kSecond);
    Die();
    Frames(kSecond);
    ASSERT_TRUE(Press("btnSaveMeSkip"));
    ASSERT_TRUE(FramesUntil([&] { return menu()->isGameOverShown; }, 3 * kSecond));
    for (int width : {1024, 1280, 1600}) {
        SCOPED_TRACE(width);
        engine::Application::screenWidth = width;
        engine::Application::screenHeight = 768;
        Frames(kSecond / 4);
        auto* card = session->World().Find("panelPopupMenuInner")->GetComponent<engine::UIWidget>();
        EXPECT_GE(card->ScreenRect().x, 0);
        EXPECT_LE(card->ScreenRect().xMax(), static_cast<float>(width));
    }
}
