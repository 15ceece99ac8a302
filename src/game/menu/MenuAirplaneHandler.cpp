/*
 * Looks up the propellers by name once at the start, then turns those it found by a step scaled to
 * frame time.
 */
#include "game/menu/MenuAirplaneHandler.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

void MenuAirplaneHandler::Start() {
    for (engine::Transform* child : transform()->Children()) {
        const std::string& name = child->gameObject()->name;
        if (name == "Propeller") propellerTrans = child;
        if (name == "Propeller2") propeller2Trans = child;
    }
}

void MenuAirplaneHandler::Update() {
    // 1.3 turns a second is 468 degrees, so a frame of 0.02 seconds turns 9.36.
    const float degrees = engine::Time::deltaTime() * kTurnsPerSecond * 360;
    for (engine::Transform* p : {propellerTrans, propeller2Trans}) {
        if (!p) continue;
        p->Rotate({0, 0, degrees});
    }
}

} // namespace game
