#pragma once
// What the garage does when a purchase costs more coins than the player has: the store's coin
// offer (PopupIAPManager on the same object), which calls `className.methodName` on `instance`
// again once the coins have arrived; without one, the "SpendCoinsFail" notice. `handler`, when
// set, replaces both.
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class CoinOffer {
  public:
    using Handler = std::function<void(int cost, engine::GameObject* instance, const std::string& className,
                                       const std::string& methodName)>;
    static Handler handler;
    static void Open(int cost, engine::GameObject* instance, const std::string& className,
                     const std::string& methodName);
};

} // namespace game
