/*
 * Gives the scrambler its key: the plain methods pass the primary one, the Control methods the
 * control one. Text must be decoded with the method of the copy it came from, as the other key
 * yields wrong bytes without any error. Both keys are checked while compiling.
 */
#include "game/save/StringEncryptor.h"

#include "config/BuildConfig.h"
#include "game/save/XOREncryptionDecryption.h"

namespace game {

namespace {
// Fixed for the life of the product: a changed key makes every stored value read as missing.
constexpr std::string_view kPrimaryKey = buildconfig::save::primaryKey;
constexpr std::string_view kControlKey = buildconfig::save::controlKey;

// Key length matters beyond this check, since the scheme adds it to each byte: with key letter
// 'b', 'a' becomes (0x61 ^ 0x62) + 9 = 12.
constexpr bool IsKey(std::string_view key) {
    if (key.size() != StringEncryptor::kKeyLength) return false;
    for (char c : key)
        if (c < 'a' || c > 'z') return false;
    return true;
}
static_assert(IsKey(kPrimaryKey) && IsKey(kControlKey),
              "save keys in config/build.json must be 9 lower-case ASCII letters");
// Equal keys would scramble both copies to identical text, names included.
static_assert(kPrimaryKey != kControlKey, "the two save keys in config/build.json must differ");
} // namespace

std::string StringEncryptor::EncryptStr(std::string_view valueStr) {
    return XOREncryptionDecryption::Encode(valueStr, kPrimaryKey);
}

void StringEncryptor::EncryptStrInto(std::string_view valueStr, std::string& out) {
    XOREncryptionDecryption::EncodeInto(valueStr, kPrimaryKey, out);
}

void StringEncryptor::EncryptStrControlInto(std::string_view valueStr, std::string& out) {
    XOREncryptionDecryption::EncodeInto(valueStr, kControlKey, out);
}

std::string StringEncryptor::DecryptStr(std::string_view valueStr) {
    return XOREncryptionDecryption::Decode(valueStr, kPrimaryKey);
}

std::string StringEncryptor::EncryptStrControl(std::string_view valueStr) {
    return XOREncryptionDecryption::Encode(valueStr, kControlKey);
}

std::string StringEncryptor::DecryptStrControl(std::string_view valueStr) {
    return XOREncryptionDecryption::Decode(valueStr, kControlKey);
}

} // namespace game
