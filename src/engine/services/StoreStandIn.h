#pragma once
// A local stand-in for the platform's purchase service. It answers as the real one may (see
// ServiceOutcome) and keeps, in the profile folder, what a real store keeps on its servers:
// the receipts of owned one-time products (so a restore works after the profile is reset) and
// the paid purchases not yet acknowledged (delivered again at the next start).
#include <string>
#include <vector>

#include "engine/services/ServiceOutcome.h"
#include "engine/services/StoreProduct.h"
#include "engine/services/StoreTransaction.h"

namespace engine {

class StoreListener;

class StoreStandIn {
  public:
    static constexpr float kConfirmSeconds = 0.8f; // the confirm sheet stays up this long
    static constexpr float kLateSeconds = 3.0f;    // extra wait of a late answer
    static constexpr const char* kReceiptsFile = "store-receipts.txt";
    static constexpr const char* kUnacknowledgedFile = "store-unacknowledged.txt";

    // Starts the connection; the answer comes from a later Update. `folder` holds the files.
    void Initialize(std::vector<StoreProduct> products, StoreListener* listener, std::string folder);
    // Starts the purchase of a declared product; false (and nothing started) when the store is
    // not up, a purchase is already running or the id is not declared.
    bool Purchase(const std::string& productId);
    void Update(float realDeltaTime);
    // Forgets the connection (a new process); the files stay.
    void Shutdown();

    bool IsInitialized() const { return initialized; }
    const std::vector<StoreProduct>& Products() const { return products; }
    const StoreProduct* FindProduct(const std::string& productId) const;
    bool HasReceipt(const std::string& productId) const;

    // The confirm sheet the platform shows over the game while a purchase is asked for.
    bool IsConfirmShowing() const { return phase == Phase::Confirming; }
    const StoreProduct* ConfirmProduct() const { return FindProduct(purchaseProductId); }

    // Tests only: hold back acknowledgements, as if the process died right after a grant.
    bool holdAcknowledgements = false;

  private:
    enum class Phase { Idle, Connecting, Confirming, Answering };

    void FinishConnecting();
    void Answer();
    void Deliver(const StoreTransaction& transaction);
    void Acknowledge(const StoreTransaction& transaction);
    std::vector<StoreTransaction> LoadUnacknowledged() const;
    void SaveUnacknowledged(const std::vector<StoreTransaction>& list) const;
    std::vector<std::string> LoadReceipts() const;
    std::string NewTransactionId();
    std::string PathOf(const char* file) const;

    std::vector<StoreProduct> products;
    StoreListener* listener = nullptr;
    std::string folder;
    bool initialized = false;
    Phase phase = Phase::Idle;
    ServiceOutcome outcome = ServiceOutcome::Success;
    float timer = 0;
    std::string purchaseProductId;
    unsigned transactionCounter = 0;
};

} // namespace engine
