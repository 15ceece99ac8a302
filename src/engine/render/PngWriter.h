#pragma once
// Writes RGBA pixels (top row first) to a PNG file, for screenshots.
#include <string>

namespace engine {

class PngWriter {
  public:
    // False, with a log line, when the pixels do not match the size or the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::string& rgba);
};

} // namespace engine
