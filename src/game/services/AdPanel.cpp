#include "game/services/AdPanel.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/GUIButton.h"
#include "game/services/NxAdmobManager.h"

namespace game {

void AdPanel::RegisterButtonMethods() { GUIButton::Register("AdPanel", "OnAdCloseClicked", &AdPanel::OnAdCloseClicked); }

void AdPanel::OnAdCloseClicked() { NxAdmobManager::StandIn().Close(); }

void AdPanel::Awake() {
    engine::World* world = gameObject()->world();
    // Each pointer stays null if its object is not in the scene, hence the checks before use.
    panel = world->FindIncludingInactive(kPanelName);
    banner = world->FindIncludingInactive(kBannerName);
    body = world->FindComponentIncludingInactive<engine::Label>(kBodyLabelName);
    countdown = world->FindComponentIncludingInactive<engine::Label>(kCountdownLabelName);
    closeButton = world->FindComponentIncludingInactive<engine::Button>(kCloseButtonName);
    if (panel) panel->SetActive(false);
    if (banner) banner->SetActive(false);
    // The texts change while a run waits for the video: room for the longest, made here.
    if (body) body->text.reserve(kTextCapacity);
    if (countdown) countdown->text.reserve(kTextCapacity);
}

void AdPanel::Update() {
    const engine::AdStandIn& ads = NxAdmobManager::StandIn();
    if (banner && banner->activeSelf() != ads.IsBannerVisible()) banner->SetActive(ads.IsBannerVisible());
    if (!panel) return;
    const bool showing = ads.IsShowing();
    if (panel->activeSelf() != showing) {
        panel->SetActive(showing);
        // A countdown of zero or more never equals -1, so the first Refresh after a switch writes
        // the texts.
        shownSeconds = -1;
    }
    if (showing) Refresh();
}

void AdPanel::Refresh() {
    const engine::AdStandIn& ads = NxAdmobManager::StandIn();
    const bool video = ads.ShowingKind() == engine::AdKind::Rewarded;
    // Set before the early return below, so the button follows CanClose even in frames where no
    // text changes.
    if (closeButton) closeButton->isEnabled = ads.CanClose();
    // Rounded up: 4.2 seconds left shows 5, and 0 appears only once the time has run out.
    const int seconds = static_cast<int>(std::ceil(ads.SecondsLeft()));
    // Texts change only when what they say changes.
    if (seconds == shownSeconds && ads.IsRewardEarned() == shownEarned && video == shownVideo) return;
    shownSeconds = seconds;
    shownEarned = ads.IsRewardEarned();
    shownVideo = video;
    if (body) body->text = LanguageHelper::GetText(video ? "AdVideoBody" : "AdInterstitialBody");
    RefreshCountdown();
}

void AdPanel::RefreshCountdown() {
    if (!countdown) return;
    // Digits go to the stack and the text into the label's own string, using the room reserved in
    // Awake.
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, shownSeconds);
    const std::string_view number(digits, static_cast<size_t>(written.ptr - digits));
    // A video's line depends on the reward alone, an interstitial's on the seconds left.
    const char* key = shownVideo ? (shownEarned ? "AdRewardEarned" : "AdVideoCountdown")
                                 : (shownSeconds > 0 ? "AdCloseIn" : "AdRewardThanks");
    LanguageHelper::FillPlaceholdersInto(countdown->text, LanguageHelper::GetText(key), {number});
}

} // namespace game
