#include "engine/render/PngWriter.h"

#include "engine/core/Log.h"

// Private copy of the encoder, static so it cannot clash with another user of stb.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool PngWriter::Write(const std::string& path, int width, int height, const std::string& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("screenshot not written: the image is empty or its size is wrong");
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("screenshot not written: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace engine
