#include "game/menu/MessageBoxManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "game/core/ControlSettings.h"
#include "game/core/Globals.h"
#include "game/core/Utility.h"
#include "game/localization/LanguageHelper.h"
#include "game/save/SaveManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/services/NxAdmobManager.h"

namespace game {

long MessageBoxManager::backKeyFrame = -1;

namespace {

template <typename T> T* FindWidget(engine::World* world, const char* name) {
    return world ? world->FindComponentIncludingInactive<T>(name) : nullptr;
}

void SetShown(engine::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

bool IsShown(const engine::GameObject* o) { return o && o->activeSelf(); }

const std::string kNoText;

} // namespace

bool MessageBoxManager::BackKeyTakenThisFrame() { return backKeyFrame == engine::Time::frameCount(); }

void MessageBoxManager::Awake() {
    lastRealTime = engine::Time::realtimeSinceStartup();
    // The quit box's free game is the ad wrapper's interstitial; it does not reset the spacing.
    if (!hasCachedInterstitial) hasCachedInterstitial = [] { return NxAdmobManager::HasCachedInsterstitial(); };
    if (!showInterstitial) showInterstitial = [] { NxAdmobManager::ShowInterstitial(); };
    FindObjects();
    // Room for the longest message and button texts, so a box opened in play allocates nothing.
    if (messageLabel) messageLabel->text.reserve(kMessageTextCapacity);
    if (buttonLabel) buttonLabel->text.reserve(kButtonTextCapacity);
    if (freeGameLabel) freeGameLabel->text.reserve(kButtonTextCapacity);
    SetShown(freeGamePanel, false);
    SetShown(dimPanel, false);
    SetShown(box, false);
    messageBoxType = MessageBoxType::Info;
    alpha = 0;
    if (dimSprite) dimSprite->color.a = 0;
    if (innerPanel) innerPanel->alpha = 0;
}

void MessageBoxManager::FindObjects() {
    engine::World* world = gameObject()->world();
    dimPanel = world->FindIncludingInactive(kDimPanelName);
    dimSprite = FindWidget<engine::Sprite>(world, kDimSpriteName);
    box = world->FindIncludingInactive(kBoxName);
    innerPanel = FindWidget<engine::Panel>(world, kInnerPanelName);
    closeButton = FindWidget<engine::Button>(world, kCloseButtonName);
    okButton = FindWidget<engine::Button>(world, kOkButtonName);
    messageLabel = FindWidget<engine::Label>(world, kMessageLabelName);
    buttonLabel = FindWidget<engine::Label>(world, kButtonLabelName);
    freeGamePanel = world->FindIncludingInactive(kFreeGamePanelName);
    freeGameLabel = FindWidget<engine::Label>(world, kFreeGameLabelName);
    if (!dimPanel || !box || !okButton || !closeButton || !messageLabel || !buttonLabel) {
        engine::Log::Error("Message box layout is incomplete in this scene; messages cannot be shown");
    }
    if (okButton) okButton->onClick = [this] { OnMessageBoxOKClicked(); };
    if (closeButton) closeButton->onClick = [this] { OnMessageBoxCloseClicked(); };
    if (auto* freeGame = FindWidget<engine::Button>(world, kFreeGameButtonName)) {
        freeGame->onClick = [this] { OnMessageBoxFreeGameClicked(); };
    }
}

void MessageBoxManager::OnDestroy() {
    // Leaving the scene with a box up must not leave the run paused or tutorials blocked.
    if (isTransparentBackgroundActive && messageBoxType == MessageBoxType::Tutorial) Globals::isShowingTutorial = false;
    isTransparentBackgroundActive = false;
    SyncPause();
}

void MessageBoxManager::MoveIn(MessageBoxType mbType, const std::string& message, const std::string& lblButton,
                               bool hasCloseButton, bool canClose, bool hasFreeGameButton) {
    const bool wasOpen = isTransparentBackgroundActive;
    // A tutorial replaced by another message no longer holds the tutorial logic.
    if (wasOpen && messageBoxType == MessageBoxType::Tutorial && mbType != MessageBoxType::Tutorial) {
        Globals::isShowingTutorial = false;
    }
    messageBoxType = mbType;
    canBeClosed = canClose;
    purchaseRequested = false;
    MenuGlobals::BeginTransition(0);
    SetMessage(message);
    SetOKButtonText(lblButton);
    // A closable box always offers its OK button: one left hidden by an earlier waiting box
    // would leave a box without buttons.
    SetCloseButtonActive(canClose && hasCloseButton);
    SetOKButtonActive(canClose);
    isTransparentBackgroundActive = true;
    if (mbType == MessageBoxType::Tutorial) Globals::isShowingTutorial = true;
    showFreeGamePanel = hasFreeGameButton;
    SetShown(freeGamePanel, hasFreeGameButton);
    if (freeGameLabel) freeGameLabel->text = LanguageHelper::GetText("MessageBoxFreeGame");
    openedFrame = engine::Time::frameCount();
    if (!wasOpen) PopIn();
    SyncPause();
}

void MessageBoxManager::PopIn() {
    if (!box) return;
    SetShown(box, true);
    engine::TweenManager& tweens = gameObject()->world()->Tweens();
    tweens.Stop(popTween);
    box->transform()->SetLocalScale({kPopStartScale, kPopStartScale, 1});
    engine::Tween& t = tweens.ScaleTo(box, {1, 1, 1}, kPopTime);
    t.ease = engine::EaseType::EaseOutBack;
    t.realTime = true; // the run may be paused by this very box
    t.name = "MessageBoxPopIn";
    popTween = t.id;
}

// A box acts once: while it fades out its buttons are still on screen, and a press then must not
// run its action again (start the game twice, pay a purchase result out again).
void MessageBoxManager::OnMessageBoxOKClicked() {
    // A box that cannot be closed (the purchase's waiting box) has no working button at all.
    if (!isTransparentBackgroundActive || !canBeClosed) return;
    if (messageBoxType == MessageBoxType::PopupIAPRequest) {
        // The offer becomes the waiting box; the purchase result makes it closable later. One
        // offer asks for one purchase, however often its button is pressed.
        if (purchaseRequested) return;
        purchaseRequested = true;
        if (onPopupSellRequest) onPopupSellRequest();
        return;
    }
    const MessageBoxType type = messageBoxType;
    // Close before the action: a retried purchase target may open a new box at once.
    Close();
    switch (type) {
    case MessageBoxType::Quit:
        // Whatever is still pending reaches the disk before the game ends.
        SaveManager::SaveAllGameData();
        engine::Application::Quit();
        break;
    case MessageBoxType::PopupIAPResult:
        if (onPopupSellResult) onPopupSellResult();
        break;
    case MessageBoxType::CalibrateAndGo:
        RunCalibrateAndGo();
        break;
    case MessageBoxType::Tutorial:
        Globals::isShowingTutorial = false;
        break;
    case MessageBoxType::Info:
    case MessageBoxType::PopupIAPRequest:
        break;
    }
}

void MessageBoxManager::OnMessageBoxCloseClicked() {
    if (!isTransparentBackgroundActive || !canBeClosed) return;
    const MessageBoxType type = messageBoxType;
    Close();
    if (type == MessageBoxType::Tutorial) Globals::isShowingTutorial = false;
    if (type == MessageBoxType::PopupIAPResult && onPopupSellResult) onPopupSellResult();
}

void MessageBoxManager::Close() {
    if (showFreeGamePanel) SetShown(freeGamePanel, false);
    showFreeGamePanel = false;
    MenuGlobals::BeginTransition(0);
    isTransparentBackgroundActive = false;
    SyncPause();
}

void MessageBoxManager::RunCalibrateAndGo() {
    ControlSettings& controls = Globals::controlSettings;
    controls.verticalControllerMode = ControllerMode::Tilt;
    controls.horizontalControllerMode = ControllerMode::Tilt;
    const int samples = Globals::yCalibrationCountForInitialControl;
    const float average = samples > 0 ? Globals::yCalibrationForInitialControl / static_cast<float>(samples)
                                      : ControlSettings::kDefaultCalibrationOffsetY;
    controls.calibrationOffsetY = std::isfinite(average) ? std::clamp(average, -kCalibrationLimit, kCalibrationLimit)
                                                         : ControlSettings::kDefaultCalibrationOffsetY;
    Globals::playerActions.everShownInitialControls = true;
    if (saveAfterCalibration) {
        saveAfterCalibration();
    } else {
        SaveManager::SaveSettings();
        SaveManager::SavePlayerActions();
        SaveManager::SaveAllGameData();
    }
    if (startGame) startGame();
    else Utility::StartGame();
}

void MessageBoxManager::OnMessageBoxFreeGameClicked() {
    if (!isTransparentBackgroundActive || !showFreeGamePanel) return;
    showFreeGamePanel = false;
    SetShown(freeGamePanel, false);
    if (hasCachedInterstitial && hasCachedInterstitial() && showInterstitial) showInterstitial();
}

void MessageBoxManager::SetMessage(const std::string& text) {
    if (messageLabel) messageLabel->text = text;
}

void MessageBoxManager::SetOKButtonText(const std::string& text) {
    if (buttonLabel) buttonLabel->text = text;
}

void MessageBoxManager::SetOKButtonActive(bool active) {
    if (okButton) SetShown(okButton->gameObject(), active);
}

void MessageBoxManager::SetCloseButtonActive(bool active) {
    if (closeButton) SetShown(closeButton->gameObject(), active);
}

const std::string& MessageBoxManager::Message() const { return messageLabel ? messageLabel->text : kNoText; }
bool MessageBoxManager::IsOKButtonShown() const { return okButton && IsShown(okButton->gameObject()); }
bool MessageBoxManager::IsCloseButtonShown() const { return closeButton && IsShown(closeButton->gameObject()); }
bool MessageBoxManager::IsFreeGamePanelShown() const { return IsShown(freeGamePanel); }

void MessageBoxManager::Update() {
    const float now = engine::Time::realtimeSinceStartup();
    StepFade(now - lastRealTime);
    lastRealTime = now;
    SyncPause();
    HandleBackKey();
}

void MessageBoxManager::StepFade(float dt) {
    if (isTransparentBackgroundActive) {
        const float limit = messageBoxType == MessageBoxType::Tutorial ? kTutorialAlpha : kShownAlpha;
        alpha = std::min(limit, alpha + kFadeSpeed * dt);
    } else {
        alpha = std::max(0.0f, alpha - kFadeSpeed * dt);
    }
    const bool shown = alpha > kHiddenAlpha;
    SetShown(dimPanel, shown);
    SetShown(box, shown);
    if (!shown) return;
    if (dimSprite) dimSprite->color.a = alpha;
    if (innerPanel) innerPanel->alpha = alpha;
}

void MessageBoxManager::SyncPause() {
    if (!pausesGame) return;
    if (isTransparentBackgroundActive && !pausedRun) {
        resumeTimeScale = engine::Time::timeScale;
        Utility::PauseGame();
        pausedRun = true;
    } else if (!isTransparentBackgroundActive && pausedRun) {
        pausedRun = false;
        // Only undo our own pause: a box opened over a paused run leaves it paused.
        if (engine::Time::timeScale == Utility::kPausedTimeScale) engine::Time::timeScale = resumeTimeScale;
    }
}

void MessageBoxManager::HandleBackKey() {
    if (!handlesBackKey || !isTransparentBackgroundActive || NxAdmobManager::IsShowingAd()) return;
    engine::UISystem::Process(*gameObject()->world()); // a focused widget may take the key first
    if (!engine::Input::GetKeyDown(engine::Key::Escape) || BackKeyTakenThisFrame()) return;
    // The press that opened this box (the menu's quit box) must not also close it.
    if (openedFrame == engine::Time::frameCount()) return;
    backKeyFrame = engine::Time::frameCount();
    if (!canBeClosed) return;
    // A tutorial has only its OK: back answers it so, heard like a tap, as on a phone.
    if (messageBoxType == MessageBoxType::Tutorial) {
        if (!okButton || !okButton->Click()) OnMessageBoxOKClicked();
        return;
    }
    OnMessageBoxCloseClicked();
}

} // namespace game
