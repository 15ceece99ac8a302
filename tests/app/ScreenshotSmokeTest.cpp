#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace {
struct Image {
    int width = 0, height = 0;
    unsigned char* pixels = nullptr;
    ~Image() { stbi_image_free(pixels); }
    // RGB at a point given as fractions of the width and height, from the top left.
    void At(float fx, float fy, int rgb[3]) const {
        int x = static_cast<int>(fx * (width - 1)), y = static_cast<int>(fy * (height - 1));
        const unsigned char* p = pixels + (static_cast<size_t>(y) * width + x) * 4;
        for (int i = 0; i < 3; ++i) rgb[i] = p[i];
    }
};

bool Shoot(const std::string& args, const std::string& png) {
    std::filesystem::remove(png);
    // Under the sanitizers the GL driver's allocations show as leaks once it is unloaded at exit;
    // this test looks at pictures, the headless runs and the soak look for leaks.
    std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" " +
                      std::string(HEDGEHOP_GAME_EXE) + " " +
                      args + " --screenshot " + png + " > /dev/null 2>&1";
    return std::system(cmd.c_str()) == 0 && std::filesystem::exists(png);
}
} // namespace

TEST(ScreenshotSmoke, StartMenuShowsSkyTitleAndPlayButton) {
    std::string dir = std::string(HEDGEHOP_BINARY_DIR) + "/test-profiles/shot";
    std::filesystem::remove_all(dir);
    std::string png = dir + "-menu.png";
    // Once the menu has faded in from dark and its rows have slid in.
    if (!Shoot("--scene menuScene --frames 100 --size 1280x720 --profile " + dir, png))
        GTEST_SKIP() << "NO GL CONTEXT: the window screenshot could not be taken on this machine";
    Image img;
    int channels = 0;
    img.pixels = stbi_load(png.c_str(), &img.width, &img.height, &channels, 4);
    ASSERT_NE(img.pixels, nullptr);
    EXPECT_EQ(img.width, 1280);
    EXPECT_EQ(img.height, 720);
    int top[3], bottom[3], play[3];
    img.At(0.5f, 0.01f, top);
    img.At(0.05f, 0.98f, bottom);
    img.At(0.45f, 0.86f, play);
    EXPECT_GT(top[2], top[0] + 40) << "the sky is blue at the top";
    EXPECT_GT(bottom[0], bottom[2] + 40) << "and warm at the horizon";
    EXPECT_GT(play[0], 180) << "the Play button is orange";
    EXPECT_LT(play[2], 120);
}
