#pragma once
// The main menu's selling pieces beside MenuManager on "Menu Manager": the campaign button that
// takes the more-games button's place while the starter kit or the day's discount is on offer,
// the starter-kit panel and its purchase. The grant itself is NxIAPManager's; this screen shows
// the waiting and result boxes and closes the panel once the kit is bought.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "game/menu/CampaignChoice.h"
#include "game/menu/MenuPopup.h"
#include "game/menu/PurchaseFlow.h"
#include "game/services/IAPRequestState.h"

namespace engine {
class GameObject;
class Label;
} // namespace engine

namespace game {

class MenuManager;
class MenuStoreManager;
class MessageBoxManager;
struct PlayerStats;

class MenuCampaignManager : public engine::Component {
  public:
    static constexpr int kStarterKitMaxPlayCount = 30; // fewer lifetime games than this
    static constexpr float kBlinkPhase = 1.0f;
    static constexpr int kSecondsPerDay = 24 * 3600;
    static constexpr float kHeaderRaise = 9; // UI units, with the countdown under the header
    // The entry advertising: the banner, then the pop-up interstitial, then the next one loaded.
    static constexpr float kBannerDelay = 0.05f;
    static constexpr float kPopupAdDelay = 0.05f;
    static constexpr float kCacheInterstitialDelay = 4.0f;
    static constexpr float kHideBannerLaterDelay = 3.0f;

    bool isCampaignButtonClicked = false;
    bool isCampaignButtonActive = false;
    std::string campaignStarterKitStr;
    std::string campaignBonus25Str;
    float campaignBlinkTimer = 0;
    bool campaignBlink = false;

    // The offer for a player on a day of the month (1..31).
    static CampaignChoice Choose(const PlayerStats& stats, bool starterKitPlaneLocked, IAPRequestState store,
                                 int dayOfMonth);
    // Time left in the local day as "HH:MM:SS", for local wall seconds (engine::Clock).
    static std::string TimeLeftToday(int64_t localSeconds);
    static bool StarterKitPlaneLocked();
    static void RegisterButtonMethods();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void ActivateStarterKitMenu(float delay);
    void DeactivateStarterKitMenu(float delay);
    void ForceCloseStarterKitMenu();
    void RefreshTexts();
    void WriteStarterKitPanel();

    // A banner that finishes loading after the player left the main menu is taken down again.
    void StartHideBannerLater();
    // The banner and pop-up ad of an entry into the menu (started on the first frame).
    void StartPopupAdShower();

    void OnMainCampaignClicked();
    void OnStarterKitBuyClicked();
    void OnStarterKitCloseClicked();

    const PurchaseFlow& Flow() const { return flow; }

  private:
    engine::Routine PopupAdShower();
    engine::Routine HideBannerLater();
    void ShowCampaign(const CampaignChoice& choice, float step);
    void HideCampaign();
    void CloseStarterKitPanel();
    static void SetShown(engine::GameObject* o, bool shown);

    MenuManager* menu = nullptr;
    MenuStoreManager* store = nullptr;
    MessageBoxManager* messageBox = nullptr;
    engine::GameObject* campaignButton = nullptr;
    engine::GameObject* dailyOffer = nullptr;
    engine::Label* header = nullptr;
    engine::Label* timer = nullptr;
    engine::Label* dailyOfferText = nullptr;
    engine::GameObject* moreGamesButton = nullptr;
    engine::Label* buyLabel = nullptr;
    MenuPopup starterKitPopup;
    PurchaseFlow flow;
};

} // namespace game
