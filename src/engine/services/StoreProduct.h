#pragma once
// One product as it is declared to the store.
#include <string>

namespace engine {

struct StoreProduct {
    std::string id;
    std::string price; // the store's own localized price text
    bool consumable = true;
};

} // namespace engine
