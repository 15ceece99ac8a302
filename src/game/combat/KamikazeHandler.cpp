/*
 * Times the warning of an approaching kamikaze from the plane's distance and speed. Awake stores
 * the transform that Start searches for marks, and the first Update with a plane available resets
 * the sound and blink state. Disabling clears that state's flag, so each new activation warns
 * afresh.
 */
#include "game/combat/KamikazeHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"

namespace game {

void KamikazeHandler::Awake() {
    kamikazeTrans = transform();
    exclamations.reserve(4);
}

void KamikazeHandler::Start() {
    exclamations.clear();
    for (engine::Transform* child : kamikazeTrans->Children())
        if (child->gameObject()->name == "Exclamation") exclamations.push_back(child->gameObject());
}

void KamikazeHandler::Initialize() {
    initialized = true;
    audioPlayed = false;
    blinkTimer = 0;
    blink = false;
    if (!audioManager) audioManager = AudioManager::Find();
}

void KamikazeHandler::Update() {
    if (!plane.IsPlaneAvailable(*gameObject()->world())) return;
    if (!initialized) Initialize();
    float dt = engine::Time::deltaTime();
    plane.Track(dt);
    float d = engine::Vec::Distance(kamikazeTrans->position(), plane.Position());
    float planeSpeed = plane.Speed();
    // The speed test comes first to avoid dividing by zero; at 100 units per second the sound
    // starts inside 130 units.
    if (!audioPlayed && audioManager && planeSpeed > 0 && d / planeSpeed < kSoundLeadTime) {
        audioPlayed = true;
        audioManager->KamikazePlay();
    }
    if (d > kBlinkDistance) {
        blinkTimer += dt;
        if (blinkTimer > kBlinkInterval) {
            blinkTimer = 0;
            blink = !blink;
        }
    } else {
        blink = false;
    }
    // Calls SetActive only on a change, so marks are not switched again every frame.
    for (engine::GameObject* e : exclamations)
        if (e->activeSelf() != blink) e->SetActive(blink);
}

void KamikazeHandler::OnDisable() {
    initialized = false;
    plane.Forget();
}

} // namespace game
