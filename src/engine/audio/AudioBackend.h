#pragma once
// Where the mix goes: a sound device that pulls it on its own thread, or nothing at all.
namespace engine {

class AudioMixer;
class AudioRecorder;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // False when no device could be opened; the caller then carries on silently.
    virtual bool Open(AudioMixer& mixer, AudioRecorder& recorder) = 0;
    virtual void Close() = 0;
    virtual const char* Name() const = 0;
    // True when a device pulls the mix in real time; otherwise the frame loop may pump it.
    virtual bool PullsMix() const = 0;
    virtual int SampleRate() const = 0;
};

} // namespace engine
