#pragma once
// Records what the player does: writes each frame's input state, as Input::Poll hands it over
// (Input::SetRecorder), to a compact file that InputReplaySource plays back, frame for frame.
#include <cstdio>
#include <string>

#include "engine/input/Input.h"

namespace engine {

class InputRecorder {
public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Creates (or replaces) the file and writes its header. False, with a log line, on failure.
    bool Open(const std::string& path);
    // Flushes and closes; false when anything failed to reach the file.
    bool Close();
    bool IsOpen() const { return file != nullptr; }
    // Appends one frame; does nothing while closed.
    void Record(const InputState& state);
    long Frames() const { return frames; }

private:
    void Put(const void* data, size_t size);

    std::FILE* file = nullptr;
    std::string path;
    InputState last;
    long frames = 0;
    bool failed = false;
};

} // namespace engine
