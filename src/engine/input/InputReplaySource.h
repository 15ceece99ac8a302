#pragma once
// Plays back a file written by InputRecorder: each Poll sets the state recorded for that frame.
// After the last frame it reports Finished() and leaves the player idle.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class InputReplaySource : public InputSource {
public:
    // A recording of about an hour of play; anything larger is not read.
    static constexpr size_t kMaxFileBytes = 64 * 1024 * 1024;

    // Reads and checks the whole file up front. A file that is not a regular file, not a
    // recording, too large, or that holds values no player can give (a NaN or an axis beyond
    // -1..1) is refused (false, one log line); a damaged or cut-short record ends the replay
    // there, with a warning, and the frames before it play.
    bool Load(const std::string& path);
    // The same from bytes already in memory; `origin` names them in log lines.
    bool LoadBytes(std::vector<uint8_t> bytes, const std::string& origin);
    void Poll(InputState& state) override;
    long FrameCount() const { return static_cast<long>(frameOffsets.size()); }
    long Frame() const { return frame; }
    bool Finished() const { return frame >= FrameCount(); }

private:
    // Decodes the record at `offset` into `into`; returns the offset past it, or 0 when damaged.
    size_t Decode(size_t offset, InputState& into) const;
    static bool Plausible(const InputState& state);

    std::vector<uint8_t> data;
    std::vector<size_t> frameOffsets;
    InputState current;
    long frame = 0;
};

} // namespace engine
