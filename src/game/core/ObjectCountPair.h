#pragma once
// A pool entry: the registered template path to copy and how many copies the pool makes.
#include <string>

namespace game {

struct ObjectCountPair {
    std::string ObjectTemplate;
    int ObjectCount = 0;
};

} // namespace game
