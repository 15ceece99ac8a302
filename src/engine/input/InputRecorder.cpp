/*
 * Writes input frames as differences: a mask byte, then just the field groups that changed since
 * the frame before. Open writes the header and resets last to a default InputState, Record
 * compares with last, writes and updates it, and Close reports whether the file was kept. The
 * replay decodes from the same default state, so the group order, field widths and starting values
 * must match InputReplaySource::Decode.
 */
#include "engine/input/InputRecorder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/input/InputRecordFormat.h"

namespace engine {

namespace {
// Compares bits, not values: 0.0 and -0.0 count as different, while a NaN with unchanged bits
// counts as equal, which == would get the other way round.
template <typename T> bool Differs(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) != 0;
}

bool TouchesDiffer(const InputState& a, const InputState& b) {
    if (a.touchCount != b.touchCount) return true;
    // Slots past touchCount are leftovers and must not cause a record.
    for (int i = 0; i < a.touchCount; ++i) {
        const Touch& x = a.touches[static_cast<size_t>(i)];
        const Touch& y = b.touches[static_cast<size_t>(i)];
        if (x.fingerId != y.fingerId || x.phase != y.phase || Differs(x.position, y.position) ||
            Differs(x.deltaPosition, y.deltaPosition))
            return true;
    }
    return false;
}

// Bit i stands for the key with enum value i, so Escape and Space together give 3. Sixteen bits
// leave room for the 11 keys there are now.
uint16_t KeyBits(const std::array<bool, static_cast<int>(Key::Count)>& keys) {
    uint16_t bits = 0;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i]) bits = static_cast<uint16_t>(bits | (1u << i));
    return bits;
}
} // namespace

InputRecorder::~InputRecorder() {
    Close();
}

bool InputRecorder::Open(const std::string& filePath) {
    Close();
    if (!file.Open(filePath)) {
        Log::Error("cannot write the input recording \"" + filePath + "\": " + file.ErrorText());
        return false;
    }
    frames = 0;
    last = InputState{};
    Put(InputRecordFormat::kMagic, sizeof InputRecordFormat::kMagic);
    Put(&InputRecordFormat::kVersion, sizeof InputRecordFormat::kVersion);
    return !file.Failed();
}

bool InputRecorder::Close() {
    // With nothing open there is no log line, so a Close repeated by the destructor does not
    // report the same failure twice.
    if (!file.IsOpen()) return !file.Failed();
    if (file.Close()) return true;
    Log::Error("could not write the input recording \"" + file.Path() + "\" (" + file.ErrorText() +
               "); it is not kept");
    return false;
}

// Values go out in the machine's byte order, and the replay copies them back the same way. The
// result of a single write is not looked at here; Open and Close ask the file instead.
void InputRecorder::Put(const void* data, size_t size) { file.Write(data, size); }

void InputRecorder::Record(const InputState& s) {
    if (!file.IsOpen()) return;
    uint8_t mask = 0;
    if (Differs(s.horizontal, last.horizontal) || Differs(s.vertical, last.vertical))
        mask |= InputRecordFormat::kAxes;
    if (Differs(s.acceleration, last.acceleration)) mask |= InputRecordFormat::kAcceleration;
    if (TouchesDiffer(s, last)) mask |= InputRecordFormat::kTouches;
    if (s.keys != last.keys || s.keysDown != last.keysDown) mask |= InputRecordFormat::kKeys;
    if (s.fire != last.fire) mask |= InputRecordFormat::kFire;
    if (s.quitRequested != last.quitRequested) mask |= InputRecordFormat::kQuit;
    if (s.joystickNames != last.joystickNames) mask |= InputRecordFormat::kJoysticks;
    // The mask comes first because the reader needs it to know what follows. If only horizontal
    // moved, the record is 1 + 4 + 4 = 9 bytes.
    Put(&mask, 1);
    if (mask & InputRecordFormat::kAxes) {
        Put(&s.horizontal, 4);
        Put(&s.vertical, 4);
    }
    if (mask & InputRecordFormat::kAcceleration) {
        Put(&s.acceleration.x, 4);
        Put(&s.acceleration.y, 4);
        Put(&s.acceleration.z, 4);
    }
    if (mask & InputRecordFormat::kTouches) {
        int count = std::clamp(s.touchCount, 0, InputState::kMaxTouches);
        uint8_t n = static_cast<uint8_t>(count);
        Put(&n, 1);
        for (int i = 0; i < count; ++i) {
            const Touch& t = s.touches[static_cast<size_t>(i)];
            int32_t finger = t.fingerId;
            uint8_t phase = static_cast<uint8_t>(t.phase);
            Put(&finger, 4);
            Put(&t.position.x, 4);
            Put(&t.position.y, 4);
            Put(&t.deltaPosition.x, 4);
            Put(&t.deltaPosition.y, 4);
            Put(&phase, 1);
        }
    }
    if (mask & InputRecordFormat::kKeys) {
        uint16_t held = KeyBits(s.keys), down = KeyBits(s.keysDown);
        Put(&held, 2);
        Put(&down, 2);
    }
    if (mask & InputRecordFormat::kFire) {
        uint8_t v = s.fire;
        Put(&v, 1);
    }
    if (mask & InputRecordFormat::kQuit) {
        uint8_t v = s.quitRequested;
        Put(&v, 1);
    }
    if (mask & InputRecordFormat::kJoysticks) {
        // Count and length each take one byte; names past the sixteenth and bytes past 255 are cut
        // off.
        size_t count = std::min<size_t>(s.joystickNames.size(), InputRecordFormat::kMaxJoystickNames);
        uint8_t n = static_cast<uint8_t>(count);
        Put(&n, 1);
        for (size_t i = 0; i < count; ++i) {
            const std::string& name = s.joystickNames[i];
            uint8_t len = static_cast<uint8_t>(
                std::min<size_t>(name.size(), InputRecordFormat::kMaxJoystickNameLength));
            Put(&len, 1);
            Put(name.data(), len);
        }
    }
    last.horizontal = s.horizontal;
    last.vertical = s.vertical;
    last.acceleration = s.acceleration;
    last.touchCount = s.touchCount;
    last.touches = s.touches;
    last.keys = s.keys;
    last.keysDown = s.keysDown;
    last.fire = s.fire;
    last.quitRequested = s.quitRequested;
    // Copying the strings only on a change spares doing it every frame; otherwise the lists are
    // already equal.
    if (mask & InputRecordFormat::kJoysticks) last.joystickNames = s.joystickNames;
    ++frames;
}

} // namespace engine
