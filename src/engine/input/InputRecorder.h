#pragma once
// Records what the player does: wraps another input source and writes each frame's state to a
// compact file that InputReplaySource plays back, frame for frame.
#include <cstdio>
#include <string>

#include "engine/input/Input.h"

namespace engine {

class InputRecorder : public InputSource {
  public:
    // `inner` may be null: the recording then holds the neutral state of each frame.
    explicit InputRecorder(InputSource* inner = nullptr) : inner(inner) {}
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Creates (or replaces) the file and writes its header. False, with a log line, on failure.
    bool Open(const std::string& path);
    // Flushes and closes; false when anything failed to reach the file.
    bool Close();
    bool IsOpen() const { return file != nullptr; }
    void SetInner(InputSource* source) { inner = source; }
    void Poll(InputState& state) override;
    long Frames() const { return frames; }

  private:
    void Write(const InputState& state);
    void Put(const void* data, size_t size);

    InputSource* inner;
    std::FILE* file = nullptr;
    std::string path;
    InputState last;
    long frames = 0;
    bool failed = false;
};

} // namespace engine
