#pragma once
// Binds the two scrambling keys of the profile to its two copies: the primary copy and the
// control copy of every stored key name and value.
#include <string>
#include <string_view>

namespace game {

class StringEncryptor {
  public:
    static constexpr size_t kKeyLength = 9;

    static std::string EncryptStr(std::string_view valueStr);
    static std::string DecryptStr(std::string_view valueStr);
    static std::string EncryptStrControl(std::string_view valueStr);
    static std::string DecryptStrControl(std::string_view valueStr);
    // The encrypting pair into reused strings.
    static void EncryptStrInto(std::string_view valueStr, std::string& out);
    static void EncryptStrControlInto(std::string_view valueStr, std::string& out);
};

} // namespace game
