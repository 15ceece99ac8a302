#pragma once
// One row of the save key table: the field's name, the key name given to the store wrapper,
// its value kind, and whether it is stored once per plane (key name followed by the plane index).
#include <string_view>

#include "game/save/SaveValueKind.h"

namespace game {

struct SaveKey {
    std::string_view field;
    std::string_view keyName;
    SaveValueKind kind;
    bool perPlane;
};

} // namespace game
