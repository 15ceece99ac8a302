/*
 * Installs the build with CMake into an empty temporary prefix and examines the result from
 * outside. It checks the installed files, lines of the desktop entry and the icon sizes, then runs
 * the installed game from a second folder and reads its JSON summary. The install has to succeed
 * first, since the later checks read the prefix it filled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "helpers/ProcessRun.h"
#include "helpers/TempFolder.h"

namespace fs = std::filesystem;
using testsupport::ShellQuoted;

namespace {
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width and height from a PNG's header, or 0 when it is not one.
int PngSide(const std::string& png, int offset) {
    // 24 bytes reach just past the height: an 8-byte signature, the first chunk's 4-byte length
    // and 4-byte type, then 4 bytes each for width (from 16) and height (from 20). The letters
    // start at byte 1 of the signature.
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return 0;
    int v = 0;
    // Big-endian: bytes 0, 0, 1, 0 give 256. The cast matters for 128, whose last byte 0x80 would
    // be negative where char is signed.
    for (int i = 0; i < 4; ++i) v = v * 256 + static_cast<unsigned char>(png[offset + i]);
    return v;
}
} // namespace

// The install into a fresh prefix: the usual layout, and the installed game, started from
// another folder with no hint where its assets are, finds its texts and font.
TEST(Install, TheInstalledGameRunsFromAnyFolderAndFindsItsAssets) {
    testsupport::TempFolder prefix("hedgehop-prefix"), elsewhere("hedgehop-cwd");
    testsupport::ProcessRun install = testsupport::RunCommand(
        ShellQuoted(HEDGEHOP_CMAKE_COMMAND) + " --install " + ShellQuoted(HEDGEHOP_BINARY_DIR) + " --prefix " +
        ShellQuoted(prefix.Path()) + " 2>&1");
    ASSERT_EQ(install.status, 0) << install.out;

    const fs::path root = prefix.Path();
    for (const char* file : {"bin/hedgehop", "bin/hedgehop-prefs", "bin/hedgehop-sounds", "bin/hedgehop-gallery",
                             "share/hedgehop/lang/English.json", "share/hedgehop/lang/Turkish.json",
                             "share/hedgehop/fonts/DejaVuSans.ttf", "share/applications/hedgehop.desktop"})
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
    EXPECT_FALSE(fs::exists(root / "bin/hedgehop-icon")) << "the icon painter is a build step, not a tool";

    const std::string desktop = ReadAll(root / "share/applications/hedgehop.desktop");
    // Newlines on both sides make each key match a whole line; the group header has none in front
    // because it may open the file.
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nExec=hedgehop\n", "\nIcon=hedgehop\n"})
        EXPECT_NE(desktop.find(line), std::string::npos) << line;
    for (int size : {48, 128, 256}) {
        const std::string side = std::to_string(size);
        const std::string png = ReadAll(root / ("share/icons/hicolor/" + side + "x" + side + "/apps/hedgehop.png"));
        EXPECT_EQ(PngSide(png, 16), size) << side;
        EXPECT_EQ(PngSide(png, 20), size) << side;
    }

    // HEDGEHOP_ASSETS is removed so that an inherited setting can't lead the game to assets
    // outside the prefix.
    testsupport::ProcessRun run = testsupport::RunCommand(
        "cd " + ShellQuoted(elsewhere.Path()) + " && env -u HEDGEHOP_ASSETS " +
        ShellQuoted((root / "bin/hedgehop").string()) + " --headless --bot --frames 120 --profile " +
        ShellQuoted(elsewhere.File("profile")) + " 2>/dev/null");
    ASSERT_EQ(run.status, 0) << run.out;
    nlohmann::json summary = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(summary.is_discarded()) << run.out;
    EXPECT_EQ(summary["textTables"].get<std::vector<std::string>>(), (std::vector<std::string>{"English", "Turkish"}));
    EXPECT_TRUE(summary["fontLoaded"].get<bool>());
}
