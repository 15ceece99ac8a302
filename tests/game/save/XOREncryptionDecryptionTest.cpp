/*
 * Checks that the save text encoding turns each byte into two alphabet characters and back,
 * whatever the bytes. The first tests pass a key of their own to Encode and Decode, then damaged
 * texts go to Decode alone. The last test covers the StringEncryptor pairs, which take no key from
 * the caller.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/save/StringEncryptor.h"
#include "game/save/XOREncryptionDecryption.h"

using game::StringEncryptor;
using game::XOREncryptionDecryption;

namespace {

const std::string kKey = "abcdefghi";

TEST(XOREncryptionDecryption, OutputIsTwiceTheInputFromTheAlphabetAndReadsBack) {
    const std::string_view alphabet = XOREncryptionDecryption::Alphabet();
    ASSERT_EQ(alphabet.size(), 65u);
    // The set drops repeats, so 65 entries prove that no character stands twice, which would make
    // decoding ambiguous.
    EXPECT_EQ(std::set<char>(alphabet.begin(), alphabet.end()).size(), 65u);
    const char spare = alphabet.back(); // never produced
    // The lengths run from empty to 300, far past the nine-character key. The explicit 8 takes in
    // the literal's closing zero, so a NUL byte is encoded too.
    for (std::string input :
         {std::string(""), std::string("5"), std::string("asd5y11143"), std::string("-0.7"),
          std::string("True"), std::string(300, 'z'), std::string("\x01\x7f tab\t", 8)}) {
        const std::string encoded = XOREncryptionDecryption::Encode(input, kKey);
        EXPECT_EQ(encoded.size(), 2 * input.size()) << input;
        for (char c : encoded) {
            EXPECT_NE(alphabet.find(c), std::string_view::npos) << input;
            EXPECT_NE(c, spare) << input;
        }
        EXPECT_EQ(XOREncryptionDecryption::Decode(encoded, kKey), input);
    }
}

TEST(XOREncryptionDecryption, EveryByteSurvivesARoundTrip) {
    std::string all;
    // The counter is an int because an 8-bit char could never reach 256 and end the loop.
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    EXPECT_EQ(XOREncryptionDecryption::Decode(XOREncryptionDecryption::Encode(all, kKey), kKey), all);
}

TEST(XOREncryptionDecryption, DamagedTextsDecodeWithoutFailing) {
    const std::string encoded = XOREncryptionDecryption::Encode("2500", kKey);
    const std::string spare(1, XOREncryptionDecryption::Alphabet().back());
    struct Case {
        const char* what;
        std::string text;
        // Decoded bytes, one per whole pair: 9 characters give 4, and 1 gives 0.
        size_t length;
    } cases[] = {
        {"odd length drops the half character", encoded + encoded[0], 4},
        {"foreign characters keep the length", std::string("!!!!\xff\x80 ~"), 4},
        {"the spare alphabet character", spare + spare + spare + spare, 2},
        {"a single character", encoded.substr(0, 1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XOREncryptionDecryption::Decode(c.text, kKey).size(), c.length) << c.what;
    // A foreign character reads as nibble 0, so the text no longer reads back.
    std::string foreign = encoded;
    // Index 1 is half of the first byte's pair. The check needs a character there that doesn't
    // already read as 0, which depends on the key and text.
    foreign[1] = '!';
    EXPECT_NE(XOREncryptionDecryption::Decode(foreign, kKey), "2500");
}

TEST(StringEncryptor, IsDeterministicAndTheTwoKeysDiffer) {
    EXPECT_EQ(StringEncryptor::EncryptStr("totalCoins"), StringEncryptor::EncryptStr("totalCoins"));
    // Text written with one pair must be read with the same pair.
    EXPECT_NE(StringEncryptor::EncryptStr("totalCoins"), StringEncryptor::EncryptStrControl("totalCoins"));
    EXPECT_EQ(StringEncryptor::EncryptStr("bvbbfgt46c").size(), 20u);
    EXPECT_EQ(StringEncryptor::DecryptStr(StringEncryptor::EncryptStr("bvbbfgt46c")), "bvbbfgt46c");
    EXPECT_EQ(StringEncryptor::DecryptStrControl(StringEncryptor::EncryptStrControl("x")), "x");
    // Nothing is stored in the clear.
    EXPECT_EQ(StringEncryptor::EncryptStr("bvbbfgt46c").find("bvbb"), std::string::npos);
}

} // namespace
