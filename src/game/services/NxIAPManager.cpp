/*
 * Carries a purchase from the button to a saved grant. Start gives the product list to the store,
 * Update lets the store answer, and the answers come back through the OnStore methods,
 * ProcessPurchase and OnPurchaseFailed. PurchaseProduct only begins a purchase; its outcome
 * arrives later as an event, with lastGrant or lastFailReason to read. A saved ledger of
 * transaction ids keeps a purchase that is delivered twice from being granted twice. A product's
 * IAPProduct value is also its index into the ids, default prices and productPrices.
 */
#include "game/services/NxIAPManager.h"

#include <sstream>
#include <vector>

#include "config/BuildConfig.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/localization/LanguageHelper.h"
#include "game/save/SaveHelper.h"
#include "game/save/SaveManager.h"
#include "game/services/PurchaseGrants.h"

namespace game {

namespace {

namespace store = buildconfig::store;
static_assert(store::productIds.size() == kIAPProductCount, "config/build.json declares sixteen products");
static_assert(store::defaultPrices.size() == kIAPProductCount, "one default price per product");
// Consumables are recognised by index alone, so the first one-time product must sit exactly at
// consumableCount.
static_assert(store::consumableCount == static_cast<int>(IAPProduct::DoubleCoins), "the packs come first");

// Built once, on first use, in the order of IAPProduct. ProductId and IndexOf rely on that order
// to go from product to id and back.
const std::array<std::string, kIAPProductCount>& Ids() {
    static const std::array<std::string, kIAPProductCount> ids = [] {
        std::array<std::string, kIAPProductCount> out;
        for (int i = 0; i < kIAPProductCount; ++i) out[i] = std::string(store::productIds[i]);
        return out;
    }();
    return ids;
}

// Returns a fresh copy, so ResetClassState can undo the prices the store has filled in.
std::array<std::string, kIAPProductCount> DefaultPrices() {
    std::array<std::string, kIAPProductCount> out;
    for (int i = 0; i < kIAPProductCount; ++i) out[i] = std::string(store::defaultPrices[i]);
    return out;
}

// Ids are split at whitespace, so a transaction id must contain none. An empty or unsaved ledger
// gives an empty list.
std::vector<std::string> LoadLedger() {
    std::vector<std::string> ids;
    std::istringstream words(SaveHelper::LoadString(NxIAPManager::kGrantLedgerKey, ""));
    std::string id;
    while (words >> id) ids.push_back(id);
    return ids;
}

} // namespace

NxIAPManager::PurchaseCompleteHandler NxIAPManager::iapPurchaseCompletedEvent;
NxIAPManager::PurchaseFailHandler NxIAPManager::iapPurchaseFailedEvent;
NxIAPManager::PurchaseRestoreHandler NxIAPManager::iapPurchaseRestoreEvent;
IAPRequestState NxIAPManager::requestState = IAPRequestState::NotAvailable;
IAPPurchaseState NxIAPManager::purchaseState = IAPPurchaseState::PurchaseAvailable;
bool NxIAPManager::iapProductsRestored = false;
int NxIAPManager::purchasesCompleted = 0;
engine::StoreFailReason NxIAPManager::lastFailReason = engine::StoreFailReason::PaymentDeclined;
PurchaseGrant NxIAPManager::lastGrant;
std::array<std::string, kIAPProductCount> NxIAPManager::productPrices = DefaultPrices();

const std::string& NxIAPManager::ProductId(IAPProduct product) { return Ids()[static_cast<int>(product)]; }
// The build's own price texts stand in until the store names a price, read with the separators
// of the player's language; a store's text (its currency, its format) is shown as it came.
const std::string& NxIAPManager::Price(IAPProduct product) {
    // One text per product, kept between calls, so the returned reference stays valid and asking
    // for one price does not overwrite another. Asking for the same product again rewrites its
    // text.
    static std::array<std::string, kIAPProductCount> shown;
    const auto i = static_cast<size_t>(product);
    if (productPrices[i] != store::defaultPrices[i]) return productPrices[i];
    LanguageHelper::WritePrice(shown[i], productPrices[i]);
    return shown[i];
}

int NxIAPManager::IndexOf(const std::string& productId) {
    for (int i = 0; i < kIAPProductCount; ++i)
        if (Ids()[i] == productId) return i;
    // An id the game does not know gives -1, which callers must test before using it as an index.
    return -1;
}

bool NxIAPManager::IsProductConsumable(const std::string& productId) {
    const int i = IndexOf(productId);
    // The packs are 0 to 9: Gem5x at 9 is consumable, DoubleCoins at 10 is not. An unknown id is
    // -1 and counts as not consumable.
    return i >= 0 && i < store::consumableCount;
}

void NxIAPManager::ClearAllEvents() {
    iapPurchaseCompletedEvent.Clear();
    iapPurchaseFailedEvent.Clear();
    iapPurchaseRestoreEvent.Clear();
}

void NxIAPManager::ResetClassState() {
    ClearAllEvents();
    requestState = IAPRequestState::NotAvailable;
    purchaseState = IAPPurchaseState::PurchaseAvailable;
    iapProductsRestored = false;
    purchasesCompleted = 0;
    lastFailReason = engine::StoreFailReason::PaymentDeclined;
    lastGrant = {};
    productPrices = DefaultPrices();
}

void NxIAPManager::MyDebug(const std::string& text) { engine::Log::Info(text); }

void NxIAPManager::Awake() {
    if (_instance && _instance != this && !IsDestroyed()) return;
    _instance = this;
    // The object outlives scene changes, so a purchase in progress keeps its connection to the
    // store.
    gameObject()->world()->DontDestroyOnLoad(gameObject());
}

void NxIAPManager::Start() {
    if (store.IsInitialized()) {
        MyDebug(" ******* NOT STARTED INITIALIZE IAP *******");
        return;
    }
    MyDebug(" ******* STARTING INITIALIZE IAP *******");
    InitializePurchasing();
}

// Unscaled time keeps the store answering while the game's time scale is zero.
void NxIAPManager::Update() { store.Update(engine::Time::unscaledDeltaTime()); }

void NxIAPManager::OnDestroy() {
    store.Shutdown();
    // A purchase in flight dies with the connection; it is delivered at the next start.
    purchaseState = IAPPurchaseState::PurchaseAvailable;
    // The answer being waited for will not come after the shutdown, so the state must not stay at
    // waiting.
    if (requestState == IAPRequestState::RequestWaiting) requestState = IAPRequestState::NotAvailable;
}

void NxIAPManager::InitializePurchasing() {
    if (store.IsInitialized()) {
        MyDebug(" ******* ALREADY INITIALIZED *******");
        return;
    }
    // Each product goes out with its id, its default price and whether it is consumable, true for
    // indexes below consumableCount.
    std::vector<engine::StoreProduct> products;
    for (int i = 0; i < kIAPProductCount; ++i)
        products.push_back({Ids()[i], std::string(store::defaultPrices[i]), i < store::consumableCount});
    MyDebug(" ******* Starting Initialize IAP ... ******* ");
    store.Initialize(std::move(products), this, engine::PreferenceStore::Folder());
    requestState = IAPRequestState::RequestWaiting;
}

void NxIAPManager::OnStoreInitialized() {
    // Prices are read before the state turns to success, so code that waits for success finds the
    // store's prices in place.
    ListProducts();
    requestState = IAPRequestState::RequestSuccess;
    // Receipts are checked at the first successful connection and not again until ResetClassState,
    // so a reconnect does not repeat the restore.
    if (!iapProductsRestored) {
        iapProductsRestored = true;
        CheckProductRestoration();
    }
}

void NxIAPManager::OnStoreInitializeFailed() {
    MyDebug("..................OnInitializeFailed InitializationFailureReason:PurchasingUnavailable");
    requestState = IAPRequestState::NotAvailable;
}

void NxIAPManager::ListProducts() {
    for (const engine::StoreProduct& p : store.Products()) {
        const int i = IndexOf(p.id);
        // Products the game does not know are skipped; one the store leaves out keeps the price it
        // had.
        if (i >= 0) productPrices[i] = p.price;
    }
}

// True means the purchase has started, not that it succeeded. False means nothing started: no
// event is raised, and lastFailReason tells why.
bool NxIAPManager::PurchaseProduct(const std::string& productId) {
    if (purchaseState == IAPPurchaseState::PurchaseWaiting) {
        MyDebug("Purchase Not Available Yet!");
        lastFailReason = engine::StoreFailReason::ExistingPurchasePending;
        return false;
    }
    if (!store.IsInitialized()) {
        MyDebug("BuyProductID FAIL. Not initialized.");
        lastFailReason = engine::StoreFailReason::StoreUnavailable;
        return false;
    }
    // The id is checked first, so the store is not asked about a product the game could not grant.
    if (IndexOf(productId) < 0 || !store.Purchase(productId)) {
        MyDebug("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        lastFailReason = engine::StoreFailReason::UnknownProduct;
        return false;
    }
    MyDebug("Purchasing product:" + productId);
    // Blocks a second purchase until ProcessPurchase, OnPurchaseFailed or OnDestroy frees it.
    purchaseState = IAPPurchaseState::PurchaseWaiting;
    return true;
}

bool NxIAPManager::LedgerHas(const std::string& transactionId) {
    for (const std::string& id : LoadLedger())
        if (id == transactionId) return true;
    return false;
}

void NxIAPManager::LedgerAdd(const std::string& transactionId) {
    std::vector<std::string> ids = LoadLedger();
    ids.push_back(transactionId);
    // Keeps the newest kLedgerSize ids. One over the limit drops just the first, which is the
    // oldest, since new ids are added at the end.
    if (static_cast<int>(ids.size()) > kLedgerSize) ids.erase(ids.begin(), ids.end() - kLedgerSize);
    std::string text;
    // Joined by single spaces, with none in front of the first id, in the form LoadLedger splits
    // again.
    for (const std::string& id : ids) text += (text.empty() ? "" : " ") + id;
    SaveHelper::SaveString(kGrantLedgerKey, text);
}

// The result answers the store: true lets it close the transaction, false keeps the purchase there
// for another delivery.
bool NxIAPManager::ProcessPurchase(const engine::StoreTransaction& transaction) {
    // Freed before any of the returns below, so no outcome leaves the shop blocked.
    purchaseState = IAPPurchaseState::PurchaseAvailable;
    const int index = IndexOf(transaction.productId);
    if (index < 0) {
        MyDebug("ProcessPurchase: FAIL. Unrecognized product: '" + transaction.productId + "'");
        lastFailReason = engine::StoreFailReason::UnknownProduct;
        iapPurchaseFailedEvent.Raise();
        return true; // nothing to give; the store may forget it
    }
    MyDebug("ProcessPurchase: PASS. Product: '" + transaction.productId + "'");
    if (LedgerHas(transaction.transactionId)) return true; // granted before the last acknowledgement
    lastGrant = PurchaseGrants::Grant(static_cast<IAPProduct>(index));
    // Set after the grant, because the assignment above replaces the whole record.
    lastGrant.productId = transaction.productId;
    LedgerAdd(transaction.transactionId);
    // Counts purchases that gave something, and leaves restored ones out.
    if (!isRestoring && lastGrant.granted) ++purchasesCompleted;
    // Stored before the store hears "done": a failed write leaves the purchase with the store,
    // which delivers it again, and the ledger (written with the grant) keeps it from counting twice.
    const bool stored = SaveManager::SaveAllGameData();
    // Raised whether or not the save succeeded, because the grant is already in the running game.
    // Handlers can read lastGrant, which is complete by now.
    if (isRestoring) iapPurchaseRestoreEvent.Raise(transaction.productId);
    else iapPurchaseCompletedEvent.Raise(transaction.productId);
    return stored;
}

void NxIAPManager::OnPurchaseFailed(const std::string& productId, engine::StoreFailReason reason) {
    MyDebug("OnPurchaseFailed: FAIL. Product: '" + productId + "', PurchaseFailureReason: " +
            engine::StoreFailReasonName(reason));
    // State and reason are set before the event, so a handler can read why it failed and may start
    // another purchase at once.
    purchaseState = IAPPurchaseState::PurchaseAvailable;
    lastFailReason = reason;
    iapPurchaseFailedEvent.Raise();
}

int NxIAPManager::CheckProductRestoration() {
    MyDebug("Checking Product Restoration..");
    int restored = 0;
    // Starts after the packs and covers indexes 10 to 15; consumables are not restored from
    // receipts.
    for (int i = store::consumableCount; i < kIAPProductCount; ++i) {
        const std::string& id = Ids()[i];
        if (!store.HasReceipt(id)) continue;
        MyDebug(" ******* Receipt found for Product = " + id);
        const PurchaseGrant g = PurchaseGrants::Restore(static_cast<IAPProduct>(i));
        // A receipt whose restore gives nothing is neither counted nor announced, and lastGrant
        // keeps its earlier value.
        if (!g.granted) continue;
        ++restored;
        // Filled before the event, so with several restored products each handler call sees the
        // grant of its own product.
        lastGrant = g;
        lastGrant.productId = id;
        iapPurchaseRestoreEvent.Raise(id);
    }
    // One save covers all the restored products, and none is made when nothing changed.
    if (restored > 0) SaveManager::SaveAllGameData();
    return restored;
}

} // namespace game
