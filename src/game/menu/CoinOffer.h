#pragma once
// What the garage does when a purchase costs more coins than the player has. Until a store can
// sell coins it is the "SpendCoinsFail" notice; the store replaces `handler` with its coin offer,
// which can call `className.methodName` on `instance` again once the coins have arrived.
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
