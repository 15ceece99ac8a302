#include "game/services/AdPanel.h"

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
    panel = world->FindIncludingInactive(kPanelName);
    banner = world->FindIncludingInactive(kBannerName);
    body = world->FindComponentIncludingInactive<engine::Label>(kBodyLabelName);
    countdown = world->FindComponentIncludingInactive<engine::Label>(kCountdownLabelName);
    closeButton = world->FindComponentIncludingInactive<engine::Button>(kCloseButtonName);
    if (panel) panel->SetActive(false);
    if (banner) banner->SetActive(false);
}

void AdPanel::Update() {
    const engine::AdStandIn& ads = NxAdmobManager::StandIn();
    if (banner && banner->activeSelf() != ads.IsBannerVisible()) banner->SetActive(ads.IsBannerVisible());
    if (!panel) return;
    const bool showing = ads.IsShowing();
    if (panel->activeSelf() != showing) {
        panel->SetActive(showing);
        shownSeconds = -1;
    }
    if (showing) Refresh();
}

void AdPanel::Refresh() {
    const engine::AdStandIn& ads = NxAdmobManager::StandIn();
    const bool video = ads.ShowingKind() == engine::AdKind::Rewarded;
    if (closeButton) closeButton->isEnabled = ads.CanClose();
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
    const std::string number = std::to_string(shownSeconds);
    if (shownVideo)
        countdown->text = shownEarned ? LanguageHelper::GetText("AdRewardEarned")
                                      : LanguageHelper::FillPlaceholders(LanguageHelper::GetText("AdVideoCountdown"), {number});
    else
        countdown->text = shownSeconds > 0 ? LanguageHelper::FillPlaceholders(LanguageHelper::GetText("AdCloseIn"), {number})
                                           : LanguageHelper::GetText("AdRewardThanks");
}

} // namespace game
