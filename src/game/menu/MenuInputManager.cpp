/*
 * Copies the screen size once in Start, while the touch position is read live on each call and
 * needs no instance of the component.
 */
#include "game/menu/MenuInputManager.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace game {

void MenuInputManager::Start() {
    screenWidth = engine::Application::screenWidth;
    screenHeight = engine::Application::screenHeight;
}

engine::Vector3 MenuInputManager::InputPosition() {
    if (engine::Input::touchCount() <= 0) return {0, 0, 0};
    const engine::Vector2 p = engine::Input::GetTouch(0).position;
    return {p.x, p.y, 0};
}

} // namespace game
