/*
 * Mirrors the platform's open screen onto the scene's panels. Update polls the platform each frame
 * and calls Open when the screen or the language differs from what was last drawn; Open then
 * switches the panels and has the matching screen class fill its labels. Closing goes the other
 * way: the button tells the platform, and the panels follow at the next Update.
 */
#include "game/services/GameServicesOverlay.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "game/core/Globals.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/GUIButton.h"
#include "game/menu/ScreenWidthFit.h"
#include "game/services/AchievementsScreen.h"
#include "game/services/GameAchievements.h"
#include "game/services/LeaderboardScreen.h"
#include "game/services/NxGameServicesManager.h"

namespace game {

// Keeps the achievements page and the table the same size, so adding an achievement without a tile
// for it stops the build.
static_assert(AchievementsScreen::kTileCount == GameAchievements::kCount);

namespace {

constexpr float kScreenMargin = 24;

// Accepts a missing object and calls SetActive only on a real change, because Update comes through
// here every frame.
void Show(engine::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// A card wider than the screen (a 4:3 or 16:10 tablet) is shrunk to fit, with a small margin.
void FitToScreen(engine::GameObject* page) {
    auto* card = page ? page->GetComponent<engine::Sprite>() : nullptr;
    if (!card) return;
    const float scale = ScreenWidthFit::ScaleFor(card->width(), kScreenMargin);
    page->transform()->SetLocalScale({scale, scale, 1});
}

} // namespace

void GameServicesOverlay::Awake() {
    // The lookups include inactive objects because Show switches these panels off. A name that is
    // not found is tolerated later by Show and FitToScreen.
    engine::World& world = *gameObject()->world();
    layer = world.FindIncludingInactive(kLayerName);
    signInNote = world.FindIncludingInactive(kSignInNoteName);
    leaderboardPage = world.FindIncludingInactive(LeaderboardScreen::kPageName);
    achievementsPage = world.FindIncludingInactive(AchievementsScreen::kPageName);
}

void GameServicesOverlay::RegisterButtonMethods() {
    GUIButton::Register("GameServicesOverlay", "OnGameServicesCloseClicked",
                        &GameServicesOverlay::OnGameServicesCloseClicked);
}

// Leaves the panels alone; Update sees the platform's screen change and hides them.
void GameServicesOverlay::OnGameServicesCloseClicked() { NxGameServicesManager::Platform().CloseScreen(); }

// The platform's screen belongs to the platform: a new scene starts with none open.
void GameServicesOverlay::OnDestroy() { NxGameServicesManager::Platform().CloseScreen(); }

void GameServicesOverlay::Update() {
    Show(signInNote, NxGameServicesManager::Platform().IsSigningIn());
    const engine::GameServicesScreen screen = NxGameServicesManager::Platform().Screen();
    // The language is compared too, so switching it while a page is open fills the page again in
    // the new one.
    if (screen == shown && LanguageHelper::GetLanguage() == shownLanguage) return;
    Open(screen);
}

void GameServicesOverlay::Open(engine::GameServicesScreen screen) {
    using engine::GameServicesScreen;
    engine::World& world = *gameObject()->world();
    const engine::GameServicesStandIn& platform = NxGameServicesManager::Platform();
    // Recorded on each call, None included, so the next Update finds no difference and the page is
    // not refilled every frame.
    shown = screen;
    shownLanguage = LanguageHelper::GetLanguage();
    Show(layer, screen != GameServicesScreen::None);
    Show(leaderboardPage, screen == GameServicesScreen::Leaderboard);
    Show(achievementsPage, screen == GameServicesScreen::Achievements);
    FitToScreen(screen == GameServicesScreen::Leaderboard ? leaderboardPage : achievementsPage);
    // The page is a snapshot: a score posted while it is open appears when Open runs again.
    if (screen == GameServicesScreen::Leaderboard)
        LeaderboardScreen::Fill(world, platform, platform.ShownLeaderboard());
    else if (screen == GameServicesScreen::Achievements)
        AchievementsScreen::Fill(world, platform, Globals::playerStats);
}

} // namespace game
