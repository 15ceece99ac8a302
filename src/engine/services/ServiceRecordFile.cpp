/*
 * Reads and replaces small text files so that a failed write leaves the old content in place.
 * WriteWhole fills and syncs a temporary file, renames it over the target, then syncs the folder.
 * KeepDamaged is meant to run before WriteWhole when the old file could not be read in full.
 */
#include "engine/services/ServiceRecordFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/platform/InputFile.h"

namespace engine {

namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Syncing the folder makes the rename itself last through a power loss. It is best effort: a
// failure here is not reported.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // A signal may interrupt the write before any byte is taken, so it is tried again. A short
        // write just advances done, and the loop sends the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

ServiceRecordFile::ReadResult ServiceRecordFile::ReadLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::string text;
    int error = 0;
    switch (InputFile::Read(path, kMaxBytes, text, error)) {
    case InputFile::Result::Ok: break;
    case InputFile::Result::Missing: return ReadResult::Missing;
    default: return ReadResult::Damaged;
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack its line break. For "a\n\nb" this yields "a" and "b", the empty
        // line being skipped.
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return ReadResult::Ok;
}

bool ServiceRecordFile::WriteWhole(const std::string& path, const std::string& text) {
    const std::string temp = path + ".tmp";
    // Whatever stands at the temporary name (a half-written file, a planted link) goes first.
    std::error_code ec;
    std::filesystem::remove_all(temp, ec);
    // O_EXCL refuses a name that already exists, which is why the removal above comes first.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // close stands first so the descriptor is released even after a failed write.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

bool ServiceRecordFile::KeepDamaged(const std::string& path) {
    const std::string stem = path + ".damaged-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string target = attempt == 0 ? stem : stem + "-" + std::to_string(attempt);
        // symlink_status looks at the link itself, so even a dangling link counts as a taken name.
        // Only taken names continue the loop; the first free one decides the result.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
        if (std::filesystem::copy_file(path, target, std::filesystem::copy_options::none, ec)) return true;
        std::filesystem::remove(target, ec);
        // A file that cannot be read cannot be copied: move it aside instead.
        return ::rename(path.c_str(), target.c_str()) == 0;
    }
    return false;
}

} // namespace engine
