#include "game/combat/HelicopterHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace game {

void HelicopterHandler::Awake() { heliTrans = transform(); }

void HelicopterHandler::Start() { propellerTrans = heliTrans->Find("Propeller"); }

void HelicopterHandler::Update() {
    if (!plane.IsPlaneAvailable(*gameObject()->world())) return;
    if (!initialized) {
        initialized = true;
        audioPlayed = false;
    }
    float dt = engine::Time::deltaTime();
    plane.Track(dt);
    if (propellerTrans)
        propellerTrans->Rotate(propellerRotateAxis * (propellerRotateSpeed * dt), engine::Space::Self);
    float planeSpeed = plane.Speed();
    if (!audioPlayed && planeSpeed > 0 &&
        engine::Vec::Distance(heliTrans->position(), plane.Position()) / planeSpeed < kSoundLeadTime) {
        audioPlayed = true; // helicopter sound, once the audio manager is hooked
    }
}

void HelicopterHandler::OnDisable() {
    initialized = false;
    plane.Forget();
}

} // namespace game
