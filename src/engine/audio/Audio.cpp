/*
 * Keeps the process's single mixer, recorder and output backend together in one state object that
 * is created on first use. A device backend pulls the mix by itself; with the silent backend the
 * mix is rendered only when Pump is called, which Tick does while a recording runs. Tick also
 * moves the mixer's play clocks, with or without a device. Shutdown ends the recording, closes the
 * backend and clears the mixer, after which the next call that needs the mixer opens an output
 * again.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr int kPumpChunkFrames = 4096;
constexpr float kMaxCatchUpSeconds = 1.0f;

// Never destroyed: the device's thread may still call in while statics are torn down.
struct AudioState {
    AudioMixer mixer;
    AudioRecorder recorder;
    std::unique_ptr<AudioBackend> backend;
    // The mix is interleaved stereo, so each frame needs two floats.
    std::vector<float> pump = std::vector<float>(static_cast<size_t>(kPumpChunkFrames) * 2);
    double pumpedUntil = 0; // seconds of frame clock already rendered offline
    long lastTickFrame = -1;
    bool exitHookSet = false;
    std::string recordingPath;
};

AudioState& State() {
    static AudioState* state = new AudioState();
    return *state;
}

void CloseAtExit() { Audio::Shutdown(); }
} // namespace

bool Audio::Init(AudioOutput output) {
    AudioState& s = State();
    // Once an output is open, a further call changes nothing and its argument is ignored;
    // switching outputs takes a Shutdown first.
    if (s.backend) return s.backend->PullsMix();
    if (output == AudioOutput::Auto) output = Application::headless ? AudioOutput::None : AudioOutput::Device;
    if (output == AudioOutput::Device) {
        auto device = std::make_unique<SdlMixerBackend>();
        if (device->Open(s.mixer, s.recorder)) s.backend = std::move(device);
    }
    // Reached with no backend both when silence was asked for and when the device failed to open,
    // so one path serves both.
    if (!s.backend) {
        s.backend = std::make_unique<NullAudioBackend>();
        s.backend->Open(s.mixer, s.recorder);
        s.mixer.SetSampleRate(s.backend->SampleRate());
    }
    s.pumpedUntil = Time::realtimeSinceStartup();
    // In the background the game goes quiet; it comes back at the same level.
    Application::pauseListeners.push_back([](bool paused) {
        State().mixer.SetMasterGain(paused ? 0.0f : AudioMixer::kDefaultMasterGain);
    });
    // Init can run again after a Shutdown, but the exit hook must be registered only once.
    if (!s.exitHookSet) {
        s.exitHookSet = true;
        std::atexit(CloseAtExit);
    }
    return s.backend->PullsMix();
}

void Audio::Shutdown() {
    AudioState& s = State();
    // The recording is finished before the backend goes away, and the backend is closed before the
    // mixer is reset, so the voices are cleared after the output has ended.
    StopRecording();
    if (s.backend) s.backend->Close();
    s.backend.reset();
    s.mixer.Reset(); // nothing plays on into the next output
    s.lastTickFrame = -1;
}

bool Audio::IsInitialized() { return State().backend != nullptr; }

AudioMixer& Audio::Mixer() {
    AudioState& s = State();
    if (!s.backend) Init();
    return s.mixer;
}

const char* Audio::BackendName() { return IsInitialized() ? State().backend->Name() : "none"; }

bool Audio::HasDevice() { return IsInitialized() && State().backend->PullsMix(); }

bool Audio::StartRecording(const std::string& path) {
    AudioState& s = State();
    // Called for its side effect: it opens the output if needed, so the sample rate passed to the
    // recorder is the one the mix will really have.
    Mixer();
    if (!s.recorder.Start(path, s.mixer.SampleRate())) {
        Log::Warning("audio: cannot write the recording to '" + path + "' (" + s.recorder.ErrorText() +
                     "); not recording");
        return false;
    }
    // Offline rendering starts from this moment; otherwise the first Tick would also record time
    // that passed before the recording began.
    s.pumpedUntil = Time::realtimeSinceStartup();
    s.recordingPath = path;
    return true;
}

bool Audio::StopRecording() {
    AudioState& s = State();
    if (!s.recorder.IsRecording()) return true;
    if (s.recorder.Stop()) return true;
    Log::Error("audio: could not write the recording '" + s.recordingPath + "' (" + s.recorder.ErrorText() +
               "); it is not kept");
    return false;
}

bool Audio::IsRecording() { return State().recorder.IsRecording(); }

float Audio::RecordedSeconds() {
    AudioState& s = State();
    // A frame is one left and right pair, so 66150 frames at 44100 Hz are 1.5 seconds.
    return static_cast<float>(s.recorder.FramesWritten()) / static_cast<float>(s.mixer.SampleRate());
}

void Audio::Tick() {
    AudioState& s = State();
    // Several sources may call this in the same frame; only the first call counts, or the clocks
    // would run too fast.
    if (s.lastTickFrame == Time::frameCount()) return;
    s.lastTickFrame = Time::frameCount();
    s.mixer.AdvanceClock(Time::unscaledDeltaTime());
    if (!s.backend || s.backend->PullsMix() || !s.recorder.IsRecording()) return;
    // Catch up with the frame clock, so stretches with no source still record their silence.
    double now = Time::realtimeSinceStartup();
    if (now < s.pumpedUntil) s.pumpedUntil = now; // the clock was reset
    // A long stall is cut to one second of audio. After a gap of 3 seconds, 1 second is rendered
    // and the other 2 are dropped, because the mark then moves to the present.
    double owed = std::min<double>(now - s.pumpedUntil, kMaxCatchUpSeconds);
    if (owed > 0) Pump(static_cast<float>(owed));
    s.pumpedUntil = now;
}

void Audio::Pump(float seconds) {
    AudioState& s = State();
    if (!s.backend || s.backend->PullsMix() || seconds <= 0) return;
    static double owedFrames = 0;
    // The fraction of a frame is carried to the next call, so rounding does not add up to drift.
    // At 44100 Hz, 0.016 seconds is 705.6 frames: 705 are rendered now, and the next equal call
    // reaches 706.2 and renders 706.
    owedFrames += static_cast<double>(seconds) * s.mixer.SampleRate();
    int frames = static_cast<int>(std::floor(owedFrames));
    owedFrames -= frames;
    // Work is split to fit the fixed buffer: 10000 frames go out as 4096, 4096 and 1808.
    while (frames > 0) {
        int n = std::min(frames, kPumpChunkFrames);
        s.mixer.Render(s.pump.data(), n);
        s.recorder.Write(s.pump.data(), n);
        frames -= n;
    }
}

} // namespace engine
