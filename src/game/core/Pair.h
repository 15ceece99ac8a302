#pragma once
// A plain generic pair with named members.
#include <utility>

namespace game {

template <typename A, typename B> struct Pair {
    Pair() = default;
    Pair(A first, B second) : First(std::move(first)), Second(std::move(second)) {}

    A First{};
    B Second{};
};

} // namespace game
