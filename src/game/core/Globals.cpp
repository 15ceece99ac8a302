/*
 * Defines the state shared across scenes, with the values it holds until the profile is loaded.
 * InitializeSettings fills it through SaveManager, while ResetGame renews only the plane and the
 * run statistics. Whoever starts a run must set gameState and lastCollidedHandicap separately, as
 * GameManager::Awake does.
 */
#include "game/core/Globals.h"

#include "engine/platform/Application.h"
#include "engine/render/QualitySettings.h"
#include "game/save/SaveManager.h"

namespace game {

GraphicsQuality Globals::graphicsQuality = GraphicsQuality::Medium;
ControlSettings Globals::controlSettings;
std::string Globals::sceneToBeLoaded;
bool Globals::showHintOnLoading = true;
int Globals::gamesPlayed = 0;
bool Globals::isShowingTutorial = false;
bool Globals::isShowingFreeCoins = false;
// Count and sum start as one sample, so their quotient is -0.7 from the outset.
int Globals::yCalibrationCountForInitialControl = kInitialCalibrationSampleCount;
float Globals::yCalibrationForInitialControl = kInitialCalibrationSampleSum;
bool Globals::hasAnyCampaign = false;
bool Globals::hasDiscountCampaign = false;
bool Globals::hasStarterKitCampaign = false;
DiscountCampaignType Globals::discountCampaignType = DiscountCampaignType::DiscountSet3;
bool Globals::isCriticallyLowDevice = false;
bool Globals::hasNotch = false;
float Globals::notchShiftValue = kDefaultNotchShiftValue;
SelectedPlane Globals::selectedPlane;
PlayerStats Globals::playerStats;
PlayerActions Globals::playerActions;
TutorialManager Globals::tutorialManager;
GameStats Globals::gameStats;
// No run exists at launch; GameManager::Awake switches this to Playing.
GameState Globals::gameState = GameState::Over;
HandicapType Globals::lastCollidedHandicap = HandicapType::None;
HintManager Globals::hintManager;
ScreenManager Globals::screenManager;
VideoAdLocation Globals::videoAdLocation = VideoAdLocation::Menu;

void Globals::InitializeSettings() {
    engine::Application::sleepTimeout = engine::Application::kNeverSleep;
    SaveManager::LoadMainGroups();
    isShowingFreeCoins = true;
}

void Globals::ResetGame() {
    selectedPlane.Reset();
    gameStats.Reset();
}

// Only the frame rate depends on the level: 60, or the platform default at Low. Call it again
// after changing graphicsQuality.
void Globals::AdjustGraphicsQuality() {
    engine::QualitySettings::SetQualityLevel(kRenderingQualityPreset);
    engine::Application::targetFrameRate =
        graphicsQuality == GraphicsQuality::Low ? kPlatformDefaultFrameRate : kHighQualityFrameRate;
}

} // namespace game
