#include <gtest/gtest.h>

#include "game/menu/SocialFriend.h"

using game::SocialFriend;

// Names of more than 12 characters keep their first 11 and a "."; characters, not bytes, are
// counted, so a Turkish letter is never cut in half.
TEST(SocialFriend, LongNamesAreCroppedByCharacters) {
    struct Case {
        const char* name;
        const char* cropped;
    } cases[] = {
        {"", ""},
        {"Ahmet", "Ahmet"},
        {"Abcdefghijkl", "Abcdefghijkl"},          // 12: whole
        {"Abcdefghijklm", "Abcdefghijk."},         // 13: 11 and "."
        {"Çiğdem Öztürkoğlu", "Çiğdem Öztü."},     // two-byte letters kept whole
        {"ĞĞĞĞĞĞĞĞĞĞĞĞ", "ĞĞĞĞĞĞĞĞĞĞĞĞ"},          // 12 letters of two bytes each: whole
        {"✈✈✈✈✈✈✈✈✈✈✈✈✈", "✈✈✈✈✈✈✈✈✈✈✈."},        // three-byte characters
    };
    for (const Case& c : cases) {
        SocialFriend f("id", c.name, 10, {}, false, false);
        EXPECT_EQ(f.croppedName, c.cropped) << c.name;
        EXPECT_EQ(f.name(), c.name);
    }
    SocialFriend f("id", "Short", 0, {}, false, true);
    f.SetName("A much longer name");
    EXPECT_EQ(f.croppedName, "A much long.");
    EXPECT_FALSE(f.imageLoaded);
    f.OnImageFetched({1, 2, 3});
    EXPECT_TRUE(f.imageLoaded);
    EXPECT_EQ(f.image.size(), 3u);
}
