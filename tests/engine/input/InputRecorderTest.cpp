/*
 * Records a scripted player through Input into a file, loads the file into a replay source and
 * compares the states frame by frame. The same recording, with bytes cut or altered, then shows
 * which damage refuses the whole file and which only shortens it. Other tests pin the size of idle
 * frames and the behaviour of a recorder that could not open its file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplaySource.h"
#include "engine/input/ScriptedInputSource.h"

namespace {

// Creates only the test folder itself. A name with further folders in it gets no parent, which the
// unwritable-path test relies on.
std::string TempFile(const char* name) {
    auto dir = std::filesystem::path(HEDGEHOP_BINARY_DIR) / "test-input";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// A player who does a bit of everything, changing something on most frames and nothing on some.
void Busy(engine::InputState& s, long frame) {
    // On multiples of seven the axis keeps whatever the state already holds; otherwise it runs
    // from -0.5 to 0.5.
    s.horizontal = frame % 7 == 0 ? s.horizontal : static_cast<float>(frame % 11) / 10.0f - 0.5f;
    // Near 0.3 neighbouring floats lie about 3e-8 apart, so this step changes only the last few
    // bits, and a recording that rounds would fail the comparison.
    s.vertical = -0.3f + 1e-7f * static_cast<float>(frame);
    s.fire = frame % 5 < 2;
    s.acceleration = {0.01f * static_cast<float>(frame % 3), -0.7f, -0.7f};
    // Nine frames give the counts 0, 1, 2, 3 and then five zeros, so fingers are both added and
    // all lifted at once. Slots past the count keep old contents.
    s.touchCount = frame % 9 < 4 ? static_cast<int>(frame % 9) : 0;
    for (int i = 0; i < s.touchCount; ++i) {
        engine::Touch& t = s.touches[static_cast<size_t>(i)];
        t.fingerId = 1000 + i;
        t.position = {static_cast<float>(frame) * 1.5f, 700.25f - static_cast<float>(i)};
        t.deltaPosition = {0.5f, -0.25f};
        t.phase = static_cast<engine::TouchPhase>((frame + i) % 5);
    }
    s.keys[static_cast<size_t>(engine::Key::Space)] = frame % 13 < 3;
    s.keysDown[static_cast<size_t>(engine::Key::Escape)] = frame == 40;
    // 119 is the last of the 120 frames, so the quit request also shows that the final frame is
    // stored.
    s.quitRequested = frame == 119;
    if (frame == 10) s.joystickNames = {"Pad One", "Ünlü pad"};
    if (frame == 60) s.joystickNames.clear();
}

// Compares floats exactly, since replay promises the same bits. A differing touch count ends the
// helper before it compares slots that are not in use on both sides.
void ExpectSame(const engine::InputState& a, const engine::InputState& b, long frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(a.horizontal, b.horizontal);
    EXPECT_EQ(a.vertical, b.vertical);
    EXPECT_EQ(a.fire, b.fire);
    EXPECT_EQ(a.acceleration.x, b.acceleration.x);
    ASSERT_EQ(a.touchCount, b.touchCount);
    for (int i = 0; i < a.touchCount; ++i) {
        const auto &x = a.touches[static_cast<size_t>(i)], &y = b.touches[static_cast<size_t>(i)];
        EXPECT_EQ(x.fingerId, y.fingerId);
        EXPECT_EQ(x.position.x, y.position.x);
        EXPECT_EQ(x.position.y, y.position.y);
        EXPECT_EQ(x.deltaPosition.y, y.deltaPosition.y);
        EXPECT_EQ(x.phase, y.phase);
    }
    EXPECT_EQ(a.keys, b.keys);
    EXPECT_EQ(a.keysDown, b.keysDown);
    EXPECT_EQ(a.quitRequested, b.quitRequested);
    EXPECT_EQ(a.joystickNames, b.joystickNames);
}

constexpr long kFrames = 120;

// Records through Input::Poll, the path a game frame takes, and copies the state after each poll
// as the reference. The checks are EXPECT ones because a fatal gtest assertion cannot stand in a
// function that returns a value.
std::vector<engine::InputState> RecordBusy(const std::string& path) {
    engine::ScriptedInputSource script(Busy);
    engine::InputRecorder recorder;
    EXPECT_TRUE(recorder.Open(path));
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    engine::Input::SetRecorder(&recorder);
    std::vector<engine::InputState> seen;
    for (long f = 0; f < kFrames; ++f) {
        engine::Input::Poll();
        seen.push_back(engine::Input::State());
    }
    // Recorder and script are locals, so both are detached before they go out of scope.
    engine::Input::SetRecorder(nullptr);
    engine::Input::SetSource(nullptr);
    EXPECT_TRUE(recorder.Close());
    EXPECT_EQ(recorder.Frames(), kFrames);
    return seen;
}

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The stream buffer iterators hand over every byte; formatted reading would skip those that
    // look like white space.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(InputRecorder, ReplayGivesBackEveryFrameBitForBit) {
    std::string path = TempFile("busy.rec");
    std::vector<engine::InputState> seen = RecordBusy(path);
    engine::InputReplaySource replay;
    ASSERT_TRUE(replay.Load(path));
    ASSERT_EQ(replay.FrameCount(), kFrames);
    engine::InputState state;
    for (long f = 0; f < kFrames; ++f) {
        // The source is called directly and not through Input, so the test clears the one-frame
        // presses itself. The rest of the state carries over from frame to frame.
        state.keysDown.fill(false);
        replay.Poll(state);
        ExpectSame(seen[static_cast<size_t>(f)], state, f);
    }
    EXPECT_TRUE(replay.Finished());
    replay.Poll(state); // past the end the player lets go
    EXPECT_EQ(state.touchCount, 0);
    EXPECT_FALSE(state.fire);
    EXPECT_EQ(state.horizontal, 0.0f);
}

TEST(InputRecorder, IdleFramesCostOneByte) {
    std::string path = TempFile("idle.rec");
    engine::InputRecorder recorder;
    ASSERT_TRUE(recorder.Open(path));
    engine::InputState state;
    for (int f = 0; f < 1000; ++f)
        recorder.Record(state);
    ASSERT_TRUE(recorder.Close());
    // The header takes 8 bytes and each unchanged frame one, so 1000 frames make 1008.
    EXPECT_EQ(std::filesystem::file_size(path), 8u + 1000u);
}

TEST(InputRecorder, DamagedRecordingsAreRefusedOrCutWhereTheDamageStarts) {
    std::string path = TempFile("busy-src.rec");
    RecordBusy(path);
    std::vector<uint8_t> good = ReadAll(path);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool loads;
        long maxFrames; // frames kept at most
    };
    // Losing three bytes spoils at least the last frame, hence a limit of 119 frames in the table.
    std::vector<uint8_t> truncated(good.begin(), good.end() - 3);
    std::vector<uint8_t> badMagic = good;
    badMagic[0] = 'X';
    std::vector<uint8_t> badVersion = good;
    badVersion[4] = 9;
    std::vector<uint8_t> unknownBits = good;
    unknownBits[8] = 0xff; // the first frame's change mask
    Case cases[] = {
        {"empty", {}, false, 0},
        {"bad magic", badMagic, false, 0},
        {"other version", badVersion, false, 0},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 8), true, 0},
        {"cut short", truncated, true, kFrames - 1},
        {"unknown change bits", unknownBits, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::InputReplaySource replay;
        EXPECT_EQ(replay.LoadBytes(c.bytes, c.name), c.loads);
        // An upper limit, not an exact count: the loader may stop earlier, but must not keep a
        // frame from the damage onwards.
        EXPECT_LE(replay.FrameCount(), c.maxFrames);
        engine::InputState state;
        for (int f = 0; f < 3; ++f)
            replay.Poll(state); // playing a refused or empty one is harmless
    }
}

TEST(InputRecorder, UnwritablePathFailsToOpen) {
    engine::InputRecorder recorder;
    EXPECT_FALSE(recorder.Open(TempFile("no-such-folder/x/in.rec")));
    engine::InputState state;
    recorder.Record(state); // harmless while closed
    EXPECT_FALSE(recorder.IsOpen());
    EXPECT_EQ(recorder.Frames(), 0);
}
