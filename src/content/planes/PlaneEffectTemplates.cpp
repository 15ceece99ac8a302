/*
 * Registers six effect templates for the plane under the names in the header. Flames and smoke
 * share one helper that sets up an idle looping stream, which each template then shapes; the three
 * blasts start from the common combat blast and are recoloured for a nearby camera. The streams
 * wait for another component to start them, while the templates here fix only their look,
 * direction and, for the nitro flame, the rate.
 */
#include "content/planes/PlaneEffectTemplates.h"

#include "content/combat/CombatPalette.h"
#include "content/combat/TemplateParts.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace content::plane_effects {

namespace {

namespace pal = palette;
using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::World;

// A steady stream the effects component starts, stops and feeds at a rate of its own.
ParticleSystem* Stream(GameObject* o, int max, Color start, Color mid, Color end, engine::Vector2 life,
                       engine::Vector2 size, float cone, bool additive) {
    auto* p = o->AddComponent<ParticleSystem>();
    p->maxParticles = max;
    // The stream loops but neither starts by itself nor has a rate, so a template that sets no
    // rate emits nothing until its user supplies one.
    p->playOnAwake = false;
    p->looping = true;
    p->duration = 1;
    p->emissionRate = 0;
    p->lifetime = life;
    p->startSpeed = {0, 0};
    p->startSize = size;
    p->startColor = start;
    p->midColor = mid;
    p->endColor = end;
    p->shape = engine::ParticleShape::Cone;
    p->coneAngle = cone;
    p->blend = additive ? engine::ParticleBlend::Additive : engine::ParticleBlend::Alpha;
    return p;
}

// A blast seen from a dozen units: a warm fireball with fire that does not add up to white.
GameObject* PlaneBlast(World& w, const char* name, float scale, int fire, int smoke, float life) {
    GameObject* o = parts::Blast(w, name, scale, fire, smoke, life);
    // Both lookups are guarded, so a blast built without a fireball mesh or a "Fire" child keeps
    // whatever else it has.
    if (auto* ball = o->GetComponent<engine::MeshRenderer>()) {
        ball->material.color = Color(1, 0.55f, 0.2f, 1);
        ball->material.emission = 0.35f;
    }
    if (engine::Transform* f = o->transform()->Find("Fire"))
        if (auto* p = f->gameObject()->GetComponent<ParticleSystem>()) {
            // Additive layers sum towards white where many particles overlap; alpha blending keeps
            // the yellow and orange.
            p->blend = engine::ParticleBlend::Alpha;
            p->startColor = pal::kFlashYellow.WithAlpha(0.9f);
            p->midColor = pal::kFireOrange.WithAlpha(0.85f);
        }
    return o;
}

} // namespace

// The follow camera is a dozen units behind the plane: its blasts are sized to read from there.
void Register(World& world) {
    // One name stands for the whole set: all six are registered together below, so a second call
    // changes nothing.
    if (world.HasPrefab(kNitro)) return;
    world.RegisterPrefab(kNitro, [](World& w) {
        GameObject* o = w.CreateObject("PlaneNitro");
        ParticleSystem* p = Stream(o, 60, Color::Hex(0xbfe8ff), Color::Hex(0x5aa0ff, 0.8f), pal::kFireOrange.WithAlpha(0),
                                   {0.12f, 0.22f}, {0.35f, 0.6f}, 6, true);
        // At 160 a second and at most 0.22 seconds of life, about 35 particles are alive at once,
        // well under the limit of 60. The fastest travel about 4.8 units, which sets the flame's
        // length.
        p->emissionRate = 160;
        p->startSpeed = {14, 22};
        p->endSizeFactor = 0.3f;
        p->worldSpace = false; // a flame that stays on the exhaust
        return o;
    });
    world.RegisterPrefab(kFire, [](World& w) {
        GameObject* o = w.CreateObject("PlaneFire");
        // No start speed is given, so the flames get their motion from whatever carries the
        // emitter.
        Stream(o, 90, pal::kFlashYellow, pal::kFireOrange.WithAlpha(0.85f), Color(0.45f, 0.1f, 0.05f, 0),
               {0.35f, 0.6f}, {0.5f, 0.9f}, 8, true)
            ->endSizeFactor = 1.8f;
        GameObject* smoke = parts::Child(o, "Smoke");
        ParticleSystem* s = Stream(smoke, 90, pal::kSmokeGrey.WithAlpha(0.7f), pal::kRockDark.WithAlpha(0.5f),
                                   pal::kBlack.WithAlpha(0), {0.9f, 1.5f}, {0.7f, 1.2f}, 10, false);
        s->endSizeFactor = 3.5f;
        // The upward pull lifts the smoke, which also starts with no speed of its own.
        s->gravity = {0, 2, 0};
        return o;
    });
    world.RegisterPrefab(kBurningFire, [](World& w) {
        GameObject* o = w.CreateObject("PlaneBurningFire");
        GameObject* flames = parts::Child(o, "Flames");
        // The cone fires along the local forward axis, so the pitch of -90 is what makes the
        // wreck's flames rise; the smoke below needs the same turn.
        flames->transform()->SetLocalEulerAngles({-90, 0, 0}); // up
        ParticleSystem* f = Stream(flames, 160, pal::kFlashYellow, pal::kFireOrange.WithAlpha(0.9f),
                                   Color(0.4f, 0.08f, 0.04f, 0), {0.5f, 0.9f}, {1.4f, 2.6f}, 22, true);
        f->startSpeed = {4, 9};
        f->shapeRadius = 1.5f;
        f->endSizeFactor = 0.4f;
        GameObject* smoke = parts::Child(o, "Smoke", {0, 1.5f, 0});
        smoke->transform()->SetLocalEulerAngles({-90, 0, 0});
        ParticleSystem* s = Stream(smoke, 120, pal::kSmokeGrey.WithAlpha(0.75f), pal::kRockDark.WithAlpha(0.55f),
                                   pal::kBlack.WithAlpha(0), {1.8f, 2.8f}, {1.8f, 3.0f}, 18, false);
        s->startSpeed = {5, 9};
        s->endSizeFactor = 3.5f;
        return o;
    });
    // The three blasts differ only in scale, particle counts and life, each larger than the one
    // before.
    world.RegisterPrefab(kHitBlast, [](World& w) { return PlaneBlast(w, "PlaneHitBlast", 0.4f, 20, 10, 1.1f); });
    world.RegisterPrefab(kBigBlast, [](World& w) { return PlaneBlast(w, "PlaneBigBlast", 0.7f, 32, 16, 1.7f); });
    world.RegisterPrefab(kBiggestBlast,
                         [](World& w) { return PlaneBlast(w, "PlaneBiggestBlast", 1.1f, 56, 30, 2.6f); });
}

} // namespace content::plane_effects
