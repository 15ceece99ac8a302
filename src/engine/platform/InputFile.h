#pragma once
// Reads a whole file the program was given (a profile, an input recording) safely: only a
// regular file is read, and only up to a size cap, so a FIFO, a device, a folder or a huge file
// cannot hang the start-up or eat the memory; they read as damaged instead.
#include <cstddef>
#include <string>

namespace engine {

class InputFile {
public:
    enum class Result { Ok, Missing, NotRegular, TooLarge, Failed };

    static Result Read(const std::string& path, size_t maxBytes, std::string& out, int& error);
    // What went wrong, in words for a log line ("is not a regular file").
    static std::string Describe(Result result, int error);
};

} // namespace engine
