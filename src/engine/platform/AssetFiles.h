#pragma once
// The one way to read an asset file (the font, the text tables, anything later). Files are read
// through SDL's file calls, which also reach an Android package's assets. A relative asset path
// is looked up in order: the override folder (the --assets flag, else the HEDGEHOP_ASSETS
// environment variable), "assets" beside the executable, then "share/hedgehop" of the install
// prefix the executable sits in (<prefix>/bin/..). No build path is compiled in.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetFiles {
public:
    static constexpr const char* kOverrideVariable = "HEDGEHOP_ASSETS";

    // The folder named on the command line; it wins over the environment. Empty clears it.
    static void SetOverrideFolder(std::string folder);
    // The folders searched, in order, each ending in '/' (on Android: the package's assets, "").
    static std::vector<std::string> SearchFolders();
    // The full path of the first copy of `relativePath` found, or empty.
    static std::string Locate(std::string_view relativePath);
    // Reads the first copy of `relativePath` found. False when there is none (nothing is logged:
    // the caller says what the game does instead, with Describe for where it looked).
    static bool Read(std::string_view relativePath, std::string& out);
    // Reads one file by its own path, through the same SDL calls.
    static bool ReadFile(const std::string& path, std::string& out);
    // "fonts/X.ttf (looked in A, B, C)", for a one-line message about a missing asset.
    static std::string Describe(std::string_view relativePath);
};

} // namespace engine
