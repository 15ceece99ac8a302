/*
 * Read opens the path first, checks the open file's type and size, and then copies it in blocks
 * under the size cap. For Missing and Failed, error holds the errno value, which Describe turns
 * into words for Failed.
 */
#include "engine/platform/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

InputFile::Result InputFile::Read(const std::string& path, size_t maxBytes, std::string& out, int& error) {
    out.clear();
    error = 0;
    // Non-blocking, so that opening a FIFO with no writer returns at once instead of waiting.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // Saved at once, since later calls may overwrite errno.
        error = errno;
        return error == ENOENT ? Result::Missing : Result::Failed;
    }
    struct stat st {};
    // Checking the descriptor rather than the path ensures that the file checked is the file read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Result::NotRegular;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return Result::TooLarge;
    }
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before any data came, so it is simply tried again.
            if (errno == EINTR) continue;
            error = errno;
            ::close(fd);
            return Result::Failed;
        }
        // A file of exactly maxBytes passes. With a cap of 20000, blocks of 16384 and 5000 would
        // make 21384, so the text is dropped.
        if (out.size() + static_cast<size_t>(n) > maxBytes) { // grew while being read
            ::close(fd);
            out.clear();
            return Result::TooLarge;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return Result::Ok;
}

std::string InputFile::Describe(Result result, int error) {
    switch (result) {
    case Result::Ok: return "was read";
    case Result::Missing: return "does not exist";
    case Result::NotRegular: return "is not a regular file";
    case Result::TooLarge: return "is too large";
    case Result::Failed: break;
    }
    // EIO stands in for an error of 0, which would otherwise be worded as success.
    return std::string("cannot be read (") + std::strerror(error != 0 ? error : EIO) + ")";
}

} // namespace engine
