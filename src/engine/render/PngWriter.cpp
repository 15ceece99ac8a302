#include "engine/render/PngWriter.h"

#include "engine/core/Log.h"
#include "engine/platform/OutputFile.h"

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
    // Encoded in memory and written through a checked file: the encoder's own file writing
    // reports success whatever the disk said.
    int size = 0;
    unsigned char* png = stbi_write_png_to_mem(reinterpret_cast<const unsigned char*>(rgba.data()), width * 4,
                                               width, height, 4, &size);
    if (!png) {
        Log::Error("screenshot not written: the image could not be encoded");
        return false;
    }
    OutputFile file;
    if (file.Open(path)) file.Write(png, static_cast<size_t>(size));
    STBIW_FREE(png);
    if (!file.Close()) {
        Log::Error("screenshot not written: cannot write " + path + " (" + file.ErrorText() + ")");
        return false;
    }
    return true;
}

} // namespace engine
