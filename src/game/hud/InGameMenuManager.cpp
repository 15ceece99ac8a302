/*
 * Drives the run's screen: HUD, tutorials, start offers, pause menu, countdown, revive offer and
 * results. Awake finds and wires the widgets, Start fetches other components and opens the offers;
 * afterwards Update steps fades, timers and the back key on real time, and FixedUpdate refreshes
 * the HUD. Globals::gameState ties the parts together: PauseRun moves Playing to Paused,
 * ReturnToGame to Countdown, and the end of the count back to Playing. OnGameOver leads to a
 * revive through SaveAndResumeGame or to ShowGameOverPanel. The menu lock in MenuGlobals gates the
 * popup, revive and offer clicks.
 */
#include "game/hud/InGameMenuManager.h"

#include "game/menu/PopupIAPManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFocus.h"
#include "engine/ui/UISystem.h"
#include "game/audio/AudioManager.h"
#include "game/core/AirplaneManager.h"
#include "game/core/GameManager.h"
#include "game/core/MainManager.h"
#include "game/core/Globals.h"
#include "game/core/Utility.h"
#include "game/flight/FollowCamera.h"
#include "game/flight/InGameInputManager.h"
#include "game/flight/InputKind.h"
#include "game/flight/PlaneMover.h"
#include "game/hud/MissionGUIManager.h"
#include "game/hud/PanelShaker.h"
#include "game/hud/Sparkles.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuGlobals.h"
#include "game/missions/InGameMissionController.h"
#include "game/missions/MissionManager.h"
#include "game/menu/MenuPopupTweener.h"
#include "game/menu/MessageBoxManager.h"
#include "game/services/NxAdmobManager.h"
#include "game/services/NxVideoManager.h"
#include "game/services/PopupAddManager.h"
#include "game/save/SaveManager.h"
#include "game/services/NxGameServicesManager.h"
#include "game/world/LandscapeManager.h"

namespace game {

// The one instance the process-wide pause listener talks to. Awake sets it, and OnDestroy clears
// it only if it still points to the dying object, so a newer run's manager is not wiped out.
InGameMenuManager* InGameMenuManager::live = nullptr;

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Touches the object only when its state really changes, which lets the per-step code call this
// freely. A null object is ignored.
void SetShown(engine::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

void SetButtonEnabled(engine::Button* b, bool enabled) {
    if (b) b->isEnabled = enabled;
}

// The power-mode panels of the shield handler, by mode (NoShield has none).
constexpr const char* kModePanelNames[] = {
    "panelPowerUpInvulnerable", "panelPowerUpAutoPilot", "panelPowerUpMagnet",  "panelPowerUpDoubleScore",
    "panelPowerDownHalfScore",  "panelPowerDownDrunk",   "panelPowerDownSkull", "panelPowerDownRepel",
};

} // namespace

// --- rules ---

int InGameMenuManager::AllowedRevives(int saveMeUpgradeCount) {
    // A damaged profile may hold anything; the price table bounds the offer.
    int upgrades = std::clamp(saveMeUpgradeCount, 0, static_cast<int>(Utility::saveMePrices.size()) - 1);
    // No upgrades still allow one revive. A stored count of -3 is raised to 0 and gives 1; one
    // beyond the price table is cut to its last index, so the result never exceeds the number of
    // prices.
    return upgrades + 1;
}

// With an allowance of 3 the offer is made after 0, 1 or 2 used revives and refused after 3. As
// the allowance is at least 1, the first death of a run gets an offer.
bool InGameMenuManager::CanOfferRevive(int usedSaveMeCount, int saveMeUpgradeCount) {
    return usedSaveMeCount < AllowedRevives(saveMeUpgradeCount);
}

// The first step whose bound lies above the present share wins, so the order of kArmorTopUps
// matters. With 100 max armour a divisor of 4 would add 25, capped at 100. A plane without armour
// gets its value back unchanged, which also avoids the division by zero.
float InGameMenuManager::ArmorAfterRevive(float currentArmor, float maxArmor) {
    if (maxArmor <= 0) return currentArmor;
    float share = currentArmor / maxArmor;
    for (const ArmorTopUp& step : kArmorTopUps)
        if (share < step.belowShare) return std::min(maxArmor, currentArmor + maxArmor / step.divisor);
    return std::min(maxArmor, currentArmor);
}

bool InGameMenuManager::ButtonsReady() { return MenuGlobals::menuButtonMode == MenuButtonMode::Ready; }

// --- set-up ---

void InGameMenuManager::Awake() {
    engine::World& world = *gameObject()->world();
    // Clear of a camera notch at the screen's left edge.
    if (Globals::hasNotch)
        if (engine::GameObject* inner = world.FindIncludingInactive("panelInGameLeftInner")) {
            engine::Vector3 p = inner->transform()->localPosition();
            inner->transform()->SetLocalPosition({p.x + Globals::notchShiftValue, p.y, p.z});
        }
    Globals::screenManager.InitializeScreen();
    // Taken before the first Update, so that its time step covers only the wait since here and not
    // the whole time since the app started.
    lastRealTime = engine::Time::realtimeSinceStartup();
    FindHud(world);
    FindPopup(world);
    FindSaveMe(world);
    FindStartOffers(world);
    // Every tutorial key and player stat goes into the store before the run (they are loaded
    // with the profile, so this writes what is there): a tutorial shown or a banner's stats saved
    // in play then replace values instead of adding entries.
    SaveManager::SaveTutorialManager();
    SaveManager::SavePlayerStats();
    live = this;
    // Registered once per process; it answers whichever run is on screen.
    bool registered = false;
    for (const auto& listener : engine::Application::pauseListeners) {
        // target() gives a pointer only when the listener holds exactly this kind of function
        // pointer. Comparing it with OnAppPause finds an earlier registration, so starting another
        // run does not add a second listener.
        auto* target = listener.target<void (*)(bool)>();
        if (target && *target == &InGameMenuManager::OnAppPause) registered = true;
    }
    if (!registered) engine::Application::pauseListeners.emplace_back(&InGameMenuManager::OnAppPause);
}

// Looks up the HUD by name, inactive objects included, because much of it is hidden between uses.
// A widget the scene lacks stays null and the code that uses it checks for that, so a new use
// needs its own check.
void InGameMenuManager::FindHud(engine::World& world) {
    lblInGameScore = world.FindComponentIncludingInactive<engine::Label>("lblInGameScore");
    lblInGameCoin = world.FindComponentIncludingInactive<engine::Label>("lblInGameCoin");
    lblInGameGem = world.FindComponentIncludingInactive<engine::Label>("lblInGameGem");
    lblInGameDistance = world.FindComponentIncludingInactive<engine::Label>("lblInGameDistance");
    imgInGameScoreBack = world.FindComponentIncludingInactive<engine::Sprite>("imgInGameScoreBack");
    imgInGameCoinBack = world.FindComponentIncludingInactive<engine::Sprite>("imgInGameCoinBack");
    imgInGameGemBack = world.FindComponentIncludingInactive<engine::Sprite>("imgInGameGemBack");
    lblInGameCoinMultiplier = world.FindComponentIncludingInactive<engine::Label>("lblInGameCoinMultiplier");
    imgInGameScoreBoost = world.FindIncludingInactive("imgInGameScoreBoost");
    imgInGameScoreDouble = world.FindIncludingInactive("imgInGameScoreDouble");
    imgInGameScoreHalf = world.FindIncludingInactive("imgInGameScoreHalf");
    healthProg = world.FindComponentIncludingInactive<engine::ProgressBar>("progHealth");
    armorProg = world.FindComponentIncludingInactive<engine::ProgressBar>("progArmor");
    fuelProg = world.FindComponentIncludingInactive<engine::ProgressBar>("progFuel");
    lblFuelWarningObj = world.FindIncludingInactive("lblFuelWarning");
    lblFuelWarning = lblFuelWarningObj ? lblFuelWarningObj->GetComponent<engine::Label>() : nullptr;
    lblHealthWarningObj = world.FindIncludingInactive("lblHealthWarning");
    lblHealthWarning = lblHealthWarningObj ? lblHealthWarningObj->GetComponent<engine::Label>() : nullptr;
    lblHighScoreObj = world.FindIncludingInactive("lblHighScore");
    lblHighScore = lblHighScoreObj ? lblHighScoreObj->GetComponent<engine::Label>() : nullptr;
    lblCountdownObj = world.FindIncludingInactive("lblCountdown");
    lblCountdownLabel = lblCountdownObj ? lblCountdownObj->GetComponent<engine::Label>() : nullptr;
    btnInGamePause = world.FindIncludingInactive("btnInGamePause");
    if (auto* pause = btnInGamePause ? btnInGamePause->GetComponent<engine::Button>() : nullptr)
        pause->onClick = [this] { OnPauseClicked(); };
    joystick = world.FindIncludingInactive("joystick");
    joystickBorder = world.FindIncludingInactive("joystickBorder");
    joystickLeftRight = world.FindIncludingInactive("joystickLeftRight");
    joystickUpDown = world.FindIncludingInactive("joystickUpDown");
    panelBossTutorialLeft = world.FindIncludingInactive("panelBossTutorialLeft");
    panelBossTutorialRight = world.FindIncludingInactive("panelBossTutorialRight");
    const std::array<const char*, 2> okNames{"btnBossTutorialLeftOK", "btnBossTutorialRightOK"};
    for (size_t i = 0; i < okNames.size(); ++i)
        if ((bossTutorialOk[i] = world.FindComponentIncludingInactive<engine::Button>(okNames[i])))
            bossTutorialOk[i]->onClick = [this] { OnBossTutorialButtonClicked(); };
    panelTransparency = world.FindIncludingInactive("panelTransparency");
    transparentBackground = world.FindComponentIncludingInactive<engine::Sprite>("transparentBackground");
    // The index in modePanels is the shield mode's value minus one, since NoShield has no panel.
    // UpdateModePanelBlink relies on the same shift, so the names must stay in the order of the
    // modes.
    for (size_t i = 0; i < modePanels.size(); ++i)
        modePanels[i] = world.FindComponentIncludingInactive<engine::Sprite>(kModePanelNames[i]);

    // The counters write straight into these labels' text. Score, coins and gems keep the default
    // plain number kind; only the distance adds its unit.
    scoreCounter.label = lblInGameScore;
    coinCounter.label = lblInGameCoin;
    gemCounter.label = lblInGameGem;
    distanceCounter.label = lblInGameDistance;
    distanceCounter.kind = HudCounter::Kind::Distance;
    for (engine::GameObject* o : {panelBossTutorialLeft, panelBossTutorialRight, joystick, joystickBorder, joystickLeftRight, joystickUpDown, lblCountdownObj,
                                  lblFuelWarningObj, lblHealthWarningObj, lblHighScoreObj,
                                  imgInGameScoreBoost, imgInGameScoreDouble, imgInGameScoreHalf, panelTransparency})
        SetShown(o, false);
    if (lblInGameCoinMultiplier) lblInGameCoinMultiplier->text.clear();
    // Both flags start false, so the new-best label can appear once in this run; UpdateHighScore
    // sets the second when it has faded.
    showHighScore = shownHighScore = false;
}

// Besides wiring the popup this records how it was laid out: the x of Home and Restart, the
// resting place of the high score mark and the score's colour. Later steps compute from these
// values instead of from the present ones, so repeated changes do not add up.
void InGameMenuManager::FindPopup(engine::World& world) {
    panelPopupMenuObj = world.FindIncludingInactive("panelPopupMenu");
    panelPopupMenu = panelPopupMenuObj ? panelPopupMenuObj->GetComponent<MenuPopupTweener>() : nullptr;
    lblPopupMenuTitle = world.FindComponentIncludingInactive<engine::Label>("lblPopupMenuTitle");
    btnPopupMenuClose = world.FindIncludingInactive("btnPopupMenuClose");
    btnPopupMenuMusicOn = world.FindIncludingInactive("btnPopupMenuMusicOn");
    btnPopupMenuMusicOff = world.FindIncludingInactive("btnPopupMenuMusicOff");
    btnPopupMenuSoundOn = world.FindIncludingInactive("btnPopupMenuSoundOn");
    btnPopupMenuSoundOff = world.FindIncludingInactive("btnPopupMenuSoundOff");
    btnPopupMenuHome = world.FindComponentIncludingInactive<engine::Button>("btnPopupMenuHome");
    btnPopupMenuRestart = world.FindComponentIncludingInactive<engine::Button>("btnPopupMenuRestart");
    lblPopupMenuScoreValue = world.FindComponentIncludingInactive<engine::Label>("lblPopupMenuScoreValue");
    lblPopupMenuDistanceValue =
        world.FindComponentIncludingInactive<engine::Label>("lblPopupMenuDistanceValue");
    lblPopupMenuCoinsValue = world.FindComponentIncludingInactive<engine::Label>("lblPopupMenuCoinsValue");
    lblPopupMenuMultiplierValue =
        world.FindComponentIncludingInactive<engine::Label>("lblPopupMenuMultiplierValue");
    if (btnPopupMenuHome) homeX = btnPopupMenuHome->transform()->localPosition().x;
    if (btnPopupMenuRestart) restartX = btnPopupMenuRestart->transform()->localPosition().x;
    lblPopupMenuHighScore = world.FindIncludingInactive("lblPopupMenuHighScore");
    if (lblPopupMenuHighScore) lblPopupMenuHighScorePos = lblPopupMenuHighScore->transform()->localPosition();
    if (lblPopupMenuScoreValue) popupScoreColor = lblPopupMenuScoreValue->color;
    if (engine::GameObject* inner = world.FindIncludingInactive("panelPopupMenuInner"))
        inner->transform()->SetLocalPosition({0, kPopupInnerY, 0});

    // One helper serves buttons with different handlers: it stores the member function pointer and
    // calls it on this manager. A missing button is passed over.
    auto wire = [&](const char* name, void (InGameMenuManager::*handler)()) {
        if (auto* b = world.FindComponentIncludingInactive<engine::Button>(name))
            b->onClick = [this, handler] { (this->*handler)(); };
    };
    wire("btnPopupMenuClose", &InGameMenuManager::OnPopupMenuCloseClicked);
    wire("btnPopupMenuMusicOn", &InGameMenuManager::OnPopupMenuMusicOnClicked);
    wire("btnPopupMenuMusicOff", &InGameMenuManager::OnPopupMenuMusicOffClicked);
    wire("btnPopupMenuSoundOn", &InGameMenuManager::OnPopupMenuSoundOnClicked);
    wire("btnPopupMenuSoundOff", &InGameMenuManager::OnPopupMenuSoundOffClicked);
    wire("btnPopupMenuHome", &InGameMenuManager::OnPopupMenuHomeClicked);
    wire("btnPopupMenuRestart", &InGameMenuManager::OnPopupMenuRestartClicked);
    SetShown(lblPopupMenuHighScore, false);
    SetShown(panelPopupMenuObj, false);
}

// The panel's parts are looked up while it may still be inactive, and the panel is hidden last.
// OnGameOver shows it again when a revive can be offered.
void InGameMenuManager::FindSaveMe(engine::World& world) {
    panelSaveMeObj = world.FindIncludingInactive("panelSaveMe");
    panelSaveMe = panelSaveMeObj ? panelSaveMeObj->GetComponent<MenuPopupTweener>() : nullptr;
    btnSaveMe = world.FindComponentIncludingInactive<engine::Button>("btnSaveMe");
    btnSaveMeForFreeObj = world.FindIncludingInactive("btnSaveMeForFree");
    btnSaveMeForFree = btnSaveMeForFreeObj ? btnSaveMeForFreeObj->GetComponent<engine::Button>() : nullptr;
    btnSaveMeSkip = world.FindComponentIncludingInactive<engine::Button>("btnSaveMeSkip");
    progSaveMe = world.FindComponentIncludingInactive<engine::Sprite>("progSaveMe");
    lblSaveMeGemValue = world.FindComponentIncludingInactive<engine::Label>("lblSaveMeGemValue");
    lblSaveMeLeftValue = world.FindComponentIncludingInactive<engine::Label>("lblSaveMeLeftValue");
    if (btnSaveMe) btnSaveMe->onClick = [this] { OnSaveMeClicked(); };
    if (btnSaveMeForFree) btnSaveMeForFree->onClick = [this] { OnSaveMeForFreeClicked(); };
    if (btnSaveMeSkip) btnSaveMeSkip->onClick = [this] { OnSaveMeSkipClicked(); };
    SetShown(panelSaveMeObj, false);
}

void InGameMenuManager::Start() {
    audioManager = AudioManager::Find();
    if (engine::GameObject* input = gameObject()->world()->Find("Input Manager"))
        inputManager = input->GetComponent<InGameInputManager>();
    messageBoxManager = GetComponent<MessageBoxManager>();
    if (!messageBoxManager) messageBoxManager = gameObject()->world()->FindObjectOfType<MessageBoxManager>();
    missionGUIManager = GetComponent<MissionGUIManager>();
    if (missionGUIManager) {
        // Home and Restart are handed to the results pass, which takes charge of enabling them
        // while its animations run.
        missionGUIManager->AddButtonToDisable(btnPopupMenuHome);
        missionGUIManager->AddButtonToDisable(btnPopupMenuRestart);
        missionGUIManager->SetSparkles(sparkles);
    }
    MenuGlobals::BeginTransition(0);
    SyncSwitches();
    // The counters and bars are filled once here, so the HUD has right values before the first
    // physics step.
    UpdateRightPanel();
    UpdatePlaneUI();
    MoveInStartOffers();
    // The cover is the results' backdrop too; on the first frame it covers the screen.
    if (transparentBackground2) transparentBackground2->alpha = coverAlpha;
    SetShown(panelTransparency2, true);
}

// The video callback and the revive clock both capture this object, so they are removed before it
// goes. The focus keys and the held back key live outside this object and would otherwise stay set
// in the next scene.
void InGameMenuManager::OnDestroy() {
    if (live == this) live = nullptr;
    if (videoCompleteEventRegistered) NxVideoManager::remove_videoCompleted(videoCompleteToken);
    videoCompleteEventRegistered = false;
    engine::UIFocus::SetGameKeys(false);
    MenuGlobals::ReleaseBackKey();
    if (saveMeTween) gameObject()->world()->Tweens().Stop(saveMeTween);
}

// After every handler of the frame, so a pause menu opened this frame already keeps the next
// frame's back press. In flight the back key pauses past the lock; the pause menu and the end
// of a run keep it.
void InGameMenuManager::LateUpdate() {
    // The back key is not held while an ad or a message box is up, because those answer it
    // themselves.
    bool lockBound = (Globals::gameState == GameState::Paused || Globals::gameState == GameState::Over) &&
                     !NxAdmobManager::IsShowingAd() && !(messageBoxManager && messageBoxManager->IsActive());
    MenuGlobals::HoldBackWhileLocked(lockBound);
}

void InGameMenuManager::OnAppPause(bool paused) {
    // Only leaving the foreground is passed on; coming back does nothing, so the run stays in the
    // pause menu.
    if (live && paused) live->OnApplicationPause(paused);
}

// --- every frame ---

void InGameMenuManager::Update() {
    // In flight the arrows steer and Space fires: they must not move the focus onto the start
    // offers or press them; Tab and Enter still reach every button on screen.
    engine::UIFocus::SetGameKeys(Globals::gameState == GameState::Playing && Globals::selectedPlane.isAlive &&
                                 !(messageBoxManager && messageBoxManager->IsActive()) && !IsBossTutorialShown());
    // Real time drives the menu's fades and locks, because they must go on while the run's own
    // clock is held. The step is never negative.
    float now = engine::Time::realtimeSinceStartup();
    float dt = std::max(0.0f, now - lastRealTime);
    MenuGlobals::TickButtonLock(dt);
    UpdateStartOffers(dt);
    StepOverlay(dt);
    StepStartCover(dt);
    lastRealTime = now;
    // OnApplicationPause reads this instead of asking the box, so what counts is whether a box was
    // up at the last frame.
    messageBoxWasUp = messageBoxManager && messageBoxManager->IsActive();
    UpdateMoveTutorials();
    StepAdTimers(engine::Time::deltaTime());
    // Comes after the tutorials, so a tutorial box opened in this same frame already counts as
    // active and the back key does not also pause the run under it.
    HandleBackKey();
}

// The two waits of the ads, in game time: the pop-up ad after the game-over panel opens, and
// the banner hidden once more after the pause menu closes (a banner may arrive late).
void InGameMenuManager::StepAdTimers(float dt) {
    // A negative timer is idle. A running one fires in the frame that takes it below zero and then
    // stays negative: 0.01 left and a step of 0.02 give -0.01 and one call. Setting it to a
    // positive value starts it again.
    if (popupAdTimer >= 0 && (popupAdTimer -= dt) < 0) PopupAddManager::ShowPopupAd(PopupAddType::InGameAd);
    if (bannerHideTimer >= 0 && (bannerHideTimer -= dt) < 0) NxAdmobManager::HideBanner();
}

void InGameMenuManager::StepOverlay(float dt) {
    // Alpha moves by one unit per real second towards kOverlayAlpha or towards 0. Only the flag
    // changes when a menu opens or closes, so a fade reversed halfway goes on from where it is.
    overlayAlpha = isTransparentBackgroundActive ? std::min(kOverlayAlpha, overlayAlpha + dt)
                                                 : std::max(0.0f, overlayAlpha - dt);
    if (overlayAlpha <= kHiddenAlpha) {
        // An invisible overlay is switched off instead of being left active over the screen.
        SetShown(panelTransparency, false);
        return;
    }
    SetShown(panelTransparency, true);
    if (transparentBackground) transparentBackground->alpha = overlayAlpha;
}

void InGameMenuManager::ForceActivateTransparentBackground() {
    isTransparentBackgroundActive = true;
    // The stored alpha is set along with the sprite; otherwise the next StepOverlay would fade in
    // from the old value.
    overlayAlpha = kOverlayAlpha;
    if (transparentBackground) transparentBackground->alpha = overlayAlpha;
    SetShown(panelTransparency, true);
}

void InGameMenuManager::ForceDeactivateTransparentBackground() {
    isTransparentBackgroundActive = false;
    overlayAlpha = 0;
    if (transparentBackground) transparentBackground->alpha = 0;
    SetShown(panelTransparency, false);
}

// --- every physics step ---

void InGameMenuManager::FixedUpdate() {
    float dt = engine::Time::deltaTime();
    UpdateJoystick();
    UpdateRightPanel();
    UpdateWarnings(dt);
    UpdateHighScore(dt);
    UpdateModePanelBlink(dt);
    UpdateGarbageCollector(dt);
    UpdateBossTutorials();
    UpdatePlaneUI();
}

// The first boss fight ever explains the guns: a message, then the fire side of the screen lit up.
void InGameMenuManager::UpdateBossTutorials() {
    TutorialManager& tutorials = Globals::tutorialManager;
    // The two flags are two stages. The first pass opens the message and returns; the active box
    // then blocks this method, so the second pass comes on a later step, after the box has closed.
    if (!Globals::gameStats.isInBossMode || (tutorials.shownBossTutorial && tutorials.shownBossTutorial2)) return;
    if (!Globals::selectedPlane.isAlive || Globals::gameState != GameState::Playing) return;
    if (messageBoxManager && messageBoxManager->IsActive()) return;
    const InputKind kind = CurrentInputKind();
    const bool joystickRight = Globals::controlSettings.joystickLocation == ScreenHalf::ScreenRight;
    if (!tutorials.shownBossTutorial) {
        const std::string& text = BossTutorialText(kind, joystickRight);
        if (messageBoxManager)
            messageBoxManager->MoveIn(MessageBoxType::Tutorial, text, LanguageHelper::GetMessageBoxOKText(), false,
                                      true, false);
        tutorials.shownBossTutorial = true;
        // Saved as soon as the message opens, so leaving the run at this point does not bring it
        // back in the next one.
        SaveManager::SaveTutorialManager();
        return;
    }
    // Only a touch screen has a side to light up; keys and buttons were named in the message.
    if (kind == InputKind::Touch) {
        // The lit side is the one opposite the joystick. The run stays held until
        // OnBossTutorialButtonClicked hides the panel and resumes it.
        SetShown(joystickRight ? panelBossTutorialLeft : panelBossTutorialRight, true);
        Utility::PauseGame();
    }
    tutorials.shownBossTutorial2 = true;
    SaveManager::SaveTutorialManager();
}

// The side matters for touch alone; controller and keyboard texts name their buttons and ignore
// joystickRight.
const std::string& InGameMenuManager::BossTutorialText(InputKind kind, bool joystickRight) {
    switch (kind) {
    case InputKind::Controller: return LanguageHelper::GetBossTutorialXText();
    case InputKind::Keyboard: return LanguageHelper::GetBossTutorialKeysText();
    case InputKind::Touch: break;
    }
    // The guns fire from the half of the screen the joystick does not use.
    return joystickRight ? LanguageHelper::GetBossTutorialLeftText() : LanguageHelper::GetBossTutorialRightText();
}

// The tilt flag is looked at only after controller and keyboard have returned, so it affects touch
// devices alone.
const std::string& InGameMenuManager::MoveTutorialText(InputKind kind, bool vertical, bool tiltAxis) {
    switch (kind) {
    case InputKind::Controller:
        return vertical ? LanguageHelper::GetMoveVerticalTutorialPadText() : LanguageHelper::GetMoveHorizontalTutorialPadText();
    case InputKind::Keyboard:
        return vertical ? LanguageHelper::GetMoveVerticalTutorialKeysText() : LanguageHelper::GetMoveHorizontalTutorialKeysText();
    case InputKind::Touch: break;
    }
    if (tiltAxis)
        return vertical ? LanguageHelper::GetMoveVerticalTutorialTiltText() : LanguageHelper::GetMoveHorizontalTutorialTiltText();
    return vertical ? LanguageHelper::GetMoveVerticalTutorialTouchText() : LanguageHelper::GetMoveHorizontalTutorialTouchText();
}

// A touch player learns put-finger, then steering, then climbing, one message at a time; a tilt
// axis gets its tilt text. Keys and sticks need no finger put down: steering, then climbing,
// each in the words of what is in hand.
void InGameMenuManager::UpdateMoveTutorials() {
    TutorialManager& t = Globals::tutorialManager;
    if (t.shownPutFingerTutorial && t.shownMoveHorizontalTutorial && t.shownMoveVerticalTutorial) return;
    // Waits for a few moments of flight first, and gives way while another tutorial is being
    // shown.
    if (Globals::gameStats.elapsedTime <= kMoveTutorialDelay || Globals::isShowingTutorial) return;
    if (!Globals::selectedPlane.isAlive || Globals::gameState != GameState::Playing || !messageBoxManager ||
        messageBoxManager->IsActive())
        return;
    const InputKind kind = CurrentInputKind();
    const ControlSettings& controls = Globals::controlSettings;
    // Keys and sticks steer like touch axes here: no tilt text for them.
    const bool touchH = kind != InputKind::Touch || controls.horizontalControllerMode == ControllerMode::Touch;
    const bool touchV = kind != InputKind::Touch || controls.verticalControllerMode == ControllerMode::Touch;
    // The put-finger step is pointless for keys, sticks and a plane steered by tilt on both axes.
    // It is marked as done, so pick goes straight to the axis texts and the first check of this
    // method can end the tutorials for good.
    if (!t.shownPutFingerTutorial && (kind != InputKind::Touch || (!touchH && !touchV))) {
        t.shownPutFingerTutorial = true;
        SaveManager::SaveTutorialManager();
    }
    const std::string* text = nullptr;
    bool* mark = nullptr;
    // Chooses the text and the flag that goes with it. With both axes on touch the order is
    // put-finger, horizontal, vertical. With horizontal on tilt and vertical on touch it is
    // horizontal tilt, put-finger, vertical touch, since a tilt axis does not wait for the finger
    // step.
    auto pick = [&](bool touchAxis, bool vertical, bool& axisShown) {
        if (!touchAxis || t.shownPutFingerTutorial) {
            text = &MoveTutorialText(kind, vertical, !touchAxis);
            mark = &axisShown;
        } else {
            text = controls.joystickLocation == ScreenHalf::ScreenRight ? &LanguageHelper::GetPutFingerTutorialRightText()
                                                                        : &LanguageHelper::GetPutFingerTutorialLeftText();
            mark = &t.shownPutFingerTutorial;
        }
    };
    if (!t.shownMoveHorizontalTutorial)
        pick(touchH, false, t.shownMoveHorizontalTutorial);
    else if (!t.shownMoveVerticalTutorial)
        pick(touchV, true, t.shownMoveVerticalTutorial);
    else
        return;
    // One box per call: while it is up, the activity check above returns, so the next lesson waits
    // until this one is closed.
    messageBoxManager->MoveIn(MessageBoxType::Tutorial, *text, LanguageHelper::GetMessageBoxOKText(), false, true, false);
    *mark = true;
    // The flag is written with the box, so a lesson counts as given once it has been opened.
    SaveManager::SaveTutorialManager();
}

bool InGameMenuManager::IsBossTutorialShown() const {
    return (panelBossTutorialLeft && panelBossTutorialLeft->activeSelf()) ||
           (panelBossTutorialRight && panelBossTutorialRight->activeSelf());
}

void InGameMenuManager::OnBossTutorialButtonClicked() {
    // Without this check a press with no panel up would resume a run that something else holds.
    if (!IsBossTutorialShown()) return;
    SetShown(panelBossTutorialLeft, false);
    SetShown(panelBossTutorialRight, false);
    Utility::ResumeGame();
}

// The back key answers the lit-up side as its OK does, heard like a tap.
void InGameMenuManager::PressBossTutorialOK() {
    // The first OK button that accepts the click ends the loop, and its own handler does the work.
    // If neither takes it, the handler is called directly, so the run cannot stay held for want of
    // a button.
    for (engine::Button* ok : bossTutorialOk)
        if (ok && ok->Click()) return;
    OnBossTutorialButtonClicked();
}

void InGameMenuManager::UpdateJoystick() {
    const ControlSettings& controls = Globals::controlSettings;
    bool touchH = controls.horizontalControllerMode == ControllerMode::Touch;
    bool touchV = controls.verticalControllerMode == ControllerMode::Touch;
    // With both axes on tilt, or with no input manager, there is no stick to draw. A dead plane
    // also leaves the stick as it was.
    if (!Globals::selectedPlane.isAlive || !(touchH || touchV) || !inputManager) return;
    if (!inputManager->screenJoystickTouched) {
        if (joystickShown)
            for (engine::GameObject* o : {panelBossTutorialLeft, panelBossTutorialRight, joystick, joystickBorder, joystickLeftRight, joystickUpDown}) SetShown(o, false);
        joystickShown = false;
        return;
    }
    auto toUI = [](const engine::Vector3& pixels) { return engine::UISystem::ScreenToUI({pixels.x, pixels.y}); };
    // The ring is placed once, where the finger went down, and stays there for the whole touch.
    // Only the knob below follows the finger on each step.
    if (!joystickShown) {
        engine::Vector2 p = toUI(inputManager->screenJoystickStartPoint);
        // The ring spans the knob's travel: the joystick's size is a share of the screen's height.
        float diameter = 2 * inputManager->joystickSize * ScreenManager::kUiHeight;
        for (engine::GameObject* o : {joystickBorder, joystickLeftRight, joystickUpDown}) {
            if (!o) continue;
            o->transform()->SetLocalPosition({p.x, p.y, -1});
            // A joystickSize of 0.1 gives a ring of 0.2 of the UI height, a radius of 0.1 on each
            // side of the start point.
            if (auto* w = o->GetComponent<engine::UIWidget>()) w->SetSize(diameter, diameter);
        }
        SetShown(joystickBorder, true);
        // The arrows show only the axes steered by touch; an axis on tilt gets none.
        SetShown(joystickLeftRight, touchH);
        SetShown(joystickUpDown, touchV);
        SetShown(joystick, true);
        joystickShown = true;
    }
    if (joystick) {
        // The limited point is used instead of the raw finger position, so the knob does not leave
        // the ring when the finger does.
        engine::Vector2 k = toUI(inputManager->screenJoystickLimitedPoint);
        joystick->transform()->SetLocalPosition({k.x, k.y, inputManager->screenJoystickLimitedPoint.z});
    }
}

void InGameMenuManager::ShowMark(ScoreGUIMode mode) {
    SetShown(imgInGameScoreDouble, mode == ScoreGUIMode::Double);
    SetShown(imgInGameScoreHalf, mode == ScoreGUIMode::Half);
}

void InGameMenuManager::UpdateRightPanel() {
    ShieldMode shield = Globals::selectedPlane.shieldMode;
    ScoreGUIMode mode = shield == ShieldMode::DoubleScore ? ScoreGUIMode::Double
                        : shield == ShieldMode::HalfScore ? ScoreGUIMode::Half
                                                          : ScoreGUIMode::None;
    // The marks are switched only when the mode differs from the last one seen, so a steady mode
    // costs nothing.
    if (mode != oldScoreGUIMode) {
        oldScoreGUIMode = mode;
        ShowMark(mode);
    }
    const GameStats& run = Globals::gameStats;
    // Set returns true only when the text's length changed, and the backing is resized just then.
    // Going from 9 to 10 widens it; going from 10 to 11 rewrites the text and leaves the width
    // alone.
    if (scoreCounter.Set(static_cast<long long>(run.score)) && imgInGameScoreBack)
        imgInGameScoreBack->SetWidth(kScoreBackPerChar * static_cast<float>(scoreCounter.lastLength) + kScoreBackBase);
    if (coinCounter.Set(run.pickedCoin) && imgInGameCoinBack)
        imgInGameCoinBack->SetWidth(kCounterBackPerChar * static_cast<float>(coinCounter.lastLength) + kCounterBackBase);
    if (gemCounter.Set(run.pickedGem) && imgInGameGemBack)
        imgInGameGemBack->SetWidth(kCounterBackPerChar * static_cast<float>(gemCounter.lastLength) + kCounterBackBase);
    // Cut to whole miles, so 2.9 shows as 2. A distance that is not finite shows 0, because
    // casting it to an integer would be undefined, and a negative one is raised to 0.
    double miles = std::trunc(static_cast<double>(run.flyDistance));
    distanceCounter.Set(std::isfinite(miles) ? static_cast<long long>(std::max(0.0, miles)) : 0);
    if (lblInGameCoinMultiplier) {
        // The permanent and the bought doubling multiply: 1, 2 or 4. At 1 the label is emptied
        // instead of showing a factor that changes nothing.
        int multiplier = (Globals::playerStats.hasPermanentDoubleCoin ? 2 : 1) * (run.startedWithDoubleCoins ? 2 : 1);
        if (multiplier != shownCoinMultiplier) {
            shownCoinMultiplier = multiplier;
            if (multiplier > 1) HudCounter::Write(lblInGameCoinMultiplier->text, HudCounter::Kind::Multiplier, multiplier);
            else lblInGameCoinMultiplier->text.clear();
        }
    }
    SetShown(imgInGameScoreBoost, run.startedWithScoreBooster);
}

// A warning label that pulses while its condition holds, starting invisible.
static void PulseWarning(engine::GameObject* obj, engine::Label* label, bool on, float& phase, float dt) {
    // The sine is taken before the phase moves on, so a label starts from phase 0. The phase also
    // runs while the warning is off, which is why showing the label resets it.
    float a = std::sin(phase);
    phase += InGameMenuManager::kWarningPulseRate * dt;
    // Keeps the phase within one turn, so the float does not lose precision in a long run.
    if (phase >= kTwoPi) phase -= kTwoPi;
    if (!obj) return;
    if (!on) {
        SetShown(obj, false);
        return;
    }
    if (!obj->activeSelf()) {
        obj->SetActive(true);
        phase = 0;
        a = 0;
    }
    if (label) label->alpha = std::max(0.0f, a); // dark for the half of the pulse below zero
}

void InGameMenuManager::UpdateWarnings(float dt) {
    const SelectedPlane& plane = Globals::selectedPlane;
    bool alive = plane.isAlive && Globals::gameState == GameState::Playing;
    // Both shares are checked only when the maximum is above zero, so a plane with no fuel or
    // health set raises no warning. A dead plane or a run that is not being played raises none
    // either.
    bool lowFuel = alive && plane.maxFuel > 0 && plane.currentFuel / plane.maxFuel < kLowFuelShare;
    bool lowHealth = alive && plane.maxHealth > 0 && plane.currentHealth / plane.maxHealth < kLowHealthShare;
    PulseWarning(lblFuelWarningObj, lblFuelWarning, lowFuel, sinTimer, dt);
    PulseWarning(lblHealthWarningObj, lblHealthWarning, lowHealth, healthSinTimer, dt);
}

void InGameMenuManager::UpdateHighScore(float dt) {
    int best = Globals::playerStats.localMaxScore;
    // Fires once per run and only if there is a best to beat: with a best of 0, as on the first
    // run, nothing is shown. The score is brought into int range first, the same way the best
    // itself is stored.
    if (!showHighScore && !shownHighScore && best > 0 && PlayerStats::Saturated(static_cast<double>(Globals::gameStats.score)) > best) {
        showHighScore = true;
        if (auto* tracker = GetComponent<InGameMissionController>()) tracker->HandleBeatOwnScore();
    }
    if (!showHighScore || !lblHighScoreObj) return;
    // The first step with the flag set shows the label at full alpha and size; the following ones
    // fade it by one unit per second while it grows.
    if (!lblHighScoreObj->activeSelf()) {
        lblHighScoreObj->SetActive(true);
        if (lblHighScore) lblHighScore->alpha = 1;
        lblHighScoreObj->transform()->SetLocalScale({1, 1, 1});
        if (audioManager) audioManager->HighScorePlay();
    }
    // Without a label component the alpha counts as 0, so the object is switched off again in the
    // same step and the flags still settle.
    float alpha = lblHighScore ? std::max(0.0f, lblHighScore->alpha - dt) : 0;
    if (lblHighScore) lblHighScore->alpha = alpha;
    engine::Vector3 s = lblHighScoreObj->transform()->localScale();
    float grow = kHighScoreGrowRate * dt;
    lblHighScoreObj->transform()->SetLocalScale({s.x + grow, s.y + grow, s.z + grow});
    if (alpha <= kHighScoreGone) {
        lblHighScoreObj->SetActive(false);
        showHighScore = false;
        shownHighScore = true;
    }
}

void InGameMenuManager::UpdateModePanelBlink(float dt) {
    const SelectedPlane& plane = Globals::selectedPlane;
    // NoShield becomes -1 and fails the range check below, so nothing blinks without a mode.
    int index = static_cast<int>(plane.shieldMode) - 1;
    bool blinking = plane.isShieldWearingOff && index >= 0 && index < static_cast<int>(modePanels.size());
    // The timer restarts at 0 for each wearing-off, where the cosine is 1, so the blink starts at
    // full alpha. It then swings between 1 and kModeBlinkLowAlpha.
    modeBlinkTimer = blinking ? modeBlinkTimer + dt : 0;
    float blinkAlpha = kModeBlinkLowAlpha + (1 - kModeBlinkLowAlpha) * (0.5f + 0.5f * std::cos(modeBlinkTimer * kModeBlinkRate));
    // Panels other than the blinking one are set back to 1 on every step, so a panel whose mode
    // ended in the middle of a blink does not stay dim.
    for (int i = 0; i < static_cast<int>(modePanels.size()); ++i)
        if (modePanels[i]) modePanels[i]->alpha = blinking && i == index ? blinkAlpha : 1;
}

void InGameMenuManager::UpdateGarbageCollector(float dt) {
    // Counts the time since the last reset by DeactivatePopupMenu or SaveAndResumeGame. The
    // tidy-ups below wait on it, so panels are switched off after their way out and not during it.
    garbageCollectorTimer += dt;
    // A one-time step: the flag is cleared, so the offer buttons are switched off once when their
    // lifetime is over.
    if (arePowerUpButtonsActive && garbageCollectorTimer > kOfferButtonsLifetime) {
        arePowerUpButtonsActive = false;
        for (MenuPopupTweener* b : {btnInGameNoPowerDown, btnInGameHeadStart, btnInGameDoubleCoins, btnInGameScoreBooster,
                                    btnInGameRepair})
            if (b) SetShown(b->gameObject(), false);
    }
    // The plane must be alive, so the panel is not hidden while a new death is showing the offer
    // again.
    if (panelSaveMeToBeDeactivated && garbageCollectorTimer > kTidyUpDelay && Globals::selectedPlane.isAlive) {
        SetShown(panelSaveMeObj, false);
        panelSaveMeToBeDeactivated = false;
    }
    if (Globals::gameState == GameState::Playing && Globals::selectedPlane.isAlive && panelPopupMenuObj &&
        panelPopupMenuObj->activeSelf() && garbageCollectorTimer > kTidyUpDelay)
        panelPopupMenuObj->SetActive(false);
}

void InGameMenuManager::UpdatePlaneUI() {
    const SelectedPlane& p = Globals::selectedPlane;
    // Gives the filled part of a bar between 0 and 1. A maximum of zero shows an empty bar instead
    // of dividing by it.
    auto share = [](float v, float max) { return max > 0 ? std::clamp(v / max, 0.0f, 1.0f) : 0.0f; };
    if (healthProg) healthProg->SetValue(share(p.currentHealth, p.maxHealth));
    if (armorProg) armorProg->SetValue(share(p.currentArmor, p.maxArmor));
    if (fuelProg) fuelProg->SetValue(share(p.currentFuel, p.maxFuel));
}

// --- countdown ---

void InGameMenuManager::OnUpdateCountdown(const std::string& text, float v) {
    if (!lblCountdownLabel) return;
    if (lblCountdownLabel->text != text) lblCountdownLabel->text = text;
    lblCountdownLabel->alpha = v / kCountdownFrom;
    // As v falls the scale rises, so each number grows while it fades.
    float s = (kCountdownScaleBase - v) / kCountdownScaleDivisor;
    lblCountdownObj->transform()->SetLocalScale({s, s, 1});
}

namespace {
const std::string& CountdownText(int n) {
    static const std::string texts[] = {"1", "2", "3"};
    // Numbers outside 1 to 3 are brought to the nearest end, so the table is never read past its
    // bounds.
    return texts[std::clamp(n, 1, 3) - 1];
}

// Returns the new tween by reference, so the caller can set its name and callbacks before it runs.
// The shared name "Countdown", set by the callers, is what CancelCountdown stops them by.
engine::Tween& CountdownStep(engine::GameObject* owner, float duration) {
    engine::Tween& t = owner->world()->Tweens().Value(owner, InGameMenuManager::kCountdownFrom, 0, duration);
    t.ease = engine::EaseType::EaseInQuad;
    return t;
}
} // namespace

// Starts a chain in which each number's end starts the next: 3, 2, 1, then Go. The run stays held
// and the state stays Countdown until the 1 has finished.
void InGameMenuManager::ReturnToGame() {
    Globals::gameState = GameState::Countdown;
    SetShown(lblCountdownObj, true);
    // Written at once, so the label does not show the last text of an earlier count before the
    // tween's first update.
    OnUpdateCountdown(CountdownText(3), kCountdownFrom);
    engine::Tween& t = CountdownStep(gameObject(), kCountdown3Time);
    t.name = "Countdown";
    t.onUpdate = [this](float v) { OnUpdateCountdown(CountdownText(3), v); };
    t.onComplete = [this] { OnCompleteCountdown3(); };
}

void InGameMenuManager::OnCompleteCountdown3() {
    engine::Tween& t = CountdownStep(gameObject(), kCountdown2Time);
    t.name = "Countdown";
    t.onUpdate = [this](float v) { OnUpdateCountdown(CountdownText(2), v); };
    t.onComplete = [this] { OnCompleteCountdown2(); };
}

void InGameMenuManager::OnCompleteCountdown2() {
    engine::Tween& t = CountdownStep(gameObject(), kCountdown1Time);
    t.name = "Countdown";
    t.onUpdate = [this](float v) { OnUpdateCountdown(CountdownText(1), v); };
    t.onComplete = [this] { OnCompleteCountdown1(); };
}

void InGameMenuManager::OnCompleteCountdown1() {
    // The run goes on here, when Go appears and not when it fades, so the last tween plays over
    // live flight.
    Utility::ResumeGame();
    Globals::gameState = GameState::Playing;
    if (audioManager) audioManager->StartLoopSfx();
    engine::Tween& t = CountdownStep(gameObject(), kCountdownGoTime);
    t.name = "Countdown";
    t.onUpdate = [this](float v) { OnUpdateCountdown(LanguageHelper::GetGoText(), v); };
    t.onComplete = [this] { OnCompleteCountdownGo(); };
}

void InGameMenuManager::OnCompleteCountdownGo() { SetShown(lblCountdownObj, false); }

// --- pause menu ---

void InGameMenuManager::SyncSwitches() {
    // Without an audio manager both switches show as on. The On and Off buttons are two objects in
    // one place, and exactly one of each pair is shown.
    bool musicMuted = audioManager && audioManager->MusicMute();
    bool sfxMuted = audioManager && audioManager->SfxMute();
    SetShown(btnPopupMenuMusicOn, !musicMuted);
    SetShown(btnPopupMenuMusicOff, musicMuted);
    SetShown(btnPopupMenuSoundOn, !sfxMuted);
    SetShown(btnPopupMenuSoundOff, sfxMuted);
}

// Serves both uses of the popup: with Resume it is the pause menu, without it the game-over panel.
// Title, default button and button places all follow the one flag.
void InGameMenuManager::SetCloseButtonShown(bool shown) {
    SetShown(btnPopupMenuClose, shown);
    // Without Resume (the run is over) Restart is the popup's main button: the ring starts there.
    if (btnPopupMenuRestart) btnPopupMenuRestart->isDefault = !shown;
    // Without the resume button, home and restart close up to the middle of the popup.
    if (btnPopupMenuHome && btnPopupMenuRestart && btnPopupMenuClose) {
        // The pair is centred: its right end moves half the way to where Resume's ended.
        const auto* close = btnPopupMenuClose->GetComponent<engine::Button>();
        const float closeWidth = close ? close->size.x : btnPopupMenuRestart->size.x;
        const float closeRight = btnPopupMenuClose->transform()->localPosition().x + closeWidth / 2;
        const float restartRight = restartX + btnPopupMenuRestart->size.x / 2;
        // If Resume ended at x = 300 and Restart ends at 100, both buttons move right by (300 -
        // 100) / 2 = 100. With Resume shown the shift is 0 and they return to their recorded
        // places.
        float shift = shown ? 0 : (closeRight - restartRight) * 0.5f;
        // The shift is added to the x recorded in FindPopup and not to the present one, so calling
        // this twice does not move the pair twice.
        for (auto [button, x] : {std::pair{btnPopupMenuHome, homeX}, std::pair{btnPopupMenuRestart, restartX}}) {
            engine::Vector3 p = button->transform()->localPosition();
            button->transform()->SetLocalPosition({x + shift, p.y, p.z});
        }
    }
    if (lblPopupMenuTitle)
        lblPopupMenuTitle->text = LanguageHelper::GetText(shown ? "PauseTitle" : "GameOverTitle");
}

void InGameMenuManager::UpdatePopupMenuLabels() {
    const GameStats& run = Globals::gameStats;
    if (lblPopupMenuScoreValue)
        LanguageHelper::WriteNumber(lblPopupMenuScoreValue->text, static_cast<long long>(run.score));
    if (lblPopupMenuDistanceValue) lblPopupMenuDistanceValue->text = LanguageHelper::GetDistanceText(run.flyDistance);
    if (lblPopupMenuCoinsValue) LanguageHelper::WriteNumber(lblPopupMenuCoinsValue->text, run.pickedCoin);
    // The multiplier shown here is the player's score multiplier, not the coin multiplier of the
    // HUD.
    if (lblPopupMenuMultiplierValue)
        HudCounter::Write(lblPopupMenuMultiplierValue->text, HudCounter::Kind::Multiplier,
                          Globals::playerStats.scoreMultiplier);
}

void InGameMenuManager::OnPauseClicked() {
    // A tap on the button has to pass the menu lock; the back key and the app's pause call
    // PauseRun directly.
    if (ButtonsReady()) PauseRun();
}

// The back key and the app leaving the foreground pause whenever the plane flies: the click lock
// only guards against a double press on a button, and a box that just closed (a tutorial's OK)
// has it shut for a moment, in which the plane would fly on out of the player's hands.
void InGameMenuManager::PauseRun() {
    if (Globals::gameState != GameState::Playing || !Globals::selectedPlane.isAlive) return;
    if (IsBossTutorialShown()) return; // already held; its button lets the run go on
    // Set before the panels are filled, so that a second call in the same frame ends at the check
    // above.
    Globals::gameState = GameState::Paused;
    if (missionGUIManager) missionGUIManager->UpdateLevelPanel();
    UpdatePopupMenuLabels();
    if (missionGUIManager) missionGUIManager->UpdateActiveMissions();
    // Labels, title and switches are brought up to date before the popup is moved in, so it does
    // not slide in with values from its last use.
    SetCloseButtonShown(true);
    SyncSwitches();
    Utility::PauseGame();
    if (audioManager) audioManager->StopAll(true, false);
    ActivateTransparentBackground();
    ActivatePopupMenu(0);
}

// Shared by the pause menu, with no delay, and the game-over panel, with one. The panel must be
// active before it is told to move in.
void InGameMenuManager::ActivatePopupMenu(float delay) {
    SetShown(panelPopupMenuObj, true);
    MenuGlobals::BeginTransition(delay);
    if (panelPopupMenu) panelPopupMenu->MoveIn();
    MenuGlobals::isPanelPopupMenuActive = true;
    NxAdmobManager::ShowTopBanner(false);
}

void InGameMenuManager::DeactivatePopupMenu(float delay) {
    // Restarts the tidy-up wait, so UpdateGarbageCollector switches the panel off after it has had
    // time to slide out. Without a tweener it is hidden at once.
    garbageCollectorTimer = 0;
    MenuGlobals::BeginTransition(delay);
    if (panelPopupMenu) panelPopupMenu->MoveOut();
    else SetShown(panelPopupMenuObj, false);
    MenuGlobals::isPanelPopupMenuActive = false;
    NxAdmobManager::HideBanner();
    bannerHideTimer = kBannerHideDelay;
}

void InGameMenuManager::OnPopupMenuCloseClicked() {
    // The same popup is used for the results, where the run must not go on, so only the Paused
    // state is accepted.
    if (!ButtonsReady() || Globals::gameState != GameState::Paused) return;
    MenuGlobals::menuAnimationTimer = 0;
    DeactivateTransparentBackground();
    DeactivatePopupMenu(0);
    ReturnToGame();
}

// The button shows the present state, so pressing the On button mutes the music and pressing the
// Off button brings it back. The choice is saved at once, and SyncSwitches swaps the two buttons.
void InGameMenuManager::OnPopupMenuMusicOnClicked() {
    if (!ButtonsReady()) return;
    if (audioManager) audioManager->SetMusicMute(true);
    SaveManager::SaveSettings();
    SyncSwitches();
}

void InGameMenuManager::OnPopupMenuMusicOffClicked() {
    if (!ButtonsReady()) return;
    if (audioManager) audioManager->SetMusicMute(false);
    SaveManager::SaveSettings();
    SyncSwitches();
}

// Works as the music switch does: the On button mutes, the Off button unmutes.
void InGameMenuManager::OnPopupMenuSoundOnClicked() {
    if (!ButtonsReady()) return;
    if (audioManager) audioManager->SetSfxMute(true);
    SaveManager::SaveSettings();
    SyncSwitches();
}

void InGameMenuManager::OnPopupMenuSoundOffClicked() {
    if (!ButtonsReady()) return;
    if (audioManager) audioManager->SetSfxMute(false);
    SaveManager::SaveSettings();
    SyncSwitches();
}

// Copies the plane's armour into its stored prefs, cut to whole points, so 57.9 is kept as 57. It
// only changes memory; the caller has to save afterwards.
void InGameMenuManager::StoreArmor() {
    if (engine::GameObject* main = gameObject()->world()->Find("Main Manager"))
        if (auto* planes = main->GetComponent<AirplaneManager>())
            if (AirplanePrefs* prefs = planes->GetPrefs(Globals::selectedPlane.index))
                prefs->currentArmor = static_cast<int>(Globals::selectedPlane.currentArmor);
}

// The plane keeps the armour it ended with; its values, the missions and the player's stats
// are saved.
void InGameMenuManager::SaveRunProfile() {
    // Must come before SavePlaneStats, which would otherwise write the armour the plane had before
    // the run.
    StoreArmor();
    SaveManager::SavePlaneStats(Globals::selectedPlane.index);
    if (engine::GameObject* main = gameObject()->world()->Find("Main Manager"))
        if (auto* missions = main->GetComponent<MissionManager>())
            SaveManager::SaveActiveMissions(missions->missionList, missions->activeMissionList, missions->dailyMission);
    SaveManager::SavePlayerStats();
}

void InGameMenuManager::KeepBestOfLeftRun() {
    // A run left from the pause menu never reaches the game-over panel, where the best is kept;
    // its score must not be lost, or the next run's "New best!" waits for a best it never had.
    if (Globals::gameState != GameState::Paused) return;
    // Brought into int range, because the score of a run can be larger than the stored best can
    // hold.
    const int score = PlayerStats::Saturated(static_cast<double>(Globals::gameStats.score));
    if (score > Globals::playerStats.localMaxScore) Globals::playerStats.localMaxScore = score;
}

// Serves the pause menu and the results alike. The order matters: the best is kept while the state
// is still Paused, and the profile is saved while the run's values still exist, before ResetGame.
void InGameMenuManager::OnPopupMenuHomeClicked() {
    if (!ButtonsReady()) return;
    MenuGlobals::menuAnimationTimer = 0;
    KeepBestOfLeftRun();
    SaveRunProfile();
    SaveManager::SaveSettings();
    SaveManager::SaveAllGameData();
    Globals::gameState = GameState::Over;
    Globals::ResetGame();
    // The held clock is released before the menu scene loads, so the menu does not start frozen.
    Utility::ResumeGame();
    if (audioManager) audioManager->StopAll(true, true);
    DeactivateTransparentBackground();
    Utility::LoadScene("menuScene", false);
}

// From the results KeepBestOfLeftRun does nothing, since the state is not Paused and
// ShowGameOverPanel has already stored the best. From the pause menu it is the only place that
// keeps it.
void InGameMenuManager::OnPopupMenuRestartClicked() {
    if (!ButtonsReady()) return;
    MenuGlobals::menuAnimationTimer = 0;
    if (audioManager) audioManager->StopAll(true, true);
    DeactivateTransparentBackground();
    DeactivatePopupMenu(0);
    KeepBestOfLeftRun();
    // Saved before StartGame, so the next run begins from the armour, missions and stats this one
    // ended with.
    SaveRunProfile();
    SaveManager::SaveAllGameData();
    // A restart from the pause menu must not carry the held clock into the loading screen.
    Utility::ResumeGame();
    Utility::StartGame();
}

void InGameMenuManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    // A count under way is dropped for the pause menu. In other states PauseRun decides, and it
    // does nothing unless the plane is flying.
    if (Globals::gameState == GameState::Countdown) CancelCountdown();
    else if (!messageBoxWasUp) PauseRun();
}

// The 3-2-1 counts on real time, so it would go on while the app is away and start the run
// with nobody watching: the count is dropped and the pause menu comes back instead.
void InGameMenuManager::CancelCountdown() {
    // The steps of the count share one name, so this stops whichever number is showing, and its
    // end can no longer start the next.
    gameObject()->world()->Tweens().StopByName(gameObject(), "Countdown");
    SetShown(lblCountdownObj, false);
    // PauseRun accepts only the Playing state, so it is set for the moment of the call.
    Globals::gameState = GameState::Playing; // the time scale still holds the run
    PauseRun();
    // PauseRun may refuse, for example when the plane is no longer alive. The count then starts
    // again, so the run is not left held with neither menu nor count.
    if (Globals::gameState != GameState::Paused) ReturnToGame(); // never left held without a count
}

// Asks the possible takers in order of what lies on top: ad, focused widget, message box, boss
// tutorial, award panels, and last the state of the run. Each one that answers returns, so a press
// does one thing.
void InGameMenuManager::HandleBackKey() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    // A full-screen ad takes the back key itself (it closes the ad).
    if (NxAdmobManager::IsShowingAd()) return;
    engine::UISystem::Process(*gameObject()->world()); // a focused widget may take the key first
    // The key is asked for a second time because the UI pass above may have used it up.
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    // A message box answers the back key itself (it closes when it may).
    if (MessageBoxManager::BackKeyTakenThisFrame() || (messageBoxManager && messageBoxManager->IsActive())) return;
    if (IsBossTutorialShown()) {
        PressBossTutorialOK();
        return;
    }
    if (missionGUIManager && MenuGlobals::isPanelLevelAwardActive) {
        missionGUIManager->OnLevelAwardCloseClicked();
        return;
    }
    if (missionGUIManager && MenuGlobals::isPanelRankAwardActive) {
        missionGUIManager->OnRankAwardCloseClicked();
        return;
    }
    switch (Globals::gameState) {
    case GameState::Playing: PauseRun(); break;
    case GameState::Paused: OnPopupMenuCloseClicked(); break;
    case GameState::Over:
        // On the revive offer the back key means giving up. On the results it means Home, but not
        // before the results pass has enabled that button.
        if (isSaveMePanelIn) OnSaveMeSkipClicked();
        else if (isGameOverShown && btnPopupMenuHome && btnPopupMenuHome->isEnabled) OnPopupMenuHomeClicked();
        break;
    // The count ignores the key, so a press cannot open the menu halfway through it.
    case GameState::Countdown: break;
    }
}

// --- end of a run ---

void InGameMenuManager::SetSaveMeButtonsEnabled(bool enabled) {
    SetButtonEnabled(btnSaveMe, enabled);
    SetButtonEnabled(btnSaveMeForFree, enabled);
    SetButtonEnabled(btnSaveMeSkip, enabled);
}

// Decides between the two ends of a run. If the revives are used up the results open after a
// delay; otherwise the offer opens with a clock, and one of revive, skip or the clock's end closes
// it.
void InGameMenuManager::OnGameOver() {
    ActivateTransparentBackground();
    int used = Globals::gameStats.usedSaveMeCount;
    if (!CanOfferRevive(used, Globals::playerStats.saveMeUpgradeCount)) {
        ShowGameOverPanel(kNoReviveGameOverDelay);
        return;
    }
    // The price depends on how many revives this run has used, and the same call sets the amount
    // charged in OnSaveMeClicked.
    if (lblSaveMeGemValue) LanguageHelper::WriteNumber(lblSaveMeGemValue->text, Utility::CalculateSaveMePrice(used));
    if (lblSaveMeLeftValue)
        lblSaveMeLeftValue->text = LanguageHelper::GetSaveMeLeftValueText(Globals::playerStats.totalGems);
    MenuGlobals::BeginTransition(0);
    SetShown(panelSaveMeObj, true);
    // Drops a tidy-up still waiting from an earlier revive of this run, so it does not apply to
    // the panel now being shown.
    panelSaveMeToBeDeactivated = false;
    if (panelSaveMe) panelSaveMe->MoveIn();
    isSaveMePanelIn = true;
    // This flag tells the clock's end whether the offer has been answered; it must be false before
    // the clock starts.
    saveMeClicked = false;
    SetSaveMeButtonsEnabled(true);
    // The free revive: once a run, before any revive, while a video is ready.
    SetShown(btnSaveMeForFreeObj, used == 0 && isVideoAwardPermitted && NxVideoManager::IsAdAvailable());
    if (progSaveMe) progSaveMe->fillAmount = 1;
    // Runs the ring from full to empty at a steady rate, and its end counts as giving up.
    engine::Tween& clock = gameObject()->world()->Tweens().Value(gameObject(), 1, 0, kSaveMeClockTime);
    clock.ease = engine::EaseType::Linear;
    clock.name = "SaveMeProgress";
    clock.onUpdate = [this](float v) { OnUpdateSaveMeProgress(v); };
    clock.onComplete = [this] { OnCompleteSaveMeProgress(); };
    saveMeTween = clock.id;
}

void InGameMenuManager::OnUpdateSaveMeProgress(float v) {
    if (progSaveMe) progSaveMe->fillAmount = v;
    // Near the end of the clock the buttons are shut, so a press cannot arrive together with the
    // clock's own end.
    if (v < kSaveMeLockFill) SetSaveMeButtonsEnabled(false);
}

// Accepting or skipping does not stop the clock; it runs out in the background. With saveMeClicked
// set its end only clears the flag, and without it the offer is closed and the results open.
void InGameMenuManager::OnCompleteSaveMeProgress() {
    saveMeTween = 0;
    if (!saveMeClicked) {
        if (panelSaveMe) panelSaveMe->MoveOut();
        isSaveMePanelIn = false;
        ShowGameOverPanel(kAfterReviveOfferDelay);
    } else {
        saveMeClicked = false;
    }
}

void InGameMenuManager::OnSaveMeClicked() {
    // Besides the menu lock the button's own state is checked, because OnUpdateSaveMeProgress
    // shuts it near the end of the clock and the retry from HandleShortfall does not come through
    // the button.
    if (!ButtonsReady() || !isSaveMePanelIn || (btnSaveMe && !btnSaveMe->isEnabled)) return;
    MenuGlobals::BeginTransition(0);
    // Remembered because both buttons are shut while the purchase is tried; after a refusal the
    // free one goes back to what it was and is not simply enabled.
    const bool freeWasEnabled = btnSaveMeForFree && btnSaveMeForFree->isEnabled;
    SetButtonEnabled(btnSaveMeForFree, false);
    SetButtonEnabled(btnSaveMe, false);
    // Set before the outcome is known and taken back below when the gems do not suffice.
    saveMeClicked = true;
    int price = Utility::CalculateSaveMePrice(Globals::gameStats.usedSaveMeCount);
    if (Globals::playerStats.totalGems >= price) {
        SaveAndResumeGame(price);
        return;
    }
    // Short of gems: the clock goes on; giving up or the clock ends the run. The buttons stay
    // usable, so the revive can be asked for again once the gem offer has been bought.
    saveMeClicked = false;
    SetButtonEnabled(btnSaveMe, true);
    SetButtonEnabled(btnSaveMeForFree, freeWasEnabled);
    // The name selects this same handler for the retry, so after a gem purchase the revive is
    // tried again without another press.
    HandleShortfall(true, price, "OnSaveMeClicked");
}

void InGameMenuManager::OnSaveMeForFreeClicked() {
    if (!ButtonsReady() || !isSaveMePanelIn || !btnSaveMeForFree || !btnSaveMeForFree->isEnabled ||
        (btnSaveMeForFreeObj && !btnSaveMeForFreeObj->activeSelf()))
        return;
    MenuGlobals::BeginTransition(0);
    SetButtonEnabled(btnSaveMeForFree, false);
    SetButtonEnabled(btnSaveMe, false);
    // The offer's clock stands still while the video plays.
    Utility::PauseGame();
    // The callback is added at the first video and kept until OnDestroy, so a second request does
    // not register it twice and run the handler two times.
    if (!videoCompleteEventRegistered)
        videoCompleteToken = NxVideoManager::add_videoCompleted([this] { OnVideoCompleted(); });
    videoCompleteEventRegistered = true;
    // Set before the ad is displayed, because OnVideoCompleted ignores a completion that nobody
    // waits for.
    isWaitingForVideo = true;
    Globals::videoAdLocation = VideoAdLocation::Resurrection;
    NxVideoManager::DisplayAd();
}

// Every video asked for ends here, rewarded or not: the clock goes on either way, so the offer
// always closes (revived, given up or timed out) and the run is never left paused.
void InGameMenuManager::OnVideoCompleted() {
    // Completions of videos asked for elsewhere, and repeated ones, end here. The wait flag is
    // cleared next, so one video can give one revive at most.
    if (Globals::videoAdLocation != VideoAdLocation::Resurrection || !isWaitingForVideo) return;
    isWaitingForVideo = false;
    // The clock must go on before the result is looked at, since both outcomes below expect a
    // moving run.
    Utility::ResumeGame();
    if (NxVideoManager::HasWatchedCompletely() && isVideoAwardPermitted) {
        saveMeClicked = true;
        // Makes the free revive a once-per-run offer: OnGameOver does not show its button again.
        isVideoAwardPermitted = false;
        SaveAndResumeGame(0);
        return;
    }
    // The offer stays open for what is left of the clock, whose end will then open the results.
    saveMeClicked = false;
}

void InGameMenuManager::OnSaveMeSkipClicked() {
    if (!ButtonsReady() || !isSaveMePanelIn || (btnSaveMeSkip && !btnSaveMeSkip->isEnabled)) return;
    // Marks the offer as answered, so the clock running out later does not open the results a
    // second time.
    saveMeClicked = true;
    MenuGlobals::BeginTransition(0);
    if (panelSaveMe) panelSaveMe->MoveOut();
    isSaveMePanelIn = false;
    // The results pass enables it again when its animations are over.
    SetButtonEnabled(btnPopupMenuHome, false);
    ShowGameOverPanel(kAfterReviveOfferDelay);
}

// Shared by the paid and the free revive; the free one passes a price of 0. The caller has already
// checked that the gems cover the price.
void InGameMenuManager::SaveAndResumeGame(int saveMePrice) {
    PlayerStats& stats = Globals::playerStats;
    GameStats& run = Globals::gameStats;
    PlayerStats::Add(stats.lifetimeResurrected, 1);
    // Raises the price and uses up one revive for the next death. The caller has computed its
    // price before this point.
    run.usedSaveMeCount += 1;
    run.isNewlyReseted = true;
    PlayerStats::Add(stats.totalGems, -static_cast<long long>(saveMePrice));
    if (panelSaveMe) panelSaveMe->MoveOut();
    isSaveMePanelIn = false;
    DeactivateTransparentBackground();

    engine::World& world = *gameObject()->world();
    auto* land = world.FindObjectOfType<LandscapeManager>();
    auto* game = GetComponent<GameManager>();
    PlaneMover* mover = game ? game->planeMover : world.FindObjectOfType<PlaneMover>();
    // The plane starts again at the entry of the terrain it is on, and not where it crashed.
    if (mover && land) mover->ResetToTerrainEntry(land->currentTerrainEnterPosition, land->currentTerrainEnterDirection);
    if (auto* camera = world.FindObjectOfType<FollowCamera>()) camera->currentFollowDistance = -1;

    SelectedPlane& plane = Globals::selectedPlane;
    // Zero side damage also puts out the side fires, since Effects works out their strength from
    // these two values on its next update.
    plane.damageLeft = plane.damageRight = 0;
    plane.shieldMode = ShieldMode::NoShield;
    plane.currentFuel = plane.maxFuel;
    plane.currentHealth = plane.maxHealth;
    // Health and fuel come back in full, but armour is only topped up by ArmorAfterRevive, so a
    // revive does not replace a repair.
    plane.currentArmor = ArmorAfterRevive(plane.currentArmor, plane.maxArmor);
    // Set once the values are filled in, so the warnings and bars do not take a live plane with
    // empty health for a state of its own.
    plane.isAlive = true;
    Globals::gameState = GameState::Playing;
    if (auto* tracker = GetComponent<InGameMissionController>()) tracker->HandleResurrectionUse();
    // Starts the wait after which UpdateGarbageCollector hides the offer's panel, giving it time
    // to slide out.
    garbageCollectorTimer = 0;
    panelSaveMeToBeDeactivated = true;
    // The spent gems are saved right away, so closing the app after a revive does not give them
    // back.
    SaveManager::SavePlayerStats();
    if (audioManager) {
        audioManager->AirplanePlay();
        audioManager->FireSetIntensity(0);
    }
}

// Ends the sounds that loop during flight; one-shot sounds are not touched. The fire is not
// stopped but set to a fixed intensity for the results.
void InGameMenuManager::StopRunLoops() {
    if (!audioManager) return;
    audioManager->InGameMusicStop();
    audioManager->AirplaneStop();
    audioManager->AlarmStop();
    audioManager->TurretStop();
    audioManager->BoatStop();
    audioManager->HelicopterLoopStop();
    audioManager->FireSetIntensity(kEndFireIntensity);
}

// A finished run is posted once, however the game-over panel was reached; a run left through
// the pause menu is not finished and posts nothing.
void InGameMenuManager::PostRunToGameServices() {
    // The flag is set further down in ShowGameOverPanel, after this call, so the first pass posts
    // and a repeated one does not.
    if (isGameOverShown) return;
    const int score = PlayerStats::Saturated(static_cast<double>(Globals::gameStats.score));
    NxGameServicesManager::PostScore(score);
    NxGameServicesManager::PostAchievement(score);
}

// Closes the run's books and opens the results: play count and time, posting, sounds, labels,
// popup, best score, missions, then saving. The save comes last so that it includes what the steps
// before it changed.
void InGameMenuManager::ShowGameOverPanel(float delay) {
    PlayerStats& stats = Globals::playerStats;
    const GameStats& run = Globals::gameStats;
    PlayerStats::Add(stats.lifetimePlayCount, 1);
    PlayerStats::Add(stats.lifetimePlayTime, PlayerStats::Saturated(static_cast<double>(run.elapsedTime)));
    PostRunToGameServices();
    StopRunLoops();
    UpdatePopupMenuLabels();
    if (missionGUIManager) missionGUIManager->UpdateActiveMissions();
    SetCloseButtonShown(false);
    SyncSwitches();
    // A new best recolours the score at the end of its animation; the recorded colour is put back
    // first, so the panel opens in its normal look.
    if (lblPopupMenuScoreValue) lblPopupMenuScoreValue->color = popupScoreColor;
    ActivatePopupMenu(delay);
    isGameOverShown = true;
    popupAdTimer = kPopupAdDelay; // ShowPopupAdLater

    // The moment the animations after the panel may begin. With a delay of 0.5 it is 1.5, and a
    // new best pushes the results pass to 2.5 so that the two do not overlap.
    float d = delay + 1;
    int score = PlayerStats::Saturated(static_cast<double>(run.score));
    // An equal score is not a new best. The comparison uses the int-range score, so the stored
    // value and the test agree.
    if (score > stats.localMaxScore) {
        stats.localMaxScore = score;
        MenuGlobals::menuButtonGlobalDelay = d;
        // The tween's value is the distance to the right of the mark's resting place: it starts at
        // twice the screen's right edge, out of view, and ends at 0.
        engine::Tween& t = gameObject()->world()->Tweens().Value(
            gameObject(), 2 * Globals::screenManager.uiScreenRight, 0,
            MenuGlobals::menuButtonMoveInTime / kHighScoreMoveTimeDivisor);
        t.delay = d;
        t.ease = engine::EaseType::EaseInQuad;
        t.name = "HighScoreMoveIn";
        t.onStart = [this] { OnHighScoreMoveInStart(); };
        t.onUpdate = [this](float v) { OnHighScoreMoveInUpdate(v); };
        t.onComplete = [this] { OnHighScoreMoveInComplete(); };
        d += 1;
    }
    // The results pass: missions replaced, experience, level and rank, saved before it animates.
    const bool showTired = !stats.hasPermanentRemoveAds && Globals::gamesPlayed != 0 &&
                           Globals::gamesPlayed % kTiredEveryGames == 0 && IsRewardedVideoReady();
    // Gets the start time worked out above. The flag is true on every kTiredEveryGames-th game,
    // not counting 0 games, if ads have not been removed and a rewarded video is ready.
    if (missionGUIManager) missionGUIManager->HandleCompletedMissions(d, showTired);
    SaveRunProfile();
    // A run's winnings reach permanent storage at once: the app may be closed from here.
    SaveManager::SaveAllGameData();
}

bool InGameMenuManager::IsRewardedVideoReady() { return NxVideoManager::IsAdAvailable(); }

// The mark is moved off the screen before it is shown; the other way round it could flash at its
// resting place.
void InGameMenuManager::OnHighScoreMoveInStart() {
    OnHighScoreMoveInUpdate(2 * Globals::screenManager.uiScreenRight);
    SetShown(lblPopupMenuHighScore, true);
    if (audioManager) audioManager->HighScorePlay();
}

void InGameMenuManager::OnHighScoreMoveInUpdate(float v) {
    if (!lblPopupMenuHighScore) return;
    // Counts from the place recorded in FindPopup, so the updates do not build on one another.
    engine::Vector3 p = lblPopupMenuHighScorePos;
    lblPopupMenuHighScore->transform()->SetLocalPosition({p.x + v, p.y, p.z});
}

void InGameMenuManager::OnHighScoreMoveInComplete() {
    // Sets the exact resting place before the sparkles start on the mark, whatever the last update
    // left.
    OnHighScoreMoveInUpdate(0);
    if (sparkles && lblPopupMenuHighScore) sparkles->Play(lblPopupMenuHighScore->GetComponent<engine::UIWidget>());
    if (lblPopupMenuScoreValue) lblPopupMenuScoreValue->color = kNewBestScoreColor;
    if (audioManager) {
        audioManager->HitPlay();
        audioManager->ExplosionPlay();
    }
    if (panelShaker) panelShaker->Shake();
}

} // namespace game

namespace game {

// --- start of the run: offers, start cover, side panels ---

int InGameMenuManager::RepairPrice(float currentArmor, float maxArmor) {
    // Both armour values are cut to whole points before the price is worked out, just as
    // StoreArmor cuts what it keeps.
    return Utility::CalculateRepairCost(static_cast<int>(currentArmor), static_cast<int>(maxArmor));
}

void InGameMenuManager::FindStartOffers(engine::World& world) {
    // Wires the button and returns the tweener that moves it. A missing object gives null, which
    // the later steps skip.
    auto offer = [&](const char* name, void (InGameMenuManager::*handler)()) -> MenuPopupTweener* {
        engine::GameObject* o = world.FindIncludingInactive(name);
        if (!o) return nullptr;
        if (auto* b = o->GetComponent<engine::Button>()) b->onClick = [this, handler] { (this->*handler)(); };
        return o->GetComponent<MenuPopupTweener>();
    };
    btnInGameNoPowerDown = offer("btnInGameNoPowerDown", &InGameMenuManager::OnNoPowerDownClicked);
    btnInGameHeadStart = offer("btnInGameHeadStart", &InGameMenuManager::OnHeadStartClicked);
    btnInGameDoubleCoins = offer("btnInGameDoubleCoins", &InGameMenuManager::OnDoubleCoinsClicked);
    btnInGameScoreBooster = offer("btnInGameScoreBooster", &InGameMenuManager::OnScoreBoosterClicked);
    btnInGameRepair = offer("btnInGameRepair", &InGameMenuManager::OnRepairClicked);
    labelValueRepair = world.FindComponentIncludingInactive<engine::Label>("labelValueRepair");
    panelTransparency2 = world.FindIncludingInactive("panelTransparency2");
    transparentBackground2 = world.FindComponentIncludingInactive<engine::Sprite>("transparentBackground2");
    panelInGameLeft = world.FindIncludingInactive("panelInGameLeft");
    panelInGameRight = world.FindIncludingInactive("panelInGameRight");
    // A negative delay places the panels outside at once, so they are not seen before the offers
    // close.
    SlideSidePanels(false, -1);
    if (engine::GameObject* burst = world.FindIncludingInactive("Sparkles")) sparkles = burst->GetComponent<Sparkles>();
    // Lent to the results pass, which lands its awards with the same burst.
    if (auto* results = GetComponent<MissionGUIManager>()) results->SetSparkles(sparkles);
    if (engine::GameObject* panel = world.FindIncludingInactive("Panel")) panelShaker = panel->GetComponent<PanelShaker>();
}

// The side panels wait beyond the screen's left and right edges; `delay` < 0 puts them there at once.
void InGameMenuManager::SlideSidePanels(bool in, float delay) {
    const float away = ScreenManager::kUiHeight * 3; // past the widest screen's edge
    engine::TweenManager& tweens = gameObject()->world()->Tweens();
    for (auto [panel, side] : {std::pair{panelInGameLeft, -1.0f}, std::pair{panelInGameRight, 1.0f}}) {
        if (!panel) continue;
        // Inside is x = 0 for both panels; outside is three UI heights to the left for one and to
        // the right for the other.
        engine::Vector3 target(in ? 0 : side * away, 0, 0);
        if (delay < 0) {
            panel->transform()->SetLocalPosition(target);
            continue;
        }
        engine::Tween& t = tweens.MoveTo(panel, target, MenuGlobals::menuButtonMoveInTime, true);
        t.delay = delay;
        t.ease = engine::EaseType::EaseOutQuart;
        t.name = "SidePanels";
    }
    areSidePanelsIn = in;
}

// The offers come in one after another: each gets its delay through menuButtonGlobalDelay, which
// has to be set before MoveIn. They start at 0, 1, 2 and 3 times kOfferStagger, and repair at 4. A
// missing button still uses up its step.
void InGameMenuManager::MoveInStartOffers() {
    MenuGlobals::menuButtonGlobalDelay = 0;
    MenuGlobals::menuAnimationTimer = 0;
    float delay = 0;
    for (MenuPopupTweener* b : {btnInGameNoPowerDown, btnInGameHeadStart, btnInGameDoubleCoins, btnInGameScoreBooster}) {
        MenuGlobals::menuButtonGlobalDelay = delay;
        if (b) b->MoveIn(true);
        delay += kOfferStagger;
    }
    const SelectedPlane& plane = Globals::selectedPlane;
    // Kept, so that OnRepairClicked charges exactly the price on the label.
    repairPrice = RepairPrice(plane.currentArmor, plane.maxArmor);
    // Slight damage is not worth an offer. Without one repairButtonShouldMoveOut keeps its value,
    // and it is what OnRepairClicked and CloseStartOffers go by.
    if (repairPrice > kMinRepairOffer) {
        if (labelValueRepair) LanguageHelper::WriteNumber(labelValueRepair->text, repairPrice);
        MenuGlobals::menuButtonGlobalDelay = delay;
        if (btnInGameRepair) btnInGameRepair->MoveIn(true);
        repairButtonShouldMoveOut = true;
    }
    // Put back to 0, so the next single button that moves does not inherit the last delay.
    MenuGlobals::menuButtonGlobalDelay = 0;
}

bool InGameMenuManager::AllPowerUpsBought() const {
    const GameStats& run = Globals::gameStats;
    return run.startedWithNoPowerDown && run.startedWithHeadStart && run.startedWithDoubleCoins &&
           run.startedWithScoreBooster;
}

void InGameMenuManager::UpdateStartOffers(float realDt) {
    startPowerUpTimer += realDt;
    // A target of 0 or less means that the offers are closed. CloseStartOffers sets it to -1, so
    // the closing happens once.
    if (startPowerUpTargetTimer <= 0) return;
    // The window ends when the real time since the start passes the target. Each purchase moves
    // the target further out; once nothing is left to buy it is set to kOfferAllBoughtWindow
    // instead.
    if (startPowerUpTargetTimer < startPowerUpTimer) CloseStartOffers();
    else if (AllPowerUpsBought() && !repairButtonShouldMoveOut) startPowerUpTargetTimer = kOfferAllBoughtWindow;
}

// Sends out the offers still open and then starts what was bought. Bought ones have already left
// on their own, so they are skipped here, but they still take their step in the delay.
void InGameMenuManager::CloseStartOffers() {
    const GameStats& run = Globals::gameStats;
    struct Offer {
        MenuPopupTweener* button;
        bool open;
    };
    const Offer offers[] = {{btnInGameNoPowerDown, !run.startedWithNoPowerDown},
                            {btnInGameHeadStart, !run.startedWithHeadStart},
                            {btnInGameDoubleCoins, !run.startedWithDoubleCoins},
                            {btnInGameScoreBooster, !run.startedWithScoreBooster},
                            {btnInGameRepair, repairButtonShouldMoveOut}};
    float d = 0;
    for (size_t i = 0; i < std::size(offers); ++i) {
        if (i > 0) d += kOfferStagger;
        MenuGlobals::menuButtonGlobalDelay = d;
        if (offers[i].open && offers[i].button) offers[i].button->MoveOut(true);
    }
    // After five offers d is 4 steps; without repair it is 3. With a stagger of 0.1 the side
    // panels wait 0.4 or 0.3 plus kSidePanelsExtraDelay.
    if (!repairButtonShouldMoveOut) d -= kOfferStagger; // no repair on offer: the last step is not taken
    MenuGlobals::menuButtonGlobalDelay = 0;
    if (auto* tracker = GetComponent<InGameMissionController>()) tracker->CheckStartPowerUps();
    // The head start takes effect here and not at its purchase. It is the autopilot shield mode,
    // which is also what makes Effects light the nitro flame.
    if (run.startedWithHeadStart) {
        Globals::selectedPlane.shieldMode = ShieldMode::AutoPilot;
        if (audioManager) audioManager->SpeedPlay();
    }
    shownCoinMultiplier = -1; // the multiplier label is written afresh on the next step
    SlideSidePanels(true, d + kSidePanelsExtraDelay);
    MenuGlobals::menuAnimationTimer = 0;
    startPowerUpTargetTimer = -1;
}

void InGameMenuManager::StepStartCover(float dt) {
    if (!isTransparentBackground2FadingOut) return;
    // Fades by one unit per real second and runs only while the fade-out flag is set.
    coverAlpha = std::max(0.0f, coverAlpha - dt);
    if (coverAlpha <= kHiddenAlpha) {
        SetShown(panelTransparency2, false);
        isTransparentBackground2FadingOut = false;
        // The sprite is already hidden, so this is not seen. It leaves the alpha at the value the
        // cover rests at when it is next shown.
        coverAlpha = kStartCoverRestAlpha;
    }
    if (transparentBackground2) transparentBackground2->alpha = coverAlpha;
}

// Called when a price cannot be paid. With a purchase popup in the scene the player is offered the
// missing currency and the refused handler can run again; without one a message is all that
// happens.
void InGameMenuManager::HandleShortfall(bool gems, int price, const char* handlerName) {
    PresentationTally::offersRefused += 1;
    auto* popup = GetComponent<PopupIAPManager>();
    if (!popup) popup = gameObject()->world()->FindObjectOfType<PopupIAPManager>();
    if (!popup) {
        if (messageBoxManager)
            messageBoxManager->MoveIn(MessageBoxType::Info,
                                      gems ? LanguageHelper::GetSpendGemsFailText()
                                           : LanguageHelper::GetSpendCoinsFailText(),
                                      LanguageHelper::GetMessageBoxOKText(), false, true, false);
        return;
    }
    // The handler that was refused, asked for again once the purchase covers the shortfall.
    using Handler = void (InGameMenuManager::*)();
    // Names are compared by their text, so a handler that passes its name here needs the same
    // spelling in this table. An unknown name leaves the retry empty.
    static constexpr std::pair<std::string_view, Handler> kRetries[] = {
        {"OnSaveMeClicked", &InGameMenuManager::OnSaveMeClicked},
        {"OnRepairClicked", &InGameMenuManager::OnRepairClicked},
        {"OnNoPowerDownClicked", &InGameMenuManager::OnNoPowerDownClicked},
        {"OnHeadStartClicked", &InGameMenuManager::OnHeadStartClicked},
        {"OnDoubleCoinsClicked", &InGameMenuManager::OnDoubleCoinsClicked},
        {"OnScoreBoosterClicked", &InGameMenuManager::OnScoreBoosterClicked},
    };
    std::function<void()> retry;
    // The function pointer is copied into the callback, so the retry does not depend on the name
    // that was passed in.
    for (const auto& [name, handler] : kRetries)
        if (name == handlerName) retry = [this, h = handler] { (this->*h)(); };
    if (gems) popup->HandleGemPopup(price, std::move(retry), "InGameMenuManager", handlerName);
    else popup->HandleCoinPopup(price, std::move(retry), "InGameMenuManager", handlerName);
}

// The shared purchase path of the four start offers. The flag is the run's own mark for the offer:
// it blocks a second purchase, and CloseStartOffers reads it later to see what was bought.
void InGameMenuManager::BuyPowerUp(StartOffer offer, bool& flag, MenuPopupTweener* button, const char* handlerName) {
    if (!ButtonsReady() || flag || !IsOfferWindowOpen()) return;
    const OfferPrice& price = kOfferPrices[static_cast<size_t>(offer)];
    PlayerStats& stats = Globals::playerStats;
    // Both currencies are checked before either is taken, so a refused purchase costs nothing.
    if (stats.totalCoins < price.coins || stats.totalGems < price.gems) {
        // One currency is asked for: gems if the offer has a gem price, otherwise coins. The full
        // price is passed on, not the missing part.
        HandleShortfall(price.gems > 0, price.gems > 0 ? price.gems : price.coins, handlerName);
        return;
    }
    stats.totalCoins -= price.coins;
    stats.totalGems -= price.gems;
    flag = true;
    // Each purchase keeps the window open a little longer, which leaves time to buy another.
    startPowerUpTargetTimer += kOfferExtendPerBuy;
    MenuGlobals::menuButtonGlobalDelay = 0;
    if (button) button->MoveOut(true);
    if (audioManager) audioManager->BuyPlay();
    // Missions hear of coins only; an offer paid in gems is not reported to them.
    if (auto* tracker = GetComponent<InGameMissionController>(); tracker && price.coins > 0)
        tracker->HandleCoinsSpent(price.coins);
    PresentationTally::NoteOffer(offer, price.coins, price.gems);
    // Saved with the purchase, so the spent currency stays spent if the run is left early.
    SaveManager::SavePlayerStats();
}

// The string must match an entry of kRetries in HandleShortfall; the same holds for the three
// handlers that follow.
void InGameMenuManager::OnNoPowerDownClicked() {
    BuyPowerUp(StartOffer::NoPowerDown, Globals::gameStats.startedWithNoPowerDown, btnInGameNoPowerDown,
               "OnNoPowerDownClicked");
}

void InGameMenuManager::OnHeadStartClicked() {
    BuyPowerUp(StartOffer::HeadStart, Globals::gameStats.startedWithHeadStart, btnInGameHeadStart, "OnHeadStartClicked");
}

void InGameMenuManager::OnDoubleCoinsClicked() {
    BuyPowerUp(StartOffer::DoubleCoins, Globals::gameStats.startedWithDoubleCoins, btnInGameDoubleCoins,
               "OnDoubleCoinsClicked");
}

void InGameMenuManager::OnScoreBoosterClicked() {
    BuyPowerUp(StartOffer::ScoreBooster, Globals::gameStats.startedWithScoreBooster, btnInGameScoreBooster,
               "OnScoreBoosterClicked");
}

// Does not go through BuyPowerUp, because its price depends on the damage and its effect is
// immediate. The flag repairButtonShouldMoveOut plays the part of "still on offer".
void InGameMenuManager::OnRepairClicked() {
    if (!ButtonsReady() || !repairButtonShouldMoveOut || !IsOfferWindowOpen()) return;
    PlayerStats& stats = Globals::playerStats;
    if (stats.totalCoins < repairPrice) {
        HandleShortfall(false, repairPrice, "OnRepairClicked");
        return;
    }
    stats.totalCoins -= repairPrice;
    SelectedPlane& plane = Globals::selectedPlane;
    // The plane is repaired in full, whatever the damage was.
    plane.currentArmor = plane.maxArmor;
    if (auto* tracker = GetComponent<InGameMissionController>()) {
        tracker->HandleRepair();
        tracker->HandleCoinsSpent(repairPrice);
    }
    // Puts the new armour into the stored prefs before SavePlaneStats writes them below.
    StoreArmor();
    // Blocks a second repair, and tells CloseStartOffers not to move this button out again or
    // count its step.
    repairButtonShouldMoveOut = false;
    repairBought = true;
    startPowerUpTargetTimer += kOfferExtendPerBuy;
    MenuGlobals::menuButtonGlobalDelay = 0;
    if (btnInGameRepair) btnInGameRepair->MoveOut(true);
    if (audioManager) audioManager->RepairPlay();
    PresentationTally::NoteOffer(StartOffer::Repair, repairPrice, 0);
    SaveManager::SavePlaneStats(plane.index);
    SaveManager::SavePlayerStats();
}

} // namespace game
