/*
 * Copies the process-wide state of the game and the engine once and writes it back before each
 * test. A listener that registers itself during static initialisation drives this: gtest's
 * program-start event fills the one snapshot, and its test-start event calls ResetProcessState,
 * which hands that snapshot to the restore functions. State with a saved copy is assigned back,
 * the rest goes through a reset call or a constant. A new piece of such state needs a field here
 * and a line in a restore function, or a reset call; otherwise what one test sets reaches the
 * next.
 */
#include "helpers/ProcessState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/ServiceStandIns.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UISystem.h"
#include "game/audio/AudioSettings.h"
#include "game/combat/CombatTally.h"
#include "game/core/Globals.h"
#include "game/core/MainManager.h"
#include "game/menu/MenuDifficultyManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MessageBoxManager.h"
#include "game/services/NxAdmobManager.h"
#include "game/services/NxGameServicesManager.h"
#include "game/services/NxIAPManager.h"
#include "game/services/NxVideoManager.h"
#include "game/world/LandscapeTally.h"

namespace testhelpers {

namespace {

using engine::Application;
using game::Globals;
using game::MenuGlobals;

// Everything a test may change that outlives it, copied once before the first test.
struct ProcessSnapshot {
    // Globals
    game::GraphicsQuality graphicsQuality = Globals::graphicsQuality;
    // The initialisers do the copying: constructing a ProcessSnapshot reads the live values at
    // that moment. The fields are values, not references, so assigning a global later leaves its
    // saved copy alone.
    game::ControlSettings controlSettings = Globals::controlSettings;
    std::string sceneToBeLoaded = Globals::sceneToBeLoaded;
    bool showHintOnLoading = Globals::showHintOnLoading;
    int gamesPlayed = Globals::gamesPlayed;
    bool isShowingTutorial = Globals::isShowingTutorial;
    bool isShowingFreeCoins = Globals::isShowingFreeCoins;
    int yCalibrationCount = Globals::yCalibrationCountForInitialControl;
    float yCalibration = Globals::yCalibrationForInitialControl;
    bool hasAnyCampaign = Globals::hasAnyCampaign;
    bool hasDiscountCampaign = Globals::hasDiscountCampaign;
    bool hasStarterKitCampaign = Globals::hasStarterKitCampaign;
    game::DiscountCampaignType discountCampaignType = Globals::discountCampaignType;
    bool isCriticallyLowDevice = Globals::isCriticallyLowDevice;
    bool hasNotch = Globals::hasNotch;
    float notchShiftValue = Globals::notchShiftValue;
    game::SelectedPlane selectedPlane = Globals::selectedPlane;
    game::PlayerStats playerStats = Globals::playerStats;
    game::PlayerActions playerActions = Globals::playerActions;
    game::TutorialManager tutorialManager = Globals::tutorialManager;
    game::GameStats gameStats = Globals::gameStats;
    game::GameState gameState = Globals::gameState;
    game::HandicapType lastCollidedHandicap = Globals::lastCollidedHandicap;
    game::HintManager hintManager = Globals::hintManager;
    game::ScreenManager screenManager = Globals::screenManager;
    game::VideoAdLocation videoAdLocation = Globals::videoAdLocation;
    // Lives in MainManager, not in Globals, but RestoreGlobals puts it back with the rest of this
    // group.
    bool isJoystickConnected = game::MainManager::isJoystickConnected;

    // MenuGlobals
    game::MenuButtonMode menuButtonMode = MenuGlobals::menuButtonMode;
    game::MenuState menuState = MenuGlobals::menuState;
    game::GaragePanel activeGaragePanel = MenuGlobals::activeGaragePanel;
    float cameraXOffset = MenuGlobals::cameraXOffset;
    float planeDistance = MenuGlobals::planeDistance;
    int planeCount = MenuGlobals::planeCount;
    // These fields have shorter names than the globals they mirror, and RestoreMenuGlobals pairs
    // them by hand. Neighbours share a type, so a swapped pair would still compile.
    int starterKitPlane = MenuGlobals::iap_StarterKitPlane_Index;
    int plane1 = MenuGlobals::iap_Plane1_Index;
    int plane2 = MenuGlobals::iap_Plane2_Index;
    int plane3 = MenuGlobals::iap_Plane3_Index;
    float moveOutTime = MenuGlobals::menuButtonMoveOutTime;
    float moveInTime = MenuGlobals::menuButtonMoveInTime;
    float outScreenShift = MenuGlobals::menuButtonOutScreenShift;
    float globalDelay = MenuGlobals::menuButtonGlobalDelay;
    float animationTimer = MenuGlobals::menuAnimationTimer;
    bool hasRateUsPopupShown = MenuGlobals::hasRateUsPopupShown;

    // Engine
    uint64_t randomSeed = engine::Random::Seed();
    uint64_t randomState = engine::Random::State();
    float screenDpi = Application::screenDpi;
    bool headless = Application::headless;
    std::string userDataFolder = Application::userDataFolder;
    int qualityLevel = engine::QualitySettings::GetQualityLevel();
    // Saved apart from the level, since this value and the ones after it can be changed without
    // changing the level.
    float particleScale = engine::QualitySettings::particleScale;
    bool shadows = engine::QualitySettings::shadows;
    float fogDistanceScale = engine::QualitySettings::fogDistanceScale;
    float renderScale = engine::QualitySettings::renderScale;
    int antiAliasing = engine::QualitySettings::antiAliasing;
    std::string language = engine::Localization::language();
    std::string fallbackLanguage = engine::Localization::fallbackLanguage();
    game::AudioSettings audioSettings = game::AudioSettings::live;
    std::optional<std::string> audioDriver = Environment("SDL_AUDIODRIVER");

    // Copies the text, because the pointer from getenv may no longer hold after a later setenv. A
    // variable that is unset gives nullopt, which keeps it distinct from one set to empty text.
    static std::optional<std::string> Environment(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
};

// Empty until the first test program start or the first ResetProcessState. It is not filled during
// static initialisation, because the order across source files is unspecified and some globals
// might not have their starting values yet.
std::optional<ProcessSnapshot> snapshot;

void RestoreGlobals(const ProcessSnapshot& s) {
    Globals::graphicsQuality = s.graphicsQuality;
    Globals::controlSettings = s.controlSettings;
    Globals::sceneToBeLoaded = s.sceneToBeLoaded;
    Globals::showHintOnLoading = s.showHintOnLoading;
    Globals::gamesPlayed = s.gamesPlayed;
    Globals::isShowingTutorial = s.isShowingTutorial;
    Globals::isShowingFreeCoins = s.isShowingFreeCoins;
    Globals::yCalibrationCountForInitialControl = s.yCalibrationCount;
    Globals::yCalibrationForInitialControl = s.yCalibration;
    Globals::hasAnyCampaign = s.hasAnyCampaign;
    Globals::hasDiscountCampaign = s.hasDiscountCampaign;
    Globals::hasStarterKitCampaign = s.hasStarterKitCampaign;
    Globals::discountCampaignType = s.discountCampaignType;
    Globals::isCriticallyLowDevice = s.isCriticallyLowDevice;
    Globals::hasNotch = s.hasNotch;
    Globals::notchShiftValue = s.notchShiftValue;
    Globals::selectedPlane = s.selectedPlane;
    Globals::playerStats = s.playerStats;
    Globals::playerActions = s.playerActions;
    Globals::tutorialManager = s.tutorialManager;
    Globals::gameStats = s.gameStats;
    Globals::gameState = s.gameState;
    Globals::lastCollidedHandicap = s.lastCollidedHandicap;
    Globals::hintManager = s.hintManager;
    Globals::screenManager = s.screenManager;
    Globals::videoAdLocation = s.videoAdLocation;
    game::MainManager::isJoystickConnected = s.isJoystickConnected;
    // Has no field in the snapshot: the call itself clears what an earlier test left.
    game::MessageBoxManager::ForgetBackKey();
}

void RestoreMenuGlobals(const ProcessSnapshot& s) {
    MenuGlobals::menuButtonMode = s.menuButtonMode;
    MenuGlobals::menuState = s.menuState;
    MenuGlobals::activeGaragePanel = s.activeGaragePanel;
    MenuGlobals::cameraXOffset = s.cameraXOffset;
    MenuGlobals::planeDistance = s.planeDistance;
    MenuGlobals::planeCount = s.planeCount;
    MenuGlobals::iap_StarterKitPlane_Index = s.starterKitPlane;
    MenuGlobals::iap_Plane1_Index = s.plane1;
    MenuGlobals::iap_Plane2_Index = s.plane2;
    MenuGlobals::iap_Plane3_Index = s.plane3;
    MenuGlobals::menuButtonMoveOutTime = s.moveOutTime;
    MenuGlobals::menuButtonMoveInTime = s.moveInTime;
    MenuGlobals::menuButtonOutScreenShift = s.outScreenShift;
    MenuGlobals::menuButtonGlobalDelay = s.globalDelay;
    MenuGlobals::menuAnimationTimer = s.animationTimer;
    MenuGlobals::hasRateUsPopupShown = s.hasRateUsPopupShown;
    MenuGlobals::ResetMenuGarbageCollector();
    // Also without a saved copy: the constant is the starting value for each test.
    game::MenuDifficultyManager::forcedDifficulty = -1;
}

// The text tables stay loaded (they are read-only content); the language goes back to the one a
// fresh start shows, which is the fallback once the tables have been loaded.
void RestoreLanguage(const ProcessSnapshot& s) {
    // An empty saved fallback means that none was set when the snapshot was taken. The present one
    // is then kept, and the next line can use it.
    if (!s.fallbackLanguage.empty()) engine::Localization::SetFallbackLanguage(s.fallbackLanguage);
    // With a saved language of "" and a present fallback of "English", start becomes "English", so
    // a test that switched to Turkish is undone. The fallback is read live because the tables may
    // have been loaded after the snapshot.
    const std::string start = s.language.empty() ? engine::Localization::fallbackLanguage() : s.language;
    // With neither a saved language nor a fallback there is nothing to select, and a language that
    // is already right is not set again.
    if (!start.empty() && start != engine::Localization::language()) engine::Localization::SetLanguage(start);
}

void RestoreEngine(const ProcessSnapshot& s) {
    engine::Time::Reset();
    // The seed goes in first and the state second, so that the saved state is what stays, whatever
    // state InitState derives from the seed.
    engine::Random::InitState(s.randomSeed);
    engine::Random::SetState(s.randomState);
    engine::Log::SetQuiet(false);
    // The source and the recorder may be objects that belonged to the finished test, so both are
    // detached before Input is reset.
    engine::Input::SetSource(nullptr);
    engine::Input::SetRecorder(nullptr);
    engine::Input::Reset();
    engine::UISystem::Reset();
    engine::Audio::Shutdown(); // stops a recording and frees every voice
    // Comes after the audio shutdown, so the next start of SDL audio finds the original choice of
    // driver. The last argument 1 overwrites a value set by a test, and a variable that was unset
    // at first is removed, not left empty.
    if (s.audioDriver) setenv("SDL_AUDIODRIVER", s.audioDriver->c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    // Cleared before Close, so that a failure a test asked for cannot hit anything written while
    // closing.
    engine::PreferenceStore::InjectWriteFailure(0);
    engine::PreferenceStore::Close();
    engine::Clock::ClearInjection();
    Application::Reset();
    // Written after Application::Reset, so that the saved values win over whatever the reset puts
    // there.
    Application::screenDpi = s.screenDpi;
    Application::headless = s.headless;
    Application::userDataFolder = s.userDataFolder;
    engine::QualitySettings::SetQualityLevel(s.qualityLevel);
    // The separate settings follow SetQualityLevel for the same reason: choosing a level may set
    // them too, and the saved values must be the last ones written.
    engine::QualitySettings::particleScale = s.particleScale;
    engine::QualitySettings::shadows = s.shadows;
    engine::QualitySettings::fogDistanceScale = s.fogDistanceScale;
    engine::QualitySettings::renderScale = s.renderScale;
    engine::QualitySettings::antiAliasing = s.antiAliasing;
    engine::RenderSettings::Reset();
    RestoreLanguage(s);
    game::AudioSettings::live = s.audioSettings;
    // From here on, apart from the settings above, nothing is taken from the snapshot: these
    // classes return to their own reset state.
    game::CombatTally::Reset();
    game::NxIAPManager::ResetClassState();
    game::NxGameServicesManager::ResetClassState();
    game::NxAdmobManager::ResetClassState();
    game::NxVideoManager::ResetClassState();
    engine::ServiceStandIns::Reset();
    game::LandscapeTally::Reset();
}

// Takes the snapshot before the first test and restores it before every test.
class ProcessStateListener : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        // Runs after static initialisation and before gtest sets up its environments. The check
        // keeps the first snapshot if one was already taken, since a later one could hold changes
        // made by tests.
        if (!snapshot) snapshot.emplace();
    }
    // gtest sends this before it constructs the fixture, so values set in a fixture's constructor
    // or SetUp survive. Values set in SetUpTestSuite do not, as that runs earlier.
    void OnTestStart(const ::testing::TestInfo&) override { ResetProcessState(); }
};

// Exists for its initialiser, which runs before main and so needs no call from there. gtest takes
// ownership of the appended listener and deletes it.
[[maybe_unused]] const bool listenerInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateListener);
    return true;
}();

} // namespace

void ResetProcessState() {
    // A call made before the listener has run takes the snapshot here, so what counts as the
    // starting state is the state at that call.
    if (!snapshot) snapshot.emplace();
    RestoreGlobals(*snapshot);
    RestoreMenuGlobals(*snapshot);
    RestoreEngine(*snapshot);
}

} // namespace testhelpers
