/*
 * Reads both platform flags on each call and keeps nothing, so a change shows at the next call.
 */
#include "game/flight/InputKind.h"

#include "engine/platform/Application.h"
#include "game/core/MainManager.h"

namespace game {

InputKind CurrentInputKind() {
    if (MainManager::isJoystickConnected) return InputKind::Controller;
    return engine::Application::hasTouchScreen ? InputKind::Touch : InputKind::Keyboard;
}

} // namespace game
