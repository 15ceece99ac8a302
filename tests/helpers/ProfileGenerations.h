#pragma once
// A whole profile stamped with one generation number: every stored value of the key table (and
// every per-plane value) holds "<generation>:<its key name>", so a profile mixed from two writes,
// or with a value missing, is seen at once.
#include <optional>
#include <string>
#include <vector>

#include "game/core/AirplaneManager.h"
#include "game/save/SaveConstants.h"
#include "game/save/SaveHelper.h"

namespace testsupport {

class ProfileGenerations {
  public:
    static std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const game::SaveKey& row : game::SaveConstants::Table()) {
            if (!row.perPlane) {
                keys.emplace_back(row.keyName);
                continue;
            }
            for (int i = 0; i < game::AirplaneManager::kPlaneCount; ++i)
                keys.push_back(game::SaveConstants::PlaneKey(row.keyName, i));
        }
        return keys;
    }

    static void Write(long generation) {
        for (const std::string& key : Keys())
            game::SaveHelper::SaveString(key, std::to_string(generation) + ":" + key);
    }

    // 0 for an empty profile; nullopt for a mixed or partial one.
    static std::optional<long> Read() {
        std::optional<long> found;
        bool anyAbsent = false;
        for (const std::string& key : Keys()) {
            if (!game::SaveHelper::HasKey(key)) {
                anyAbsent = true;
                continue;
            }
            const std::string text = game::SaveHelper::LoadString(key, "");
            const size_t colon = text.find(':');
            if (colon == std::string::npos || text.substr(colon + 1) != key) return std::nullopt;
            long generation = std::stol(text.substr(0, colon));
            if (found && *found != generation) return std::nullopt;
            found = generation;
        }
        if (!found) return 0L;
        if (anyAbsent) return std::nullopt;
        return found;
    }
};

} // namespace testsupport
