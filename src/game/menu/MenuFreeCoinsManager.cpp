/*
 * Pays coins for two one-time social visits and coins or gems for a rewarded video, keeping the
 * panel's widgets in step with what was claimed. Awake binds each social reward to its flag and
 * subscribes to the video service; OnDestroy takes the subscription back. FixedUpdate then follows
 * language changes, the daily gem clock, the supply of videos and the count of claimable items. A
 * click on the video button only permits the award and starts the showing, and OnVideoCompleted
 * decides later whether and what to pay.
 */
#include "game/menu/MenuFreeCoinsManager.h"

#include <string>

#include "config/BuildConfig.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "game/core/Globals.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/DailyVideoAwardClock.h"
#include "game/menu/GUIButton.h"
#include "game/menu/MenuGarageManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MessageBoxManager.h"
#include "game/save/SaveManager.h"
#include "game/services/NxVideoManager.h"

namespace game {

namespace {
constexpr const char* kClass = "MenuFreeCoinsManager";

// The addresses are the build's configuration; they are handed to the platform's address call
// as they stand and never through a shell.
const std::string& FacebookPage() {
    // Static, so the string outlives the call: Awake keeps only its c_str() pointer in the reward,
    // and a temporary would leave that pointer dangling.
    static const std::string address(buildconfig::links::facebook);
    return address;
}
const std::string& TwitterPage() {
    static const std::string address(buildconfig::links::twitter);
    return address;
}
} // namespace

void MenuFreeCoinsManager::RegisterButtonMethods() {
    const std::string c = kClass;
    GUIButton::Register(c, "OnFreeCoinsFacebookClicked", &MenuFreeCoinsManager::OnFreeCoinsFacebookClicked);
    GUIButton::Register(c, "OnFreeCoinsTwitterClicked", &MenuFreeCoinsManager::OnFreeCoinsTwitterClicked);
    GUIButton::Register(c, "OnFreeCoinsVideoClicked", &MenuFreeCoinsManager::OnFreeCoinsVideoClicked);
}

// --- creation ---

void MenuFreeCoinsManager::Awake() {
    FindObjects();
    // A pointer to the global flag, not a copy of it, so ClaimSocialReward and ShowSocialState
    // write and read the claim in one place.
    facebook.claimed = &Globals::playerActions.everLikedFacebook;
    facebook.address = FacebookPage().c_str();
    twitter.claimed = &Globals::playerActions.everFollowedTwitter;
    twitter.address = TwitterPage().c_str();
    if (!Globals::playerStats.isDailyVideoAwardActive) SetShown(panelDailyReward, false);
    // The network is taken as present here; CheckForInternet corrects the buttons when the panel
    // opens.
    ShowSocialState(facebook, true);
    ShowSocialState(twitter, true);
    SetVideoLabel(LanguageHelper::GetWatchLaterText());
    // The video button stays off until StepVideoCheck, at least kVideoCheckPeriod later, finds a
    // video to show.
    SetEnabled(btnFreeCoinsVideo, false);
    ConnectVideo();
    // The garage's Start asks this hook whether to show the free-coins tab, so it has to be filled
    // in by then.
    if (auto* garage = gameObject()->GetComponent<MenuGarageManager>()) garage->hasFreeCoins = [] { return true; };
}

void MenuFreeCoinsManager::FindObjects() {
    engine::World& world = *gameObject()->world();
    auto button = [&](const char* name) { return world.FindComponentIncludingInactive<engine::Button>(name); };
    auto label = [&](const char* name) { return world.FindComponentIncludingInactive<engine::Label>(name); };
    facebook.button = button("btnFreeCoinsFacebook");
    facebook.label = label("lblFreeCoinsFacebook");
    facebook.doneMark = world.FindIncludingInactive("imgFreeCoinsFacebookLiked");
    twitter.button = button("btnFreeCoinsTwitter");
    twitter.label = label("lblFreeCoinsTwitter");
    twitter.doneMark = world.FindIncludingInactive("imgFreeCoinsTwitterFollowed");
    btnFreeCoinsVideo = button("btnFreeCoinsVideo");
    lblFreeCoinsVideo = label("lblFreeCoinsVideo");
    panelDailyReward = world.FindIncludingInactive("panelDailyReward");
    panelDailyRewardInner = world.FindIncludingInactive("panelDailyRewardInner");
    messageBoxManager = gameObject()->GetComponent<MessageBoxManager>();
}

// The rewarded video of the ads wrapper, unless a test set its own hooks first.
void MenuFreeCoinsManager::ConnectVideo() {
    if (!isVideoAvailable) isVideoAvailable = [] { return NxVideoManager::IsAdAvailable(); };
    if (!displayVideo) displayVideo = [] { NxVideoManager::DisplayAd(); };
    if (!hasWatchedCompletely) hasWatchedCompletely = [] { return NxVideoManager::HasWatchedCompletely(); };
    if (!subscribeVideoCompleted)
        subscribeVideoCompleted = [](std::function<void()> onCompleted) -> std::function<void()> {
            const int token = NxVideoManager::add_videoCompleted(std::move(onCompleted));
            return [token] { NxVideoManager::remove_videoCompleted(token); };
        };
    // The handler holds this component's pointer, which is why OnDestroy must unsubscribe: a later
    // report would otherwise call into a destroyed object.
    unsubscribeVideo = subscribeVideoCompleted([this] { OnVideoCompleted(); });
}

void MenuFreeCoinsManager::OnDestroy() {
    if (unsubscribeVideo) unsubscribeVideo();
    unsubscribeVideo = nullptr;
}

// --- every physics step ---

void MenuFreeCoinsManager::FixedUpdate() {
    if (textRevision != engine::Localization::Revision()) RefreshTexts();
    // The clock goes before the video check, so a daily award that opens in this step already
    // counts for the label and the reward panel.
    StepDailyAwardClock();
    StepVideoCheck(engine::Time::deltaTime());
    CountAvailableItems();
    const bool open = MenuGlobals::activeGaragePanel == GaragePanel::FreeCoins;
    // Only the step in which the panel turns from closed to open asks for the network state;
    // wasPanelOpen keeps it from being asked in every step.
    if (open && !wasPanelOpen) CheckForInternet();
    wasPanelOpen = open;
}

// The texts follow a change of language made in the settings.
void MenuFreeCoinsManager::RefreshTexts() {
    textRevision = engine::Localization::Revision();
    // The button's present state stands in for the network state, so a change of language does not
    // switch on a button that CheckForInternet turned off.
    for (SocialReward* reward : {&facebook, &twitter})
        ShowSocialState(*reward, reward->button && reward->button->isEnabled);
    if (!IsVideoButtonEnabled())
        SetVideoLabel(LanguageHelper::GetWatchLaterText());
    else
        SetVideoLabel(Globals::playerStats.isDailyVideoAwardActive ? LanguageHelper::GetWatchVideoDescGemsText()
                                                                   : LanguageHelper::GetWatchVideoDescCoinsText());
}

void MenuFreeCoinsManager::StepDailyAwardClock() {
    PlayerStats& stats = Globals::playerStats;
    // Read before Advance, which may change the flag: the label needs rewriting only on the turn
    // from coins to gems, and only while the button is on.
    const bool wasActive = stats.isDailyVideoAwardActive;
    if (!DailyVideoAwardClock::Advance(stats, engine::Clock::NowLocalSeconds())) return;
    SaveManager::SavePlayerStats();
    if (!wasActive && stats.isDailyVideoAwardActive && IsVideoButtonEnabled())
        SetVideoLabel(LanguageHelper::GetWatchVideoDescGemsText());
}

void MenuFreeCoinsManager::StepVideoCheck(float dt) {
    // Time adds up across steps and starts again from 0 after each check, dropping the excess:
    // 0.99 s plus a 0.02 s step makes 1.01, the check runs, and the timer returns to 0 rather than
    // 0.01.
    videoCheckTimer += dt;
    if (videoCheckTimer < kVideoCheckPeriod) return;
    // Availability is asked only while the button is off; once on, it stays on until a click or a
    // completed menu video.
    if (!IsVideoButtonEnabled()) {
        if (isVideoAvailable && isVideoAvailable()) {
            SetVideoLabel(Globals::playerStats.isDailyVideoAwardActive ? LanguageHelper::GetWatchVideoDescGemsText()
                                                                       : LanguageHelper::GetWatchVideoDescCoinsText());
            SetEnabled(btnFreeCoinsVideo, true);
        } else {
            SetVideoLabel(LanguageHelper::GetWatchLaterText());
        }
    }
    SetShown(panelDailyReward, Globals::playerStats.isDailyVideoAwardActive && IsVideoButtonEnabled());
    videoCheckTimer = 0;
}

void MenuFreeCoinsManager::CountAvailableItems() {
    int n = 0;
    for (engine::Button* b : {facebook.button, twitter.button, btnFreeCoinsVideo})
        if (b && b->isEnabled) ++n;
    availableItemCount = n;
}

bool MenuFreeCoinsManager::IsVideoButtonEnabled() const {
    return btnFreeCoinsVideo && btnFreeCoinsVideo->isEnabled;
}

// --- the social rewards ---

void MenuFreeCoinsManager::OnFreeCoinsFacebookClicked() {
    ClaimSocialReward(facebook, "HandleFacebookLike");
}

void MenuFreeCoinsManager::OnFreeCoinsTwitterClicked() {
    ClaimSocialReward(twitter, "HandleTwitterFollow");
}

// Paid once and stored before the page opens: what the player does there does not matter, and
// leaving the game for the browser loses nothing.
void MenuFreeCoinsManager::ClaimSocialReward(SocialReward& reward, const char* routine) {
    // The claimed flag is checked here as well as in the button's state, so a second press before
    // the widgets catch up cannot pay twice.
    if (!MenuManager::ButtonsReady() || !reward.claimed || *reward.claimed) return;
    SetEnabled(reward.button, false);
    *reward.claimed = true;
    PlayerStats& stats = Globals::playerStats;
    PlayerStats::Add(stats.totalCoins, kSocialAward);
    PlayerStats::Add(stats.lifetimeCoins, kSocialAward);
    SaveEverything();
    engine::Application::OpenURL(reward.address);
    // The routine gets a pointer to a member of this component, so the reward it names lives as
    // long as the component does.
    StartCoroutine(HandleSocialReward(&reward), routine);
}

engine::Routine MenuFreeCoinsManager::HandleSocialReward(SocialReward* reward) {
    co_await engine::WaitForSeconds{kAwardMessageDelay};
    SetShown(reward->doneMark, true);
    if (reward->label) reward->label->text = LanguageHelper::GetAlreadyAwardedText();
    ShowAwardMessage(LanguageHelper::GetMessageBoxAwardCoinsText(kSocialAward));
}

void MenuFreeCoinsManager::ShowSocialState(SocialReward& reward, bool online) {
    // A claim outranks the network: a claimed reward keeps its button off and its mark shown even
    // when online is true.
    const bool claimed = reward.claimed && *reward.claimed;
    SetEnabled(reward.button, online && !claimed);
    SetShown(reward.doneMark, claimed);
    if (!reward.label) return;
    const std::string& text = claimed ? LanguageHelper::GetAlreadyAwardedText()
                              : &reward == &facebook ? LanguageHelper::GetFacebookLikeDescText()
                                                     : LanguageHelper::GetTwitterFollowDescText();
    if (reward.label->text != text) reward.label->text = text;
}

void MenuFreeCoinsManager::CheckForInternet() {
    const bool online = engine::Application::reachability != engine::NetworkReachability::NotReachable;
    ShowSocialState(facebook, online);
    ShowSocialState(twitter, online);
}

// --- the video ---

void MenuFreeCoinsManager::OnFreeCoinsVideoClicked() {
    if (!MenuManager::ButtonsReady() || !IsVideoButtonEnabled()) return;
    videoCheckTimer = 0;
    SetEnabled(btnFreeCoinsVideo, false);
    isVideoAwardPermitted = true;
    // Records that this menu asked for the video; OnVideoCompleted ignores reports while the
    // location names another place.
    Globals::videoAdLocation = VideoAdLocation::Menu;
    if (displayVideo) displayVideo();
}

void MenuFreeCoinsManager::OnVideoCompleted() {
    if (Globals::videoAdLocation != VideoAdLocation::Menu) return;
    videoCheckTimer = 0;
    SetVideoLabel(LanguageHelper::GetWatchLaterText());
    SetEnabled(btnFreeCoinsVideo, false);
    // A second report of the same showing pays nothing.
    if (!isVideoAwardPermitted) return;
    // Without a hook to ask, the showing counts as watched in full. When it was not, the
    // permission is kept, so only a paid report uses it up.
    const bool watched = !hasWatchedCompletely || hasWatchedCompletely();
    if (!watched) {
        ShowAwardMessage(LanguageHelper::GetMessageBoxVideoFailText());
        return;
    }
    isVideoAwardPermitted = false;
    PlayerStats& stats = Globals::playerStats;
    std::string message;
    // The daily gems are paid once and the flag is cleared, so the next video pays coins until the
    // flag is set again.
    if (stats.isDailyVideoAwardActive) {
        SetShown(panelDailyReward, false);
        stats.isDailyVideoAwardActive = false;
        stats.lifetimeWatchedVideoCount += 1;
        PlayerStats::Add(stats.totalGems, kDailyGemAward);
        PlayerStats::Add(stats.lifetimeGems, kDailyGemAward);
        message = LanguageHelper::GetMessageBoxAwardGemsText(kDailyGemAward);
    } else {
        PlayerStats::Add(stats.totalCoins, kVideoCoinAward);
        PlayerStats::Add(stats.lifetimeCoins, kVideoCoinAward);
        message = LanguageHelper::GetMessageBoxAwardCoinsText(kVideoCoinAward);
    }
    SaveEverything();
    ShowAwardMessage(message);
}

// --- helpers ---

void MenuFreeCoinsManager::ShowAwardMessage(const std::string& message) {
    if (messageBoxManager)
        messageBoxManager->MoveIn(MessageBoxType::Info, message, LanguageHelper::GetMessageBoxOKText(), false, true,
                                  false);
}

void MenuFreeCoinsManager::SetVideoLabel(const std::string& text) {
    if (lblFreeCoinsVideo && lblFreeCoinsVideo->text != text) lblFreeCoinsVideo->text = text;
}

void MenuFreeCoinsManager::SaveEverything() {
    // Both records are handed over before the store's own Save, so that one call takes in the
    // coins and the claim.
    SaveManager::SavePlayerStats();
    SaveManager::SavePlayerActions();
    engine::PreferenceStore::Save();
}

void MenuFreeCoinsManager::SetEnabled(engine::Button* b, bool enabled) {
    if (b) b->isEnabled = enabled;
}

void MenuFreeCoinsManager::SetShown(engine::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

} // namespace game
