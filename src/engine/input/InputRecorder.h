#pragma once
// Records what the player does: writes each frame's input state, as Input::Poll hands it over
// (Input::SetRecorder), to a compact file that InputReplaySource plays back, frame for frame.
#include <cstdio>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/OutputFile.h"

namespace engine {

class InputRecorder {
public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Creates (or replaces) the file and writes its header. False, with a log line, on failure.
    bool Open(const std::string& path);
    // Flushes and closes; false, with one log line, when anything failed to reach the file,
    // which is then removed.
    bool Close();
    bool IsOpen() const { return file.IsOpen(); }
    // Appends one frame; does nothing while closed.
    void Record(const InputState& state);
    long Frames() const { return frames; }

private:
    void Put(const void* data, size_t size);

    OutputFile file;
    InputState last;
    long frames = 0;
};

} // namespace engine
