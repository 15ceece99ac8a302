/*
 * Keeps a friend's full name and its cropped form in step, counting UTF-8 characters by skipping
 * continuation bytes.
 */
#include "game/menu/SocialFriend.h"

#include <utility>

namespace game {

namespace {
// A byte that continues a UTF-8 character rather than starting one.
bool IsContinuation(unsigned char c) {
    // Continuation bytes have 10 as their top two bits; ASCII and leading bytes do not.
    return (c & 0xC0) == 0x80;
}
} // namespace

SocialFriend::SocialFriend(std::string id, std::string name, int friendScore, std::vector<unsigned char> picture,
                           bool loaded, bool me)
    : userId(std::move(id)), score(friendScore), image(std::move(picture)), imageLoaded(loaded), isMe(me) {
    SetName(std::move(name));
}

void SocialFriend::SetName(std::string value) {
    fullName = std::move(value);
    // Twelve characters stay whole; thirteen become eleven and a full stop, so the result never
    // exceeds twelve.
    croppedName = CharacterCount(fullName) > kLongestName ? FirstCharacters(fullName, kCroppedLength) + "." : fullName;
}

void SocialFriend::OnImageFetched(std::vector<unsigned char> picture) {
    image = std::move(picture);
    imageLoaded = true;
}

size_t SocialFriend::CharacterCount(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::string SocialFriend::FirstCharacters(const std::string& text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // Cuts where the next character starts, so all bytes of the last kept one stay: "éa" cut
        // to 1 gives both bytes of "é".
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

} // namespace game
