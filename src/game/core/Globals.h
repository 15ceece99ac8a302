#pragma once
// Everything that outlives a scene: settings, the player's profile records, the plane of this run,
// the run's statistics and state, and the loading-hint, screen and tutorial helpers. Created when
// the process starts, filled from the profile by InitializeSettings, never reset by scene changes.
#include <string>

#include "game/combat/HandicapType.h"
#include "game/core/ControlSettings.h"
#include "game/core/DiscountCampaignType.h"
#include "game/core/GameState.h"
#include "game/core/GameStats.h"
#include "game/core/GraphicsQuality.h"
#include "game/core/HintManager.h"
#include "game/core/PlayerActions.h"
#include "game/core/PlayerStats.h"
#include "game/core/ScreenManager.h"
#include "game/core/SelectedPlane.h"
#include "game/core/TutorialManager.h"
#include "game/core/VideoAdLocation.h"

namespace game {

class Globals {
  public:
    static constexpr int kHighQualityFrameRate = 60;
    static constexpr int kPlatformDefaultFrameRate = -1;
    // Every graphics level uses the engine's balanced rendering preset.
    static constexpr int kRenderingQualityPreset = 1;
    static constexpr int kInitialCalibrationSampleCount = 1;
    static constexpr float kInitialCalibrationSampleSum = -0.7f;
    static constexpr float kDefaultNotchShiftValue = 50;

    static GraphicsQuality graphicsQuality;
    static ControlSettings controlSettings;
    static std::string sceneToBeLoaded;
    static bool showHintOnLoading;
    static int gamesPlayed;
    static bool isShowingTutorial;
    static bool isShowingFreeCoins;
    static int yCalibrationCountForInitialControl;
    static float yCalibrationForInitialControl;
    static bool hasAnyCampaign;
    static bool hasDiscountCampaign;
    static bool hasStarterKitCampaign;
    static DiscountCampaignType discountCampaignType;
    static bool isCriticallyLowDevice;
    static bool hasNotch;
    static float notchShiftValue;
    static SelectedPlane selectedPlane;
    static PlayerStats playerStats;
    static PlayerActions playerActions;
    static TutorialManager tutorialManager;
    static GameStats gameStats;
    static GameState gameState;
    static HandicapType lastCollidedHandicap;
    static HintManager hintManager;
    static ScreenManager screenManager;
    static VideoAdLocation videoAdLocation;

    // Once, when the main scene starts: keeps the screen awake and loads the profile.
    static void InitializeSettings();
    // A fresh plane and cleared run statistics, at run start and when leaving a run.
    static void ResetGame();
    static void AdjustGraphicsQuality();
};

} // namespace game
