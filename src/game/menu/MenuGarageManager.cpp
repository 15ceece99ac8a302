/*
 * Runs the garage screen: choosing, buying, upgrading and repairing planes, with tabs for the
 * planes, the shop and the free coins. Awake finds the widgets and fills in the hooks that join
 * this class to the main menu, the difficulty menu and the store. Button handlers change the
 * selected plane's AirplanePrefs and the coins in Globals::playerStats, then save both; the
 * widgets are not told, since FixedUpdate reads those records again and rewrites what differs.
 * Coin purchases go through Spend, while store purchases end in OnPurchaseSuccess or
 * OnPurchaseRestore.
 */
#include "game/menu/MenuGarageManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/audio/AudioManager.h"
#include "game/core/AirplaneManager.h"
#include "game/core/Globals.h"
#include "game/core/Utility.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/ButtonFace.h"
#include "game/menu/CoinOffer.h"
#include "game/menu/GUIButton.h"
#include "game/menu/MenuDifficultyManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuItemTweener.h"
#include "game/hud/MissionGUIManager.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuMissionController.h"
#include "game/menu/MenuPopupPanel.h"
#include "game/menu/MenuStoreManager.h"
#include "game/menu/MessageBoxManager.h"
#include "game/menu/PlaneSelector.h"
#include "game/save/SaveManager.h"
#include "game/services/IAPProduct.h"
#include "game/services/IAPRequestState.h"
#include "game/services/NxIAPManager.h"
#include "game/services/NxAdmobManager.h"

namespace game {

// The position in this list is the stat number used by StatValue, StatMax and UpgradeStat, and the
// text is a part of widget names, so neither order nor spelling can change alone.
const std::array<const char*, MenuGarageManager::kStatCount> MenuGarageManager::kStatNames = {
    "HitPoint", "Armor", "Fuel", "Maneuver", "Damage"};

namespace {
// Spend hands this name to CoinOffer together with a handler's name, so it has to match the one
// the handlers are registered under.
constexpr const char* kClass = "MenuGarageManager";

// Negative amounts count as 0, and 0 has one digit. For 1000 the loop divides to 100, 10 and 1,
// giving 4.
int DigitCount(long long value) {
    int digits = 1;
    for (value = std::max(0LL, value); value >= 10; value /= 10) ++digits;
    return digits;
}
} // namespace

void MenuGarageManager::RegisterButtonMethods() {
    const std::string c = kClass;
    GUIButton::Register(c, "OnGaragePlayClicked", &MenuGarageManager::OnGaragePlayClicked);
    GUIButton::Register(c, "OnGarageBackClicked", &MenuGarageManager::OnGarageBackClicked);
    GUIButton::Register(c, "OnGaragePlaneClicked", &MenuGarageManager::OnGaragePlaneClicked);
    GUIButton::Register(c, "OnGarageShopClicked", &MenuGarageManager::OnGarageShopClicked);
    GUIButton::Register(c, "OnGarageFreeCoinsClicked", &MenuGarageManager::OnGarageFreeCoinsClicked);
    GUIButton::Register(c, "OnGarageStoreClicked", &MenuGarageManager::OnGarageStoreClicked);
    GUIButton::Register(c, "OnGarageMissionsClicked", &MenuGarageManager::OnGarageMissionsClicked);
    GUIButton::Register(c, "OnGarageMissionsCloseClicked", &MenuGarageManager::OnGarageMissionsCloseClicked);
    GUIButton::Register(c, "OnGaragePlaneHitPointClicked", &MenuGarageManager::OnGaragePlaneHitPointClicked);
    GUIButton::Register(c, "OnGaragePlaneArmorClicked", &MenuGarageManager::OnGaragePlaneArmorClicked);
    GUIButton::Register(c, "OnGaragePlaneFuelClicked", &MenuGarageManager::OnGaragePlaneFuelClicked);
    GUIButton::Register(c, "OnGaragePlaneManeuverClicked", &MenuGarageManager::OnGaragePlaneManeuverClicked);
    GUIButton::Register(c, "OnGaragePlaneDamageClicked", &MenuGarageManager::OnGaragePlaneDamageClicked);
    GUIButton::Register(c, "OnGaragePlaneRepairClicked", &MenuGarageManager::OnGaragePlaneRepairClicked);
    GUIButton::Register(c, "OnGaragePlaneBuyClicked", &MenuGarageManager::OnGaragePlaneBuyClicked);
    GUIButton::Register(c, "OnGaragePlaneNextClicked", &MenuGarageManager::OnGaragePlaneNextClicked);
    GUIButton::Register(c, "OnGaragePlanePreviousClicked", &MenuGarageManager::OnGaragePlanePreviousClicked);
}

// --- figures ---

std::string MenuGarageManager::ProductOfPlane(int planeIndex) {
    // Planes without a store product give an empty string, which the lock panel and the buy button
    // take as not for sale there.
    if (planeIndex == MenuGlobals::iap_Plane1_Index) return "plane1";
    if (planeIndex == MenuGlobals::iap_Plane2_Index) return "plane2";
    if (planeIndex == MenuGlobals::iap_Plane3_Index) return "plane3";
    return {};
}

int MenuGarageManager::PlaneOfProduct(const std::string& productId) {
    if (productId == "plane1") return MenuGlobals::iap_Plane1_Index;
    if (productId == "plane2") return MenuGlobals::iap_Plane2_Index;
    if (productId == "plane3") return MenuGlobals::iap_Plane3_Index;
    // An unknown product gives -1; the purchase callbacks pass it to GetPrefs and do nothing when
    // no plane comes back.
    return -1;
}

float MenuGarageManager::MoneyBackgroundWidth(long long coins, long long gems) {
    // The longer of the two figures sets the width, and up to three digits fit the base width.
    // With 12500 coins and 40 gems there are 5 digits, so the background is kMoneyBaseWidth plus 2
    // times kMoneyDigitWidth.
    const int digits = DigitCount(std::max(coins, gems));
    return kMoneyBaseWidth + kMoneyDigitWidth * static_cast<float>(std::max(0, digits - 3));
}

int MenuGarageManager::StatValue(const AirplanePrefs& p, int stat) {
    // The start fields are the upgraded levels that UpgradeStat raises. Any number outside 0 to 3
    // is read as damage, here and in StatMax.
    switch (stat) {
    case 0: return p.startHitPoint;
    case 1: return p.startArmor;
    case 2: return p.startFuel;
    case 3: return p.startManeuver;
    default: return p.startDamage;
    }
}

int MenuGarageManager::StatMax(const AirplanePrefs& p, int stat) {
    switch (stat) {
    case 0: return p.maxHitPoint;
    case 1: return p.maxArmor;
    case 2: return p.maxFuel;
    case 3: return p.maxManeuver;
    default: return p.maxDamage;
    }
}

int MenuGarageManager::StatCost(const AirplanePrefs& p, int stat) {
    return Utility::CalculateUpgradeCost(p.planeListIndex, StatValue(p, stat), StatMax(p, stat));
}

int MenuGarageManager::RepairCost(const AirplanePrefs& p) {
    return Utility::CalculateRepairCost(p.planeListIndex, p.currentArmor, p.startArmor);
}

// --- creation ---

void MenuGarageManager::Awake() {
    FindObjects();
    if (AirplaneManager* planes = SaveManager::FindAirplaneManager())
        MenuGlobals::planeCount = std::max(1, static_cast<int>(planes->airplaneList.size()));
    if (menu) {
        // The menu opens and closes the garage through these functions. They hold this component's
        // pointer, so they are valid only as long as it exists.
        menu->activateGarage = [this](float delay) { ActivateGarageMenu(delay); };
        menu->deactivateGarage = [this](float delay) { DeactivateGarageMenu(delay); };
        menu->onGarageBack = [this] { OnGarageBackClicked(); };
        menu->onDifficultyBack = [this] { OnDifficultyBackClicked(); };
        ConnectBackKey();
    }
    if (difficulty) difficulty->onBack = [this] { OnDifficultyBackClicked(); };
    ConnectStore();
    for (engine::GameObject* panel : tabPanels) SetShown(panel, false);
}

// The back key closes an award first, then the missions pop-up (whose own handler it is given
// where the pop-up is found).
void MenuGarageManager::ConnectBackKey() {
    auto& close = menu->panelCloseHandlers;
    if (!results) return;
    close[static_cast<size_t>(MenuPopupPanel::LevelAward)] = [this] { results->OnLevelAwardCloseClicked(); };
    close[static_cast<size_t>(MenuPopupPanel::RankAward)] = [this] { results->OnRankAwardCloseClicked(); };
}

void MenuGarageManager::ConnectStore() {
    isStoreReady = [] { return NxIAPManager::requestState == IAPRequestState::RequestSuccess; };
    storePrice = [](const std::string& productId) {
        // A negative index means that the product is not listed; its price is then an empty text,
        // and no cast to IAPProduct is made.
        const int i = NxIAPManager::IndexOf(productId);
        return i < 0 ? std::string() : NxIAPManager::Price(static_cast<IAPProduct>(i));
    };
    // The purchase's boxes are the flow's; the grant unlocks and saves the plane.
    purchaseProduct = [this](const std::string& productId) {
        flow.Begin(messageBox, productId, MessageBoxType::Info);
    };
}

void MenuGarageManager::OnDestroy() {
    // The flow may still be running for a purchase begun here, so it is stopped before the
    // component goes.
    flow.Stop();
}

void MenuGarageManager::FindObjects() {
    engine::World& world = *gameObject()->world();
    menu = gameObject()->GetComponent<MenuManager>();
    difficulty = gameObject()->GetComponent<MenuDifficultyManager>();
    messageBox = gameObject()->GetComponent<MessageBoxManager>();
    selector = gameObject()->GetComponent<PlaneSelector>();
    missions = gameObject()->GetComponent<MenuMissionController>();
    results = gameObject()->GetComponent<MissionGUIManager>();
    // The pop-up is given menu and a closing function, so menu must already have been looked up
    // above.
    missionsPopup = MenuPopup(world, MenuPopupPanel::PopupMenu, menu, [this] { OnGarageMissionsCloseClicked(); });
    missionsClose = world.FindComponentIncludingInactive<engine::Button>("btnPopupMenuClose");
    highScorePanel = world.FindComponentIncludingInactive<MenuItemTweener>("panelHighScore");
    highScoreValue = world.FindComponentIncludingInactive<engine::Label>("lblHighScoreValue");
    audio = AudioManager::Find();
    frame = {world.FindComponentIncludingInactive<MenuItemTweener>("panelGarageBottom"),
             world.FindComponentIncludingInactive<MenuItemTweener>("panelGarageBottomLeft"),
             world.FindComponentIncludingInactive<MenuItemTweener>("panelGarageBottomRight"),
             world.FindComponentIncludingInactive<MenuItemTweener>("panelGarageMoney"),
             world.FindComponentIncludingInactive<MenuItemTweener>("panelGarageTabs")};
    // The order matters: tab i belongs to the GaragePanel value i + 1, which is how
    // ActivateGaragePanel and RefreshTabs pair them, and Start takes index 2 as the free-coins
    // tab.
    const char* tabs[] = {"Plane", "Shop", "FreeCoins"};
    for (size_t i = 0; i < 3; ++i) {
        tabButtons[i] =
            world.FindComponentIncludingInactive<engine::Button>(std::string("btnGarageTab") + tabs[i]);
        tabPanels[i] = world.FindIncludingInactive(std::string("panelGarageTab") + tabs[i]);
    }
    playButton = world.FindComponentIncludingInactive<engine::Button>("btnGaragePlay");
    coinLabel = world.FindComponentIncludingInactive<engine::Label>("lblGarageCoin");
    gemLabel = world.FindComponentIncludingInactive<engine::Label>("lblGarageGem");
    moneyBackground = world.FindComponentIncludingInactive<engine::Sprite>("bckGarageMoney");
    menuCoinLabel = world.FindComponentIncludingInactive<engine::Label>("panelCoinsValue");
    menuGemLabel = world.FindComponentIncludingInactive<engine::Label>("panelGemsValue");
    for (size_t i = 0; i < kStatCount; ++i) {
        // Widget names are put together from the stat's name: Fuel gives lblPlaneFuelValue,
        // progPlaneFuel, lblPlaneFuelCoin, imgPlaneFuelCoin and btnPlaneFuel.
        const std::string s = kStatNames[i];
        stats[i].value = world.FindComponentIncludingInactive<engine::Label>("lblPlane" + s + "Value");
        stats[i].bar = world.FindComponentIncludingInactive<engine::ProgressBar>("progPlane" + s);
        stats[i].price = world.FindComponentIncludingInactive<engine::Label>("lblPlane" + s + "Coin");
        stats[i].coin = world.FindIncludingInactive("imgPlane" + s + "Coin");
        stats[i].button = world.FindComponentIncludingInactive<engine::Button>("btnPlane" + s);
    }
    repairButton = world.FindComponentIncludingInactive<engine::Button>("btnPlaneRepair");
    nameLabel = world.FindComponentIncludingInactive<engine::Label>("lblPlaneName");
    swipeLabel = world.FindComponentIncludingInactive<engine::Label>("lblPlaneSwipe");
    lockPanel = world.FindIncludingInactive("panelPlaneLock");
    lockCoinLabel = world.FindComponentIncludingInactive<engine::Label>("lblPlaneLockCoin");
    lockCoinIcon = world.FindIncludingInactive("imgPlaneLockCoin");
    lockStoreLabel = world.FindComponentIncludingInactive<engine::Label>("lblPlaneLockCoinIAP");
    buyButton = world.FindComponentIncludingInactive<engine::Button>("btnPlaneBuy");
}

void MenuGarageManager::Start() {
    if (results) results->AddButtonToDisable(missionsClose);
    // Asked in Start and not in Awake, because MenuFreeCoinsManager fills in hasFreeCoins from its
    // own Awake.
    SetShown(tabButtons[2] ? tabButtons[2]->gameObject() : nullptr, FreeCoinsShown());
    RefreshMoney();
    RefreshStatsPanel();
    RefreshLockPanel();
}

// --- every frame ---

void MenuGarageManager::FixedUpdate() {
    if (MenuGlobals::activeGaragePanel == GaragePanel::Plane) RefreshStatsPanel();
    RefreshMoney();
    RefreshLockPanel();
    AirplanePrefs* plane = SelectedPrefs();
    // Play waits until the plane selection has come to rest; without a menu it counts as resting.
    // A locked or missing plane keeps the button off.
    const bool rests = !menu || menu->planeSelectionAvailable;
    SetEnabled(playButton, rests && plane && !plane->isLocked);
}

// The hint pulses in and out once a second while the planes tab is open.
void MenuGarageManager::Update() {
    // Unscaled time keeps the hint pulsing when the game's time scale is 0.
    hintTime += engine::Time::unscaledDeltaTime();
    // The phase runs from 0 up to 2 and is folded into 0 to 1 and back, then smoothed by a cosine.
    // At phase 1.75 the fold gives 0.25 and the alpha is about 0.15; at phase 1 the hint is fully
    // visible.
    const float phase = std::fmod(hintTime, 2 * kHintPeriod) / kHintPeriod;
    const float pingPong = phase <= 1 ? phase : 2 - phase;
    const float eased = 0.5f - 0.5f * std::cos(pingPong * 3.14159265f);
    const bool shown = MenuGlobals::menuState == MenuState::GarageMenu &&
                       MenuGlobals::activeGaragePanel == GaragePanel::Plane;
    hintAlpha = shown ? eased : 0;
    if (swipeLabel) swipeLabel->alpha = hintAlpha;
}

AirplanePrefs* MenuGarageManager::SelectedPrefs() const {
    // Looked up afresh on each call, so it follows a change of selection at once. It can be null,
    // and each caller has to check.
    AirplaneManager* planes = SaveManager::FindAirplaneManager();
    return planes ? planes->GetPrefs(Globals::selectedPlane.index) : nullptr;
}

void MenuGarageManager::RefreshStatsPanel() {
    AirplanePrefs* plane = SelectedPrefs();
    if (!plane) return;
    if (nameLabel && MenuGlobals::menuState == MenuState::GarageMenu) {
        const std::string name = planeDisplayName ? planeDisplayName(plane->planeListIndex) : plane->planeName;
        if (nameLabel->text != name) nameLabel->text = name;
    }
    // The hint's text depends on the plane and the language, so it is set again only when either
    // differs from the last time. ActivateGarageMenu puts the index to -1 to force it.
    if (Globals::selectedPlane.index != oldSelectedPlaneIndex || textRevision != engine::Localization::Revision()) {
        if (swipeLabel) swipeLabel->text = LanguageHelper::GetText(plane->isIAP ? "ExclusiveBig" : "SwipeToSelect");
        oldSelectedPlaneIndex = Globals::selectedPlane.index;
        textRevision = engine::Localization::Revision();
    }
    for (int stat = 0; stat < kStatCount; ++stat) RefreshStat(*plane, stat);
}

void MenuGarageManager::RefreshStat(const AirplanePrefs& plane, int stat) {
    StatRow& row = stats[static_cast<size_t>(stat)];
    const int max = StatMax(plane, stat);
    // Armor shows what is left, the other stats show their upgraded level. With currentArmor 30,
    // startArmor 50 and maxArmor 100 the row reads 30, the bar is 0.3 full and the repair button
    // is shown.
    const int shownValue = stat == kArmor ? plane.currentArmor : StatValue(plane, stat);
    // The width tells how high the maximum is, the fill how much of it is reached. A maximum of
    // half maxBarValue gives a scale of half maxBarScale; a maximum of 0 gives an empty bar
    // instead of a division by zero.
    if (row.bar) {
        // Planes with higher maxima get longer bars.
        const float scale = maxBarScale * static_cast<float>(max) / maxBarValue;
        row.bar->SetWidth(kBarFullWidth * scale);
        row.bar->value = max > 0 ? std::clamp(static_cast<float>(shownValue) / static_cast<float>(max), 0.0f, 1.0f) : 0;
    }
    if (row.value) {
        std::string text = LanguageHelper::FormatNumber(shownValue);
        if (row.value->text != text) row.value->text = text;
    }
    const bool damaged = stat == kArmor && plane.currentArmor < plane.startArmor;
    // A locked plane's upgrades wait for its purchase: no empty price buttons on its card.
    SetShown(row.button ? row.button->gameObject() : nullptr, !damaged && !plane.isLocked);
    if (stat == kArmor) SetShown(repairButton ? repairButton->gameObject() : nullptr, damaged);
    // The armor row's price widgets serve the repair too. Returning here leaves out the upgrade
    // price, which would otherwise overwrite the repair's.
    if (damaged) {
        RefreshPriceWidgets(row, true, RepairCost(plane));
        return;
    }
    const bool atMax = StatValue(plane, stat) >= max;
    const bool available = !atMax && !plane.isLocked;
    SetEnabled(row.button, available);
    RefreshPriceWidgets(row, available, StatCost(plane, stat), atMax);
}

// A stat at its maximum says so on its grey button instead of leaving it blank.
void MenuGarageManager::RefreshPriceWidgets(StatRow& row, bool available, int cost, bool atMax) {
    // There are three cases: an upgrade or repair on offer shows the coin and the cost, a stat at
    // its maximum shows the word without the coin, and anything else hides both and leaves the
    // text as it was.
    SetShown(row.coin, available);
    if (!row.price) return;
    SetShown(row.price->gameObject(), available || atMax);
    const std::string text = available ? LanguageHelper::FormatNumber(cost) : LanguageHelper::GetText("Max");
    if ((available || atMax) && row.price->text != text) row.price->text = text;
}

void MenuGarageManager::RefreshMoney() {
    const PlayerStats& s = Globals::playerStats;
    const std::string coins = LanguageHelper::FormatNumber(s.totalCoins);
    const std::string gems = LanguageHelper::FormatNumber(s.totalGems);
    // The menu's corner counters stay beside the garage, so they follow its purchases too.
    for (engine::Label* l : {coinLabel, menuCoinLabel})
        if (l && l->text != coins) l->text = coins;
    for (engine::Label* l : {gemLabel, menuGemLabel})
        if (l && l->text != gems) l->text = gems;
    if (moneyBackground) moneyBackground->SetWidth(MoneyBackgroundWidth(s.totalCoins, s.totalGems));
}

void MenuGarageManager::RefreshLockPanel() {
    AirplanePrefs* plane = SelectedPrefs();
    const bool locked = plane && plane->isLocked;
    // With no plane or an unlocked one only the panel is hidden; its inner widgets keep their last
    // state until a locked plane is selected.
    SetShown(lockPanel, locked);
    if (!locked) return;
    // Store and coin planes share this panel, so each branch sets the icon and both labels;
    // otherwise the widgets of the plane selected before would remain.
    if (plane->isIAP) {
        SetShown(lockCoinIcon, false);
        SetShown(lockCoinLabel ? lockCoinLabel->gameObject() : nullptr, false);
        SetShown(lockStoreLabel ? lockStoreLabel->gameObject() : nullptr, true);
        const std::string product = ProductOfPlane(plane->planeListIndex);
        // storePrice is part of the test, so the call to it below cannot hit an empty function.
        // Until the store is ready the button is off and the label says that there is no price.
        const bool ready = !product.empty() && isStoreReady && isStoreReady() && storePrice;
        SetEnabled(buyButton, ready);
        std::string text = ready ? storePrice(product) : LanguageHelper::GetText("PriceNotAvailable");
        if (lockStoreLabel && lockStoreLabel->text != text) lockStoreLabel->text = text;
        return;
    }
    SetShown(lockCoinIcon, true);
    SetShown(lockCoinLabel ? lockCoinLabel->gameObject() : nullptr, true);
    SetShown(lockStoreLabel ? lockStoreLabel->gameObject() : nullptr, false);
    // The button is on even when the coins are too few: Spend then opens the coin offer.
    SetEnabled(buyButton, true);
    std::string text = LanguageHelper::FormatNumber(Utility::CalculatePlaneCost(plane->planeListIndex));
    if (lockCoinLabel && lockCoinLabel->text != text) lockCoinLabel->text = text;
}

// --- transitions ---

void MenuGarageManager::SlideFrame(bool in) {
    for (MenuItemTweener* item : frame) {
        if (!item) continue;
        if (in)
            item->MoveIn();
        else
            item->MoveOut();
    }
}

void MenuGarageManager::ActivateGarageMenu(float delay) {
    MenuGlobals::BeginTransition(delay);
    // The state is set before the panel opens, since RefreshStatsPanel writes the plane's name
    // only in GarageMenu.
    MenuGlobals::menuState = MenuState::GarageMenu;
    oldSelectedPlaneIndex = -1;
    // The main menu's Play and the difficulty menu's back have just brought the best score in.
    highScoreShown = highScorePanel && Globals::playerStats.localMaxScore > kHighScoreShownAbove;
    SlideFrame(true);
    // With highScoreShown already set above, the MoveHighScore inside this call does not slide the
    // best score in a second time.
    ActivateGaragePanel(GaragePanel::Plane, delay);
    // ActivateGaragePanel returns early when the planes tab is already the active one, so the tab
    // buttons are brought up to date here as well.
    RefreshTabs();
}

void MenuGarageManager::DeactivateGarageMenu(float delay) {
    MenuGlobals::BeginTransition(delay);
    SlideFrame(false);
    // None hides the tabs but leaves the best score alone; the handlers that leave the garage move
    // it out themselves.
    ActivateGaragePanel(GaragePanel::None, delay);
}

void MenuGarageManager::ActivateGaragePanel(GaragePanel panel, float delay) {
    // Choosing the open tab again starts no new transition.
    if (panel == MenuGlobals::activeGaragePanel) return;
    MenuGlobals::BeginTransition(delay);
    for (size_t i = 0; i < tabPanels.size(); ++i)
        SetShown(tabPanels[i], static_cast<int>(panel) == static_cast<int>(i) + 1);
    MenuGlobals::activeGaragePanel = panel;
    // The best score sits beside the plane; the other tabs use the whole width.
    if (panel != GaragePanel::None) MoveHighScore(panel == GaragePanel::Plane, delay);
    RefreshTabs();
    if (panel == GaragePanel::Plane) RefreshStatsPanel();
}

// The open tab's button is disabled, the others enabled.
void MenuGarageManager::RefreshTabs() {
    for (size_t i = 0; i < tabButtons.size(); ++i)
        SetEnabled(tabButtons[i], static_cast<int>(MenuGlobals::activeGaragePanel) != static_cast<int>(i) + 1);
}

// --- buttons ---

void MenuGarageManager::OnGaragePlayClicked() {
    if (!MenuManager::ButtonsReady()) return;
    AirplanePrefs* plane = SelectedPrefs();
    if (!plane || plane->isLocked) return;
    MoveHighScore(false, kHighScoreOutDelay);
    DeactivateGarageMenu(0);
    // The delay gives the garage's items their move-out time before the difficulty menu comes in.
    if (difficulty) difficulty->ActivateDifficultyMenu(MenuGlobals::menuButtonMoveOutTime);
    Globals::selectedPlane.SetFromAirplanePrefs(*plane);
    MenuGlobals::activeGaragePanel = GaragePanel::None;
    SaveManager::SaveSelectedPlaneIndex();
    engine::PreferenceStore::Save();
}

void MenuGarageManager::OnGarageBackClicked() {
    if (!MenuManager::ButtonsReady() || MenuGlobals::isPanelPopupMenuActive) return;
    MoveHighScore(false, kHighScoreOutDelay);
    SaveManager::SaveSelectedPlaneIndex();
    SaveManager::SaveAllGameData();
    DeactivateGarageMenu(0);
    if (menu) menu->ActivateMainMenu(MenuGlobals::menuButtonMoveOutTime);
    NxAdmobManager::ShowTopBanner(true);
}

void MenuGarageManager::OnDifficultyBackClicked() {
    if (!MenuManager::ButtonsReady() || (difficulty && difficulty->IsStarting())) return;
    MoveHighScore(true, kHighScoreOutDelay);
    if (difficulty) difficulty->DeactivateDifficultyMenu(0);
    ActivateGarageMenu(MenuGlobals::menuButtonMoveOutTime);
}

// The best score beside the garage, once there is one worth showing.
void MenuGarageManager::MoveHighScore(bool in, float delay) {
    // At or below the threshold nothing moves, in or out. A move to the side where the panel
    // already is gets dropped, so callers need not know its state.
    if (!highScorePanel || Globals::playerStats.localMaxScore <= kHighScoreShownAbove) return;
    if (in == highScoreShown) return;
    highScoreShown = in;
    if (in && highScoreValue)
        highScoreValue->text = LanguageHelper::FormatNumber(Globals::playerStats.localMaxScore);
    // MoveIn and MoveOut take no delay here, so it is left in the global, and that has to happen
    // before the call.
    MenuGlobals::menuButtonGlobalDelay = delay;
    if (in)
        highScorePanel->MoveIn();
    else
        highScorePanel->MoveOut();
}

void MenuGarageManager::OnGarageMissionsClicked() {
    if (!MenuManager::ButtonsReady() || MenuGlobals::isPanelPopupMenuActive) return;
    if (menu) menu->ActivateTransparentBackground();
    ActivateMissionsMenu(0);
}

// Held while the pop-up's results pass runs: its close button is disabled then, and the back key
// waits the same way.
void MenuGarageManager::OnGarageMissionsCloseClicked() {
    if (!MenuManager::ButtonsReady() || !MenuGlobals::isPanelPopupMenuActive) return;
    if (results && (results->isPassRunning || results->IsAwardUp())) return;
    if (menu) menu->DeactivateTransparentBackground();
    DeactivateMissionsMenu(0);
}

// The pass replaces completed missions and pays their experience and awards; it saves the
// player's stats and the missions together and writes them to disk before its first animation,
// so nothing it pays can be lost with the app.
void MenuGarageManager::ActivateMissionsMenu(float delay) {
    // The active missions are refreshed before the pop-up shows them, and the pass starts only
    // after Open, with its own delay.
    if (results) results->UpdateActiveMissions();
    missionsPopup.Open(delay);
    if (results) results->HandleCompletedMissions(kMissionsPassDelay, false);
}

void MenuGarageManager::DeactivateMissionsMenu(float delay) { missionsPopup.Close(delay); }

void MenuGarageManager::OnGaragePlaneClicked() {
    if (!MenuManager::ButtonsReady()) return;
    ActivateGaragePanel(GaragePanel::Plane, 0);
}

void MenuGarageManager::OnGarageShopClicked() {
    if (!MenuManager::ButtonsReady()) return;
    ActivateGaragePanel(GaragePanel::Shop, 0);
}

void MenuGarageManager::OnGarageFreeCoinsClicked() {
    if (!MenuManager::ButtonsReady() || !FreeCoinsShown()) return;
    ActivateGaragePanel(GaragePanel::FreeCoins, 0);
}

void MenuGarageManager::OnGarageStoreClicked() {
    auto* store = gameObject()->GetComponent<MenuStoreManager>();
    if (!MenuManager::ButtonsReady() || !store) return;
    store->ActivateStoreMenu(0);
}

void MenuGarageManager::OnGaragePlaneNextClicked() {
    if (MenuManager::ButtonsReady() && selector) selector->SelectNext();
}

void MenuGarageManager::OnGaragePlanePreviousClicked() {
    if (MenuManager::ButtonsReady() && selector) selector->SelectPrevious();
}

// Takes the coins, or opens the coin offer naming the handler to call again; true when paid.
bool MenuGarageManager::Spend(int cost, const char* handler, bool isRepair) {
    PlayerStats& s = Globals::playerStats;
    // A cost equal to the balance is paid: 500 coins against a cost of 500 leaves 0.
    if (s.totalCoins < cost) {
        CoinOffer::Open(cost, gameObject(), kClass, handler);
        return false;
    }
    // A repair counts twice for the missions, once as a repair and once as coins spent. Nothing is
    // reported when the offer was opened instead.
    if (missions) {
        if (isRepair) missions->HandleRepair();
        missions->HandleCoinsSpent(cost);
    }
    // Only the balance changes here; saving is left to the caller, after the plane has changed
    // too.
    s.totalCoins -= cost;
    return true;
}

void MenuGarageManager::SaveAfterPurchase(int planeIndex) {
    // Must be called after both the coins and the plane have changed, so that the final Save takes
    // in the two together.
    SaveManager::SavePlaneStats(planeIndex);
    SaveManager::SavePlayerStats();
    engine::PreferenceStore::Save();
}

void MenuGarageManager::UpgradeStat(int stat, const char* handler) {
    if (!MenuManager::ButtonsReady()) return;
    AirplanePrefs* plane = SelectedPrefs();
    if (!plane || plane->isLocked || StatValue(*plane, stat) >= StatMax(*plane, stat)) return;
    // The price is taken at the old level, and when Spend fails the stat stays as it was.
    if (!Spend(StatCost(*plane, stat), handler)) return;
    if (audio) audio->BuyPlay();
    switch (stat) {
    case 0: plane->startHitPoint += Utility::kUpgradeStep; break;
    case 1:
        // Current armor rises with the full value. If startArmor alone went up from 50,
        // currentArmor would stay at 50 and the plane would count as damaged right after its
        // upgrade.
        plane->startArmor += Utility::kUpgradeStep;
        plane->currentArmor += Utility::kUpgradeStep;
        break;
    case 2: plane->startFuel += Utility::kUpgradeStep; break;
    case 3: plane->startManeuver += Utility::kUpgradeStep; break;
    default: plane->startDamage += Utility::kUpgradeStep; break;
    }
    SaveAfterPurchase(plane->planeListIndex);
}

void MenuGarageManager::OnGaragePlaneRepairClicked() {
    if (!MenuManager::ButtonsReady()) return;
    AirplanePrefs* plane = SelectedPrefs();
    if (!plane || plane->currentArmor >= plane->startArmor) return;
    if (!Spend(RepairCost(*plane), "OnGaragePlaneRepairClicked", true)) return;
    if (audio) audio->RepairPlay();
    // Filled up to startArmor, the upgraded level, and not to maxArmor, which upgrades still have
    // to reach.
    plane->currentArmor = plane->startArmor;
    SaveAfterPurchase(plane->planeListIndex);
}

void MenuGarageManager::OnGaragePlaneBuyClicked() {
    if (!MenuManager::ButtonsReady()) return;
    AirplanePrefs* plane = SelectedPrefs();
    if (!plane || !plane->isLocked) return;
    if (plane->isIAP) {
        const std::string product = ProductOfPlane(plane->planeListIndex);
        if (product.empty() || !purchaseProduct || !isStoreReady || !isStoreReady()) return;
        if (messageBox && messageBox->IsActive()) return;
        // Only begins the purchase: the plane stays locked until OnPurchaseSuccess unlocks it.
        purchaseProduct(product);
        return;
    }
    if (!Spend(Utility::CalculatePlaneCost(plane->planeListIndex), "OnGaragePlaneBuyClicked")) return;
    if (audio) audio->BuyPlay();
    plane->isLocked = false;
    SaveAfterPurchase(plane->planeListIndex);
}

void MenuGarageManager::OnPurchaseSuccess(const std::string& productId) {
    AirplaneManager* planes = SaveManager::FindAirplaneManager();
    // The plane comes from the product and not from the selection, which may have changed while
    // the purchase ran.
    AirplanePrefs* plane = planes ? planes->GetPrefs(PlaneOfProduct(productId)) : nullptr;
    if (!plane) return;
    plane->isLocked = false;
    if (audio) audio->BuyPlay();
    SaveAfterPurchase(plane->planeListIndex);
    // The success text replaces a box that is still up; when none is open, the purchase ends
    // without a message.
    if (messageBox && messageBox->IsActive())
        messageBox->MoveIn(MessageBoxType::Info, LanguageHelper::GetText("UpgradePurchaseSuccess"),
                           LanguageHelper::GetText("MessageBoxOK"), false, true, false);
}

void MenuGarageManager::OnPurchaseRestore(const std::string& productId) {
    AirplaneManager* planes = SaveManager::FindAirplaneManager();
    AirplanePrefs* plane = planes ? planes->GetPrefs(PlaneOfProduct(productId)) : nullptr;
    // A plane already unlocked is left alone, so repeated restores change and save nothing. Unlike
    // a purchase, a restore plays no sound and opens no box.
    if (!plane || !plane->isLocked) return;
    plane->isLocked = false;
    SaveAfterPurchase(plane->planeListIndex);
}

bool MenuGarageManager::FreeCoinsShown() const {
    // An unset hook counts as no free coins, so without MenuFreeCoinsManager the tab stays hidden.
    return Globals::isShowingFreeCoins && hasFreeCoins && hasFreeCoins();
}

// --- widget helpers: a change is applied only when the state differs ---

void MenuGarageManager::SetShown(engine::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

void MenuGarageManager::SetEnabled(engine::Button* b, bool enabled) {
    ButtonFace::SetEnabled(b, enabled);
}

} // namespace game
