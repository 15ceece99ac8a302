#pragma once
// The game's one modal dialog: a message, a main button with a changeable caption, an optional
// close button and an optional free-game panel over a dimmed screen. Its type decides what the
// main button does. It fades in and out on real time, so it works while a run is paused, and in
// the game scene it holds the run paused while it is up.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/menu/MessageBoxType.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Panel;
class Sprite;
} // namespace engine

namespace game {

class MessageBoxManager : public engine::Component {
public:
    static constexpr float kFadeSpeed = 1.75f;     // alpha per real second
    static constexpr float kShownAlpha = 0.9f;
    static constexpr float kTutorialAlpha = 0.8f;
    static constexpr float kHiddenAlpha = 0.001f;  // at or below, the box is switched off
    static constexpr float kCalibrationLimit = 0.7f;
    static constexpr float kPopStartScale = 0.82f; // the card grows from this when it opens
    static constexpr float kPopTime = 0.3f;        // real seconds
    static constexpr size_t kMessageTextCapacity = 1024; // bytes of UTF-8, the longest tutorial with room
    static constexpr size_t kButtonTextCapacity = 128;

    // Scene objects, found by these names at creation.
    static constexpr const char* kDimPanelName = "panelTransparencyMessageBox";
    static constexpr const char* kDimSpriteName = "transparentBackgroundMessageBox";
    static constexpr const char* kBoxName = "panelMessageBox";
    static constexpr const char* kInnerPanelName = "panelMessageBoxInner";
    static constexpr const char* kCloseButtonName = "btnMessageBoxClose";
    static constexpr const char* kOkButtonName = "btnMessageBoxOK";
    static constexpr const char* kMessageLabelName = "lblMessageBoxMessage";
    static constexpr const char* kButtonLabelName = "lblMessageBoxButton";
    static constexpr const char* kFreeGamePanelName = "panelMessageBoxFreeGame";
    static constexpr const char* kFreeGameButtonName = "btnMessageBoxFreeGame";
    static constexpr const char* kFreeGameLabelName = "lblMessageBoxFreeGame";

    MessageBoxType messageBoxType = MessageBoxType::Info;
    bool canBeClosed = true;
    bool isTransparentBackgroundActive = false;
    bool showFreeGamePanel = false;
    float lastRealTime = 0;
    float alpha = 0; // the dim sprite's and the inner panel's alpha

    // Set by the scene: the game scene pauses the run while the box is up and lets the box
    // answer the back key; the menu's controller may take the back key itself.
    bool pausesGame = false;
    bool handlesBackKey = true;

    // Collaborators that are not part of the box. The store's offer controller fills the two
    // purchase hooks and the ad wrapper the two interstitial hooks. The calibration save and the
    // game start default to the profile's save groups and Utility::StartGame.
    std::function<void()> onPopupSellRequest;     // PopupIAPRequest OK: start the purchase
    std::function<void()> onPopupSellResult;      // PopupIAPResult dismissed
    std::function<bool()> hasCachedInterstitial;
    std::function<void()> showInterstitial;
    std::function<void()> saveAfterCalibration;   // replaces the save of settings, actions, all data
    std::function<void()> startGame;              // defaults to Utility::StartGame

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Opens the box, or replaces what an open box shows; the box never queues.
    void MoveIn(MessageBoxType mbType, const std::string& message, const std::string& lblButton,
                bool hasCloseButton, bool canClose, bool hasFreeGameButton);
    void OnMessageBoxOKClicked();
    void OnMessageBoxCloseClicked();
    void OnMessageBoxFreeGameClicked();

    void SetMessage(const std::string& text);
    void SetOKButtonText(const std::string& text);
    void SetOKButtonActive(bool active);
    void SetCloseButtonActive(bool active);
    void SetCanBeClosed(bool canClose) { canBeClosed = canClose; }
    void SetMessageBoxType(MessageBoxType mbType) {
        messageBoxType = mbType;
        purchaseRequested = false;
    }

    bool IsActive() const { return isTransparentBackgroundActive; }
    bool CanBeClosed() const { return canBeClosed; }
    const std::string& Message() const;
    bool IsOKButtonShown() const;
    bool IsCloseButtonShown() const;
    bool IsFreeGamePanelShown() const;

    // True on a frame whose back-key press a message box already answered, so the screen's own
    // back-key handler leaves it alone.
    static bool BackKeyTakenThisFrame();
    // Forgets the answered press, for a start with a fresh frame count.
    static void ForgetBackKey() { backKeyFrame = -1; }

private:
    void FindObjects();
    void Close();
    void RunCalibrateAndGo();
    void StepFade(float dt);
    void SyncPause();
    void HandleBackKey();
    void PopIn();

    engine::GameObject* dimPanel = nullptr;
    engine::Sprite* dimSprite = nullptr;
    engine::GameObject* box = nullptr;
    engine::Panel* innerPanel = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* okButton = nullptr;
    engine::Label* messageLabel = nullptr;
    engine::Label* buttonLabel = nullptr;
    engine::GameObject* freeGamePanel = nullptr;
    engine::Label* freeGameLabel = nullptr;

    bool purchaseRequested = false; // this offer's OK has asked for its purchase
    bool pausedRun = false;
    float resumeTimeScale = 1;
    long openedFrame = -1;
    int popTween = 0;
    static long backKeyFrame;
};

} // namespace game
