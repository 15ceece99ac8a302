#pragma once
// Draws what the advertising network puts on screen: the full-screen interstitial or video
// with its countdown and close button, and the top banner strip. It follows the ad stand-in;
// the close button is the player's only way out of a full-screen ad (touch, mouse, Enter, Esc
// or a controller's A/B), and while one is up nothing of the game behind it reacts.
#include "engine/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Label;
} // namespace engine

namespace game {

class AdPanel : public engine::Component {
  public:
    static constexpr const char* kPanelName = "panelAd";
    static constexpr const char* kBodyLabelName = "lblAdBody";
    static constexpr const char* kCountdownLabelName = "lblAdCountdown";
    static constexpr const char* kCloseButtonName = "btnAdClose";
    static constexpr const char* kBannerName = "panelAdBanner";

    static constexpr size_t kTextCapacity = 256; // bytes: the longest ad text in either language

    static void RegisterButtonMethods();

    void Awake() override;
    void Update() override;
    void OnAdCloseClicked();

  private:
    void Refresh();
    void RefreshCountdown();

    engine::GameObject* panel = nullptr;
    engine::GameObject* banner = nullptr;
    engine::Label* body = nullptr;
    engine::Label* countdown = nullptr;
    engine::Button* closeButton = nullptr;
    int shownSeconds = -1;
    bool shownEarned = false;
    bool shownVideo = false;
};

} // namespace game
