/*
 * Makes an endless strip of ground from three tiles. Awake takes the spacing from the first two
 * and lines the third up after them; Scroll then moves all three and recycles those that have run
 * out.
 */
#include "game/menu/MenuBackground.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace game {

void MenuBackground::Awake() {
    engine::World& world = *gameObject()->world();
    auto find = [&](const char* name) {
        engine::GameObject* o = world.Find(name);
        return o ? o->transform() : nullptr;
    };
    terrain1Trans = find("Terrain1");
    terrain2Trans = find("Terrain2");
    terrain3Trans = find("Terrain3");
    if (!terrain1Trans || !terrain2Trans || !terrain3Trans) return;
    terrain1StartPos = terrain1Trans->position();
    terrainDiff = terrain2Trans->position() - terrain1StartPos;
    terrain3Trans->SetPosition(terrain1StartPos + terrainDiff * 2.0f);
}

void MenuBackground::Update() {
    Scroll(engine::Time::deltaTime());
}

void MenuBackground::Scroll(float dt) {
    if (!terrain1Trans || !terrain2Trans || !terrain3Trans) return;
    for (engine::Transform* t : {terrain1Trans, terrain2Trans, terrain3Trans}) {
        engine::Vector3 right = glm::normalize(t->right());
        t->SetPosition(t->position() - right * (terrainMoveSpeed * dt));
    }
    float length = glm::length(terrainDiff);
    auto runOut = [&](engine::Transform* t) {
        return glm::length(t->position() - terrain1StartPos) >= 2 * length;
    };
    // All tiles have moved by now, so a neighbour's position is this frame's and no gap opens.
    // With a spacing of 100 and a first step of 5 along it, tile 3 at 205 goes to 5 - 100 = -95,
    // behind tile 1.
    if (runOut(terrain1Trans)) terrain1Trans->SetPosition(terrain2Trans->position() - terrainDiff);
    if (runOut(terrain2Trans)) terrain2Trans->SetPosition(terrain3Trans->position() - terrainDiff);
    if (runOut(terrain3Trans)) terrain3Trans->SetPosition(terrain1Trans->position() - terrainDiff);
}

} // namespace game
