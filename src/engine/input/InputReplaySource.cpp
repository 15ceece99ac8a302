/*
 * Plays a recording back as an input source. LoadBytes checks the header, then decodes the file
 * once, noting where each good frame starts; Poll later decodes one frame per call into current
 * and copies it to the caller's state. Because a record holds just what changed, both passes start
 * from a default InputState and must go through the frames in order, without skipping or repeating
 * one.
 */
#include "engine/input/InputReplaySource.h"

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/input/InputRecordFormat.h"
#include "engine/platform/InputFile.h"

namespace engine {

namespace {
// Reads fixed-size fields from a byte range; any read past the end marks the reader as failed.
struct Reader {
    const std::vector<uint8_t>& data;
    size_t at;
    bool ok = true;
    void Get(void* out, size_t size) {
        // Failure sticks: later reads copy nothing and the typed Get returns zero, so Decode can
        // read straight through and check ok once at the end.
        if (!ok || at + size > data.size()) {
            ok = false;
            return;
        }
        std::memcpy(out, data.data() + at, size);
        at += size;
    }
    template <typename T> T Get() {
        T v{};
        Get(&v, sizeof v);
        return v;
    }
};

void SetKeyBits(std::array<bool, static_cast<int>(Key::Count)>& keys, uint16_t bits) {
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = (bits >> i) & 1u;
}

// With 11 keys this is 2^11 - 1 = 0x7ff; a recorded bit outside it names no key.
constexpr uint16_t kKeyMask = static_cast<uint16_t>((1u << static_cast<int>(Key::Count)) - 1);
} // namespace

bool InputReplaySource::Load(const std::string& path) {
    std::string text;
    int error = 0;
    const InputFile::Result read = InputFile::Read(path, kMaxFileBytes, text, error);
    if (read != InputFile::Result::Ok) {
        Log::Error("cannot play the input recording \"" + path + "\": it " + InputFile::Describe(read, error));
        return false;
    }
    return LoadBytes(std::vector<uint8_t>(text.begin(), text.end()), path);
}

bool InputReplaySource::LoadBytes(std::vector<uint8_t> bytes, const std::string& origin) {
    data = std::move(bytes);
    frameOffsets.clear();
    current = InputState{};
    frame = 0;
    uint32_t version = 0;
    if (data.size() < static_cast<size_t>(InputRecordFormat::kHeaderSize) ||
        std::memcmp(data.data(), InputRecordFormat::kMagic, sizeof InputRecordFormat::kMagic) != 0) {
        Log::Error("\"" + origin + "\" is not an input recording");
        data.clear();
        return false;
    }
    std::memcpy(&version, data.data() + sizeof InputRecordFormat::kMagic, sizeof version);
    if (version != InputRecordFormat::kVersion) {
        Log::Error("the input recording \"" + origin + "\" has version " + std::to_string(version) +
                   ", which this build cannot play");
        data.clear();
        return false;
    }
    // Carries each frame into the next, as current does during playback, so the checks see the
    // full state and not just the changes.
    InputState scratch;
    size_t offset = InputRecordFormat::kHeaderSize;
    while (offset < data.size()) {
        // Zero can mean failure because any real next offset lies past the 8-byte header. A first
        // record with an empty mask runs from 8 to 9.
        size_t next = Decode(offset, scratch);
        // An impossible value rejects the whole file, whereas a record that cannot be decoded,
        // below, keeps the frames before it.
        if (next != 0 && !Plausible(scratch)) {
            Log::Error("the input recording \"" + origin + "\" holds values no player can give at frame " +
                       std::to_string(frameOffsets.size()) + " (an axis out of -1..1 or not a number); it is not played");
            data.clear();
            frameOffsets.clear();
            return false;
        }
        if (next == 0) {
            Log::Warning("the input recording \"" + origin + "\" is damaged after frame " +
                         std::to_string(frameOffsets.size()) + "; the replay ends there");
            break;
        }
        frameOffsets.push_back(offset);
        offset = next;
    }
    return true;
}

// Axes within -1..1 and every other number finite: what a recorder of real input writes.
bool InputReplaySource::Plausible(const InputState& s) {
    auto axis = [](float v) { return std::isfinite(v) && v >= -1.0f && v <= 1.0f; };
    auto finite = [](Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); };
    if (!axis(s.horizontal) || !axis(s.vertical)) return false;
    const Vector3& a = s.acceleration;
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z)) return false;
    // Only live touches are tested; Decode has already limited touchCount to the array's size.
    for (int i = 0; i < s.touchCount; ++i)
        if (!finite(s.touches[static_cast<size_t>(i)].position) || !finite(s.touches[static_cast<size_t>(i)].deltaPosition))
            return false;
    return true;
}

// The state passed in must hold the frame before: groups missing from the mask keep their values.
// Returns the offset of the next record, or 0 on failure, when the state may be partly
// overwritten.
size_t InputReplaySource::Decode(size_t offset, InputState& s) const {
    Reader r{data, offset};
    uint8_t mask = r.Get<uint8_t>();
    // An unknown bit would mean data of unknown length, so the next record could not be found.
    if (mask & ~InputRecordFormat::kKnownBits) return 0;
    if (mask & InputRecordFormat::kAxes) {
        s.horizontal = r.Get<float>();
        s.vertical = r.Get<float>();
    }
    if (mask & InputRecordFormat::kAcceleration) {
        s.acceleration.x = r.Get<float>();
        s.acceleration.y = r.Get<float>();
        s.acceleration.z = r.Get<float>();
    }
    if (mask & InputRecordFormat::kTouches) {
        uint8_t n = r.Get<uint8_t>();
        // Checked before the loop, since n bounds the index into a fixed array of 10.
        if (n > InputState::kMaxTouches) return 0;
        for (size_t i = 0; i < n; ++i) {
            Touch& t = s.touches[i];
            t.fingerId = r.Get<int32_t>();
            t.position.x = r.Get<float>();
            t.position.y = r.Get<float>();
            t.deltaPosition.x = r.Get<float>();
            t.deltaPosition.y = r.Get<float>();
            uint8_t phase = r.Get<uint8_t>();
            if (phase > static_cast<uint8_t>(TouchPhase::Canceled)) return 0;
            t.phase = static_cast<TouchPhase>(phase);
        }
        s.touchCount = n;
    }
    if (mask & InputRecordFormat::kKeys) {
        uint16_t held = r.Get<uint16_t>(), down = r.Get<uint16_t>();
        if ((held | down) & ~kKeyMask) return 0;
        SetKeyBits(s.keys, held);
        SetKeyBits(s.keysDown, down);
    }
    if (mask & InputRecordFormat::kFire) s.fire = r.Get<uint8_t>() != 0;
    if (mask & InputRecordFormat::kQuit) s.quitRequested = r.Get<uint8_t>() != 0;
    if (mask & InputRecordFormat::kJoysticks) {
        uint8_t n = r.Get<uint8_t>();
        if (n > InputRecordFormat::kMaxJoystickNames) return 0;
        s.joystickNames.resize(n);
        for (auto& name : s.joystickNames) {
            uint8_t len = r.Get<uint8_t>();
            name.resize(len);
            r.Get(name.data(), len);
        }
    }
    // A cut-off record has failed some read by now, even if its fields looked valid as zeros.
    return r.ok ? r.at : 0;
}

void InputReplaySource::Poll(InputState& state) {
    if (Finished()) {
        // The recording is over: the player lets go of everything.
        state.touchCount = 0;
        state.horizontal = state.vertical = 0;
        state.fire = false;
        state.keys.fill(false);
        state.keysDown.fill(false);
        ++frame;
        return;
    }
    // The record's first byte is its mask. Names are copied only when this frame changed them;
    // until then the caller's list stays as it was.
    bool namesChanged = data[frameOffsets[static_cast<size_t>(frame)]] & InputRecordFormat::kJoysticks;
    // The result needs no check: LoadBytes has already decoded each listed offset, in this order.
    Decode(frameOffsets[static_cast<size_t>(frame)], current);
    state.horizontal = current.horizontal;
    state.vertical = current.vertical;
    state.acceleration = current.acceleration;
    state.touchCount = current.touchCount;
    state.touches = current.touches;
    state.keys = current.keys;
    state.keysDown = current.keysDown;
    state.fire = current.fire;
    state.quitRequested = current.quitRequested;
    if (namesChanged) state.joystickNames = current.joystickNames;
    ++frame;
}

} // namespace engine
