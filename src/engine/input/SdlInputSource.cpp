/*
 * Turns SDL events and device readings into the InputState the game polls. Pump drains the event
 * queue through HandleEvent, which updates `current`, the touch records and the window flags; Poll
 * then works out touches and axes, copies the result out and clears the key presses. Pump has to
 * run before Poll for a frame's events to show in that frame. Touch phases and key presses wait
 * for a Poll, while window requests wait for their own Take calls, so the two can be read
 * independently.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlWindow.h"

namespace engine {

namespace {
float StickValue(Sint16 raw, float deadZone) {
    // The raw range is lopsided: -32768 / 32767 lands just below -1, so it is clamped.
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (std::fabs(v) < deadZone) return 0;
    // Rescale past the dead zone so small tilts still reach small values.
    return (v - std::copysign(deadZone, v)) / (1 - deadZone);
}
} // namespace

SdlInputSource::SdlInputSource(SdlWindow* w) : window(w) {
    // If the subsystems are already up, someone else started them; ownsSubsystems then stays false
    // and the destructor leaves them running.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR)) {
        // Controllers and sensors are extras: without them, keyboard and touch still work.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) == 0)
            ownsSubsystems = true;
        else
            Log::Info(std::string("no controller or sensor support: ") + SDL_GetError());
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0"); // the mouse is its own finger below
    // Only the first accelerometer is opened. hasAccelerometer follows the open, not the listing,
    // so a sensor that fails to open is not advertised.
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            accelerometer = SDL_SensorOpen(i);
            Application::hasAccelerometer = accelerometer != nullptr;
            break;
        }
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) OpenController(i);
    if (SDL_GetNumTouchDevices() > 0) Application::hasTouchScreen = true;
    RefreshNames();
}

// Device handles are closed before their subsystems shut down, since SDL must still be running to
// close them.
SdlInputSource::~SdlInputSource() {
    for (auto& p : pads)
        if (p.controller) SDL_GameControllerClose(p.controller);
    if (accelerometer) SDL_SensorClose(accelerometer);
    if (ownsSubsystems) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

// Adds a pad, keyed by its instance id. The device index shifts as devices come and go, so it is
// good only for this open call. Callers run RefreshNames afterwards, because the name list is not
// updated here.
void SdlInputSource::OpenController(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    for (const auto& p : pads)
        if (p.instanceId == id) {
            // SDL counts opens of the same device, so this undoes only the open above and the
            // handle held in `pads` stays valid.
            SDL_GameControllerClose(c); // already open: SDL reports devices present at start twice
            return;
        }
    // SDL may have no name for a device, and a std::string cannot be built from null.
    const char* name = SDL_GameControllerName(c);
    pads.push_back({c, id, name ? name : "Controller"});
}

// An unknown id is ignored, which covers devices that never opened. The erase invalidates the
// iterator, so the loop must stop there.
void SdlInputSource::CloseController(int instanceId) {
    for (auto it = pads.begin(); it != pads.end(); ++it)
        if (it->instanceId == instanceId) {
            SDL_GameControllerClose(it->controller);
            pads.erase(it);
            return;
        }
}

// Rebuilds the list in the order of `pads`, so it has to run after every change to them.
void SdlInputSource::RefreshNames() {
    current.joystickNames.clear();
    for (const auto& p : pads)
        current.joystickNames.push_back(p.name);
}

// Window units can be coarser than drawable pixels on high-density screens. With an 800x600 window
// over a 1600x1200 drawable, the point (100, 50) scales to (200, 100) and flips to (200, 1100).
Vector2 SdlInputSource::FromWindow(int x, int y) const {
    // Without a window (tests), window coordinates are taken as drawable pixels.
    int ww = Application::screenWidth, wh = Application::screenHeight;
    if (window && window->Handle()) SDL_GetWindowSize(window->Handle(), &ww, &wh);
    // A window size of zero would divide by zero, hence the floor of 1.
    float sx = static_cast<float>(Application::screenWidth) / static_cast<float>(std::max(ww, 1));
    float sy = static_cast<float>(Application::screenHeight) / static_cast<float>(std::max(wh, 1));
    // Pixels of the drawable, origin bottom-left.
    return {static_cast<float>(x) * sx,
            static_cast<float>(Application::screenHeight) - static_cast<float>(y) * sy};
}

// SDL gives finger positions as 0..1 from the top-left corner. On a 1600x1200 drawable, (0.25,
// 0.25) becomes (400, 900).
Vector2 SdlInputSource::FromNormalized(float x, float y) const {
    return {x * static_cast<float>(Application::screenWidth),
            (1 - y) * static_cast<float>(Application::screenHeight)};
}

// Skips ended records. They stay in use until FillTouches reports them, and a new press with the
// same SDL id in the meantime must get a record of its own.
SdlInputSource::TouchRecord* SdlInputSource::Find(int64_t finger) {
    for (auto& t : touches)
        if (t.used && !t.ended && t.sdlFinger == finger) return &t;
    return nullptr;
}

// Takes the first free slot; callers check Find first so one press does not get two. Returns null
// when all slots are in use: that press is dropped, and its later motion and release find no
// record.
SdlInputSource::TouchRecord* SdlInputSource::Start(int64_t finger, const Vector2& p) {
    // Finger ids are small and reused, lowest free first; the mouse keeps id 0.
    bool mouse = finger == -1;
    for (auto& t : touches)
        if (!t.used) {
            int id = mouse ? kMouseFinger : 1;
            if (!mouse)
                for (bool clash = true; clash;) {
                    // Passes repeat until one finds no clash, as raising the id can hit a slot
                    // already checked. With ids 2 and 1 in that slot order, the first pass ends at
                    // 2, the second at 3, and the third confirms 3.
                    clash = false;
                    for (const auto& o : touches)
                        if (o.used && o.fingerId == id) clash = true, ++id;
                }
            // Clears the flags of the slot's previous touch; a leftover reportedBegan would make
            // FillTouches skip the Began phase.
            t = TouchRecord{};
            t.used = true;
            t.sdlFinger = finger;
            t.fingerId = id;
            t.position = t.lastReported = p;
            t.began = true;
            return &t;
        }
    return nullptr;
}

void SdlInputSource::SetKey(int sym, bool down, bool repeat, bool alt, bool shift) {
    auto key = [&](Key k) {
        size_t i = static_cast<size_t>(k);
        // A press counts only on the change from up to down. After focus loss has cleared a key
        // that is still held, its repeats mark it held again without counting as a new press.
        if (down && !current.keys[i] && !repeat) current.keysDown[i] = true;
        current.keys[i] = down;
    };
    switch (sym) {
    case SDLK_LEFT:
        key(Key::Left);
        steerLeft = down;
        break;
    // The letter keys only steer; unlike the arrows they set no Key entry.
    case SDLK_a:
        steerLeft = down;
        break;
    case SDLK_RIGHT:
        key(Key::Right);
        steerRight = down;
        break;
    case SDLK_d:
        steerRight = down;
        break;
    case SDLK_UP:
        key(Key::Up);
        steerUp = down;
        break;
    case SDLK_w:
        steerUp = down;
        break;
    case SDLK_DOWN:
        key(Key::Down);
        steerDown = down;
        break;
    case SDLK_s:
        steerDown = down;
        break;
    case SDLK_SPACE:
        key(Key::Space);
        fireKey = down;
        break;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        key(Key::Escape);
        break;
    case SDLK_TAB:
        key(shift ? Key::BackTab : Key::Tab);
        // Shift may be let go between press and release. Shift+Tab sets BackTab, but if Shift
        // lifts first the release comes in as Tab, so both entries are cleared.
        if (!down) current.keys[static_cast<size_t>(shift ? Key::Tab : Key::BackTab)] = false;
        break;
    case SDLK_F11:
        key(Key::F11);
        if (down && !repeat) fullscreenToggle = true;
        break;
    case SDLK_F12:
        key(Key::F12);
        if (down && !repeat) screenshot = true;
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        // A release takes the else branch even with Alt down, so a Return held from before Alt was
        // pressed is still let go.
        if (alt && down && !repeat)
            fullscreenToggle = true;
        else
            key(Key::Return);
        break;
    default:
        break;
    }
}

// Events add up in the members until Poll or a Take call reads them, so several in one Pump
// combine. Nothing here clears quitRequested: once set, it stays set.
void SdlInputSource::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        current.quitRequested = true;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            current.quitRequested = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            resized = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            Application::SetInBackground(true);
            minimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            // SHOWN also arrives when a window first appears, so foreground is restored only after
            // a minimise seen here.
            if (minimized) Application::SetInBackground(false);
            minimized = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys and presses held while focus leaves would stay down: release them.
            steerLeft = steerRight = steerUp = steerDown = fireKey = false;
            // keysDown is left alone, so a press made just before focus went still reaches the
            // next Poll.
            current.keys.fill(false);
            for (auto& t : touches)
                if (t.used) t.ended = true;
            break;
        default:
            break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        Application::SetInBackground(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        Application::SetInBackground(false);
        break;
    case SDL_APP_TERMINATING:
        current.quitRequested = true;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        SetKey(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0,
               (e.key.keysym.mod & KMOD_ALT) != 0, (e.key.keysym.mod & KMOD_SHIFT) != 0);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL can also send mouse events made from touches; those are skipped because the finger
        // events already cover them. The mouse's record is kept under SDL finger -1.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !Find(-1))
            Start(-1, FromWindow(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            if (TouchRecord* t = Find(-1)) {
                t->position = FromWindow(e.motion.x, e.motion.y);
                t->moved = true;
            }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            if (TouchRecord* t = Find(-1)) {
                // The release carries its own position, so the Ended report shows where the press
                // finished.
                t->position = FromWindow(e.button.x, e.button.y);
                t->ended = true;
            }
        break;
    case SDL_FINGERDOWN:
        Application::hasTouchScreen = true;
        if (!Find(static_cast<int64_t>(e.tfinger.fingerId)))
            Start(static_cast<int64_t>(e.tfinger.fingerId), FromNormalized(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        if (TouchRecord* t = Find(static_cast<int64_t>(e.tfinger.fingerId))) {
            t->position = FromNormalized(e.tfinger.x, e.tfinger.y);
            t->moved = true;
        }
        break;
    case SDL_FINGERUP:
        if (TouchRecord* t = Find(static_cast<int64_t>(e.tfinger.fingerId))) {
            t->position = FromNormalized(e.tfinger.x, e.tfinger.y);
            t->ended = true;
        }
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // `which` is a device index in the added event but an instance id in the removed one,
        // hence the different parameters of the open and close calls.
        OpenController(e.cdevice.which);
        RefreshNames();
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(e.cdevice.which);
        RefreshNames();
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        PadButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    default:
        break;
    }
}

// Lets pad buttons work the same Key entries as the keyboard. Unmapped buttons return before
// Key::Count could be used as an index. Steering and fire are read separately in FillAxes.
void SdlInputSource::PadButton(int button, bool down) {
    Key k = Key::Count;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: k = Key::Escape; break;
    case SDL_CONTROLLER_BUTTON_START: k = Key::Return; break;
    case SDL_CONTROLLER_BUTTON_A: k = Key::Space; break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: k = Key::Left; break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: k = Key::Right; break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: k = Key::Up; break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: k = Key::Down; break;
    default: return;
    }
    size_t i = static_cast<size_t>(k);
    if (down && !current.keys[i]) current.keysDown[i] = true;
    current.keys[i] = down;
}

// Tilts of 0.7, 0.5, 0.7, 0.2, 0.7 give two presses, at the first and last values: 0.5 is not
// below 0.3, so the second 0.7 does not count. Only keysDown is set, so a tilted stick never looks
// like a held key.
void SdlInputSource::StickKeys(float x, float y) {
    // A flick of the stick moves a screen's focus once; it must come back near the centre first.
    constexpr float kOn = 0.6f, kOff = 0.3f;
    auto flick = [&](bool& held, bool pushed, bool released, Key k) {
        if (!held && pushed) {
            held = true;
            current.keysDown[static_cast<size_t>(k)] = true;
        } else if (held && released) {
            held = false;
        }
    };
    flick(stickLeft, x < -kOn, x > -kOff, Key::Left);
    flick(stickRight, x > kOn, x < kOff, Key::Right);
    flick(stickUp, y > kOn, y < kOff, Key::Up);
    flick(stickDown, y < -kOn, y > -kOff, Key::Down);
}

void SdlInputSource::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        HandleEvent(e);
    if (accelerometer) {
        float v[3] = {0, 0, 0};
        // A failed read keeps the previous acceleration.
        if (SDL_SensorGetData(accelerometer, v, 3) == 0)
            // SDL reports m/s^2 with gravity pushing back (+z face up); the game reads units of g
            // pointing the way gravity pulls (-z face up).
            current.acceleration = Vector3(-v[0], -v[1], -v[2]) / SDL_STANDARD_GRAVITY;
    }
}

// Takes each touch through Began, then Moved or Stationary, then Ended, one phase per call. The
// list is rebuilt from zero each time, so entries at or beyond touchCount are leftovers.
void SdlInputSource::FillTouches(InputState& state) {
    state.touchCount = 0;
    for (auto& t : touches) {
        if (!t.used || state.touchCount >= InputState::kMaxTouches) continue;
        Touch& out = state.touches[static_cast<size_t>(state.touchCount++)];
        out.fingerId = t.fingerId;
        out.position = t.position;
        out.deltaPosition = t.position - t.lastReported;
        if (!t.reportedBegan) {
            // A tap shorter than a frame still shows as Began here and Ended next frame.
            out.phase = TouchPhase::Began;
            out.deltaPosition = {0, 0};
            t.reportedBegan = true;
            t.began = false;
            t.moved = false;
            // Movement before the first report folds into the start. A press at (100, 100) dragged
            // to (110, 100) begins at (110, 100), and the next delta counts from there.
            t.lastReported = t.position;
            continue;
        }
        if (t.ended) {
            out.phase = TouchPhase::Ended;
            // The slot and finger id become free only once Ended has been reported.
            t.used = false;
        } else {
            // A finger that moved and came back between two polls has no delta, so it is
            // Stationary.
            out.phase =
                t.moved && out.deltaPosition != Vector2(0, 0) ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        t.moved = false;
        t.lastReported = t.position;
    }
}

// For each axis the strongest input wins, keyboard or pad; opposite keys cancel to 0. With the
// left key at -1 and a stick at 0.5, the result stays -1.
void SdlInputSource::FillAxes(InputState& state) {
    float h = (steerRight ? 1.0f : 0.0f) - (steerLeft ? 1.0f : 0.0f);
    float v = (steerUp ? 1.0f : 0.0f) - (steerDown ? 1.0f : 0.0f);
    bool fire = fireKey;
    float stickX = 0, stickY = 0;
    for (const auto& p : pads) {
        float sx =
            StickValue(SDL_GameControllerGetAxis(p.controller, SDL_CONTROLLER_AXIS_LEFTX), kStickDeadZone);
        // SDL's stick axis grows downwards, while up is positive here.
        float sy =
            -StickValue(SDL_GameControllerGetAxis(p.controller, SDL_CONTROLLER_AXIS_LEFTY), kStickDeadZone);
        // The D-pad counts as full tilt and overrides this pad's stick on its axis.
        if (SDL_GameControllerGetButton(p.controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) sx = -1;
        if (SDL_GameControllerGetButton(p.controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) sx = 1;
        if (SDL_GameControllerGetButton(p.controller, SDL_CONTROLLER_BUTTON_DPAD_UP)) sy = 1;
        if (SDL_GameControllerGetButton(p.controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) sy = -1;
        if (std::fabs(sx) > std::fabs(stickX)) stickX = sx;
        if (std::fabs(sy) > std::fabs(stickY)) stickY = sy;
        if (std::fabs(sx) > std::fabs(h)) h = sx;
        if (std::fabs(sy) > std::fabs(v)) v = sy;
        fire = fire || SDL_GameControllerGetButton(p.controller, SDL_CONTROLLER_BUTTON_A);
    }
    // Gets the pad values alone, so keyboard steering does not count as a flick. It runs even with
    // no pads: the zeros then release a flick still held when a pad was unplugged.
    StickKeys(stickX, stickY);
    state.horizontal = std::clamp(h, -1.0f, 1.0f);
    state.vertical = std::clamp(v, -1.0f, 1.0f);
    state.fire = fire;
}

// FillAxes can add presses to keysDown through StickKeys, so it must run before the copy.
void SdlInputSource::Poll(InputState& state) {
    FillTouches(current);
    FillAxes(current);
    state.touches = current.touches;
    state.touchCount = current.touchCount;
    state.acceleration = current.acceleration;
    state.horizontal = current.horizontal;
    state.vertical = current.vertical;
    state.fire = current.fire;
    state.keys = current.keys;
    state.keysDown = current.keysDown;
    if (state.joystickNames != current.joystickNames)
        state.joystickNames = current.joystickNames; // rarely changes
    state.quitRequested = current.quitRequested;
    // Cleared only after the copy, so each press is handed out by one Poll.
    current.keysDown.fill(false);
}

// Reading a request also clears it, and repeats before the read merge: two F11 presses between
// calls give one toggle.
bool SdlInputSource::TakeFullscreenToggle() {
    return std::exchange(fullscreenToggle, false);
}
bool SdlInputSource::TakeScreenshotRequest() {
    return std::exchange(screenshot, false);
}
bool SdlInputSource::TakeResize() {
    return std::exchange(resized, false);
}

} // namespace engine
