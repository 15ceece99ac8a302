#pragma once
// Short banners on "Game Manager", one after another: a mission done, a piece of information
// (a distance flown, a controller plugged in or out) or the daily hunt's reward. Each drops in
// from above the screen, stays, and rises away: one banner every 2.8 s, first come first shown.
// The daily reward is paid the moment it is earned, so leaving the run before its banner shows
// loses nothing; the banner only tells of it.
#include <array>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"
#include "game/hud/EventDisplayType.h"

namespace engine {
class GameObject;
class Label;
} // namespace engine

namespace game {

class AudioManager;
class MissionManager;

class EventDisplayer : public engine::Component {
public:
    static constexpr float kMoveTime = 1.4f;       // in, then out again
    static constexpr float kOutRise = 200;         // the waiting place is this far above
    static constexpr int kQueueCapacity = 16;      // banners waiting at most; more are dropped
    static constexpr int kTextReserve = 160;       // bytes kept per waiting banner
    static constexpr int kCoinDays = 3;            // days 1..3 pay coins, later days gems
    static constexpr int kCoinsPerDay = 500;
    static constexpr int kGemsPerDay = 5, kGemsOffset = 15;

    struct Banner {
        std::string text;
        EventDisplayType type = EventDisplayType::InfoEvent;
        int rewardCoins = 0; // a daily banner tells what was paid
        int rewardGems = 0;
    };

    engine::GameObject* panel = nullptr;
    engine::GameObject* imgOk = nullptr;
    engine::GameObject* imgInfo = nullptr;
    engine::Label* label = nullptr;
    engine::GameObject* rewardLabelObj = nullptr;
    engine::Label* rewardLabel = nullptr;
    engine::GameObject* imgCoin = nullptr;
    engine::GameObject* imgGem = nullptr;
    bool isMessageDisplaying = false;
    engine::Vector3 inPos{0};
    engine::Vector3 outPos{0};
    AudioManager* audioManager = nullptr;
    MissionManager* missionManager = nullptr;
    bool oldIsJoystickConnected = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Queues a banner. A daily banner pays the day's reward now (see the header note).
    void DisplayEvent(const std::string& eventStr, EventDisplayType edType);
    void MoveInFinished();
    void MoveOutFinished();

    int QueuedCount() const { return count; }
    // What the banner on screen (or the last one shown) says, and its kind.
    const Banner& Current() const { return current; }

    // The daily hunt's reward for a day of the streak: coins for days 1..3, gems after.
    static int DailyRewardCoins(int day);
    static int DailyRewardGems(int day);
    // Pays the reward for `day` into the player's totals and saves them.
    static void PayDailyReward(int day, int& coins, int& gems);

private:
    void FindObjects();
    void ShowNext();
    void Show(engine::GameObject* o, bool shown);
    void Move(const engine::Vector3& to, engine::EaseType ease, const char* name, bool movingIn);

    std::array<Banner, kQueueCapacity> queue{};
    int head = 0;
    int count = 0;
    Banner current;
    int tweenId = 0;
};

} // namespace game
