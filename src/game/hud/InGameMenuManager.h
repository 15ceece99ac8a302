#pragma once
// The screen layer of a run: the HUD's counters, bars, marks and warnings, the dimming
// background, the 3-2-1-go countdown, the pause menu with its switches, the back key and the
// pause when the app goes to the background, and the end of a run: the save-me offer against
// its clock, the game-over panel with the new-best animation, and the profile saved.
#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "game/hud/HudCounter.h"
#include "game/hud/PresentationTally.h"
#include "game/hud/ScoreGUIMode.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Panel;
class ProgressBar;
class Sprite;
} // namespace engine

namespace game {

enum class InputKind;

class AudioManager;
class InGameInputManager;
class MenuPopupTweener;
class MessageBoxManager;
class MissionGUIManager;
class PlaneMover;
class FollowCamera;
class LandscapeManager;
class PanelShaker;
class Sparkles;

class InGameMenuManager : public engine::Component {
public:
    // Dimming background.
    // The tutorial texts for what the player holds: the boss (fire) message, and the steering
    // (vertical false) and climbing messages, with the tilt words for a tilt axis on a phone.
    static const std::string& BossTutorialText(InputKind kind, bool joystickRight);
    static const std::string& MoveTutorialText(InputKind kind, bool vertical, bool tiltAxis);
    static constexpr float kOverlayAlpha = 0.8f;
    static constexpr float kHiddenAlpha = 0.001f;
    // Counters' backings grow with their text.
    static constexpr float kScoreBackPerChar = 18, kScoreBackBase = 100;
    static constexpr float kCounterBackPerChar = 15, kCounterBackBase = 90;
    // Warnings pulse at this many radians per second below these shares of the tank and health.
    static constexpr float kWarningPulseRate = 5;
    static constexpr float kLowFuelShare = 0.25f;
    static constexpr float kLowHealthShare = 0.25f;
    // The in-run new-best banner fades by the step time and grows by this per second.
    static constexpr float kHighScoreGrowRate = 1.55f;
    static constexpr float kHighScoreGone = 0.01f;
    // Power-mode panel blinks while the mode wears off.
    static constexpr float kModeBlinkRate = 14;
    static constexpr float kModeBlinkLowAlpha = 0.35f;
    // Countdown: value tweens from 255 to 0, and the label grows from 1 to 3.55.
    static constexpr float kCountdownFrom = 255, kCountdownScaleBase = 355, kCountdownScaleDivisor = 100;
    static constexpr float kCountdown3Time = 1.0f, kCountdown2Time = 0.6f, kCountdown1Time = 0.6f;
    static constexpr float kCountdownGoTime = 1.1f;
    // Revive.
    static constexpr float kSaveMeClockTime = 3.0f;
    static constexpr float kSaveMeLockFill = 0.1f; // below this fill no button reacts
    static constexpr float kNoReviveGameOverDelay = 2.0f;
    static constexpr float kAfterReviveOfferDelay = 0.5f;
    static constexpr float kRevivedPlaneHeight = 10;
    static constexpr float kTidyUpDelay = 2.0f;
    static constexpr float kPopupAdDelay = 1.0f;
    static constexpr float kEndFireIntensity = 0.2f;
    static constexpr float kHighScoreMoveTimeDivisor = 2.5f;
    static constexpr float kBannerHideDelay = 3.0f;
    static constexpr float kPopupInnerY = -50;
    static constexpr float kMoveTutorialDelay = 3.0f; // seconds of run time before the first one
    static constexpr int kTiredEveryGames = 3;        // the video offer comes every third game
    // Armour given back with a revive: by the share left, a fraction of the maximum.
    struct ArmorTopUp {
        float belowShare;
        float divisor;
    };
    static constexpr std::array<ArmorTopUp, 4> kArmorTopUps{{{0.3f, 6}, {0.5f, 9}, {0.8f, 12}, {1e30f, 20}}};
    // Start-of-run offers: the window's length in real time, what each purchase adds to it, and
    // when it closes once every power-up is bought; the buttons come and go this far apart.
    static constexpr float kOfferWindow = 4.0f;
    static constexpr float kOfferExtendPerBuy = 0.35f;
    static constexpr float kOfferAllBoughtWindow = 1.0f;
    static constexpr float kOfferStagger = 0.2f;
    static constexpr float kOfferButtonsLifetime = 10.0f; // physics-step time, then they go for good
    static constexpr float kSidePanelsExtraDelay = 1.0f;
    static constexpr int kMinRepairOffer = 4; // a repair is offered only when it costs more
    struct OfferPrice {
        int coins;
        int gems;
    };
    // By StartOffer: no power-down, head start, double coins, score booster (the repair's is computed).
    static constexpr std::array<OfferPrice, 4> kOfferPrices{{{200, 0}, {500, 0}, {0, 1}, {0, 2}}};
    static constexpr float kStartCoverAlpha = 1.0f;
    static constexpr float kStartCoverRestAlpha = 0.8f;
    static constexpr engine::Color kNewBestScoreColor{0, 1, 0, 1};

    // --- HUD ---
    engine::Label* lblInGameScore = nullptr;
    engine::Label* lblInGameCoin = nullptr;
    engine::Label* lblInGameGem = nullptr;
    engine::Label* lblInGameDistance = nullptr;
    engine::Sprite* imgInGameScoreBack = nullptr;
    engine::Sprite* imgInGameCoinBack = nullptr;
    engine::Sprite* imgInGameGemBack = nullptr;
    engine::Label* lblInGameCoinMultiplier = nullptr;
    engine::GameObject* imgInGameScoreBoost = nullptr;
    engine::GameObject* imgInGameScoreDouble = nullptr;
    engine::GameObject* imgInGameScoreHalf = nullptr;
    engine::ProgressBar* healthProg = nullptr;
    engine::ProgressBar* armorProg = nullptr;
    engine::ProgressBar* fuelProg = nullptr;
    engine::GameObject* lblFuelWarningObj = nullptr;
    engine::Label* lblFuelWarning = nullptr;
    engine::GameObject* lblHealthWarningObj = nullptr;
    engine::Label* lblHealthWarning = nullptr;
    engine::GameObject* lblHighScoreObj = nullptr;
    engine::Label* lblHighScore = nullptr;
    engine::GameObject* lblCountdownObj = nullptr;
    engine::Label* lblCountdownLabel = nullptr;
    engine::GameObject* btnInGamePause = nullptr;
    engine::GameObject* joystick = nullptr;
    engine::GameObject* joystickBorder = nullptr;
    engine::GameObject* joystickLeftRight = nullptr;
    engine::GameObject* joystickUpDown = nullptr;
    InGameInputManager* inputManager = nullptr;
    bool joystickShown = false;
    int shownCoinMultiplier = 1;
    engine::GameObject* panelBossTutorialLeft = nullptr;
    engine::GameObject* panelBossTutorialRight = nullptr;
    std::array<engine::Button*, 2> bossTutorialOk{}; // the left panel's OK, then the right's
    engine::GameObject* panelTransparency = nullptr;
    engine::Sprite* transparentBackground = nullptr;
    HudCounter scoreCounter, coinCounter, gemCounter, distanceCounter;
    float sinTimer = 0;
    float healthSinTimer = 0;
    float modeBlinkTimer = 0;
    ScoreGUIMode oldScoreGUIMode = ScoreGUIMode::None;
    bool showHighScore = false;
    bool shownHighScore = false;
    bool isTransparentBackgroundActive = false;
    float overlayAlpha = 0;
    float lastRealTime = 0;
    float garbageCollectorTimer = 0;

    // --- pause and game-over popup ---
    engine::GameObject* panelPopupMenuObj = nullptr;
    MenuPopupTweener* panelPopupMenu = nullptr;
    engine::Label* lblPopupMenuTitle = nullptr;
    engine::GameObject* btnPopupMenuClose = nullptr;
    engine::GameObject* btnPopupMenuMusicOn = nullptr;
    engine::GameObject* btnPopupMenuMusicOff = nullptr;
    engine::GameObject* btnPopupMenuSoundOn = nullptr;
    engine::GameObject* btnPopupMenuSoundOff = nullptr;
    engine::Button* btnPopupMenuHome = nullptr;
    engine::Button* btnPopupMenuRestart = nullptr;
    engine::Label* lblPopupMenuScoreValue = nullptr;
    engine::Label* lblPopupMenuDistanceValue = nullptr;
    engine::Label* lblPopupMenuCoinsValue = nullptr;
    engine::Label* lblPopupMenuMultiplierValue = nullptr;
    engine::GameObject* lblPopupMenuHighScore = nullptr;
    engine::Vector3 lblPopupMenuHighScorePos{0};
    engine::Color popupScoreColor{1, 1, 1, 1};

    // --- save-me offer ---
    engine::GameObject* panelSaveMeObj = nullptr;
    MenuPopupTweener* panelSaveMe = nullptr;
    engine::Button* btnSaveMe = nullptr;
    engine::GameObject* btnSaveMeForFreeObj = nullptr;
    engine::Button* btnSaveMeForFree = nullptr;
    engine::Button* btnSaveMeSkip = nullptr;
    engine::Sprite* progSaveMe = nullptr;
    engine::Label* lblSaveMeGemValue = nullptr;
    engine::Label* lblSaveMeLeftValue = nullptr;
    bool saveMeClicked = false;
    bool isVideoAwardPermitted = true;
    bool videoCompleteEventRegistered = false;
    bool isWaitingForVideo = false; // the revive video is on screen
    int videoCompleteToken = 0;
    float popupAdTimer = -1;    // game time left before the pop-up ad; off below 0
    float bannerHideTimer = -1; // game time left before the banner is hidden again
    bool panelSaveMeToBeDeactivated = false;
    bool isSaveMePanelIn = false;
    int saveMeTween = 0;

    // The final panel is up (the bot and the tests wait for it).
    bool isGameOverShown = false;

    // --- start of the run: offers, start cover, side panels ---
    float startPowerUpTimer = 0;
    float startPowerUpTargetTimer = kOfferWindow; // -1 once the window has closed
    bool arePowerUpButtonsActive = true;
    MenuPopupTweener* btnInGameNoPowerDown = nullptr;
    MenuPopupTweener* btnInGameHeadStart = nullptr;
    MenuPopupTweener* btnInGameDoubleCoins = nullptr;
    MenuPopupTweener* btnInGameScoreBooster = nullptr;
    MenuPopupTweener* btnInGameRepair = nullptr;
    engine::Label* labelValueRepair = nullptr;
    int repairPrice = 0;
    bool repairButtonShouldMoveOut = false; // the repair is on offer
    bool repairBought = false;
    engine::GameObject* panelTransparency2 = nullptr;
    engine::Sprite* transparentBackground2 = nullptr;
    bool isTransparentBackground2FadingOut = true;
    float coverAlpha = kStartCoverAlpha;
    engine::GameObject* panelInGameLeft = nullptr;
    engine::GameObject* panelInGameRight = nullptr;
    bool areSidePanelsIn = false;
    Sparkles* sparkles = nullptr;
    PanelShaker* panelShaker = nullptr;


    AudioManager* audioManager = nullptr;
    MessageBoxManager* messageBoxManager = nullptr;
    MissionGUIManager* missionGUIManager = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // HUD, every physics step.
    void UpdateJoystick();
    void UpdateRightPanel();
    void UpdateWarnings(float dt);
    void UpdateHighScore(float dt);
    void UpdatePlaneUI();
    void UpdateModePanelBlink(float dt);
    void UpdateGarbageCollector(float dt);
    void UpdateBossTutorials();
    void UpdateMoveTutorials();
    void OnBossTutorialButtonClicked();
    void PressBossTutorialOK();
    bool IsBossTutorialShown() const;

    // Dimming background.
    void ActivateTransparentBackground() { isTransparentBackgroundActive = true; }
    void DeactivateTransparentBackground() { isTransparentBackgroundActive = false; }
    void ForceActivateTransparentBackground();
    void ForceDeactivateTransparentBackground();

    // Countdown back into play.
    void ReturnToGame();
    void OnUpdateCountdown(const std::string& text, float v);
    void OnCompleteCountdown3();
    void OnCompleteCountdown2();
    void OnCompleteCountdown1();
    void OnCompleteCountdownGo();

    // Pause menu.
    void OnPauseClicked();
    // Pauses a run in flight, whatever the click lock says (the back key, the app's pause).
    void PauseRun();
    void OnPopupMenuCloseClicked();
    void OnPopupMenuMusicOnClicked();
    void OnPopupMenuMusicOffClicked();
    void OnPopupMenuSoundOnClicked();
    void OnPopupMenuSoundOffClicked();
    void OnPopupMenuHomeClicked();
    void OnPopupMenuRestartClicked();
    void ActivatePopupMenu(float delay);
    void DeactivatePopupMenu(float delay);
    void UpdatePopupMenuLabels();
    void OnApplicationPause(bool paused);
    void CancelCountdown();
    void HandleBackKey();
    void StepAdTimers(float dt);

    // End of a run.
    void OnGameOver();
    void OnUpdateSaveMeProgress(float v);
    void OnCompleteSaveMeProgress();
    void OnSaveMeClicked();
    void OnSaveMeForFreeClicked();
    void OnVideoCompleted();
    void OnSaveMeSkipClicked();
    void SaveAndResumeGame(int saveMePrice);
    void ShowGameOverPanel(float delay);
    void PostRunToGameServices();
    void OnHighScoreMoveInStart();
    void OnHighScoreMoveInUpdate(float v);
    void OnHighScoreMoveInComplete();

    // Start-of-run offers.
    void OnNoPowerDownClicked();
    void OnHeadStartClicked();
    void OnDoubleCoinsClicked();
    void OnScoreBoosterClicked();
    void OnRepairClicked();
    bool IsOfferWindowOpen() const { return startPowerUpTargetTimer > 0; }
    // A press the player cannot pay for: tells them so; `handlerName` is the press to repeat
    // once a purchase has made up the difference.
    void HandleShortfall(bool gems, int price, const char* handlerName);
    // The repair's price for the plane's armour now (whole coins).
    static int RepairPrice(float currentArmor, float maxArmor);

    // Revive rules: the number allowed per run and the price of the next one.
    static int AllowedRevives(int saveMeUpgradeCount);
    static bool CanOfferRevive(int usedSaveMeCount, int saveMeUpgradeCount);
    static float ArmorAfterRevive(float currentArmor, float maxArmor);
    // The click lock of every in-run button.
    static bool ButtonsReady();
    static bool IsRewardedVideoReady();

private:
    void FindHud(engine::World& world);
    void FindPopup(engine::World& world);
    void FindSaveMe(engine::World& world);
    void FindStartOffers(engine::World& world);
    void MoveInStartOffers();
    void UpdateStartOffers(float realDt);
    void CloseStartOffers();
    void StepStartCover(float dt);
    void SlideSidePanels(bool in, float delay);
    void BuyPowerUp(StartOffer offer, bool& flag, MenuPopupTweener* button, const char* handlerName);
    bool AllPowerUpsBought() const;
    void StepOverlay(float dt);
    void SyncSwitches();
    void SetSaveMeButtonsEnabled(bool enabled);
    void SaveRunProfile();
    void KeepBestOfLeftRun();
    void StoreArmor();
    void StopRunLoops();
    void SetCloseButtonShown(bool shown);
    void ShowMark(ScoreGUIMode mode);
    bool messageBoxWasUp = false;
    float homeX = 0, restartX = 0; // the buttons' places beside the resume button
    std::array<engine::Sprite*, 8> modePanels{};
    static void OnAppPause(bool paused);
    static InGameMenuManager* live;
};

} // namespace game
