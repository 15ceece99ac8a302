#pragma once
// What the store tells the game. All calls come on the main thread, from StoreStandIn::Update.
#include <string>

#include "engine/services/StoreFailReason.h"
#include "engine/services/StoreTransaction.h"

namespace engine {

class StoreListener {
  public:
    virtual ~StoreListener() = default;
    virtual void OnStoreInitialized() = 0;
    virtual void OnStoreInitializeFailed() = 0;
    // A paid purchase. Return true once it is granted and safely stored: only then does the
    // store forget it. False leaves it to be delivered again at the next start.
    virtual bool ProcessPurchase(const StoreTransaction& transaction) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, StoreFailReason reason) = 0;
};

} // namespace engine
