/*
 * Opens the device and adds the engine's mix to SDL_mixer's output from a post-mix hook. SDL calls
 * the hook on its audio thread; Fill renders floats into scratch, adds them to the stream and
 * hands the same floats to the recorder. The mixer and recorder are held by plain pointer, so both
 * must outlive the open device.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kStereo = 2;
constexpr int kScratchFrames = 4096;
} // namespace

bool SdlMixerBackend::Open(AudioMixer& mixer, AudioRecorder& recorder) {
    if (open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound system (") + SDL_GetError() + "); playing silently");
        return false;
    }
    // No format changes allowed: SDL converts for us, so the hook always sees 16-bit stereo.
    if (Mix_OpenAudioDevice(kRequestedRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
        Log::Warning(std::string("audio: no sound device (") + Mix_GetError() + "); playing silently");
        // Balances the SDL_InitSubSystem above, since Close does nothing while open is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    rate = kRequestedRate;
    target = &mixer;
    tap = &recorder;
    scratch.assign(static_cast<size_t>(kScratchFrames) * kStereo, 0.0f);
    mixer.SetSampleRate(rate);
    // Installed after the fields are set: the hook may run at once and needs target, tap and
    // scratch ready.
    Mix_SetPostMix(&SdlMixerBackend::PostMix, this);
    open = true;
    return true;
}

void SdlMixerBackend::Close() {
    if (!open) return;
    // The hook goes first, so no callback reaches this object once the device is closing.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
}

void SdlMixerBackend::PostMix(void* self, unsigned char* stream, int bytes) {
    static_cast<SdlMixerBackend*>(self)->Fill(stream, bytes);
}

void SdlMixerBackend::Fill(unsigned char* stream, int bytes) {
    auto* pcm = reinterpret_cast<int16_t*>(stream);
    int frames = bytes / static_cast<int>(sizeof(int16_t) * kStereo);
    while (frames > 0) {
        int n = std::min(frames, kScratchFrames);
        target->Render(scratch.data(), n);
        for (int i = 0; i < n * kStereo; ++i) {
            // Summed as int so that 30000 + 10000 becomes 40000 and is clamped to 32767 instead of
            // wrapping.
            int sum = pcm[i] + AudioRecorder::ToPcm16(scratch[i]);
            pcm[i] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
        }
        tap->Write(scratch.data(), n);
        pcm += n * kStereo;
        frames -= n;
    }
}

} // namespace engine
