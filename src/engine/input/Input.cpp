#include "engine/input/Input.h"

#include "engine/input/InputRecorder.h"

namespace engine {

InputState Input::state;
InputSource* Input::activeSource = nullptr;
InputRecorder* Input::activeRecorder = nullptr;

float Input::GetAxis(const std::string& name) {
    if (name == "Horizontal") return state.horizontal;
    if (name == "Vertical") return state.vertical;
    return 0;
}

bool Input::GetButton(const std::string& name) { return name == "Fire1" && state.fire; }

void Input::Poll() {
    state.keysDown.fill(false);
    if (activeSource) activeSource->Poll(state);
    if (activeRecorder) activeRecorder->Record(state);
}

void Input::Reset() {
    auto names = std::move(state.joystickNames);
    state = InputState{};
    names.clear();
    state.joystickNames = std::move(names);
}

} // namespace engine
