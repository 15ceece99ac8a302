/*
 * Feeds hand-made SDL events to an SdlInputSource and checks the InputState that the next poll
 * fills in. Events pile up between polls, and a poll turns them into one frame of touches, axes,
 * held keys and one-frame presses. Requests for the window, such as the full-screen toggle, are
 * taken from the source directly, and pausing is heard through the listeners on Application. The
 * source keeps fingers and keys between polls, so the order of events and polls within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/input/SdlInputSource.h"
#include "engine/platform/Application.h"

using namespace engine;

namespace {

class SdlInput : public ::testing::Test {
  protected:
    // The fixed 800 by 600 screen is what the expected pixel positions are worked out from.
    void SetUp() override {
        Application::screenWidth = 800;
        Application::screenHeight = 600;
        // Swapping with the empty member leaves the test a listener list of its own. The swap in
        // TearDown brings the old list back, so a listener that refers to a test's local variables
        // is not left on Application.
        savedListeners.swap(Application::pauseListeners);
    }
    void TearDown() override {
        savedListeners.swap(Application::pauseListeners);
        Application::screenWidth = 1024;
        Application::screenHeight = 768;
    }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL keeps motion and button coordinates in different members of the event union, so the
        // type decides which one is filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x, e.button.y = y;
        }
        source.HandleEvent(e);
    }
    // Touch coordinates are fractions of the window, from 0 to 1 with y downwards, unlike the
    // whole pixels of the mouse.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        source.HandleEvent(e);
    }
    void KeyEvent(SDL_Keycode key, bool down, bool repeat = false, Uint16 mod = 0) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat ? 1 : 0;
        source.HandleEvent(e);
    }
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        source.HandleEvent(e);
    }
    // Clears the one-frame presses before polling, as the source is used here without Input. It
    // returns the fixture's one state, so a reference from an earlier call shows the values of the
    // latest poll.
    InputState& Poll() {
        state.keysDown.fill(false);
        source.Poll(state);
        return state;
    }
    SdlInputSource source{nullptr};
    InputState state;
    std::vector<std::function<void(bool)>> savedListeners;
};

TEST_F(SdlInput, TheMouseIsOneFingerWithPhasesInBottomLeftPixels) {
    struct Step {
        std::vector<std::pair<Uint32, SDL_Point>> events;
        int count;
        TouchPhase phase;
        Vector2 position;
    };
    // SDL counts y from the top and the state from the bottom: a click at y 50 on a 600 pixel
    // screen is expected at 550, and a move to 60 at 540. The rows are one continuous story, each
    // starting from the finger state the row before left behind.
    const Step steps[] = {
        {{{SDL_MOUSEBUTTONDOWN, {100, 50}}}, 1, TouchPhase::Began, {100, 550}},
        {{{SDL_MOUSEMOTION, {130, 60}}}, 1, TouchPhase::Moved, {130, 540}},
        {{}, 1, TouchPhase::Stationary, {130, 540}},
        {{{SDL_MOUSEBUTTONUP, {130, 60}}}, 1, TouchPhase::Ended, {130, 540}},
        {{}, 0, TouchPhase::Ended, {0, 0}},
        // A click quicker than a frame still begins and then ends.
        {{{SDL_MOUSEBUTTONDOWN, {10, 10}}, {SDL_MOUSEBUTTONUP, {10, 10}}}, 1, TouchPhase::Began, {10, 590}},
        {{}, 1, TouchPhase::Ended, {10, 590}},
        {{}, 0, TouchPhase::Ended, {0, 0}},
    };
    int n = 0;
    for (const auto& s : steps) {
        for (const auto& [type, p] : s.events)
            Mouse(type, p.x, p.y);
        const InputState& in = Poll();
        ASSERT_EQ(in.touchCount, s.count) << "step " << n;
        // With no touches, the phase and position in the row are only fillers and are not
        // compared.
        if (s.count) {
            EXPECT_EQ(in.touches[0].fingerId, SdlInputSource::kMouseFinger) << "step " << n;
            EXPECT_EQ(in.touches[0].phase, s.phase) << "step " << n;
            EXPECT_EQ(in.touches[0].position, s.position) << "step " << n;
        }
        ++n;
    }
}

TEST_F(SdlInput, FingersGetSmallIdsAndReportTheirOwnPhases) {
    Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 9002, 0.75f, 0.25f);
    const InputState& a = Poll();
    ASSERT_EQ(a.touchCount, 2);
    EXPECT_EQ(a.touches[0].fingerId, 1);
    EXPECT_EQ(a.touches[1].fingerId, 2);
    // 0.75 of 800 is 600; 0.25 from the top of 600 is 150, which leaves 450 from the bottom.
    EXPECT_EQ(a.touches[1].position, Vector2(600, 450));
    Finger(SDL_FINGERMOTION, 9002, 0.8f, 0.25f);
    Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f);
    const InputState& b = Poll();
    // A lifted finger is still reported for one frame, as Ended, so the count stays at two.
    ASSERT_EQ(b.touchCount, 2);
    EXPECT_EQ(b.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(b.touches[1].phase, TouchPhase::Moved);
    // From 0.75 to 0.8 of 800 pixels is 40; the fractions are not exact in floating point, hence
    // the tolerance.
    EXPECT_NEAR(b.touches[1].deltaPosition.x, 40, 1e-3f);
    Finger(SDL_FINGERDOWN, 9003, 0.5f, 0.5f); // takes the freed id
    const InputState& c = Poll();
    // Finger 9002 is still down with id 2, so the newcomer makes two again and is listed first.
    ASSERT_EQ(c.touchCount, 2);
    EXPECT_EQ(c.touches[0].fingerId, 1);
    EXPECT_EQ(c.touches[0].phase, TouchPhase::Began);
}

TEST_F(SdlInput, KeysSteerFireGoBackAndAskForTheWindow) {
    struct Case {
        std::vector<SDL_Keycode> held;
        float horizontal, vertical;
        bool fire;
    };
    const Case cases[] = {
        {{SDLK_RIGHT}, 1, 0, false},
        {{SDLK_a}, -1, 0, false},
        {{SDLK_w, SDLK_d}, 1, 1, false},
        {{SDLK_LEFT, SDLK_RIGHT}, 0, 0, false},
        {{SDLK_DOWN, SDLK_SPACE}, 0, -1, true},
        {{}, 0, 0, false},
    };
    for (const auto& c : cases) {
        for (SDL_Keycode k : c.held)
            KeyEvent(k, true);
        const InputState& in = Poll();
        EXPECT_EQ(in.horizontal, c.horizontal);
        EXPECT_EQ(in.vertical, c.vertical);
        EXPECT_EQ(in.fire, c.fire);
        for (SDL_Keycode k : c.held)
            KeyEvent(k, false);
        // Takes in the releases, so the next row starts with nothing held.
        Poll();
    }
    // Esc is a back key: down once per press, not on auto-repeat.
    KeyEvent(SDLK_ESCAPE, true);
    EXPECT_TRUE(Poll().keysDown[static_cast<size_t>(Key::Escape)]);
    KeyEvent(SDLK_ESCAPE, true, true);
    EXPECT_FALSE(Poll().keysDown[static_cast<size_t>(Key::Escape)]);
    // Poll has already refilled the state, so it can be read directly: the repeat gives no new
    // press, yet the key still counts as held.
    EXPECT_TRUE(state.keys[static_cast<size_t>(Key::Escape)]);
    // Leaving the window lets go of held keys.
    KeyEvent(SDLK_RIGHT, true);
    // No key-up event is sent for Right or for the Escape held since above, so the loss of focus
    // alone has to release both.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(Poll().horizontal, 0);
    EXPECT_FALSE(state.keys[static_cast<size_t>(Key::Escape)]);
    // Window-level keys.
    KeyEvent(SDLK_F11, true);
    EXPECT_TRUE(source.TakeFullscreenToggle());
    // Taking the request also clears it, so one key press toggles once.
    EXPECT_FALSE(source.TakeFullscreenToggle());
    KeyEvent(SDLK_RETURN, true, false, KMOD_LALT);
    EXPECT_TRUE(source.TakeFullscreenToggle());
    // Return with Alt is used up by the window and must not also reach the screens as a Return
    // press.
    EXPECT_FALSE(Poll().keysDown[static_cast<size_t>(Key::Return)]);
    KeyEvent(SDLK_F12, true);
    EXPECT_TRUE(source.TakeScreenshotRequest());
    EXPECT_FALSE(source.QuitRequested());
    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(Poll().quitRequested);
}

TEST_F(SdlInput, ScreenKeysComeFromTheKeyboardAndTheControllerAlike) {
    struct Case {
        Uint32 type; // a key or a controller button
        int code;
        Uint16 mod;
        Key expected;
    };
    const Case cases[] = {
        {SDL_KEYDOWN, SDLK_TAB, 0, Key::Tab},
        {SDL_KEYDOWN, SDLK_TAB, KMOD_LSHIFT, Key::BackTab},
        {SDL_KEYDOWN, SDLK_RETURN, 0, Key::Return},
        {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A, 0, Key::Space},
        {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B, 0, Key::Escape},
        {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START, 0, Key::Return},
        {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, Key::Left},
        {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, Key::Down},
    };
    for (const auto& c : cases) {
        SDL_Event e{};
        e.type = c.type;
        if (c.type == SDL_KEYDOWN) {
            e.key.keysym.sym = c.code;
            e.key.keysym.mod = c.mod;
        } else {
            e.cbutton.button = static_cast<Uint8>(c.code);
        }
        source.HandleEvent(e);
        const InputState& in = Poll();
        // Checks every key and not just the expected one, so that Shift+Tab gives BackTab without
        // Tab as well.
        for (int k = 0; k < static_cast<int>(Key::Count); ++k)
            EXPECT_EQ(in.keysDown[static_cast<size_t>(k)], k == static_cast<int>(c.expected))
                << "event " << c.code << " key " << k;
        // No release has been sent yet: the second poll alone must end the press.
        EXPECT_FALSE(Poll().keysDown[static_cast<size_t>(c.expected)]) << "down for one frame only";
        // Reuses the event, so the release carries the same code and modifiers as the press.
        e.type = c.type == SDL_KEYDOWN ? SDL_KEYUP : SDL_CONTROLLERBUTTONUP;
        source.HandleEvent(e);
        EXPECT_FALSE(Poll().keys[static_cast<size_t>(c.expected)]) << "released " << c.code;
    }
}

TEST_F(SdlInput, MinimisingPausesAndRestoringResumes) {
    std::vector<bool> heard;
    Application::pauseListeners.push_back([&](bool paused) { heard.push_back(paused); });
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_RESTORED);
    SDL_Event e{};
    e.type = SDL_APP_WILLENTERBACKGROUND;
    source.HandleEvent(e);
    e.type = SDL_APP_DIDENTERFOREGROUND;
    source.HandleEvent(e);
    // Six events give four calls: a repeated minimise or restore changes nothing and is not passed
    // on, while the background pair counts as a pause and resume of its own.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
}

} // namespace
