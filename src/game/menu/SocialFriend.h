#pragma once
// One entry of a friends' score list: who, their score and picture, and the name cut short for a
// narrow row. Nothing in the game makes one yet; it is the record the list would hold.
#include <string>
#include <vector>

namespace game {

class SocialFriend {
  public:
    static constexpr size_t kLongestName = 12;
    static constexpr size_t kCroppedLength = 11;

    std::string userId;
    std::string croppedName;
    int score = 0;
    std::vector<unsigned char> image; // the picture as the platform delivered it
    bool imageLoaded = false;
    bool isMe = false;

    SocialFriend(std::string userId, std::string name, int score, std::vector<unsigned char> image,
                 bool imageLoaded, bool isMe);

    const std::string& name() const { return fullName; }
    // Sets the name and its cropped form: longer than 12 characters, the first 11 and ".".
    void SetName(std::string value);
    void OnImageFetched(std::vector<unsigned char> picture);
    // The first `count` characters (not bytes) of a UTF-8 text, so a letter is never cut in two.
    static std::string FirstCharacters(const std::string& text, size_t count);
    static size_t CharacterCount(const std::string& text);

  private:
    std::string fullName;
};

} // namespace game
