#pragma once
// What the player does this frame: touches in pixels with their phases, the accelerometer,
// controller axes and buttons, and a few keys. A source fills it once per frame.
#include <array>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0}; // pixels, origin bottom-left
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

// Recorded inputs store these as bits by value: add new keys at the end only.
// A controller's pad and left stick also press Left/Right/Up/Down, its A presses Space, B presses
// Escape and Start presses Return, so screens read one set of keys whatever the player holds.
enum class Key { Escape, Space, Left, Right, Up, Down, F11, F12, Return, Tab, BackTab, Count };

struct InputState {
    static constexpr int kMaxTouches = 10;
    std::array<Touch, kMaxTouches> touches{};
    int touchCount = 0;
    Vector3 acceleration{0, -0.7f, -0.7f};
    float horizontal = 0; // controller or keyboard, -1..1
    float vertical = 0;
    bool fire = false;
    std::array<bool, static_cast<int>(Key::Count)> keys{};
    std::array<bool, static_cast<int>(Key::Count)> keysDown{};
    std::vector<std::string> joystickNames;
    bool quitRequested = false;
};

class InputRecorder;

class InputSource {
public:
    virtual ~InputSource() = default;
    // Fills `state` for this frame; the previous frame's state is passed in.
    virtual void Poll(InputState& state) = 0;
};

class Input {
public:
    static const InputState& State() { return state; }
    static InputState& MutableState() { return state; }
    static int touchCount() { return state.touchCount; }
    static const Touch& GetTouch(int index) { return state.touches[static_cast<size_t>(index)]; }
    static Vector3 acceleration() { return state.acceleration; }
    // "Horizontal" and "Vertical" axes, "Fire1" button; unknown names read as 0 / false.
    static float GetAxis(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetKey(Key key) { return state.keys[static_cast<size_t>(key)]; }
    static bool GetKeyDown(Key key) { return state.keysDown[static_cast<size_t>(key)]; }
    static const std::vector<std::string>& GetJoystickNames() { return state.joystickNames; }

    static void SetSource(InputSource* source) { activeSource = source; }
    static InputSource* Source() { return activeSource; }
    // Sees each frame's state once its source has filled it, whichever source that is.
    static void SetRecorder(InputRecorder* recorder) { activeRecorder = recorder; }
    static void Poll();
    static void Reset();
    // While a key is held back, its presses are not seen: the first is kept and seen on the first
    // frame after the hold ends, so a press made while a screen cannot take it is never lost.
    static void HoldKeyPresses(Key key, bool hold) { held[static_cast<size_t>(key)] = hold; }
    // Forgets a kept press (the screen that would have taken it has gone).
    static void DropKeptPress(Key key) { kept[static_cast<size_t>(key)] = false; }
    static bool HasKeptPress(Key key) { return kept[static_cast<size_t>(key)]; }

private:
    static void ApplyHolds();

    static InputState state;
    static std::array<bool, static_cast<int>(Key::Count)> held, kept;
    static InputSource* activeSource;
    static InputRecorder* activeRecorder;
};

} // namespace engine
