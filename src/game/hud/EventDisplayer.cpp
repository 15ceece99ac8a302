/*
 * Runs a ring of waiting banners and shows them one at a time. DisplayEvent fills the next slot
 * and Update takes the oldest one out through ShowNext whenever isMessageDisplaying is false. With
 * a panel, the tween that brings the banner in starts the one that takes it out, and the end of
 * that one clears the flag, so the tween callbacks carry the queue forward. A daily banner's
 * reward goes to the player's stats when it is queued, and the amounts travel in the banner.
 */
#include "game/hud/EventDisplayer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"
#include "game/audio/AudioManager.h"
#include "game/core/Globals.h"
#include "game/core/MainManager.h"
#include "game/hud/PresentationTally.h"
#include "game/localization/LanguageHelper.h"
#include "game/missions/MissionManager.h"
#include "game/save/SaveManager.h"

namespace game {

// Day 1 pays 500, day 3 pays 1500. Day 0, a negative day and the gem days give 0.
int EventDisplayer::DailyRewardCoins(int day) { return day >= 1 && day <= kCoinDays ? kCoinsPerDay * day : 0; }

// Day 4 gives 5 * 4 - 15 = 5 and day 5 gives 10. The offset makes the first gem day start at one
// step of 5.
int EventDisplayer::DailyRewardGems(int day) { return day > kCoinDays ? kGemsPerDay * day - kGemsOffset : 0; }

// At most one of the two amounts is above zero, since the coin days and gem days do not overlap.
// Both are added to the spendable total and to the lifetime count, then saved at once.
void EventDisplayer::PayDailyReward(int day, int& coins, int& gems) {
    coins = DailyRewardCoins(day);
    gems = DailyRewardGems(day);
    PlayerStats& stats = Globals::playerStats;
    PlayerStats::Add(stats.totalCoins, coins);
    PlayerStats::Add(stats.lifetimeCoins, coins);
    PlayerStats::Add(stats.totalGems, gems);
    PlayerStats::Add(stats.lifetimeGems, gems);
    SaveManager::SavePlayerStats();
}

void EventDisplayer::Awake() {
    for (Banner& b : queue) b.text.reserve(kTextReserve);
    current.text.reserve(kTextReserve);
    FindObjects();
}

void EventDisplayer::FindObjects() {
    engine::World& world = *gameObject()->world();
    panel = world.FindIncludingInactive("panelEventDisplayer");
    imgOk = world.FindIncludingInactive("imgEventDisplayerOk");
    imgInfo = world.FindIncludingInactive("imgEventDisplayerInfo");
    if (engine::GameObject* o = world.FindIncludingInactive("lblEventDisplayer")) label = o->GetComponent<engine::Label>();
    rewardLabelObj = world.FindIncludingInactive("lblEventDisplayerReward");
    rewardLabel = rewardLabelObj ? rewardLabelObj->GetComponent<engine::Label>() : nullptr;
    imgCoin = world.FindIncludingInactive("imgEventDisplayerCoin");
    imgGem = world.FindIncludingInactive("imgEventDisplayerGem");
    if (label) label->text.reserve(kTextReserve);
    if (rewardLabel) rewardLabel->text.reserve(32);
}

void EventDisplayer::Start() {
    audioManager = AudioManager::Find();
    if (!missionManager)
        if (engine::GameObject* main = gameObject()->world()->FindIncludingInactive("Main Manager"))
            missionManager = main->GetComponent<MissionManager>();
    if (panel) {
        // The place the panel has in the scene is its shown position; the waiting position is
        // derived from it, so this must be read before the panel is moved.
        inPos = panel->transform()->localPosition();
        outPos = inPos + engine::Vector3(0, kOutRise, 0);
        panel->transform()->SetLocalPosition(outPos);
        panel->SetActive(false);
    }
    // Taking the present state here means a controller already connected at the start raises no
    // banner; only a later change does.
    oldIsJoystickConnected = MainManager::isJoystickConnected;
}

void EventDisplayer::OnDestroy() {
    // The tween's callback captures this component, so it must not outlive it.
    if (tweenId) gameObject()->world()->Tweens().Stop(tweenId);
    tweenId = 0;
}

void EventDisplayer::DisplayEvent(const std::string& eventStr, EventDisplayType edType) {
    if (count >= kQueueCapacity) return; // a flood of banners: the ones already waiting go first
    // Slots wrap round the ring: with head 14 and 3 waiting, the new banner goes to (14 + 3) % 16
    // = 1.
    Banner& b = queue[static_cast<size_t>((head + count) % kQueueCapacity)];
    b.text.assign(eventStr);
    b.type = edType;
    // Slots are reused through the swap in ShowNext, so amounts of an earlier daily banner must be
    // cleared.
    b.rewardCoins = b.rewardGems = 0;
    if (edType == EventDisplayType::DailyEvent) {
        if (!missionManager)
            if (engine::GameObject* main = gameObject()->world()->FindIncludingInactive("Main Manager"))
                missionManager = main->GetComponent<MissionManager>();
        // Without a mission manager the reward is that of the first day.
        int day = missionManager ? missionManager->dailyMission.currentDay : DailyMission::kFirstDay;
        PayDailyReward(day, b.rewardCoins, b.rewardGems);
    }
    ++count;
}

void EventDisplayer::Show(engine::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

void EventDisplayer::Update() {
    if (MainManager::isJoystickConnected != oldIsJoystickConnected) {
        oldIsJoystickConnected = MainManager::isJoystickConnected;
        DisplayEvent(oldIsJoystickConnected ? LanguageHelper::GetJoystickConnectedText()
                                            : LanguageHelper::GetJoystickDisconnectedText(),
                     EventDisplayType::InfoEvent);
    }
    if (isMessageDisplaying) return;
    if (count == 0) {
        Show(panel, false);
        return;
    }
    ShowNext();
}

void EventDisplayer::ShowNext() {
    Banner& next = queue[static_cast<size_t>(head)];
    std::swap(current, next); // both keep their reserved strings
    head = (head + 1) % kQueueCapacity;
    --count;
    isMessageDisplaying = true;
    if (label) label->text.assign(current.text);
    const bool mission = current.type == EventDisplayType::MissionEvent;
    const bool info = current.type == EventDisplayType::InfoEvent;
    const bool daily = current.type == EventDisplayType::DailyEvent;
    Show(imgOk, mission);
    Show(imgInfo, info);
    Show(rewardLabelObj, daily);
    Show(imgCoin, daily && current.rewardCoins > 0);
    Show(imgGem, daily && current.rewardCoins == 0);
    // The number follows the same test as the icons: coins if there are some, otherwise gems.
    if (daily && rewardLabel)
        LanguageHelper::WriteNumber(rewardLabel->text, current.rewardCoins > 0 ? current.rewardCoins : current.rewardGems);
    int kind = static_cast<int>(current.type);
    if (kind >= 0 && kind < PresentationTally::kBannerKinds) PresentationTally::bannersShown[static_cast<size_t>(kind)] += 1;
    if (audioManager) audioManager->Swoosh2Play(); // the banner's swoosh; the other is the mission panel's
    if (!panel) {
        // No banner in this scene: the queue still moves on at the banners' pace.
        isMessageDisplaying = false;
        return;
    }
    Show(panel, true);
    // The panel is put back at the waiting place first, so each banner starts its drop from the
    // same height.
    panel->transform()->SetLocalPosition(outPos);
    Move(inPos, engine::EaseType::EaseOutBounce, "MoveInFinished", true);
}

void EventDisplayer::Move(const engine::Vector3& to, engine::EaseType ease, const char* name, bool movingIn) {
    engine::Tween& t = gameObject()->world()->Tweens().MoveTo(panel, to, kMoveTime, true);
    t.ease = ease;
    t.name = name;
    // A small capture, so the callback is stored without an allocation.
    if (movingIn) t.onComplete = [this] { MoveInFinished(); };
    else t.onComplete = [this] { MoveOutFinished(); };
    // Kept so that OnDestroy can stop the move under way; both finish handlers set it back to 0.
    tweenId = t.id;
}

void EventDisplayer::MoveInFinished() {
    tweenId = 0;
    if (!panel) return MoveOutFinished();
    // The way out begins as soon as the way in ends, with no timer between them: 1.4 s and 1.4 s
    // make the 2.8 s per banner.
    Move(outPos, engine::EaseType::EaseInBack, "MoveOutFinished", false);
}

void EventDisplayer::MoveOutFinished() {
    tweenId = 0;
    // Update sees the cleared flag and either shows the next banner or switches the panel off.
    isMessageDisplaying = false;
}

} // namespace game
