/*
 * Holds the steps that templates for combat objects repeat: creating a child, giving it a mesh,
 * particles or a collider, and returning the new component for further tuning. Blast combines them
 * into a full explosion, with a glowing ball on the root, fire and smoke on two children, and a
 * pulse that times the whole effect. The helpers use the objects they are given without a null
 * check, so callers must pass live ones.
 */
#include "content/combat/TemplateParts.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "content/combat/CombatPalette.h"
#include "content/combat/HandicapModels.h"
#include "game/combat/EffectPulse.h"

namespace content::parts {

engine::GameObject* Child(engine::GameObject* parent, const char* name, const engine::Vector3& at) {
    engine::GameObject* c = parent->world()->CreateObject(name, parent->transform());
    // The position is local, so it is an offset from the parent and follows it.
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
    // Room for the whole burst plus a few to spare, so the cap does not cut the count short.
    p->maxParticles = count + 4;
    p->looping = false;
    // With no looping, no start on awake and no steady emission, particles come only from the
    // single burst at time 0 once something plays the system.
    p->playOnAwake = false;
    p->emissionRate = 0;
    p->bursts = {{0, count}};
    // The upper end of the lifetime range, so the system runs as long as its longest-lived
    // particle.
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

engine::GameObject* Blast(engine::World& w, const char* name, float scale, int fire, int smoke, float life) {
    namespace pal = palette;
    using engine::Color;
    engine::GameObject* o = w.CreateObject(name);
    auto* glow = Show(o, BlastMesh(), Color(1, 0.75f, 0.5f, 1), 0.55f);
    // The ball shines by itself, so it takes no scene light and throws no shadow.
    glow->material.unlit = true;
    glow->castShadows = false;
    // Fire adds its light to what is behind it, while smoke needs alpha blending because adding
    // colour can never darken. Both end at alpha 0 and so fade out instead of popping.
    auto* f = Burst(Child(o, "Fire"), fire, pal::kFlashYellow, pal::kFireOrange.WithAlpha(0.9f),
                    Color(0.5f, 0.1f, 0.05f, 0), {0.4f, 0.8f}, {4 * scale, 12 * scale}, {1.2f * scale, 2.4f * scale},
                    true);
    f->drag = 2.5f;
    // Life is the upper end of the smoke's range, whose lower end is 1.0, so it should be at least
    // 1.
    auto* s = Burst(Child(o, "Smoke"), smoke, pal::kSmokeGrey.WithAlpha(0.85f), pal::kRockDark.WithAlpha(0.6f),
                    pal::kBlack.WithAlpha(0), {1.0f, life}, {1.5f * scale, 4 * scale}, {1.6f * scale, 3 * scale},
                    false);
    s->endSizeFactor = 3.0f;
    // An upward pull, which makes the smoke rise while drag slows its spread.
    s->gravity = {0, 3, 0};
    s->drag = 1.2f;
    auto* pulse = o->AddComponent<game::EffectPulse>();
    pulse->duration = 0.7f;
    // Outlasts the oldest smoke by 0.2 seconds: a life of 2 gives 2.2.
    pulse->linger = life + 0.2f;
    pulse->startScale = scale;
    // The ball grows sixfold in 0.7 seconds; a scale of 2 goes from 2 to 12.
    pulse->endScale = 6.0f * scale;
    pulse->parkWhenDone = false;
    return o;
}

engine::BoxCollider* Box(engine::GameObject* o, const engine::Vector3& size, const engine::Vector3& center) {
    // Sets the shape alone; every other collider setting keeps its default, as in Ball.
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
