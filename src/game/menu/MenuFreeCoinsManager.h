#pragma once
// The garage's free-coins panel on "Menu Manager": a one-time reward of coins for visiting the
// game's social-network page, another for its microblog account, and a rewarded video that pays
// gems once a day and coins otherwise. The video is the ads wrapper's (NxVideoManager), through
// the hooks below, which a test may set before the component wakes.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace engine {
class Button;
class GameObject;
class Label;
} // namespace engine

namespace game {

class MessageBoxManager;

class MenuFreeCoinsManager : public engine::Component {
  public:
    static constexpr int kSocialAward = 1000;
    static constexpr int kVideoCoinAward = 500;
    static constexpr int kDailyGemAward = 2;
    static constexpr float kVideoCheckPeriod = 1.0f;
    static constexpr float kAwardMessageDelay = 1.0f;

    int availableItemCount = 0;
    float videoCheckTimer = 0;
    bool isVideoAwardPermitted = true;

    // --- the rewarded video (NxVideoManager's unless set before Awake) ---
    std::function<bool()> isVideoAvailable;
    std::function<void()> displayVideo;
    std::function<bool()> hasWatchedCompletely;
    // Called once from Awake with this screen's completion handler; returns how to take it back.
    std::function<std::function<void()>(std::function<void()> onCompleted)> subscribeVideoCompleted;

    static void RegisterButtonMethods();

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void OnFreeCoinsFacebookClicked();
    void OnFreeCoinsTwitterClicked();
    void OnFreeCoinsVideoClicked();
    void OnVideoCompleted();
    // The garage opens the panel: the social buttons follow the network and what was claimed.
    void CheckForInternet();

    bool IsVideoButtonEnabled() const;

  private:
    // One of the two social rewards: its flag, its page and its widgets.
    struct SocialReward {
        bool* claimed = nullptr;
        const char* address = nullptr;
        engine::Button* button = nullptr;
        engine::Label* label = nullptr;
        engine::GameObject* doneMark = nullptr;
    };
    void FindObjects();
    void ConnectVideo();
    void ShowSocialState(SocialReward& reward, bool online);
    void RefreshTexts();
    void StepDailyAwardClock();
    void StepVideoCheck(float dt);
    void CountAvailableItems();
    void ClaimSocialReward(SocialReward& reward, const char* routine);
    engine::Routine HandleSocialReward(SocialReward* reward);
    void ShowAwardMessage(const std::string& message);
    void SetVideoLabel(const std::string& text);
    static void SaveEverything();
    static void SetEnabled(engine::Button* b, bool enabled);
    static void SetShown(engine::GameObject* o, bool shown);

    SocialReward facebook, twitter;
    engine::Button* btnFreeCoinsVideo = nullptr;
    engine::Label* lblFreeCoinsVideo = nullptr;
    engine::GameObject* panelDailyReward = nullptr;
    engine::GameObject* panelDailyRewardInner = nullptr;
    MessageBoxManager* messageBoxManager = nullptr;
    std::function<void()> unsubscribeVideo;
    bool wasPanelOpen = false;
    int textRevision = -1;
};

} // namespace game
