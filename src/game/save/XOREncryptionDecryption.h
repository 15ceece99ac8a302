#pragma once
// The scrambling scheme of the profile: each byte is XORed with the key, offset, and written as
// two characters of a private 64-character alphabet (four interleaved 16-character sets).
#include <string>
#include <string_view>

namespace game {

class XOREncryptionDecryption {
  public:
    // The alphabet holds one character more than the scheme produces.
    static constexpr int kAlphabetSize = 65;
    static constexpr int kProducedSize = 64;

    // Exactly 2n alphabet characters for n input bytes; empty in, empty out.
    static std::string Encode(std::string_view data, std::string_view key);
    // The same into `out`, reusing its memory: saving in play allocates nothing.
    static void EncodeInto(std::string_view data, std::string_view key, std::string& out);
    // Inverse of Encode for the same key. Foreign characters read as nibble 0, an odd last
    // character is ignored; never fails.
    static std::string Decode(std::string_view data, std::string_view key);

    static std::string_view Alphabet();

  private:
    static std::string DecToBinary(int value, int length);
    static int BinToDec(std::string_view binary);
    static char GetB64FromN(int n);
    static int GetNFromB64(char c);
};

} // namespace game
