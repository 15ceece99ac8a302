#pragma once
// Small builders the combat and boss templates share: a positioned child, a drawn mesh, a
// one-shot particle burst, a blast and trigger volumes.
#include "content/combat/ItemModels.h"
#include "engine/math/Mathf.h"

namespace engine {
class GameObject;
class MeshRenderer;
class ParticleSystem;
class BoxCollider;
class SphereCollider;
class World;
} // namespace engine

namespace content::parts {

engine::GameObject* Child(engine::GameObject* parent, const char* name, const engine::Vector3& at = engine::Vector3(0));
engine::MeshRenderer* Show(engine::GameObject* o, const SharedMesh& mesh,
                           const engine::Color& tint = engine::Color::White(), float emission = 0);
// A one-shot burst of sparks or smoke that the effect's pulse starts each time it is placed.
engine::ParticleSystem* Burst(engine::GameObject* o, int count, engine::Color start, engine::Color mid,
                              engine::Color end, engine::Vector2 life, engine::Vector2 speed, engine::Vector2 size,
                              bool additive);
// A fireball with sparks and smoke that hides itself when done rather than going back to a pool.
engine::GameObject* Blast(engine::World& w, const char* name, float scale, int fire, int smoke, float life);
engine::BoxCollider* Box(engine::GameObject* o, const engine::Vector3& size, const engine::Vector3& center);
engine::SphereCollider* Ball(engine::GameObject* o, float radius, const engine::Vector3& center = engine::Vector3(0));

} // namespace content::parts
