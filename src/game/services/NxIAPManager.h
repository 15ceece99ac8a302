#pragma once
// The game's side of the store: the sixteen products, the connection, one purchase at a time,
// restores, and the three class-wide events. Every paid purchase is granted here, once, and the
// grant is written to storage before the store is told the purchase is done; the screens that
// listen only show what was granted. One persistent instance, made at start-up.
#include <array>
#include <string>

#include "engine/services/StoreFailReason.h"
#include "engine/services/StoreListener.h"
#include "engine/services/StoreStandIn.h"
#include "game/core/SingleInstanceComponent.h"
#include "game/services/IAPProduct.h"
#include "game/services/IAPPurchaseState.h"
#include "game/services/IAPRequestState.h"
#include "game/services/PurchaseGrant.h"
#include "game/services/ServiceEvent.h"

namespace game {

class NxIAPManager : public SingleInstanceComponent<NxIAPManager>, public engine::StoreListener {
  public:
    // Transaction ids already granted, newest last; a store delivering one again gets no grant.
    static constexpr const char* kGrantLedgerKey = "iapGrantLedger";
    static constexpr int kLedgerSize = 32;

    using PurchaseCompleteHandler = ServiceEvent<const std::string&>;
    using PurchaseFailHandler = ServiceEvent<>;
    using PurchaseRestoreHandler = ServiceEvent<const std::string&>;

    static PurchaseCompleteHandler iapPurchaseCompletedEvent;
    static PurchaseFailHandler iapPurchaseFailedEvent;
    static PurchaseRestoreHandler iapPurchaseRestoreEvent;
    static IAPRequestState requestState;
    static IAPPurchaseState purchaseState;
    static bool iapProductsRestored;
    // Purchases paid and granted in this process (restores not counted), for the run summary.
    static int purchasesCompleted;
    // The last failure's reason and the last grant, for the result box.
    static engine::StoreFailReason lastFailReason;
    static PurchaseGrant lastGrant;
    // Price texts by product, the defaults until the store answers.
    static std::array<std::string, kIAPProductCount> productPrices;

    static const std::string& ProductId(IAPProduct product);
    static const std::string& Price(IAPProduct product);
    // -1 for an id that is not one of the sixteen.
    static int IndexOf(const std::string& productId);
    static bool IsProductConsumable(const std::string& productId);
    static void ClearAllEvents();
    // Back to the launch state (a new process).
    static void ResetClassState();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InitializePurchasing();
    // Starts a purchase. False when it cannot start (one is running, the store is not up, the
    // id is unknown): lastFailReason says why and the caller shows the failure at once.
    bool PurchaseProduct(const std::string& productId);
    // Gives back every one-time product the store holds a receipt for that the profile lacks;
    // returns how many were given.
    int CheckProductRestoration();
    int RestorePurchases() { return CheckProductRestoration(); }
    void ListProducts();

    engine::StoreStandIn& Store() { return store; }

    // engine::StoreListener
    void OnStoreInitialized() override;
    void OnStoreInitializeFailed() override;
    bool ProcessPurchase(const engine::StoreTransaction& transaction) override;
    void OnPurchaseFailed(const std::string& productId, engine::StoreFailReason reason) override;

    bool isRestoring = false;

  private:
    static bool LedgerHas(const std::string& transactionId);
    static void LedgerAdd(const std::string& transactionId);
    static void MyDebug(const std::string& text);

    engine::StoreStandIn store;
};

} // namespace game
