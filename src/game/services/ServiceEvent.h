#pragma once
// A class-wide multicast event: subscribers are called in the order they were added,
// synchronously. Add returns a token that Remove takes back.
#include <functional>
#include <utility>
#include <vector>

namespace game {

template <typename... Args> class ServiceEvent {
  public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers.emplace_back(++lastToken, std::move(handler));
        return lastToken;
    }
    void Remove(int token) {
        std::erase_if(handlers, [token](const auto& h) { return h.first == token; });
    }
    void Clear() { handlers.clear(); }
    bool Empty() const { return handlers.empty(); }
    void Raise(Args... args) const {
        const auto copy = handlers; // a handler may unsubscribe while it runs
        for (const auto& h : copy) h.second(args...);
    }

  private:
    std::vector<std::pair<int, Handler>> handlers;
    int lastToken = 0;
};

} // namespace game
