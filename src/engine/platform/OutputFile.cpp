/*
 * Wraps a stdio stream so that the first error sticks: Write, Seek and Flush then do nothing and
 * Tell returns -1 until Open resets the state. A caller can write a whole file and check only
 * Close, which removes the file on failure.
 */
#include "engine/platform/OutputFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace engine {

OutputFile::~OutputFile() {
    if (file) Discard();
}

bool OutputFile::Open(const std::string& filePath) {
    if (file) Discard();
    path = filePath;
    failed = false;
    error = 0;
    file = std::fopen(path.c_str(), "wb");
    if (!file) Fail();
    return file != nullptr;
}

void OutputFile::Fail() {
    // Later errors don't replace the first; EIO stands in when errno was left at 0.
    if (!failed) error = errno != 0 ? errno : EIO;
    failed = true;
}

void OutputFile::Write(const void* data, size_t size) {
    if (!file || failed || size == 0) return;
    errno = 0;
    if (std::fwrite(data, 1, size, file) != size) Fail();
}

long OutputFile::Tell() {
    if (!file || failed) return -1;
    long at = std::ftell(file);
    if (at < 0) Fail();
    return at;
}

void OutputFile::Seek(long offset) {
    if (!file || failed) return;
    errno = 0;
    if (std::fseek(file, offset, SEEK_SET) != 0) Fail();
}

void OutputFile::Flush() {
    if (!file || failed) return;
    errno = 0;
    if (std::fflush(file) != 0) Fail();
}

bool OutputFile::Close() {
    if (!file) return !failed;
    errno = 0;
    if (!failed && std::fflush(file) != 0) Fail();
    // Runs even after a failure, since the stream must still be released.
    if (std::fclose(file) != 0 && !failed) Fail();
    file = nullptr;
    if (failed) RemoveIfRegular();
    return !failed;
}

void OutputFile::Discard() {
    if (file) std::fclose(file);
    file = nullptr;
    RemoveIfRegular();
}

void OutputFile::RemoveIfRegular() const {
    struct stat st {};
    // lstat doesn't follow links, so a symbolic link isn't regular and stays.
    if (!path.empty() && ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) std::remove(path.c_str());
}

std::string OutputFile::ErrorText() const { return std::strerror(error != 0 ? error : EIO); }

} // namespace engine
