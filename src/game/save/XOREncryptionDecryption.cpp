#include "game/save/XOREncryptionDecryption.h"

#include <array>

#include "config/BuildConfig.h"

namespace game {

namespace {
constexpr std::string_view kB64 = buildconfig::save::alphabet;

constexpr bool AlphabetIsValid(std::string_view a) {
    if (a.size() != XOREncryptionDecryption::kAlphabetSize) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] < 0x21 || a[i] > 0x7e) return false; // printable, no space
        for (size_t j = 0; j < i; ++j)
            if (a[i] == a[j]) return false;
    }
    return true;
}
static_assert(AlphabetIsValid(kB64),
              "save.alphabet in config/build.json must hold 65 distinct printable characters");

// Position of every byte in the alphabet, -1 for foreign bytes; built once.
const std::array<int, 256>& ReverseTable() {
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t{};
        t.fill(-1);
        for (size_t i = 0; i < kB64.size(); ++i)
            t[static_cast<unsigned char>(kB64[i])] = static_cast<int>(i);
        return t;
    }();
    return table;
}

constexpr int kByteBits = 8;
constexpr int kNibbleBits = 4;
constexpr int kSubAlphabets = 4;
constexpr int kByteMask = 0xff;
} // namespace

std::string_view XOREncryptionDecryption::Alphabet() {
    return kB64;
}

std::string XOREncryptionDecryption::DecToBinary(int value, int length) {
    std::string digits;
    for (int v = value; v >= 1; v /= 2)
        digits.insert(digits.begin(), static_cast<char>('0' + v % 2));
    if (static_cast<int>(digits.size()) < length)
        digits.insert(0, static_cast<size_t>(length) - digits.size(), '0');
    return digits;
}

int XOREncryptionDecryption::BinToDec(std::string_view binary) {
    int value = 0;
    for (char c : binary)
        value = value * 2 + (c == '1' ? 1 : 0);
    return value;
}

char XOREncryptionDecryption::GetB64FromN(int n) {
    return kB64[static_cast<size_t>(n)];
}

int XOREncryptionDecryption::GetNFromB64(char c) {
    return ReverseTable()[static_cast<unsigned char>(c)];
}

std::string XOREncryptionDecryption::Encode(std::string_view data, std::string_view key) {
    std::string out;
    EncodeInto(data, key, out);
    return out;
}

// Each byte, scrambled, gives two nibbles, high first; nibble p is written in the p % 4th
// quarter of the alphabet.
void XOREncryptionDecryption::EncodeInto(std::string_view data, std::string_view key, std::string& out) {
    out.clear();
    if (data.empty() || key.empty()) {
        out.append(data);
        return;
    }
    const int keyLength = static_cast<int>(key.size());
    for (size_t i = 0; i < data.size(); ++i) {
        const int code = static_cast<unsigned char>(data[i]);
        const int keyCode = static_cast<unsigned char>(key[i % key.size()]);
        // Kept to one byte so every byte string (not only ASCII) survives a round trip; for the
        // ASCII texts the game stores the sum never exceeds 8 bits anyway.
        const int b = ((code ^ keyCode) + keyLength) & kByteMask;
        const int nibbles[2] = {b >> kNibbleBits, b & ((1 << kNibbleBits) - 1)};
        for (int h = 0; h < 2; ++h) {
            const size_t p = i * 2 + static_cast<size_t>(h);
            out += GetB64FromN(nibbles[h] * kSubAlphabets + static_cast<int>(p % kSubAlphabets));
        }
    }
}

std::string XOREncryptionDecryption::Decode(std::string_view data, std::string_view key) {
    if (key.empty()) return std::string(data);
    const int keyLength = static_cast<int>(key.size());
    std::string bits;
    bits.reserve(data.size() * kNibbleBits);
    for (size_t p = 0; p < data.size(); ++p) {
        const int n = GetNFromB64(data[p]);
        int v = (n - static_cast<int>(p % kSubAlphabets)) / kSubAlphabets;
        // A foreign character, or the alphabet's spare one, carries no valid nibble: read it as 0
        // so that every stored text keeps its length and alignment.
        if (n < 0 || v < 0 || v > 15) v = 0;
        bits += DecToBinary(v, kNibbleBits);
    }
    std::string out;
    out.reserve(data.size() / 2);
    for (size_t i = 0; (i + 1) * kByteBits <= bits.size(); ++i) {
        const int b = BinToDec(std::string_view(bits).substr(i * kByteBits, kByteBits));
        const int keyCode = static_cast<unsigned char>(key[i % key.size()]);
        out += static_cast<char>(((b - keyLength) & kByteMask) ^ keyCode);
    }
    return out;
}

} // namespace game
