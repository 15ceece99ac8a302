#include <gtest/gtest.h>

#include <string>

#include "game/services/ServiceEvent.h"

namespace {

// Handlers that change the subscriptions while the event is raised: each raise calls exactly the
// handlers subscribed when it began and not removed since, in order; nothing is called twice
// and the list stays sound.
TEST(ServiceEvent, HandlersMayAddAndRemoveWhileItIsRaised) {
    enum class Change { None, RemoveSelf, RemoveNext, AddOne, ClearAll };
    struct Case {
        const char* what;
        Change change;  // what the first handler does
        const char* firstRaise;
        const char* secondRaise;
    } cases[] = {
        {"nothing changes", Change::None, "abc", "abc"},
        {"the first removes itself", Change::RemoveSelf, "abc", "bc"},
        {"the first removes the next", Change::RemoveNext, "ac", "ac"},
        {"the first adds one", Change::AddOne, "abc", "abcd"},
        {"the first clears all", Change::ClearAll, "a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::ServiceEvent<int> event;
        std::string called;
        int tokenA = 0, tokenB = 0;
        bool changed = false;
        tokenA = event.Add([&](int) {
            called += 'a';
            if (changed) return;
            changed = true;
            switch (c.change) {
            case Change::None: break;
            case Change::RemoveSelf: event.Remove(tokenA); break;
            case Change::RemoveNext: event.Remove(tokenB); break;
            case Change::AddOne: event.Add([&](int) { called += 'd'; }); break;
            case Change::ClearAll: event.Clear(); break;
            }
        });
        tokenB = event.Add([&](int) { called += 'b'; });
        event.Add([&](int) { called += 'c'; });
        event.Raise(1);
        EXPECT_EQ(called, c.firstRaise);
        called.clear();
        event.Raise(2);
        EXPECT_EQ(called, c.secondRaise);
        EXPECT_EQ(event.Empty(), std::string(c.secondRaise).empty());
    }
}

} // namespace
