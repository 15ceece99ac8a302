/*
 * Moves the helicopter around a fixed anchor with two sine waves, one up and down and one sideways
 * to the plane's direction.
 */
#include "game/combat/HelicopterHover.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace game {

void HelicopterHover::Update() {
    engine::Transform* t = transform();
    // Taken on the first update after activation, because a pooled copy is moved to a new marker
    // each time.
    if (!anchored) {
        anchor = t->position();
        anchored = true;
        elapsed = 0;
    }
    elapsed += engine::Time::deltaTime();
    constexpr float kTwoPi = 2.0f * engine::Mathf::PI;
    float swayPhase = kTwoPi * elapsed / swayPeriod;
    engine::Vector3 facing = engine::Vec::Forward;
    if (plane.IsPlaneAvailable(*gameObject()->world())) {
        facing = plane.Position() - t->position();
        facing.y = 0;
    }
    facing = engine::Vec::Normalized(facing);
    // A plane straight above or below leaves no level direction to face.
    if (engine::Vec::SqrMagnitude(facing) == 0) facing = engine::Vec::Forward;
    engine::Vector3 side = glm::cross(engine::Vec::Up, facing);
    float bob = bobHeight * std::sin(kTwoPi * elapsed / bobPeriod);
    t->SetPosition(anchor + side * (swayWidth * std::sin(swayPhase)) + engine::Vec::Up * bob);
    // Cosine follows the sway's speed, so the bank peaks at the centre and vanishes at either end.
    float bank = -tiltPerSway * std::cos(swayPhase);
    t->SetRotation(engine::Quat::LookRotation(facing) * engine::Quat::Euler(0, 0, bank));
}

void HelicopterHover::OnDisable() {
    anchored = false;
    plane.Forget();
}

} // namespace game
