#pragma once
// A file the program writes as its output (a screenshot, a recording, a sound): every write is
// checked, and a file that could not be written whole is removed rather than left cut off. Only
// a regular file is ever removed: a path such as /dev/full stays what it was.
#include <cstdio>
#include <string>

namespace engine {

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile(); // an output still open here was not finished: it is discarded
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates or replaces the file. False when it cannot be opened (Error() tells why).
    bool Open(const std::string& path);
    bool IsOpen() const { return file != nullptr; }
    void Write(const void* data, size_t size);
    long Tell();
    void Seek(long offset);
    void Flush();
    // Closes the file: true when every byte reached it. Otherwise the partial file is removed.
    bool Close();
    // Closes and removes the file whatever was written.
    void Discard();

    bool Failed() const { return failed; }
    // The reason of the first failure, as the system words it.
    std::string ErrorText() const;
    const std::string& Path() const { return path; }

private:
    void Fail();
    void RemoveIfRegular() const;

    std::FILE* file = nullptr;
    std::string path;
    bool failed = false;
    int error = 0;
};

} // namespace engine
