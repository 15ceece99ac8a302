#include "engine/platform/PreferenceStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {

std::string PreferenceStore::folder;
std::map<std::string, std::string> PreferenceStore::entries;
bool PreferenceStore::dirty = false;

namespace {
// One entry a line: key, a tab, value. Tabs, newlines and backslashes are escaped so any text
// survives. The last line is a checksum of everything above it, so truncation is noticed.
std::string Escape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

bool Unescape(const std::string& s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) return false;
        switch (s[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return false;
        }
    }
    return true;
}

uint32_t Checksum(const std::string& text) {
    uint32_t h = 2166136261u; // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

constexpr const char* kHeader = "hedgehop-prefs 1\n";
constexpr const char* kChecksumTag = "#sum ";

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}
} // namespace

std::string PreferenceStore::Serialize(const std::map<std::string, std::string>& values) {
    std::string body = kHeader;
    for (const auto& [k, v] : values) body += Escape(k) + "\t" + Escape(v) + "\n";
    char sum[32];
    std::snprintf(sum, sizeof sum, "%s%08x\n", kChecksumTag, Checksum(body));
    return body + sum;
}

bool PreferenceStore::Parse(const std::string& text, std::map<std::string, std::string>& out) {
    bool clean = text.rfind(kHeader, 0) == 0;
    size_t sumPos = text.rfind(kChecksumTag);
    if (sumPos == std::string::npos) {
        clean = false;
    } else {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%08x", Checksum(text.substr(0, sumPos)));
        if (text.compare(sumPos + std::strlen(kChecksumTag), 8, expected) != 0) clean = false;
    }
    std::istringstream in(sumPos == std::string::npos ? text : text.substr(0, sumPos));
    std::string line, key, value;
    bool first = true;
    while (std::getline(in, line)) {
        if (first && line + "\n" == kHeader) {
            first = false;
            continue;
        }
        first = false;
        size_t tab = line.find('\t');
        if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos ||
            !Unescape(line.substr(0, tab), key) || !Unescape(line.substr(tab + 1), value) || key.empty()) {
            clean = false;
            continue;
        }
        out[key] = value;
    }
    return clean;
}

std::string PreferenceStore::FilePath() { return folder.empty() ? "" : folder + "/" + kFileName; }

bool PreferenceStore::Open(const std::string& path) {
    entries.clear();
    dirty = false;
    folder = path;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Warning("profile folder \"" + folder + "\" cannot be used; settings will not be kept");
        folder.clear();
        return false;
    }
    std::ifstream file(FilePath(), std::ios::binary);
    if (!file) return true; // a new profile
    std::stringstream buffer;
    buffer << file.rdbuf();
    std::string text = buffer.str();
    if (text.empty()) return true;
    if (!Parse(text, entries)) {
        // Keep the damaged file beside the new one so nothing the player had is thrown away.
        std::string keep = folder + "/prefs.damaged-" + std::to_string(std::time(nullptr));
        std::filesystem::copy_file(FilePath(), keep, std::filesystem::copy_options::overwrite_existing, ec);
        Log::Warning("profile file was damaged; kept a copy as " + keep + " and loaded " +
                     std::to_string(entries.size()) + " readable entries");
        dirty = true;
    }
    return true;
}

void PreferenceStore::Close() {
    if (dirty) Save();
    entries.clear();
    folder.clear();
    dirty = false;
}

bool PreferenceStore::HasKey(const std::string& key) { return entries.count(key) != 0; }

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) {
    auto it = entries.find(key);
    return it == entries.end() ? fallback : it->second;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    auto it = entries.find(key);
    if (it != entries.end() && it->second == value) return;
    entries[key] = value;
    dirty = true;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (entries.erase(key)) dirty = true;
}

void PreferenceStore::DeleteAll() {
    entries.clear();
    dirty = true;
}

bool PreferenceStore::Save() {
    if (!dirty) return true;
    if (folder.empty()) return false;
    std::string target = FilePath();
    std::string temp = target + ".tmp";
    std::string data = Serialize(entries);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        Log::Warning(std::string("could not write the profile (") + std::strerror(errno) +
                     "); the previous file is kept and the write is retried later");
        ::unlink(temp.c_str());
        return false;
    }
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    dirty = false;
    return true;
}

} // namespace engine
