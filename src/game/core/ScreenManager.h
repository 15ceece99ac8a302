#pragma once
// Screen metrics in UI units (the UI is 768 units high), measured from the screen's pixel size.
namespace game {

struct ScreenManager {
    static constexpr float kUiHeight = 768;
    static constexpr int kDefaultScreenWidth = 1024;
    static constexpr int kDefaultScreenHeight = 768;

    ScreenManager() { InitializeScreen(); }

    int screenWidth = kDefaultScreenWidth;
    int screenHeight = kDefaultScreenHeight;
    float screenWidthDiff = 0;
    float screenHeightDiff = 0;
    float uiCoeff = 1;
    float uiScreenRight = 0;

    void InitializeScreen();
};

} // namespace game
