#pragma once
// Input from SDL: touches and the mouse (standing in for one finger) with pixel positions and
// phases, the accelerometer where the device has one, game controllers with hot-plug, and the
// keyboard (arrows or WASD steer like a stick, Space fires, Esc is the back key, Tab and
// Shift+Tab step a screen's focus). Window events are kept for the runner: close, resize,
// F11/Alt+Enter, F12, background and foreground.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Input.h"

struct _SDL_GameController;
struct _SDL_Sensor;
union SDL_Event;

namespace engine {

class SdlWindow;

class SdlInputSource : public InputSource {
  public:
    static constexpr int kMouseFinger = 0;
    static constexpr float kStickDeadZone = 0.2f;

    explicit SdlInputSource(SdlWindow* window);
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // Reads every pending SDL event. The runner calls it once a frame, whoever drives Input.
    void Pump();
    // Hands this frame's state to Input.
    void Poll(InputState& state) override;
    // Handles one event (public for tests that feed synthetic events).
    void HandleEvent(const SDL_Event& event);

    // Window-level requests since the last call.
    bool TakeFullscreenToggle();
    bool TakeScreenshotRequest();
    bool TakeResize();
    bool QuitRequested() const { return current.quitRequested; }
    const InputState& State() const { return current; }

  private:
    struct TouchRecord {
        bool used = false;
        int64_t sdlFinger = 0;
        int fingerId = 0;
        Vector2 position{0, 0};
        Vector2 lastReported{0, 0};
        bool began = false, moved = false, ended = false;
        bool reportedBegan = false;
    };
    struct Pad {
        _SDL_GameController* controller = nullptr;
        int instanceId = -1;
        std::string name;
    };

    void OpenController(int deviceIndex);
    void CloseController(int instanceId);
    void RefreshNames();
    void FillTouches(InputState& state);
    void FillAxes(InputState& state);
    TouchRecord* Find(int64_t sdlFinger);
    TouchRecord* Start(int64_t sdlFinger, const Vector2& position);
    Vector2 FromWindow(int x, int y) const;
    Vector2 FromNormalized(float x, float y) const;
    void SetKey(int sdlKey, bool down, bool repeat, bool alt, bool shift);
    void PadButton(int button, bool down);
    void StickKeys(float x, float y);

    SdlWindow* window;
    InputState current;
    std::array<TouchRecord, InputState::kMaxTouches> touches{};
    std::vector<Pad> pads;
    _SDL_Sensor* accelerometer = nullptr;
    bool steerLeft = false, steerRight = false, steerUp = false, steerDown = false, fireKey = false;
    bool stickLeft = false, stickRight = false, stickUp = false, stickDown = false;
    bool fullscreenToggle = false, screenshot = false, resized = false, minimized = false;
    bool ownsSubsystems = false;
};

} // namespace engine
