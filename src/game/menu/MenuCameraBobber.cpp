/*
 * Sets the camera's height from a sine each frame, after a single step back at the start on
 * squarer screens.
 */
#include "game/menu/MenuCameraBobber.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void MenuCameraBobber::Start() {
    float aspect = static_cast<float>(engine::Application::screenWidth) /
                   static_cast<float>(std::max(1, engine::Application::screenHeight));
    // A 1024 by 768 screen has 1.3333 and steps back. Only x and z of the move last, as Step sets
    // y.
    if (aspect <= kSquareScreenAspect)
        transform()->SetPosition(transform()->position() - transform()->forward() * kSquareScreenStepBack);
}

void MenuCameraBobber::LateUpdate() {
    Step(engine::Time::deltaTime());
}

void MenuCameraBobber::Step(float dt) {
    engine::Vector3 p = transform()->position();
    p.y = midpoint + std::sin(timer) * bobbingAmount;
    transform()->SetPosition(p);
    timer += bobbingSpeed * dt;
    constexpr float kTwoPi = 6.28318530718f;
    // Taking off a full turn leaves the sine unchanged and keeps the timer small enough to stay
    // precise.
    if (timer > kTwoPi) timer -= kTwoPi;
}

} // namespace game
