/*
 * Tests the message box alone, in a small world that holds only its layout and its manager, with
 * frames stepped by hand. A test opens the box with MoveIn, steps frames until the fade is done,
 * and then presses a button through the UI, a key or the handler itself. Closing happens in two
 * stages: IsActive turns false at the press, while the widgets stay until the fade-out ends. What
 * a button leads to is seen through hooks that count calls, and through global settings and the
 * time scale.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/ui/MessageBoxLayout.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/core/Globals.h"
#include "game/core/Utility.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MessageBoxManager.h"
#include "game/save/SaveManager.h"
#include "helpers/TempFolder.h"

using game::MessageBoxManager;
using game::MessageBoxType;

namespace {

// Each test gets a fresh world, but time, input, application and game globals are static and
// outlive it. SetUp clears them before the box is built and TearDown resets several again, so a
// test that pauses the run or holds a key cannot disturb the next.
class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Application::Reset();
        engine::Application::screenWidth = 1280;
        engine::Application::screenHeight = 720;
        game::MenuGlobals::Reset();
        game::Globals::isShowingTutorial = false;
        game::LanguageHelper::LoadTables();
        world.BeginBuild();
        content::BuildMessageBoxLayout(world);
        box = world.CreateObject("Menu Manager")->AddComponent<MessageBoxManager>();
        world.EndBuild();
        // Counters take the place of starting a game and saving, which lets a test check how often
        // each was asked for.
        box->startGame = [this] { ++gamesStarted; };
        box->saveAfterCalibration = [this] { ++saves; };
        Step(1);
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        engine::Input::Reset();
        game::Globals::isShowingTutorial = false;
        engine::Application::Reset();
    }
    // At the default step 60 frames are one second, which the tests use to outlast a fade.
    void Step(int frames, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
    // The key is down for exactly one frame. Left down, it would reach the box again in the next
    // Step.
    void PressBack() {
        engine::Input::MutableState().keysDown[static_cast<size_t>(engine::Key::Escape)] = true;
        Step(1);
        engine::Input::MutableState().keysDown[static_cast<size_t>(engine::Key::Escape)] = false;
    }
    // MoveIn's last three arguments are the close button, whether the box can be closed, and the
    // free-game panel.
    void OpenInfo(bool closeButton = false, bool canClose = true) {
        box->MoveIn(MessageBoxType::Info, "Hello", "OK", closeButton, canClose, false);
    }
    bool DimShown() { return world.FindIncludingInactive(MessageBoxManager::kDimPanelName)->activeSelf(); }

    engine::World world;
    MessageBoxManager* box = nullptr;
    int gamesStarted = 0;
    int saves = 0;
};

} // namespace

TEST_F(MessageBoxTest, StartsHiddenThenFadesInAndOutOnRealTime) {
    EXPECT_FALSE(box->IsActive());
    EXPECT_FALSE(DimShown());
    // Nonzero on purpose, so the zeros checked below can only come from opening the box.
    game::MenuGlobals::menuAnimationTimer = 3;
    game::MenuGlobals::menuButtonGlobalDelay = 2;
    OpenInfo(true);
    EXPECT_TRUE(box->IsActive());
    EXPECT_EQ(game::MenuGlobals::menuAnimationTimer, 0); // buttons behind stay locked a moment
    EXPECT_EQ(game::MenuGlobals::menuButtonGlobalDelay, 0);
    EXPECT_EQ(box->Message(), "Hello");
    EXPECT_TRUE(box->IsOKButtonShown());
    EXPECT_TRUE(box->IsCloseButtonShown());
    // The fade runs on real time, so a paused run does not freeze it.
    engine::Time::timeScale = game::Utility::kPausedTimeScale;
    Step(3);
    EXPECT_TRUE(DimShown());
    // The fade adds 1.75 per real second: three frames of 1/60 give 0.0875. Scaled by the paused
    // time scale it would fall short of that.
    EXPECT_NEAR(box->alpha, 1.75f * 3 / 60, 1e-4f);
    Step(60);
    EXPECT_FLOAT_EQ(box->alpha, MessageBoxManager::kShownAlpha);
    auto* dim = world.FindIncludingInactive(MessageBoxManager::kDimSpriteName)->GetComponent<engine::Sprite>();
    EXPECT_FLOAT_EQ(dim->color.a, MessageBoxManager::kShownAlpha);

    // The box stops being active at the press, and the dimmer is still up 10 frames later; after
    // 50 frames both objects are off.
    box->OnMessageBoxOKClicked();
    EXPECT_FALSE(box->IsActive());
    Step(10);
    EXPECT_TRUE(DimShown()); // still fading out
    Step(40);
    EXPECT_FALSE(DimShown());
    EXPECT_FALSE(world.FindIncludingInactive(MessageBoxManager::kBoxName)->activeSelf());
}

TEST_F(MessageBoxTest, ButtonsWorkThroughTheWidgetsAndTheDimmerShieldsWhatIsBehind) {
    OpenInfo(true);
    // Lets the fade-in finish: 1.75 x 40/60 is about 1.17, more than full opacity.
    Step(40);
    EXPECT_TRUE(engine::UISystem::Click(world, MessageBoxManager::kCloseButtonName));
    EXPECT_FALSE(box->IsActive());
    Step(60);
    OpenInfo();
    Step(40);
    EXPECT_FALSE(box->IsCloseButtonShown());
    EXPECT_FALSE(engine::UISystem::Click(world, MessageBoxManager::kCloseButtonName));
    // A press anywhere off the card lands on the dimmer and closes nothing.
    engine::UISystem::TapAt(world, {20, 20});
    EXPECT_TRUE(box->IsActive());
    EXPECT_TRUE(engine::UISystem::Click(world, MessageBoxManager::kOkButtonName));
    EXPECT_FALSE(box->IsActive());
}

TEST_F(MessageBoxTest, TutorialDimsLessAndHoldsTheTutorialFlagUntilEitherButton) {
    for (bool useClose : {false, true}) {
        box->MoveIn(MessageBoxType::Tutorial, "Tilt!", "OK", false, true, false);
        EXPECT_TRUE(game::Globals::isShowingTutorial);
        Step(60);
        EXPECT_FLOAT_EQ(box->alpha, MessageBoxManager::kTutorialAlpha);
        if (useClose) box->OnMessageBoxCloseClicked();
        else box->OnMessageBoxOKClicked();
        EXPECT_FALSE(game::Globals::isShowingTutorial);
        Step(60);
    }
    // A tutorial replaced by another message does not keep the tutorials blocked.
    box->MoveIn(MessageBoxType::Tutorial, "Tilt!", "OK", false, true, false);
    // No button closes the tutorial here, so opening the new box has to release the flag itself.
    box->MoveIn(MessageBoxType::Info, "Bought!", "OK", false, true, false);
    EXPECT_FALSE(game::Globals::isShowingTutorial);
    EXPECT_EQ(box->Message(), "Bought!");
}

TEST_F(MessageBoxTest, WaitingBoxIgnoresBackUntilTheResultMakesItClosable) {
    // With closing not allowed, OK stays hidden even though a caption was passed, and the back key
    // is ignored, so the box waits for its result.
    box->MoveIn(MessageBoxType::Info, "Please wait...", "OK", false, false, false);
    Step(5);
    EXPECT_FALSE(box->IsOKButtonShown());
    EXPECT_FALSE(box->IsCloseButtonShown());
    PressBack();
    EXPECT_TRUE(box->IsActive());

    // The result changes the open box in place. Text, OK button and the right to close are
    // separate settings, so each is given its own call.
    box->SetMessage("Purchase complete.");
    box->SetOKButtonActive(true);
    box->SetCanBeClosed(true);
    EXPECT_TRUE(engine::UISystem::Click(world, MessageBoxManager::kOkButtonName));
    EXPECT_FALSE(box->IsActive());

    // A waiting box that a handler closed directly leaves no button-less box behind.
    box->MoveIn(MessageBoxType::Info, "Please wait...", "OK", false, false, false);
    // The close handler, called from code, closes the box even while closing is not allowed. The
    // OK button that was hidden must then come back with the next MoveIn.
    box->OnMessageBoxCloseClicked();
    OpenInfo();
    EXPECT_TRUE(box->IsOKButtonShown());
}

TEST_F(MessageBoxTest, BackKeyClosesAClosableBoxButNotOnTheFrameItOpened) {
    OpenInfo(true);
    Step(2);
    PressBack();
    EXPECT_FALSE(box->IsActive());

    // The menu opens its quit box in answer to the same press: it must stay up.
    engine::Input::MutableState().keysDown[static_cast<size_t>(engine::Key::Escape)] = true;
    // The key is already down when the box opens and is still down in the next frame, so without
    // the guard the opening press would also close it.
    box->MoveIn(MessageBoxType::Quit, "Quit?", "Quit", true, true, false);
    Step(1);
    engine::Input::MutableState().keysDown[static_cast<size_t>(engine::Key::Escape)] = false;
    EXPECT_TRUE(box->IsActive());
    PressBack();
    EXPECT_FALSE(box->IsActive());
    EXPECT_FALSE(engine::Application::QuitRequested()); // back means "no"

    box->handlesBackKey = false;
    OpenInfo(true);
    Step(1);
    PressBack();
    EXPECT_TRUE(box->IsActive());
}

TEST_F(MessageBoxTest, KeysAndControllerReachTheBoxButtons) {
    // Each case opens the quit box, presses the keys one frame each, and says whether it quit.
    struct Case {
        std::vector<engine::Key> keys;
        bool quits;
        bool stillOpen;
    };
    using engine::Key;
    const Case cases[] = {
        {{Key::Return}, true, false},          // the main button takes Enter at once
        {{Key::Space}, true, false},           // Space or the controller's A as well
        {{Key::Down, Key::Up, Key::Return}, false, false}, // first key shows the ring on OK, up reaches the close
        {{Key::Tab, Key::Tab, Key::Space}, false, false},
        {{Key::Tab, Key::Left}, false, true},  // nothing to the left of OK: the focus stays
        {{Key::Escape}, false, false},
    };
    for (const auto& c : cases) {
        // Clears the quit request and the focus left by the previous case; a leftover focus would
        // change where the first Tab or arrow lands.
        engine::Application::Reset();
        engine::UISystem::Reset();
        box->MoveIn(MessageBoxType::Quit, "Quit?", "Quit", true, true, false);
        Step(30);
        // Traced for Down, Up, Return: Down only puts the focus on OK, Up moves it to the close
        // button, and Return presses that, so the box closes without a quit. Return on its own
        // presses OK.
        for (Key k : c.keys) {
            engine::Input::MutableState().keysDown[static_cast<size_t>(k)] = true;
            Step(1);
            engine::Input::MutableState().keysDown.fill(false);
        }
        EXPECT_EQ(engine::Application::QuitRequested(), c.quits) << static_cast<int>(c.keys.front());
        EXPECT_EQ(box->IsActive(), c.stillOpen) << static_cast<int>(c.keys.back());
        if (box->IsActive()) box->OnMessageBoxCloseClicked();
        Step(60);
    }
}

TEST_F(MessageBoxTest, TypeActions) {
    int requests = 0, results = 0;
    box->onPopupSellRequest = [&] { ++requests; };
    box->onPopupSellResult = [&] { ++results; };

    box->MoveIn(MessageBoxType::Quit, "Quit?", "Quit", true, true, false);
    box->OnMessageBoxCloseClicked();
    EXPECT_FALSE(engine::Application::QuitRequested());
    box->MoveIn(MessageBoxType::Quit, "Quit?", "Quit", true, true, false);
    box->OnMessageBoxOKClicked();
    EXPECT_TRUE(engine::Application::QuitRequested());

    box->MoveIn(MessageBoxType::PopupIAPRequest, "Buy?", "Buy", true, true, false);
    box->OnMessageBoxOKClicked();
    // OK on an offer reports the request but keeps the box, while closing an offer is no result,
    // so results stays 0.
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(box->IsActive()); // stays as the waiting box
    box->OnMessageBoxCloseClicked();
    EXPECT_EQ(results, 0);
    EXPECT_FALSE(box->IsActive());

    box->MoveIn(MessageBoxType::PopupIAPResult, "Done", "OK", false, true, false);
    box->OnMessageBoxOKClicked();
    box->MoveIn(MessageBoxType::PopupIAPResult, "Done", "OK", true, true, false);
    box->OnMessageBoxCloseClicked();
    EXPECT_EQ(results, 2);

    // The retried purchase target may open a new offer at once: it stays up.
    box->onPopupSellResult = [&] { box->MoveIn(MessageBoxType::PopupIAPRequest, "More?", "Buy", true, true, false); };
    box->MoveIn(MessageBoxType::PopupIAPResult, "Done", "OK", false, true, false);
    // The hook opens a new box from inside this click. The old box therefore has to be finished
    // before the hook runs; closing it afterwards would take the new offer down.
    box->OnMessageBoxOKClicked();
    EXPECT_TRUE(box->IsActive());
    EXPECT_EQ(box->messageBoxType, MessageBoxType::PopupIAPRequest);
}

TEST_F(MessageBoxTest, CalibrateAndGoTakesTiltWithTheSampledCalibrationAndStarts) {
    // want is sum / count limited to -0.7..0.7: -1.0 / 4 = -0.25 passes, -3.5 / 2 = -1.75 becomes
    // -0.7 and 5.0 / 2 = 2.5 becomes 0.7. With no samples the offset falls back to -0.7; a plain
    // 1.0 / 0 would be infinite and end at 0.7.
    struct Case { float sum; int count; float want; };
    const Case cases[] = {{-0.7f, 1, -0.7f}, {-1.0f, 4, -0.25f}, {-3.5f, 2, -0.7f}, {5.0f, 2, 0.7f}, {1.0f, 0, -0.7f}};
    for (const auto& c : cases) {
        game::Globals::controlSettings = {};
        game::Globals::playerActions.everShownInitialControls = false;
        game::Globals::yCalibrationForInitialControl = c.sum;
        game::Globals::yCalibrationCountForInitialControl = c.count;
        const int started = gamesStarted;
        box->MoveIn(MessageBoxType::CalibrateAndGo, "Tilt", "Play", true, true, false);
        box->OnMessageBoxOKClicked();
        EXPECT_EQ(gamesStarted, started + 1);
        EXPECT_FLOAT_EQ(game::Globals::controlSettings.calibrationOffsetY, c.want) << c.sum << "/" << c.count;
        EXPECT_EQ(game::Globals::controlSettings.horizontalControllerMode, game::ControllerMode::Tilt);
        EXPECT_EQ(game::Globals::controlSettings.verticalControllerMode, game::ControllerMode::Tilt);
        EXPECT_TRUE(game::Globals::playerActions.everShownInitialControls);
    }
    EXPECT_EQ(saves, 5);
    // Closing instead starts nothing.
    const int started = gamesStarted;
    box->MoveIn(MessageBoxType::CalibrateAndGo, "Tilt", "Play", true, true, false);
    box->OnMessageBoxCloseClicked();
    EXPECT_EQ(gamesStarted, started);
    game::Globals::controlSettings = {};
    game::Globals::yCalibrationForInitialControl = game::Globals::kInitialCalibrationSampleSum;
    game::Globals::yCalibrationCountForInitialControl = game::Globals::kInitialCalibrationSampleCount;
}

TEST_F(MessageBoxTest, ABoxPausesTheRunAndClosingResumesOnlyItsOwnPause) {
    // Pausing happens in MoveIn itself, before a frame runs, and only with this option on.
    box->pausesGame = true;
    OpenInfo();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, game::Utility::kPausedTimeScale);
    Step(5);
    box->OnMessageBoxOKClicked();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);

    // Over a run that was already paused (the pause menu), the run stays paused.
    game::Utility::PauseGame();
    // The box did not pause this run, so it must remember that and leave the time scale alone when
    // it closes.
    OpenInfo();
    box->OnMessageBoxOKClicked();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, game::Utility::kPausedTimeScale);
    game::Utility::ResumeGame();

    // In the menu nothing is paused.
    box->pausesGame = false;
    OpenInfo();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

TEST_F(MessageBoxTest, FreeGamePanelShowsAnAdOnlyWhenOneIsLoaded) {
    bool cached = false;
    int shown = 0;
    box->hasCachedInterstitial = [&] { return cached; };
    box->showInterstitial = [&] { ++shown; };
    // A second language shows that the label is filled from the language tables when the box
    // opens.
    game::LanguageHelper::SetLanguage("Turkish");
    box->MoveIn(MessageBoxType::Quit, "Quit?", "Quit", true, true, true);
    EXPECT_TRUE(box->IsFreeGamePanelShown());
    auto* label = world.FindIncludingInactive(MessageBoxManager::kFreeGameLabelName)->GetComponent<engine::Label>();
    EXPECT_EQ(label->text, "Bedava oyun!");
    // With no ad loaded the press only hides the panel; the box stays and showInterstitial is not
    // called.
    box->OnMessageBoxFreeGameClicked();
    EXPECT_FALSE(box->IsFreeGamePanelShown());
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(box->IsActive());
    cached = true;
    box->MoveIn(MessageBoxType::Quit, "Quit?", "Quit", true, true, true);
    box->OnMessageBoxFreeGameClicked();
    EXPECT_EQ(shown, 1);
    box->OnMessageBoxCloseClicked();
    EXPECT_FALSE(box->IsFreeGamePanelShown());
    game::LanguageHelper::SetLanguage("English");
}

TEST(MessageBoxWithoutLayout, MissingWidgetsAreLoggedNotFatal) {
    engine::World world;
    engine::Log::SetQuiet(true);
    auto* box = world.CreateObject("Menu Manager")->AddComponent<MessageBoxManager>();
    box->MoveIn(MessageBoxType::Info, "Hello", "OK", true, true, true);
    world.Step(1.0f / 60);
    box->OnMessageBoxOKClicked();
    EXPECT_FALSE(box->IsActive());
    // The text lives in the label, so without one there is nothing to read back.
    EXPECT_EQ(box->Message(), "");
    engine::Log::SetQuiet(false);
}

TEST_F(MessageBoxTest, CalibrateAndGoStoresTheChoiceInTheProfile) {
    testsupport::TempFolder folder("hedgehop-box");
    ASSERT_TRUE(engine::PreferenceStore::Open(folder.Path()));
    box->saveAfterCalibration = nullptr; // the real save groups
    game::Globals::controlSettings = {};
    game::Globals::playerActions.everShownInitialControls = false;
    game::Globals::yCalibrationForInitialControl = -1.2f;
    game::Globals::yCalibrationCountForInitialControl = 3;
    box->MoveIn(MessageBoxType::CalibrateAndGo, "Tilt", "Play", true, true, false);
    box->OnMessageBoxOKClicked();
    EXPECT_FALSE(engine::PreferenceStore::HasPendingChanges()); // written to storage

    // Wiped in memory, so what the loads bring back can only come from the profile.
    game::Globals::controlSettings = {};
    game::Globals::playerActions.everShownInitialControls = false;
    game::SaveManager::LoadSettings();
    game::SaveManager::LoadPlayerActions();
    EXPECT_EQ(game::Globals::controlSettings.horizontalControllerMode, game::ControllerMode::Tilt);
    EXPECT_EQ(game::Globals::controlSettings.verticalControllerMode, game::ControllerMode::Tilt);
    EXPECT_NEAR(game::Globals::controlSettings.calibrationOffsetY, -0.4f, 1e-5f);
    EXPECT_TRUE(game::Globals::playerActions.everShownInitialControls);
    // Closed while the folder still exists, since folder is destroyed at the end of the test.
    engine::PreferenceStore::Close();
    // SetUp leaves these globals alone, so the test puts them back itself.
    game::Globals::controlSettings = {};
    game::Globals::playerActions = {};
    game::Globals::yCalibrationForInitialControl = game::Globals::kInitialCalibrationSampleSum;
    game::Globals::yCalibrationCountForInitialControl = game::Globals::kInitialCalibrationSampleCount;
}

// Every box type, closed by either button, acts exactly once: presses on its buttons while it
// fades out, and repeated presses on an offer that is waiting for its purchase, do nothing.
TEST_F(MessageBoxTest, EveryBoxActsOnceWhateverIsPressedWhileItFadesOut) {
    struct Counts {
        int quits = 0, requests = 0, results = 0, starts = 0, ads = 0;
        // Compares all five counts, so an action that should not happen fails the case as surely
        // as a missing one.
        bool operator==(const Counts&) const = default;
    };
    struct Case {
        MessageBoxType type;
        bool ok; // the OK button, else the close button
        Counts want;
        bool staysOpen;
    };
    const Case cases[] = {
        {MessageBoxType::Info, true, {}, false},
        {MessageBoxType::Info, false, {}, false},
        {MessageBoxType::Quit, true, {.quits = 1}, false},
        {MessageBoxType::Quit, false, {}, false},
        {MessageBoxType::PopupIAPRequest, true, {.requests = 1}, true},
        {MessageBoxType::PopupIAPRequest, false, {}, false},
        {MessageBoxType::PopupIAPResult, true, {.results = 1}, false},
        {MessageBoxType::PopupIAPResult, false, {.results = 1}, false},
        {MessageBoxType::CalibrateAndGo, true, {.starts = 1}, false},
        {MessageBoxType::CalibrateAndGo, false, {}, false},
        {MessageBoxType::Tutorial, true, {}, false},
        {MessageBoxType::Tutorial, false, {}, false},
    };
    Counts got;
    // As the store does: the offer becomes a waiting box with no buttons.
    box->onPopupSellRequest = [&] {
        // Hiding the buttons stops presses through the widgets; the direct OK calls below still
        // arrive and must not count a second request.
        ++got.requests;
        box->SetMessage("Please wait...");
        box->SetCanBeClosed(false);
        box->SetOKButtonActive(false);
        box->SetCloseButtonActive(false);
    };
    box->onPopupSellResult = [&] { ++got.results; };
    // An ad is always ready, so a press on the free-game panel that got through would be counted.
    box->hasCachedInterstitial = [] { return true; };
    box->showInterstitial = [&] { ++got.ads; };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << (c.ok ? " OK" : " close"));
        got = {};
        gamesStarted = 0;
        box->MoveIn(c.type, "Message", "OK", true, true, c.type == MessageBoxType::Quit);
        Step(40);
        ASSERT_TRUE(engine::UISystem::Click(world, c.ok ? MessageBoxManager::kOkButtonName
                                                        : MessageBoxManager::kCloseButtonName));
        // Presses by finger and by direct call through the fade-out, every frame.
        for (int frame = 0; frame < 40; ++frame) {
            // A quit request is a flag, so it is counted and cleared every frame; otherwise a
            // second request would look like the first.
            if (engine::Application::QuitRequested()) ++got.quits, engine::Application::ClearQuit();
            engine::UISystem::Click(world, MessageBoxManager::kOkButtonName);
            engine::UISystem::Click(world, MessageBoxManager::kCloseButtonName);
            box->OnMessageBoxOKClicked();
            // A waiting box does close on a direct close call, so the offer is spared these; it is
            // the repeated OK that must do nothing to it.
            if (!c.staysOpen) {
                box->OnMessageBoxCloseClicked();
                box->OnMessageBoxFreeGameClicked();
            }
            Step(1);
        }
        got.starts = gamesStarted;
        EXPECT_TRUE(got == c.want) << "quits " << got.quits << ", requests " << got.requests << ", results "
                                   << got.results << ", starts " << got.starts << ", ads " << got.ads;
        EXPECT_EQ(box->IsActive(), c.staysOpen);
        EXPECT_FALSE(game::Globals::isShowingTutorial);
        // Closes the waiting offer, so the next MoveIn starts from a closed box as in the other
        // cases.
        if (c.staysOpen) box->OnMessageBoxCloseClicked();
        Step(60);
    }
}
