/*
 * Turns the rotor and plays the approach sound once per activation. Nothing happens until a plane
 * is available, and OnDisable clears the state so that a reused copy can sound again.
 */
#include "game/combat/HelicopterHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"

namespace game {

void HelicopterHandler::Awake() {
    heliTrans = transform();
}

void HelicopterHandler::Start() {
    propellerTrans = heliTrans->Find("Propeller");
}

void HelicopterHandler::Update() {
    if (!plane.IsPlaneAvailable(*gameObject()->world())) return;
    if (!initialized) {
        initialized = true;
        audioPlayed = false;
        if (!audioManager) audioManager = AudioManager::Find();
    }
    float dt = engine::Time::deltaTime();
    plane.Track(dt);
    if (propellerTrans)
        propellerTrans->Rotate(propellerRotateAxis * (propellerRotateSpeed * dt), engine::Space::Self);
    float planeSpeed = plane.Speed();
    // Distance over speed is the time left until the plane arrives: at 100 units a second the
    // sound starts inside 90 units. The speed test also keeps the division off zero.
    if (!audioPlayed && audioManager && planeSpeed > 0 &&
        engine::Vec::Distance(heliTrans->position(), plane.Position()) / planeSpeed < kSoundLeadTime) {
        audioPlayed = true;
        audioManager->HelicopterPlay();
    }
}

void HelicopterHandler::OnDisable() {
    initialized = false;
    plane.Forget();
}

} // namespace game
