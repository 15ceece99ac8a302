/*
 * Streams interleaved 16-bit samples behind a 44-byte WAV header. Open writes a header for zero
 * frames, Write appends and rewrites it once a second's worth of frames has gathered, and Close
 * rewrites it a last time before closing the file.
 */
#include "engine/audio/WavWriter.h"

#include <cstring>

namespace engine {

namespace {
void PutU32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void PutU16(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
constexpr int kHeaderBytes = 44;
} // namespace

bool WavWriter::Open(const std::string& path, int sampleRate, int channels) {
    Close();
    if (!file.Open(path)) return false;
    rate = sampleRate;
    channelCount = channels;
    frames = framesSincePatch = 0;
    PatchHeader();
    return true;
}

void WavWriter::PatchHeader() {
    unsigned char h[kHeaderBytes];
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channelCount * 2);
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes: 44 - 8 = 36, plus the samples.
    PutU32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    PutU32(h + 16, 16);
    PutU16(h + 20, 1); // PCM
    PutU16(h + 22, static_cast<uint16_t>(channelCount));
    PutU32(h + 24, static_cast<uint32_t>(rate));
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    PutU32(h + 28, static_cast<uint32_t>(rate * channelCount * 2));
    PutU16(h + 32, static_cast<uint16_t>(channelCount * 2));
    PutU16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    PutU32(h + 40, dataBytes);
    long end = file.Tell();
    file.Seek(0);
    file.Write(h, kHeaderBytes);
    // Returns to the end so that the next samples append. With no samples yet, writing the header
    // already leaves the position at 44.
    if (end > kHeaderBytes) file.Seek(end);
    file.Flush();
    framesSincePatch = 0;
}

void WavWriter::Write(const int16_t* interleaved, int count) {
    if (!file.IsOpen() || count <= 0) return;
    // WAV is little-endian; so is every machine we ship on.
    file.Write(interleaved, sizeof(int16_t) * static_cast<size_t>(channelCount) * static_cast<size_t>(count));
    frames += count;
    framesSincePatch += count;
    if (framesSincePatch >= rate) PatchHeader();
}

bool WavWriter::Close() {
    if (!file.IsOpen()) return !file.Failed();
    PatchHeader();
    return file.Close();
}

} // namespace engine
