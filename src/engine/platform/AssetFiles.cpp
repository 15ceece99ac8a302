/*
 * Finds asset files by trying the search folders in order, and reads them whole through SDL. The
 * folder list is built anew for each lookup, so a changed override takes effect at once. Read
 * relies on Locate for the path, and Describe uses the same list, so its message names the places
 * a lookup tries.
 */
#include "engine/platform/AssetFiles.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

namespace {

std::string& OverrideFolder() {
    static std::string folder;
    return folder;
}

std::string WithSlash(std::string folder) {
    // An empty name stays empty; a lone slash would mean the root folder.
    if (!folder.empty() && folder.back() != '/') folder.push_back('/');
    return folder;
}

bool Exists(const std::string& path) {
    // Opening the file is the test, because SDL can also open package assets that have no path in
    // the file system.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) return false;
    SDL_RWclose(file);
    return true;
}

} // namespace

void AssetFiles::SetOverrideFolder(std::string folder) { OverrideFolder() = std::move(folder); }

std::vector<std::string> AssetFiles::SearchFolders() {
#ifdef __ANDROID__
    // Relative paths open the package's assets.
    return {""};
#else
    std::vector<std::string> folders;
    // An environment variable that is set but empty counts as unset, and neither source then adds
    // a folder.
    if (!OverrideFolder().empty()) {
        folders.push_back(WithSlash(OverrideFolder()));
    } else if (const char* env = std::getenv(kOverrideVariable); env != nullptr && *env != '\0') {
        folders.push_back(WithSlash(env));
    }
    if (char* base = SDL_GetBasePath()) {
        const std::string exeFolder = WithSlash(base);
        // SDL hands this string over to the caller, so it is freed once copied.
        SDL_free(base);
        folders.push_back(exeFolder + "assets/");
        folders.push_back(exeFolder + "../share/hedgehop/");
    }
    return folders;
#endif
}

std::string AssetFiles::Locate(std::string_view relativePath) {
    for (const std::string& folder : SearchFolders()) {
        std::string path = folder + std::string(relativePath);
        if (Exists(path)) return path;
    }
    return {};
}

bool AssetFiles::Read(std::string_view relativePath, std::string& out) {
    const std::string path = Locate(relativePath);
    return !path.empty() && ReadFile(path, out);
}

bool AssetFiles::ReadFile(const std::string& path, std::string& out) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) return false;
    // Cleared only after the file has opened, so a failed open leaves the caller's text as it was.
    out.clear();
    char buffer[4096];
    size_t got = 0;
    // A file of 10000 bytes arrives as 4096, 4096 and 1808 bytes, and then 0 ends the loop.
    while ((got = SDL_RWread(file, buffer, 1, sizeof buffer)) > 0)
        out.append(buffer, got);
    SDL_RWclose(file);
    return true;
}

std::string AssetFiles::Describe(std::string_view relativePath) {
    std::string text = std::string(relativePath) + " (looked in ";
    const std::vector<std::string> folders = SearchFolders();
    for (size_t i = 0; i < folders.size(); ++i) {
        if (i > 0) text += ", ";
        text += folders[i].empty() ? "the package's assets" : folders[i];
    }
    if (folders.empty()) text += "no folder";
    return text + ")";
}

} // namespace engine
