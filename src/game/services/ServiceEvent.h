#pragma once
// A class-wide multicast event: subscribers are called in the order they were added,
// synchronously. Add returns a token that Remove takes back. Raising allocates nothing (a video
// ends while a run waits for it), and a handler may add or remove subscribers while it runs:
// one removed is not called any more, one added is called from the next raise on.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace game {

template <typename... Args> class ServiceEvent {
  public:
    using Handler = std::function<void(Args...)>;
    static constexpr size_t kReservedHandlers = 8; // subscribing in a run does not grow the list

    ServiceEvent() { handlers.reserve(kReservedHandlers); }

    int Add(Handler handler) {
        handlers.emplace_back(++lastToken, std::move(handler));
        return lastToken;
    }
    void Remove(int token) {
        for (auto& h : handlers)
            if (h.first == token) h.first = kRemoved;
        Compact();
    }
    void Clear() {
        for (auto& h : handlers) h.first = kRemoved;
        Compact();
    }
    bool Empty() const {
        return std::none_of(handlers.begin(), handlers.end(), [](const auto& h) { return h.first != kRemoved; });
    }
    void Raise(Args... args) const {
        ++raising;
        const size_t count = handlers.size();
        for (size_t i = 0; i < count && i < handlers.size(); ++i) {
            if (handlers[i].first == kRemoved) continue;
            // Called from a copy: the list may grow while the handler runs. The game's handlers
            // are small captures that fit inside the function object, so the copy allocates nothing.
            const Handler handler = handlers[i].second;
            handler(args...);
        }
        --raising;
        Compact();
    }

  private:
    static constexpr int kRemoved = 0; // tokens start at 1
    // Entries are dropped only when no raise is walking the list.
    void Compact() const {
        if (raising == 0) std::erase_if(handlers, [](const auto& h) { return h.first == kRemoved; });
    }

    mutable std::vector<std::pair<int, Handler>> handlers;
    mutable int raising = 0;
    int lastToken = 0;
};

} // namespace game
