/*
 * Keeps each value in the preference store as two separately scrambled copies, a primary and a
 * control, and checks them against each other on the way back. Typed saves turn the value into
 * text and pass it to SaveString, which writes both copies. Typed loads ask HasKey first, which
 * rests on State, then parse the primary text. A value that is missing, half missing, mismatched
 * or unparseable comes back as the caller's default, with no error reported.
 */
#include "game/save/SaveHelper.h"

#include "engine/platform/PreferenceStore.h"
#include "game/save/StringEncryptor.h"
#include "game/save/ValueText.h"

namespace game {

using engine::PreferenceStore;

// Saves come from the game's own thread; the scrambled texts go through strings kept for it, so
// a save in play (a tutorial seen) allocates nothing once its keys are in the store.
void SaveHelper::SaveString(std::string_view key, std::string_view value) {
    // Both buffers are shared by all calls, so two saves must not run at the same time.
    static std::string scrambledKey, scrambledValue;
    StringEncryptor::EncryptStrInto(key, scrambledKey);
    StringEncryptor::EncryptStrInto(value, scrambledValue);
    PreferenceStore::SetString(scrambledKey, scrambledValue);
    // The control pass overwrites the buffers that held the primary texts, so the primary entry
    // has to be set before this point.
    StringEncryptor::EncryptStrControlInto(key, scrambledKey);
    StringEncryptor::EncryptStrControlInto(value, scrambledValue);
    PreferenceStore::SetString(scrambledKey, scrambledValue);
}

void SaveHelper::SaveInt(std::string_view key, int value) {
    SaveString(key, ValueText::FormatInt(value));
}

void SaveHelper::SaveFloat(std::string_view key, float value) {
    SaveString(key, ValueText::FormatFloat(value));
}

void SaveHelper::SaveBool(std::string_view key, bool value) {
    SaveString(key, ValueText::FormatBool(value));
}

StoredValueState SaveHelper::State(std::string_view key) {
    const std::string primaryKey = StringEncryptor::EncryptStr(key);
    const std::string controlKey = StringEncryptor::EncryptStrControl(key);
    const bool hasPrimary = PreferenceStore::HasKey(primaryKey);
    const bool hasControl = PreferenceStore::HasKey(controlKey);
    if (!hasPrimary && !hasControl) return StoredValueState::Absent;
    if (!hasControl) return StoredValueState::PrimaryOnly;
    if (!hasPrimary) return StoredValueState::ControlOnly;
    // The copies are scrambled differently, so they can be compared only after both are
    // descrambled. An empty text saved on purpose still counts as present, because the key checks
    // above decide absence.
    const std::string primary = StringEncryptor::DecryptStr(PreferenceStore::GetString(primaryKey));
    const std::string control = StringEncryptor::DecryptStrControl(PreferenceStore::GetString(controlKey));
    return primary == control ? StoredValueState::Present : StoredValueState::Disagreeing;
}

bool SaveHelper::HasKey(std::string_view key) {
    return State(key) == StoredValueState::Present;
}

std::string SaveHelper::PrimaryText(std::string_view key) {
    return StringEncryptor::DecryptStr(PreferenceStore::GetString(StringEncryptor::EncryptStr(key)));
}

std::string SaveHelper::LoadString(std::string_view key, std::string_view defaultValue) {
    if (!HasKey(key)) return std::string(defaultValue);
    return PrimaryText(key);
}

int SaveHelper::LoadInt(std::string_view key, int defaultValue) {
    if (!HasKey(key)) return defaultValue;
    // Two copies can agree and still not hold a number; the failed parse then gives the default as
    // well.
    return ValueText::ParseInt(PrimaryText(key)).value_or(defaultValue);
}

float SaveHelper::LoadFloat(std::string_view key, float defaultValue) {
    if (!HasKey(key)) return defaultValue;
    return ValueText::ParseFloat(PrimaryText(key)).value_or(defaultValue);
}

bool SaveHelper::LoadBool(std::string_view key, bool defaultValue) {
    if (!HasKey(key)) return defaultValue;
    return ValueText::ParseBool(PrimaryText(key)).value_or(defaultValue);
}

void SaveHelper::DeleteAllKeys() {
    PreferenceStore::DeleteAll();
}

bool SaveHelper::WriteToDisc() {
    return PreferenceStore::Save();
}

void SaveHelper::DeleteKey(std::string_view key) {
    // Both names must go: a copy left behind would make State report a lone copy instead of
    // Absent.
    PreferenceStore::DeleteKey(StringEncryptor::EncryptStr(key));
    PreferenceStore::DeleteKey(StringEncryptor::EncryptStrControl(key));
}

} // namespace game
