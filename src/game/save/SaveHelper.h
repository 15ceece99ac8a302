#pragma once
// The game's only way into the preference store. Every value is written twice, under two
// scrambled key names with two keys; it counts as present only when both copies exist and agree,
// otherwise every load returns the caller's default. Saves only set entries: writing to
// permanent storage happens at the game's chosen write points.
#include <string>
#include <string_view>

#include "game/save/StoredValueState.h"

namespace game {

class SaveHelper {
  public:
    static void SaveString(std::string_view key, std::string_view value);
    static void SaveInt(std::string_view key, int value);
    static void SaveFloat(std::string_view key, float value);
    static void SaveBool(std::string_view key, bool value);

    static bool HasKey(std::string_view key);
    static std::string LoadString(std::string_view key, std::string_view defaultValue);
    static int LoadInt(std::string_view key, int defaultValue);
    static float LoadFloat(std::string_view key, float defaultValue);
    static bool LoadBool(std::string_view key, bool defaultValue);

    static void DeleteAllKeys();
    // False when the write failed; the previous file stays and the next write point retries.
    static bool WriteToDisc();

    // Which copies of a value exist and whether they agree (HasKey is State == Present).
    static StoredValueState State(std::string_view key);
    // The primary copy's descrambled text, whatever the control copy says; empty when missing.
    static std::string PrimaryText(std::string_view key);
    // Removes both copies of one value.
    static void DeleteKey(std::string_view key);
};

} // namespace game
