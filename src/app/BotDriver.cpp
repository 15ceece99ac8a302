/*
 * Plays the game through its input state, one poll per frame. Navigate looks at the active scene
 * and may start a tap, the pilot then flies if the game scene is up, and ApplyTap lays the tap
 * over the result. A tap lasts two polls, and nothing new is decided while it is under way. Frame
 * counters spread the decisions out at a player's pace, and they restart when the scene's name
 * changes.
 */
#include "app/BotDriver.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "game/core/Globals.h"
#include "game/core/LogoManager.h"
#include "game/hud/InGameMenuManager.h"
#include "game/hud/MissionGUIManager.h"
#include "game/core/AirplaneManager.h"
#include "game/core/Utility.h"
#include "game/menu/MenuGarageManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/save/SaveManager.h"
#include "game/menu/MenuManager.h"
#include "game/services/NxAdmobManager.h"

namespace app {

// The order matters: the tap is written last so that the pilot cannot overwrite it. With no pilot,
// or outside the game scene, the controls are cleared so that no old steering or fire carries
// over.
void BotDriver::Poll(engine::InputState& state) {
    Navigate();
    if (pilot && world.ActiveSceneName() == "gameScene") {
        pilot->Poll(state);
    } else {
        state.horizontal = state.vertical = 0;
        state.fire = false;
        state.touchCount = 0;
    }
    ApplyTap(state);
}

// Only starts the tap; ApplyTap delivers it. False means that another tap is under way or the
// button has no screen point, and callers then leave their state as it is and try again.
bool BotDriver::Tap(const std::string& objectName) {
    if (tapFrame >= 0 || !engine::UISystem::ScreenPointOf(world, objectName, tapPoint)) return false;
    tapFrame = 0;
    return true;
}

// Began goes out on the first poll and Ended on the second, with tapFrame going 0, 1, -1. Touch
// slot 0 and the count are overwritten, so the pilot's touches give way for those two frames.
void BotDriver::ApplyTap(engine::InputState& state) {
    if (tapFrame < 0) return;
    engine::Touch& t = state.touches[0];
    t.fingerId = kFingerId;
    t.position = tapPoint;
    t.deltaPosition = {0, 0};
    t.phase = tapFrame == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Ended;
    state.touchCount = 1;
    tapFrame = tapFrame == 0 ? 1 : -1;
}

// Buttons answer once the menu's animation is over; a tap that found nothing is tried again.
void BotDriver::NavigateMenu() {
    // The remainder allows one try in 30 frames, which leaves the screen time to react to the tap
    // before.
    if (!game::MenuManager::ButtonsReady() || framesInScene % kReactionFrames != 0) return;
    if (game::MenuGlobals::isPanelInitialControlsActive) {
        Tap(kTouchSteering);
        return;
    }
    switch (game::MenuGlobals::menuState) {
    case game::MenuState::MainMenu: Tap(kPlay); break;
    // SetDifficulty keeps the index within 0 to 3; the flag's -1 becomes 0, easy.
    case game::MenuState::DifficultyMenu: Tap(kDifficultyButtons[difficulty]); break;
    case game::MenuState::GarageMenu:
        if (!ShopInGarage()) Tap(kGaragePlay);
        break;
    }
}

// Does at most one thing per call, and NavigateMenu presses Play only on false. True therefore
// means a tap was started or the plane row is still moving.
bool BotDriver::ShopInGarage() {
    auto* garage = world.FindObjectOfType<game::MenuGarageManager>();
    auto* menu = world.FindObjectOfType<game::MenuManager>();
    game::AirplaneManager* planes = game::SaveManager::FindAirplaneManager();
    game::AirplanePrefs* plane = garage ? garage->SelectedPrefs() : nullptr;
    const int coins = game::Globals::playerStats.totalCoins;
    // Coins drop in the garage only by what it sells.
    if (garageCoinsSeen > coins) garageCoinsSpent += garageCoinsSeen - coins;
    // Updated before the early returns, so a purchase shows up as a drop on a later call: 500 seen
    // and 380 now adds 120. The initial -1 keeps the first call from counting anything.
    garageCoinsSeen = coins;
    if (!garage || !menu || !plane || !planes || game::MenuGlobals::activeGaragePanel != game::GaragePanel::Plane)
        return false;
    if (!menu->planeSelectionAvailable) return true; // the row is still moving
    // The purchase is noted when the tap starts, not when the garage has carried it out.
    auto buy = [&](const char* button, const std::string& what) {
        if (!Tap(button)) return false;
        garagePurchases.push_back(what);
        return true;
    };
    if (plane->isLocked) {
        if (!plane->isIAP && coins >= game::Utility::CalculatePlaneCost(plane->planeListIndex))
            return buy("btnPlaneBuy", "plane " + std::to_string(plane->planeListIndex));
        // A locked plane that cannot be bought cannot be flown either, so step back towards an
        // earlier one.
        return Tap("btnPlanePrevious");
    }
    if (plane->currentArmor < plane->startArmor) {
        if (coins >= game::MenuGarageManager::RepairCost(*plane)) return buy("btnPlaneRepair", "repair");
    }
    int cheapest = -1;
    for (int stat = 0; stat < game::MenuGarageManager::kStatCount; ++stat) {
        if (game::MenuGarageManager::StatValue(*plane, stat) >= game::MenuGarageManager::StatMax(*plane, stat)) continue;
        // Armour is not upgraded while it is damaged, even when the repair was too dear and the
        // search came this far.
        if (stat == game::MenuGarageManager::kArmor && plane->currentArmor < plane->startArmor) continue;
        const int cost = game::MenuGarageManager::StatCost(*plane, stat);
        // The strict comparison keeps the first of equals: with 500 coins and costs of 300, 200
        // and 200, the second stat wins.
        if (cost <= coins && (cheapest < 0 || cost < game::MenuGarageManager::StatCost(*plane, cheapest))) cheapest = stat;
    }
    if (cheapest >= 0) {
        const std::string button =
            std::string("btnPlane") + game::MenuGarageManager::kStatNames[static_cast<size_t>(cheapest)];
        return buy(button.c_str(), "upgrade");
    }
    game::AirplanePrefs* next = planes->GetPrefs(plane->planeListIndex + 1);
    // Only moves the row; a later call finds the locked plane selected and buys it. The conditions
    // match those of the purchase above, otherwise the bot would step forward and back without
    // end.
    if (next && next->isLocked && !next->isIAP && coins >= game::Utility::CalculatePlaneCost(next->planeListIndex))
        return Tap("btnPlaneNext");
    return false;
}

void BotDriver::Navigate() {
    const std::string& scene = world.ActiveSceneName();
    if (scene != lastScene) {
        lastScene = scene;
        framesInScene = 0;
        gameOverFrames = 0;
        // The choice is counted here rather than at the tap, so the totals hold only choices that
        // led to another scene.
        if (choice == Choice::Restart) ++restarts;
        if (choice == Choice::Home) ++homes;
        choice = Choice::None;
        if (scene == "gameScene") ++runs;
        shopped = false;
    }
    ++framesInScene;
    // Nothing is decided in a scene's first 29 frames, while another scene is pending, or until
    // the finger has been lifted.
    if (framesInScene < kReactionFrames || !world.PendingSceneName().empty() || tapFrame >= 0) return;
    // A full-screen ad is closed once it can be, a video only once it has paid its reward.
    if (const engine::AdStandIn& ad = game::NxAdmobManager::StandIn(); ad.IsShowing()) {
        const bool done = ad.ShowingKind() != engine::AdKind::Rewarded || ad.IsRewardEarned();
        // The short circuit starts the 30-frame wait only once the ad can be closed. If the tap
        // fails the counter stays high, so the next frame tries again. Returning either way keeps
        // the bot off the buttons behind the ad.
        if (ad.CanClose() && done && ++boxFrames >= kReactionFrames && Tap(kAdClose)) boxFrames = 0;
        return;
    }
    // A message box (a tutorial, a notice) is read and dismissed the way a player would.
    if (world.Find(kMessageBoxOk)) {
        if (++boxFrames >= kReactionFrames && Tap(kMessageBoxOk)) boxFrames = 0;
        return;
    }
    // The boss tutorial's lit-up fire side is read and dismissed the same way.
    for (const std::string* ok : {&kBossTutorialLeftOk, &kBossTutorialRightOk}) {
        if (!world.Find(*ok)) continue;
        if (++boxFrames >= kReactionFrames && Tap(*ok)) boxFrames = 0;
        return;
    }
    // With no box up the count starts afresh, so the next box gets its full reading time.
    boxFrames = 0;
    if (scene == "logoScene") {
        if (engine::GameObject* o = world.Find("Logo Manager"))
            if (auto* logo = o->GetComponent<game::LogoManager>();
                logo && logo->panelTerms && logo->panelTerms->activeSelf())
                Tap(kTermsStart);
    } else if (scene == "menuScene") {
        NavigateMenu();
    } else if (scene == "gameScene" && game::Globals::gameState == game::GameState::Playing) {
        ShopAtStart();
    } else if (scene == "gameScene" && game::Globals::gameState == game::GameState::Over) {
        auto* menu = world.FindObjectOfType<game::InGameMenuManager>();
        if (!menu || !game::InGameMenuManager::ButtonsReady()) return;
        // The revive offer is declined after a moment, as a player short of gems would.
        if (menu->isSaveMePanelIn) {
            // The counter is shared by the steps of the game-over screen; each one clears it after
            // its tap, so the next waits its own time.
            if (++gameOverFrames >= kReactionFrames && Tap(kSaveMeSkip)) gameOverFrames = 0;
            return;
        }
        // An award is read and closed once it has landed; the results pass then lets the player go.
        if (auto* results = menu->missionGUIManager; results && results->IsAwardUp()) {
            if (!results->IsAwardIn()) return;
            const std::string& close = results->levelAwardIn ? kLevelAwardClose : kRankAwardClose;
            if (++gameOverFrames >= kReactionFrames && Tap(close)) gameOverFrames = 0;
            return;
        }
        if (!menu->isGameOverShown || (menu->btnPopupMenuHome && !menu->btnPopupMenuHome->isEnabled)) return;
        if (++gameOverFrames < kGameOverWaitFrames) return;
        // Cleared before the tap, so a tap that fails waits another 90 frames.
        gameOverFrames = 0;
        // Alternate: a restart, then a trip home, so one run covers both ways out.
        if (restarts <= homes) {
            if (Tap(kRestart)) choice = Choice::Restart;
        } else {
            if (Tap(kHome)) choice = Choice::Home;
        }
    }
}

void BotDriver::ShopAtStart() {
    if (shopped || framesInScene < kOfferLookFrames || !game::InGameMenuManager::ButtonsReady()) return;
    auto* menu = world.FindObjectOfType<game::InGameMenuManager>();
    if (!menu || !menu->IsOfferWindowOpen()) return;
    const game::SelectedPlane& plane = game::Globals::selectedPlane;
    const game::PlayerStats& stats = game::Globals::playerStats;
    // With a maximum of 100, armour of 49 is repaired and 50 is not. shopped stays false here, so
    // a later frame comes back for the boost.
    if (menu->repairButtonShouldMoveOut && plane.currentArmor < kRepairBelowShare * plane.maxArmor &&
        stats.totalCoins >= menu->repairPrice) {
        Tap(kRepair);
        return; // a boost, if any, on a later frame
    }
    // Set before the boost is considered, so a run gets one try at it, affordable or not.
    shopped = true;
    if (runs % kBoostEveryRuns != 0) return;
    // Run 3 gives 1, run 6 gives 2, run 9 gives 3 and run 12 gives 0. The same index picks the
    // price and the button, so kOfferPrices and kBoosts must keep the same order.
    const int pick = (runs / kBoostEveryRuns) % 4;
    const game::InGameMenuManager::OfferPrice& price = game::InGameMenuManager::kOfferPrices[static_cast<size_t>(pick)];
    if (stats.totalCoins >= price.coins && stats.totalGems >= price.gems) Tap(kBoosts[pick]);
}

} // namespace app
