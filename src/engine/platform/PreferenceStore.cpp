#include "engine/platform/PreferenceStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/InputFile.h"
#include "engine/platform/Application.h"

namespace engine {

std::string PreferenceStore::folder;
std::map<std::string, std::string> PreferenceStore::entries;
bool PreferenceStore::dirty = false;
bool PreferenceStore::readOnly = false;
bool PreferenceStore::loadedDamaged = false;
bool PreferenceStore::damagedFileUnkept = false;
bool PreferenceStore::lastWriteFailed = false;
int PreferenceStore::injectedErrno = 0;
size_t PreferenceStore::injectedAfterBytes = 0;

namespace {
// One entry a line: key, a tab, value. Tabs, newlines and backslashes are escaped so any text
// survives. The last line is a checksum of everything above it, so truncation is noticed.
void AppendEscaped(std::string& out, const std::string& s) {
    for (char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
}

bool Unescape(std::string_view s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) return false;
        switch (s[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

uint32_t Checksum(std::string_view text) {
    uint32_t h = 2166136261u; // FNV-1a
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return h;
}

constexpr std::string_view kHeaderLine = "hedgehop-prefs 1";
constexpr std::string_view kChecksumTag = "#sum ";
constexpr size_t kChecksumDigits = 8;

// Fits the small-string buffer: making it allocates nothing.
std::string SumLine(std::string_view body) {
    char sum[32];
    std::snprintf(sum, sizeof sum, "%.*s%08x\n", static_cast<int>(kChecksumTag.size()), kChecksumTag.data(),
                  Checksum(body));
    return sum;
}

// Where the checksum line starts when the text ends with a valid one, else npos.
size_t ValidTrailer(std::string_view text) {
    if (text.empty() || text.back() != '\n') return std::string_view::npos;
    size_t start = text.rfind('\n', text.size() - 2);
    start = start == std::string_view::npos ? 0 : start + 1;
    std::string_view line = text.substr(start);
    if (line.substr(0, kChecksumTag.size()) != kChecksumTag ||
        line.size() != kChecksumTag.size() + kChecksumDigits + 1)
        return std::string_view::npos;
    return line == SumLine(text.substr(0, start)) ? start : std::string_view::npos;
}

void SyncFolder(const std::string& folder) {
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return;
    ::fsync(dirFd);
    ::close(dirFd);
}
} // namespace

std::string PreferenceStore::Serialize(const std::map<std::string, std::string>& values) {
    std::string body;
    SerializeInto(body, values);
    return body;
}

void PreferenceStore::SerializeInto(std::string& body, const std::map<std::string, std::string>& values) {
    body.assign(kHeaderLine);
    body += '\n';
    for (const auto& [k, v] : values) {
        AppendEscaped(body, k);
        body += '\t';
        AppendEscaped(body, v);
        body += '\n';
    }
    body += SumLine(body);
}

bool PreferenceStore::Parse(const std::string& text, std::map<std::string, std::string>& out) {
    std::string_view all(text);
    size_t trailer = ValidTrailer(all);
    bool clean = trailer != std::string_view::npos;
    std::string_view body = clean ? all.substr(0, trailer) : all;
    std::string key, value;
    bool first = true;
    while (!body.empty()) {
        size_t end = body.find('\n');
        if (end == std::string_view::npos) {
            // A line cut short by a truncated write: its value may be cut too, so it is dropped.
            clean = false;
            break;
        }
        std::string_view line = body.substr(0, end);
        body.remove_prefix(end + 1);
        if (first) {
            first = false;
            if (line == kHeaderLine) continue;
            clean = false;
        }
        size_t tab = line.find('\t');
        if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos ||
            !Unescape(line.substr(0, tab), key) || !Unescape(line.substr(tab + 1), value) || key.empty()) {
            clean = false;
            continue;
        }
        out[key] = value;
    }
    if (first) clean = false; // not even a header
    return clean;
}

std::string PreferenceStore::FilePath() {
    return folder.empty() ? "" : folder + "/" + kFileName;
}

bool PreferenceStore::Open(const std::string& path) {
    Close();
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (path.empty() || !std::filesystem::is_directory(path, ec)) {
        Log::Warning("profile folder \"" + path + "\" cannot be used; settings will not be kept");
        return false;
    }
    folder = path;
    InstallFlushHooks();
    Load();
    return true;
}

bool PreferenceStore::OpenReadOnly(const std::string& path) {
    Close();
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_directory(path, ec)) return false;
    folder = path;
    readOnly = true;
    Load();
    return true;
}

void PreferenceStore::Load() {
    std::string text;
    int error = 0;
    const InputFile::Result read = InputFile::Read(FilePath(), kMaxFileBytes, text, error);
    if (read != InputFile::Result::Ok) {
        if (read == InputFile::Result::Missing) return; // a new profile
        loadedDamaged = true;
        const std::string why = InputFile::Describe(read, error);
        if (readOnly) {
            Log::Warning("profile file " + FilePath() + " " + why);
            return;
        }
        // Moved aside so that a new profile can be written without destroying the old one.
        damagedFileUnkept = !KeepDamagedFile();
        Log::Warning("profile file " + FilePath() + " " + why + "; starting from defaults" +
                     (damagedFileUnkept ? ", and it is not overwritten" : ", the file is kept beside it"));
        return;
    }
    if (text.empty()) return;
    if (Parse(text, entries)) return;
    loadedDamaged = true;
    if (readOnly) {
        Log::Warning("profile file " + FilePath() + " is damaged; " + std::to_string(entries.size()) +
                     " readable entries");
        return;
    }
    damagedFileUnkept = !KeepDamagedFile();
    Log::Warning("profile file was damaged; loaded " + std::to_string(entries.size()) + " readable entries" +
                 (damagedFileUnkept ? "; a copy could not be made yet, so the file is not overwritten"
                                    : "; the damaged file is kept beside it"));
    dirty = true; // the next write point stores a clean file
}

// Keeps the file under prefs.damaged-<time>: a hard link where possible (no space needed),
// else a copy, else (for a file that cannot be read) a rename.
bool PreferenceStore::KeepDamagedFile() {
    const std::string source = FilePath();
    const std::string stem = folder + "/" + kDamagedPrefix + std::to_string(std::time(nullptr));
    std::error_code ec;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string target = attempt == 0 ? stem : stem + "-" + std::to_string(attempt);
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
        if (::link(source.c_str(), target.c_str()) == 0) return true;
        if (errno == EEXIST) continue;
        if (std::filesystem::copy_file(source, target, std::filesystem::copy_options::none, ec)) return true;
        std::filesystem::remove(target, ec);
        if (::rename(source.c_str(), target.c_str()) == 0) return true;
        return false;
    }
    return false;
}

void PreferenceStore::Close() {
    if (dirty && !readOnly && !folder.empty()) Save();
    entries.clear();
    folder.clear();
    dirty = false;
    readOnly = false;
    loadedDamaged = false;
    damagedFileUnkept = false;
    lastWriteFailed = false;
}

bool PreferenceStore::HasKey(const std::string& key) {
    return entries.count(key) != 0;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) {
    auto it = entries.find(key);
    return it == entries.end() ? fallback : it->second;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    auto it = entries.find(key);
    if (it != entries.end() && it->second == value) return;
    if (it == entries.end()) {
        // Room for the value to grow (a count gaining digits) without allocating in play.
        it = entries.emplace(key, std::string()).first;
        it->second.reserve(std::max(value.size(), kValueRoom));
    }
    it->second = value;
    dirty = true;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (entries.erase(key)) dirty = true;
}

void PreferenceStore::DeleteAll() {
    entries.clear();
    dirty = true;
}

void PreferenceStore::InjectWriteFailure(int errnoValue, size_t afterBytes) {
    injectedErrno = errnoValue;
    injectedAfterBytes = afterBytes;
}

bool PreferenceStore::WriteFile(const std::string& data, int& error) {
    // The paths are built in storage kept from one write to the next: a write point in a run (the
    // app paused under an ad) allocates nothing.
    static std::string target, temp;
    target.assign(folder).append("/").append(kFileName);
    temp.assign(target).append(kTempSuffix);
    // Whatever is left at the temporary name (a file from an interrupted write, a planted link,
    // even a folder) goes first; the new file is then made afresh and never through a link.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        std::error_code ec;
        std::filesystem::remove_all(temp, ec);
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno;
        return false;
    }
    size_t limit = injectedErrno != 0 ? std::min(injectedAfterBytes, data.size()) : data.size();
    size_t done = 0;
    bool ok = true;
    while (ok && done < limit) {
        ssize_t n = ::write(fd, data.data() + done, limit - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            ok = false;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    if (ok && injectedErrno != 0) {
        error = injectedErrno;
        ok = false;
    }
    if (ok && ::fsync(fd) != 0) {
        error = errno;
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool PreferenceStore::Save() {
    if (!dirty) return true;
    if (folder.empty() || readOnly) return false;
    int error = 0;
    bool ok = true;
    if (damagedFileUnkept) {
        damagedFileUnkept = !KeepDamagedFile();
        if (damagedFileUnkept) {
            ok = false;
            error = errno;
        }
    }
    static std::string text; // kept: the next write reuses its storage
    if (ok) {
        SerializeInto(text, entries);
        ok = WriteFile(text, error);
    }
    if (!ok) {
        // One line per run of failures: write points come back often and would repeat it.
        if (!lastWriteFailed)
            Log::Warning("could not write the profile to " + FilePath() + " (" + std::strerror(error) +
                         "); the previous file is kept and the write is retried at the next save point");
        lastWriteFailed = true;
        return false;
    }
    if (lastWriteFailed) Log::Info("profile written again after the earlier failure");
    lastWriteFailed = false;
    dirty = false;
    return true;
}

void PreferenceStore::OnAppPause(bool paused) {
    if (paused) Save();
}

void PreferenceStore::OnAppQuit() {
    Save();
}

// Registered once however often the store is opened; the app shell's listener lists may have
// been cleared in between.
void PreferenceStore::InstallFlushHooks() {
    bool hasPause = false, hasQuit = false;
    for (const auto& listener : Application::pauseListeners) {
        auto* target = listener.target<void (*)(bool)>();
        if (target && *target == &PreferenceStore::OnAppPause) hasPause = true;
    }
    for (const auto& listener : Application::quitListeners) {
        auto* target = listener.target<void (*)()>();
        if (target && *target == &PreferenceStore::OnAppQuit) hasQuit = true;
    }
    if (!hasPause) Application::pauseListeners.emplace_back(&PreferenceStore::OnAppPause);
    if (!hasQuit) Application::quitListeners.emplace_back(&PreferenceStore::OnAppQuit);
}

} // namespace engine
