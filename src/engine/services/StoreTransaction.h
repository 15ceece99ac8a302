#pragma once
// A paid purchase the store delivers. It is delivered again, at every start, until the game
// acknowledges it, so a purchase paid for is never lost to a crash.
#include <string>

namespace engine {

struct StoreTransaction {
    std::string transactionId;
    std::string productId;
};

} // namespace engine
