#pragma once
// The garage on "Menu Manager": the planes, shop and free-coins tabs, the stats panel of the
// selected plane with its five upgrades and the repair, the lock panel with the buy button, the
// coin and gem counters, the missions pop-up and the play button into the difficulty menu. The planes sold by
// purchase are bought through the store's hooks below; while no store answers they read "N/A".
#include <array>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/menu/GaragePanel.h"
#include "game/menu/MenuPopup.h"
#include "game/menu/PurchaseFlow.h"

namespace engine {
class Button;
class GameObject;
class Label;
class ProgressBar;
class Sprite;
} // namespace engine

namespace game {

class AirplaneManager;
class AirplanePrefs;
class AudioManager;
class MenuDifficultyManager;
class MenuItemTweener;
class MenuManager;
class MenuMissionController;
class MessageBoxManager;
class MissionGUIManager;
class PlaneSelector;

class MenuGarageManager : public engine::Component {
  public:
    static constexpr int kStatCount = 5; // hit points, armor, fuel, maneuver, damage
    static constexpr int kArmor = 1;
    static constexpr float kMoneyBaseWidth = 220;
    static constexpr float kMoneyDigitWidth = 16;
    static constexpr float kHintPeriod = 1.0f;
    static constexpr float kBarFullWidth = 330; // a stat bar at scale 1
    static constexpr float kMissionsPassDelay = 1; // the pop-up lands before its pass starts
    static constexpr long long kHighScoreShownAbove = 10;
    static constexpr float kHighScoreOutDelay = 0.3f;
    static const std::array<const char*, kStatCount> kStatNames;

    float maxBarScale = 0.85f;
    float maxBarValue = 550;
    int oldSelectedPlaneIndex = -1;
    float hintAlpha = 0;

    // --- the store's answers for the purchase planes (by default NxIAPManager's; "N/A" while
    // the store is not ready) ---
    std::function<bool()> isStoreReady;
    std::function<std::string(const std::string& productId)> storePrice;
    std::function<void(const std::string& productId)> purchaseProduct;
    // The plane's name in the current language (set by the scene); unset, the catalogue's name.
    std::function<std::string(int planeIndex)> planeDisplayName;
    // Set by the free-coins screen once it has something to offer; until then its tab is hidden.
    std::function<bool()> hasFreeCoins;

    static void RegisterButtonMethods();
    // The product that sells a plane ("plane1".."plane3"), or empty for a coin plane.
    static std::string ProductOfPlane(int planeIndex);
    static int PlaneOfProduct(const std::string& productId);
    // Width of the money background for the two totals.
    static float MoneyBackgroundWidth(long long coins, long long gems);
    // The upgrade price of one stat of a plane, and the repair price of its armor.
    static int StatCost(const AirplanePrefs& plane, int stat);
    static int RepairCost(const AirplanePrefs& plane);
    static int StatValue(const AirplanePrefs& plane, int stat);
    static int StatMax(const AirplanePrefs& plane, int stat);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void ActivateGarageMenu(float delay);
    void DeactivateGarageMenu(float delay);
    void ActivateGaragePanel(GaragePanel panel, float delay);
    void ActivateMissionsMenu(float delay);
    void DeactivateMissionsMenu(float delay);

    void OnGaragePlayClicked();
    void OnGarageBackClicked();
    void OnDifficultyBackClicked();
    void OnGaragePlaneClicked();
    void OnGarageShopClicked();
    void OnGarageFreeCoinsClicked();
    // The "+" beside the money counter: the store's coin and gem packs over the garage.
    void OnGarageStoreClicked();
    void OnGarageMissionsClicked();
    void OnGarageMissionsCloseClicked();
    void OnGaragePlaneHitPointClicked() { UpgradeStat(0, "OnGaragePlaneHitPointClicked"); }
    void OnGaragePlaneArmorClicked() { UpgradeStat(1, "OnGaragePlaneArmorClicked"); }
    void OnGaragePlaneFuelClicked() { UpgradeStat(2, "OnGaragePlaneFuelClicked"); }
    void OnGaragePlaneManeuverClicked() { UpgradeStat(3, "OnGaragePlaneManeuverClicked"); }
    void OnGaragePlaneDamageClicked() { UpgradeStat(4, "OnGaragePlaneDamageClicked"); }
    void OnGaragePlaneRepairClicked();
    void OnGaragePlaneBuyClicked();
    void OnGaragePlaneNextClicked();
    void OnGaragePlanePreviousClicked();
    // The store's answers for the purchase planes.
    void OnPurchaseSuccess(const std::string& productId);
    void OnPurchaseRestore(const std::string& productId);

    AirplanePrefs* SelectedPrefs() const;
    void RefreshStatsPanel();
    void RefreshMoney();
    void RefreshLockPanel();

  private:
    struct StatRow {
        engine::Label* value = nullptr;
        engine::ProgressBar* bar = nullptr;
        engine::Label* price = nullptr;
        engine::GameObject* coin = nullptr;
        engine::Button* button = nullptr;
    };
    void FindObjects();
    void ConnectStore();
    void ConnectBackKey();
    bool FreeCoinsShown() const;
    void UpgradeStat(int stat, const char* handler);
    bool Spend(int cost, const char* handler, bool isRepair = false);
    void MoveHighScore(bool in, float delay);
    void SaveAfterPurchase(int planeIndex);
    void SlideFrame(bool in);
    void RefreshTabs();
    void RefreshStat(const AirplanePrefs& plane, int stat);
    void RefreshPriceWidgets(StatRow& row, bool available, int cost, bool atMax = false);
    static void SetShown(engine::GameObject* o, bool shown);
    static void SetEnabled(engine::Button* b, bool enabled);

    MenuManager* menu = nullptr;
    MenuDifficultyManager* difficulty = nullptr;
    MessageBoxManager* messageBox = nullptr;
    AudioManager* audio = nullptr;
    PlaneSelector* selector = nullptr;
    MenuMissionController* missions = nullptr;
    MissionGUIManager* results = nullptr;
    MenuPopup missionsPopup;
    engine::Button* missionsClose = nullptr;
    MenuItemTweener* highScorePanel = nullptr;
    engine::Label* highScoreValue = nullptr;
    bool highScoreShown = false;
    std::array<MenuItemTweener*, 5> frame{};
    std::array<engine::Button*, 3> tabButtons{};
    std::array<engine::GameObject*, 3> tabPanels{};
    engine::Button* playButton = nullptr;
    engine::Label *coinLabel = nullptr, *gemLabel = nullptr;
    engine::Label *menuCoinLabel = nullptr, *menuGemLabel = nullptr;
    engine::Sprite* moneyBackground = nullptr;
    std::array<StatRow, kStatCount> stats{};
    engine::Button* repairButton = nullptr;
    engine::Label *nameLabel = nullptr, *swipeLabel = nullptr;
    engine::GameObject* lockPanel = nullptr;
    engine::Label *lockCoinLabel = nullptr, *lockStoreLabel = nullptr;
    engine::GameObject* lockCoinIcon = nullptr;
    engine::Button* buyButton = nullptr;
    float hintTime = 0;
    int textRevision = -1;
    PurchaseFlow flow;
};

} // namespace game
