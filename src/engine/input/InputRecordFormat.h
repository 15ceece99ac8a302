#pragma once
// The layout of a recorded input file, shared by the recorder and the replayer. A file is a
// header followed by one record per frame; each record starts with a mask of what changed since
// the frame before, so a frame where nothing changed costs one byte. Floats are kept bit for bit,
// since a replay must reproduce the run exactly.
#include <cstdint>

namespace engine {

struct InputRecordFormat {
    static constexpr char kMagic[4] = {'H', 'H', 'I', 'N'};
    static constexpr uint32_t kVersion = 1;
    static constexpr int kHeaderSize = 8;

    // Bits of a frame's change mask.
    static constexpr uint8_t kAxes = 1 << 0;         // horizontal, vertical
    static constexpr uint8_t kAcceleration = 1 << 1; // three floats
    static constexpr uint8_t kTouches = 1 << 2;      // count, then each touch
    static constexpr uint8_t kKeys = 1 << 3;         // held and pressed-this-frame bit sets
    static constexpr uint8_t kFire = 1 << 4;
    static constexpr uint8_t kQuit = 1 << 5;
    static constexpr uint8_t kJoysticks = 1 << 6; // count, then each name's length and bytes
    static constexpr uint8_t kKnownBits = 0x7f;

    static constexpr int kTouchSize = 4 + 4 * 4 + 1; // finger, position, delta, phase
    static constexpr int kMaxJoystickNames = 16;
    static constexpr int kMaxJoystickNameLength = 255;
};

} // namespace engine
