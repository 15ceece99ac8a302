#include "content/combat/TemplateParts.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace content::parts {

engine::GameObject* Child(engine::GameObject* parent, const char* name, const engine::Vector3& at) {
    engine::GameObject* c = parent->world()->CreateObject(name, parent->transform());
    c->transform()->SetLocalPosition(at);
    return c;
}

engine::MeshRenderer* Show(engine::GameObject* o, const SharedMesh& mesh, const engine::Color& tint, float emission) {
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    r->material.color = tint;
    r->material.emission = emission;
    return r;
}

engine::ParticleSystem* Burst(engine::GameObject* o, int count, engine::Color start, engine::Color mid,
                              engine::Color end, engine::Vector2 life, engine::Vector2 speed, engine::Vector2 size,
                              bool additive) {
    auto* p = o->AddComponent<engine::ParticleSystem>();
    p->maxParticles = count + 4;
    p->looping = false;
    p->playOnAwake = false;
    p->emissionRate = 0;
    p->bursts = {{0, count}};
    p->duration = life.y;
    p->lifetime = life;
    p->startSpeed = speed;
    p->startSize = size;
    p->startColor = start;
    p->midColor = mid;
    p->endColor = end;
    p->blend = additive ? engine::ParticleBlend::Additive : engine::ParticleBlend::Alpha;
    return p;
}

engine::BoxCollider* Box(engine::GameObject* o, const engine::Vector3& size, const engine::Vector3& center) {
    auto* c = o->AddComponent<engine::BoxCollider>();
    c->size = size;
    c->center = center;
    return c;
}

engine::SphereCollider* Ball(engine::GameObject* o, float radius, const engine::Vector3& center) {
    auto* c = o->AddComponent<engine::SphereCollider>();
    c->radius = radius;
    c->center = center;
    return c;
}

} // namespace content::parts
