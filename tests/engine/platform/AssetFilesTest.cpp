/*
 * Checks the order in which AssetFiles searches its folders: the flag's folder, then the
 * environment's, then the one beside the program. Temporary folders hold short marker texts, so
 * the text that comes back tells which folder won. The flag's folder is static state, so each test
 * ends by setting it back to empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/AssetFiles.h"
#include "helpers/ScopedEnv.h"
#include "helpers/TempFolder.h"

using engine::AssetFiles;

namespace {
// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read at once.
void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
} // namespace

TEST(AssetFiles, TheFlagBeatsTheEnvironmentWhichBeatsTheFolderBesideTheProgram) {
    testsupport::TempFolder flag("hedgehop-assets"), env("hedgehop-assets");
    WriteFile(flag.File("lang/English.json"), "flag");
    WriteFile(env.File("lang/English.json"), "env");
    WriteFile(env.File("only-env.txt"), "env only");
    struct Case {
        const char* flagFolder;
        const char* envFolder;
        const char* file;
        const char* want; // null: read from the test program's own "assets"
    };
    const Case cases[] = {
        {flag.Path().c_str(), env.Path().c_str(), "lang/English.json", "flag"},
        {"", env.Path().c_str(), "lang/English.json", "env"},
        {"", "", "lang/English.json", nullptr},
        {"", nullptr, "lang/English.json", nullptr},
        // A file the override lacks is still found further down the list.
        {flag.Path().c_str(), env.Path().c_str(), "fonts/DejaVuSans.ttf", nullptr},
        {"", env.Path().c_str(), "only-env.txt", "env only"},
    };
    for (const Case& c : cases) {
        // An empty folder and a null one must both fall through to the program's own assets.
        testsupport::ScopedEnv variable(AssetFiles::kOverrideVariable, c.envFolder);
        AssetFiles::SetOverrideFolder(c.flagFolder);
        std::string text;
        ASSERT_TRUE(AssetFiles::Read(c.file, text)) << c.file << " with flag \"" << c.flagFolder << "\"";
        if (c.want) {
            EXPECT_EQ(text, c.want) << c.file;
        } else {
            // The real asset's text is not fixed here, so its path and size stand in for it; over
            // 100 bytes rules out the short marker files.
            const std::string path = AssetFiles::Locate(c.file);
            EXPECT_NE(path.find("/assets/"), std::string::npos) << path;
            EXPECT_GT(text.size(), 100u) << path;
        }
    }
    AssetFiles::SetOverrideFolder("");
}

TEST(AssetFiles, AMissingAssetIsNotReadAndItsMessageNamesEveryFolderSearched) {
    testsupport::TempFolder flag("hedgehop-assets");
    AssetFiles::SetOverrideFolder(flag.Path());
    std::string text = "left alone";
    EXPECT_FALSE(AssetFiles::Read("lang/Klingon.json", text));
    EXPECT_EQ(AssetFiles::Locate("lang/Klingon.json"), "");
    EXPECT_FALSE(AssetFiles::ReadFile(flag.File("absent.bin"), text));
    const std::string said = AssetFiles::Describe("lang/Klingon.json");
    // Searching backwards from position 0 can only match at the start, so this pins the flag's
    // folder as the first one named.
    EXPECT_EQ(said.rfind("lang/Klingon.json (looked in " + flag.Path() + "/, ", 0), 0u) << said;
    EXPECT_NE(said.find("/assets/, "), std::string::npos) << said;
    EXPECT_NE(said.find("/../share/hedgehop/)"), std::string::npos) << said;
    AssetFiles::SetOverrideFolder("");
}
