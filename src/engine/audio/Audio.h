#pragma once
// The process's one audio output: the mixer every source plays through, the backend it goes to,
// and the recorder. Opens on first use: a sound device, or silence when headless or when no
// device opens (one log line, never fatal).
#include <string>

namespace engine {

class AudioMixer;

enum class AudioOutput { Auto, Device, None }; // Auto: None when Application::headless

class Audio {
public:
    static bool Init(AudioOutput output = AudioOutput::Auto);
    static void Shutdown();
    static bool IsInitialized();
    static AudioMixer& Mixer(); // initialises on first use
    static const char* BackendName();
    static bool HasDevice();

    // Writes what the mixer plays into a WAV file. Without a device the mix is rendered in step
    // with the frame clock, so headless runs record too. False (and a log line) when the file
    // cannot be written.
    static bool StartRecording(const std::string& path);
    // False, with one log line, when the recording could not be written whole; the partial
    // file is then removed.
    static bool StopRecording();
    static bool IsRecording();
    static float RecordedSeconds();

    // Once per frame (the sources call it): advances the play clocks; renders the offline mix.
    static void Tick();
    // Renders and records `seconds` of mix when no device pulls it.
    static void Pump(float seconds);
};

} // namespace engine
