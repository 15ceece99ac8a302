/*
 * Holds one shared input state, refreshed by Poll: the source fills it, the recorder sees it, then
 * holds are applied. That order keeps held-back presses in the recording at the frame they were
 * made.
 */
#include "engine/input/Input.h"

#include "engine/input/InputRecorder.h"

namespace engine {

InputState Input::state;
InputSource* Input::activeSource = nullptr;
InputRecorder* Input::activeRecorder = nullptr;
std::array<bool, static_cast<int>(Key::Count)> Input::held{};
std::array<bool, static_cast<int>(Key::Count)> Input::kept{};

float Input::GetAxis(const std::string& name) {
    if (name == "Horizontal") return state.horizontal;
    if (name == "Vertical") return state.vertical;
    return 0;
}

bool Input::GetButton(const std::string& name) { return name == "Fire1" && state.fire; }

void Input::Poll() {
    // The source gets last frame's state, so presses are cleared here or they could repeat.
    state.keysDown.fill(false);
    if (activeSource) activeSource->Poll(state);
    if (activeRecorder) activeRecorder->Record(state); // what the player did, before any hold
    ApplyHolds();
}

void Input::ApplyHolds() {
    for (size_t i = 0; i < held.size(); ++i) {
        if (held[i]) {
            // Presses during a hold merge: two of them still give a single keysDown on the first
            // frame after it.
            kept[i] = kept[i] || state.keysDown[i];
            state.keysDown[i] = false;
        } else if (kept[i]) {
            state.keysDown[i] = true;
            kept[i] = false;
        }
    }
}

void Input::Reset() {
    auto names = std::move(state.joystickNames);
    state = InputState{};
    names.clear();
    state.joystickNames = std::move(names);
    held.fill(false);
    kept.fill(false);
}

} // namespace engine
