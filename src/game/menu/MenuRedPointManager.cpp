/*
 * Looks up the badge objects by name once in Awake and hides them, then works out each badge again
 * on the fixed step from the live game state. The missions and free-coins badges carry a number
 * and go through ShowCount, while the more-games badge is simply switched on or off by
 * IsMoreAppsBadgeShown. An object is only touched when its state differs from the wanted one, and
 * a missing object or component just leaves its badge out.
 */
#include "game/menu/MenuRedPointManager.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Globals.h"
#include "game/menu/MenuFreeCoinsManager.h"
#include "game/missions/MissionManager.h"

namespace game {

bool MenuRedPointManager::IsMoreAppsBadgeShown(bool moreGamesEnabled, int lifetimePlayCount,
                                               int lastPlayCountWhenMoreAppsClicked, bool hasAnyCampaign,
                                               int frequency) {
    // Widened before the subtraction, so extreme counters cannot overflow an int. The test below
    // is strict: with a frequency of 20 and a last click at play 30, play 50 gives 20 and stays
    // hidden, play 51 shows the badge.
    const long long runsSince = static_cast<long long>(lifetimePlayCount) - lastPlayCountWhenMoreAppsClicked;
    return moreGamesEnabled && runsSince > frequency && !hasAnyCampaign;
}

void MenuRedPointManager::Awake() {
    engine::World& world = *gameObject()->world();
    imgRedPointMissions = world.FindIncludingInactive("imgRedPointMissions");
    lblRedPointMissions = world.FindComponentIncludingInactive<engine::Label>("lblRedPointMissions");
    panelRedPointFreeCoins = world.FindIncludingInactive("panelRedPointFreeCoins");
    lblRedPointFreeCoins = world.FindComponentIncludingInactive<engine::Label>("lblRedPointFreeCoins");
    imgRedPointMoreApps = world.FindIncludingInactive("imgRedPointMoreApps");
    lblRedPointMoreApps = world.FindComponentIncludingInactive<engine::Label>("lblRedPointMoreApps");
    btnMainMoreGames = world.FindComponentIncludingInactive<engine::Button>("btnMainMoreGames");
    missionManager = MissionManager::Find(world);
    menuFreeCoinsManager = gameObject()->GetComponent<MenuFreeCoinsManager>();
    // Hidden until the first FixedUpdate decides, whatever state the scene left them in.
    for (engine::GameObject* badge : {imgRedPointMissions, panelRedPointFreeCoins, imgRedPointMoreApps})
        if (badge) badge->SetActive(false);
}

void MenuRedPointManager::FixedUpdate() {
    ShowCount(imgRedPointMissions, lblRedPointMissions, CompletedActiveMissions());
    // While the flag is off this badge is not evaluated at all and keeps its last state.
    if (Globals::isShowingFreeCoins && menuFreeCoinsManager)
        ShowCount(panelRedPointFreeCoins, lblRedPointFreeCoins, menuFreeCoinsManager->availableItemCount);
    // Uses the hierarchy state, so a button hidden through one of its parents also counts as not
    // offered.
    const bool moreGames = btnMainMoreGames && btnMainMoreGames->gameObject()->activeInHierarchy() &&
                           btnMainMoreGames->isEnabled;
    const bool shown = IsMoreAppsBadgeShown(moreGames, Globals::playerStats.lifetimePlayCount,
                                            Globals::playerActions.lastPlayCountWhenMoreAppsClicked,
                                            Globals::hasAnyCampaign, moreAppsRedPointShowFrequency);
    if (imgRedPointMoreApps && imgRedPointMoreApps->activeSelf() != shown) imgRedPointMoreApps->SetActive(shown);
}

int MenuRedPointManager::CompletedActiveMissions() const {
    if (!missionManager) return 0;
    int n = 0;
    for (int slot = 0; slot < MissionManager::kActiveSlots; ++slot)
        if (const Mission* m = missionManager->ActiveMission(slot); m && m->isCompleted) ++n;
    return n;
}

// Shown with its number when there is something to count, hidden otherwise. The number is only
// rewritten when it changes.
void MenuRedPointManager::ShowCount(engine::GameObject* badge, engine::Label* label, int count) {
    if (!badge) return;
    const bool shown = count > 0;
    if (badge->activeSelf() != shown) badge->SetActive(shown);
    if (!shown || !label) return;
    const std::string text = std::to_string(count);
    if (label->text != text) label->text = text;
}

} // namespace game
