/*
 * Sells ability levels for coins and keeps one row of widgets per ability in step with the
 * player's counters. A single table drives it: a position there is the index that Find, Refresh
 * and Buy share, and its names lead to both the scene widgets and the button handlers. Start looks
 * the widgets up before the first Refresh, which redraws a row from Globals::playerStats. Buy
 * changes those same stats, saves them and redraws its row.
 */
#include "game/menu/MenuUpgradesManager.h"

#include <cstring>
#include <string>
#include <utility>

#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/audio/AudioManager.h"
#include "game/core/Globals.h"
#include "game/core/PlayerStats.h"
#include "game/core/Utility.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/ButtonFace.h"
#include "game/menu/CoinOffer.h"
#include "game/menu/MenuMissionController.h"
#include "game/menu/GUIButton.h"
#include "game/menu/MenuManager.h"
#include "game/save/SaveManager.h"

namespace game {

// The member pointer lets one Refresh and one Buy serve every ability. The first string completes
// widget names, so "Fuel" leads to "progUpgradeFuel", "lblUpgradeFuelCoin", "btnUpgradeFuel" and
// "imgUpgradeFuelCoin".
const std::array<MenuUpgradesManager::Ability, MenuUpgradesManager::kAbilityCount> MenuUpgradesManager::kAbilities = {{
    {"SaveMe", "OnUpgradeSaveMeClicked", &PlayerStats::saveMeUpgradeCount},
    {"CheaperRepair", "OnUpgradeCheaperRepairClicked", &PlayerStats::cheaperRepairUpgradeCount},
    {"GemFinder", "OnUpgradeGemFinderClicked", &PlayerStats::gemFinderUpgradeCount},
    {"Fuel", "OnUpgradeFuelClicked", &PlayerStats::fuelUpgradeCount},
    {"Invulnerability", "OnUpgradeInvulnerabilityClicked", &PlayerStats::powerUpInvulnerableUpgradeCount},
    {"SpeedyPilot", "OnUpgradeSpeedyPilotClicked", &PlayerStats::powerUpAutoPilotUpgradeCount},
    {"DoubleScore", "OnUpgradeDoubleScoreClicked", &PlayerStats::powerUpDoubleScoreUpgradeCount},
    {"CoinMagnet", "OnUpgradeCoinMagnetClicked", &PlayerStats::powerUpMagnetUpgradeCount},
    {"Drunk", "OnUpgradeDrunkClicked", &PlayerStats::powerDownDrunkUpgradeCount},
    {"Skull", "OnUpgradeSkullClicked", &PlayerStats::powerDownSkullUpgradeCount},
    {"HalfScore", "OnUpgradeHalfScoreClicked", &PlayerStats::powerDownHalfScoreUpgradeCount},
    {"CoinRepeller", "OnUpgradeCoinRepellerClicked", &PlayerStats::powerDownRepelUpgradeCount},
}};

namespace {
// The handler receives just the object, so the ability index has to be part of the function
// itself, as a template argument.
template <int I> void BuyAbility(engine::GameObject& o) {
    if (auto* m = o.GetComponent<MenuUpgradesManager>()) m->Buy(I);
}

// The fold over the comma operator expands to one Register call per index, in table order.
template <int... I> void RegisterAll(std::integer_sequence<int, I...>) {
    (GUIButton::Register("MenuUpgradesManager", MenuUpgradesManager::kAbilities[I].handler, BuyAbility<I>), ...);
}
} // namespace

void MenuUpgradesManager::RegisterButtonMethods() {
    RegisterAll(std::make_integer_sequence<int, kAbilityCount>{});
}

// The match is exact and case-sensitive; name must not be null, because strcmp reads it.
int MenuUpgradesManager::Find(const char* name) {
    for (int i = 0; i < kAbilityCount; ++i)
        if (std::strcmp(kAbilities[static_cast<size_t>(i)].name, name) == 0) return i;
    return -1;
}

void MenuUpgradesManager::FindObjects() {
    engine::World& world = *gameObject()->world();
    audio = AudioManager::Find();
    for (size_t i = 0; i < kAbilityCount; ++i) {
        const std::string n = kAbilities[i].name;
        rows[i].bar = world.FindComponentIncludingInactive<engine::ProgressBar>("progUpgrade" + n);
        rows[i].price = world.FindComponentIncludingInactive<engine::Label>("lblUpgrade" + n + "Coin");
        rows[i].button = world.FindComponentIncludingInactive<engine::Button>("btnUpgrade" + n);
        rows[i].coin = world.FindIncludingInactive("imgUpgrade" + n + "Coin");
    }
    // Until this is set, Refresh returns at once.
    found = true;
}

void MenuUpgradesManager::Start() {
    FindObjects();
    for (int i = 0; i < kAbilityCount; ++i) Refresh(i);
}

// Coins change elsewhere too (a results award, the store), so the rows follow every frame.
void MenuUpgradesManager::Update() {
    for (int i = 0; i < kAbilityCount; ++i) Refresh(i);
}

void MenuUpgradesManager::Refresh(int index) {
    if (!found || index < 0 || index >= kAbilityCount) return;
    Row& row = rows[static_cast<size_t>(index)];
    const int level = Globals::playerStats.*kAbilities[static_cast<size_t>(index)].counter;
    const bool more = level < PlayerStats::kMaxAbilityUpgradeCount;
    // One level is an eighth of the bar: level 3 gives 0.375 and level 8 gives 1.
    if (row.bar) row.bar->value = static_cast<float>(level) * 0.125f;
    ButtonFace::SetEnabled(row.button, more);
    if (row.coin && row.coin->activeSelf() != more) row.coin->SetActive(more);
    if (!row.price) return;
    // The last level says so on its grey button instead of leaving it blank.
    const std::string text =
        more ? LanguageHelper::FormatNumber(Utility::CalculateShopUgradeCost(level)) : LanguageHelper::GetText("Max");
    // Refresh runs every frame, so the label is written just when its text differs.
    if (row.price->text != text) row.price->text = text;
}

// Every refusal returns before any stat is changed.
bool MenuUpgradesManager::Buy(int index) {
    if (!MenuManager::ButtonsReady() || index < 0 || index >= kAbilityCount) return false;
    const Ability& a = kAbilities[static_cast<size_t>(index)];
    PlayerStats& s = Globals::playerStats;
    // A reference, so the increment below writes straight into the player's stats.
    int& level = s.*a.counter;
    if (level >= PlayerStats::kMaxAbilityUpgradeCount) return false;
    // Priced from the level before the increment, the same figure Refresh shows on the row.
    const int price = Utility::CalculateShopUgradeCost(level);
    if (s.totalCoins < price) {
        // The offer gets the price along with the object, class and handler names that
        // RegisterButtonMethods registered for this ability.
        CoinOffer::Open(price, gameObject(), "MenuUpgradesManager", a.handler);
        return false;
    }
    // Missions are told while the coins and the level still hold their old values.
    if (auto* missions = GetComponent<MenuMissionController>()) {
        missions->HandleUpgradeAbility();
        missions->HandleCoinsSpent(price);
    }
    s.totalCoins -= price;
    if (audio) audio->BuyPlay();
    level += 1;
    // Saved after both changes, so the payment and the new level are stored together.
    SaveManager::SavePlayerStats();
    engine::PreferenceStore::Save();
    Refresh(index);
    return true;
}

} // namespace game
