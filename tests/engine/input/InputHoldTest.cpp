/*
 * Runs tables of frames through the static Input with a scripted source and checks on which frame
 * a held-back Escape press becomes visible. A frame sets the hold, drops the kept press if asked,
 * polls, and then reads GetKeyDown. The frame index ties the table row, the scripted press and the
 * expectation together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"

namespace {

using engine::Input;
using engine::Key;

// Frame by frame: is Escape pressed by the player, is it held back, is the kept press dropped
// before the frame; and what the screens see.
struct Frame {
    bool press, hold, drop, seen;
};

struct Case {
    const char* name;
    std::vector<Frame> frames;
};

TEST(InputHold, APressMadeWhileHeldIsSeenOnceTheHoldEnds) {
    const std::vector<Case> cases = {
        {"no hold passes presses through", {{true, false, false, true}, {false, false, false, false}}},
        {"kept until the hold ends",
         {{true, true, false, false}, {false, true, false, false}, {false, false, false, true}, {false, false, false, false}}},
        {"two presses under one hold are one",
         {{true, true, false, false}, {false, true, false, false}, {true, true, false, false}, {false, false, false, true},
          {false, false, false, false}}},
        {"a dropped press is never seen",
         {{true, true, false, false}, {false, false, true, false}, {false, false, false, false}}},
        {"a press on the frame the hold ends is seen", {{false, true, false, false}, {true, false, false, true}}},
    };
    for (const Case& c : cases) {
        Input::Reset();
        size_t frame = 0;
        // The lambda reads frame by reference and ignores its own counter, so the loop below has
        // to advance this same variable.
        engine::ScriptedInputSource source([&](engine::InputState& s, long) {
            s.keysDown[static_cast<size_t>(Key::Escape)] = c.frames[frame].press;
        });
        Input::SetSource(&source);
        for (frame = 0; frame < c.frames.size(); ++frame) {
            const Frame& f = c.frames[frame];
            // Hold and drop go before Poll: a press kept from the last frame would already show if
            // it were dropped after it.
            Input::HoldKeyPresses(Key::Escape, f.hold);
            if (f.drop) Input::DropKeptPress(Key::Escape);
            Input::Poll();
            EXPECT_EQ(Input::GetKeyDown(Key::Escape), f.seen) << c.name << ", frame " << frame;
            EXPECT_FALSE(Input::GetKeyDown(Key::Space)) << c.name << ": only the held key is touched";
        }
        // The source dies with this loop pass, so Input must let go of its pointer first.
        Input::SetSource(nullptr);
        Input::Reset();
    }
}

} // namespace
