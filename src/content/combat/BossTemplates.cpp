/*
 * Registers the builders for the boss fights: flashes and blasts, the plane's shell, the gunboat
 * and the helicopter. A builder makes a root object, hangs children, colliders and game components
 * on it, and returns it. The bosses refer to their effects by template name, so the names set here
 * must match registered ones. Child positions and collider sizes are in the units of the meshes in
 * BossModels.cpp, before the root's scale, and need changing along with them.
 */
#include "content/combat/BossTemplates.h"

#include "content/combat/BossModels.h"
#include "content/combat/CombatPalette.h"
#include "content/combat/TemplateParts.h"
#include "content/combat/ItemModels.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/combat/BossBoat.h"
#include "game/combat/BossHelicopter.h"
#include "game/combat/BossUnit.h"
#include "game/combat/EffectPulse.h"
#include "game/combat/TurretLauncher.h"
#include "game/core/ObjectProperties.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::World;
namespace pal = palette;
namespace bt = boss_templates;

namespace {

using parts::Blast;
using parts::Burst;
using parts::Child;
using parts::Show;

// Touching a boss is a collision like any other.
constexpr float kBossContactDamage = 30;
// The boat's guns fire slower than a turret's default (a shot each 0.25 s, not 0.2 s), since two
// of them fire together at a plane that cannot leave the water; they reach 600 rather than 1000,
// which is ample for a fight held 150 units ahead.
constexpr float kBoatGunInterval = 0.25f;
constexpr float kBoatGunReach = 600;
// Sized to read from the follow camera at the distances they keep ahead of the plane.
constexpr float kBoatScale = 1.8f;
constexpr float kHeliScale = 1.7f;
constexpr engine::Color kTracerBlue = engine::Color::Hex(0x8fd8ff);

// Show is given plain white and the tint goes on the material instead. Unlit and without a shadow,
// the flash keeps its colour whatever the scene's lighting.
engine::MeshRenderer* Glow(GameObject* o, const SharedMesh& mesh, Color tint) {
    auto* r = Show(o, mesh, Color::White(), 1.0f);
    r->material.color = tint;
    r->material.unlit = true;
    r->castShadows = false;
    return r;
}



void RegisterEffects(World& w) {
    w.RegisterPrefab(bt::kBossHit, [](World& w) {
        GameObject* o = w.CreateObject("BossHit");
        Glow(o, FlashMesh(), Color::White());
        auto* sparks = Burst(Child(o, "Sparks"), 14, pal::kFlashYellow, pal::kFireOrange.WithAlpha(0.8f),
                             pal::kSmokeGrey.WithAlpha(0), {0.2f, 0.45f}, {6, 14}, {0.4f, 0.8f}, true);
        sparks->drag = 3;
        sparks->endSizeFactor = 0.3f;
        auto* pulse = o->AddComponent<game::EffectPulse>();
        pulse->duration = 0.25f;
        // Kept above 0.45, the top of the first range given to the sparks. The plane's and
        // turrets' flashes pair the same two values, 0.16 with 0.16 and 0.2 with 0.2, so change
        // them together.
        pulse->linger = 0.5f;
        pulse->startScale = 0.8f;
        pulse->endScale = 3.5f;
        pulse->parkWhenDone = false;
        return o;
    });
    w.RegisterPrefab(bt::kBossBlast, [](World& w) { return Blast(w, "BossBlast", 1.3f, 36, 18, 1.8f); });
    w.RegisterPrefab(bt::kBossBlastBiggest, [](World& w) { return Blast(w, "BossBlastBiggest", 2.6f, 64, 34, 2.8f); });
    w.RegisterPrefab(bt::kPlaneMuzzle, [](World& w) {
        GameObject* o = w.CreateObject("PlaneMuzzle");
        Glow(o, FlashMesh(), kTracerBlue);
        Burst(o, 5, Color::White(), kTracerBlue.WithAlpha(0.7f), kTracerBlue.WithAlpha(0), {0.08f, 0.16f}, {5, 10},
              {0.2f, 0.4f}, true)
            ->shape = engine::ParticleShape::Cone;
        auto* pulse = o->AddComponent<game::EffectPulse>();
        pulse->duration = 0.07f;
        pulse->linger = 0.16f;
        pulse->startScale = 0.25f;
        pulse->endScale = 0.6f;
        pulse->parkWhenDone = false;
        return o;
    });
}

void RegisterPlaneAmmo(World& w) {
    w.RegisterPrefab(bt::kPlaneAmmo, [](World& w) {
        GameObject* o = w.CreateObject("PlaneAmmo");
        // The tag comes from BossUnit's own constant, so shell and boss cannot drift apart on its
        // spelling.
        o->tag = game::BossUnit::kPlaneAmmoTag;
        Glow(o, PlaneShellMesh(), Color::White());
        // About three times the 0.28 radius of the visible tracer, so a shell can strike slightly
        // wide of where it is drawn.
        o->AddComponent<engine::SphereCollider>()->radius = 0.9f;
        auto* trail = o->AddComponent<engine::TrailRenderer>();
        trail->time = 0.1f;
        trail->startWidth = 0.4f;
        trail->endWidth = 0;
        trail->startColor = kTracerBlue.WithAlpha(0.9f);
        trail->endColor = Color(1, 1, 1, 0);
        trail->additive = true;
        trail->minVertexDistance = 1.5f;
        trail->maxPoints = 16;
        return o;
    });
}

// A template because it needs nothing from Boss but these four fields. Both middle explosions
// share one blast; only the last gets the largest.
template <typename Boss> void SetBlasts(Boss* boss) {
    boss->explosionTemplate = bt::kBossHit;
    boss->explosionBig1Template = bt::kBossBlast;
    boss->explosionBig2Template = bt::kBossBlast;
    boss->explosionBiggestTemplate = bt::kBossBlastBiggest;
}

game::ObjectProperties* Props(GameObject* o, game::HandicapType type) {
    auto* p = o->AddComponent<game::ObjectProperties>();
    p->damageOnCollision = kBossContactDamage;
    p->handicapType = type;
    return p;
}

// A turret on its ring, with the aiming reference beside it.
void Turret(GameObject* boat, const char* name, const Vector3& at, float facing) {
    GameObject* mount = Child(boat, name, at);
    mount->transform()->SetLocalEulerAngles({0, facing, 0});
    Show(mount, BossTurretMountMesh());
    // Head and Reference are both children of the mount, at the same height. Turning the head
    // therefore leaves Reference with the ring's facing; parented to the head, it would turn too.
    GameObject* head = Child(mount, "Head", {0, 1.6f, 0});
    head->tag = "Launcher";
    Show(head, BossTurretHeadMesh());
    auto* gun = head->AddComponent<game::TurretLauncher>();
    gun->launchInterval = kBoatGunInterval;
    gun->launchDistance = kBoatGunReach;
    // Level with the barrels and midway between them, 0.1 beyond their ends at 4.8, so one flash
    // serves both.
    GameObject* muzzle = Child(head, "MuzzleEffect", {0, 0.1f, 4.9f});
    Glow(muzzle, FlashMesh(), Color::White());
    Burst(muzzle, 6, pal::kFlashYellow, pal::kFireOrange.WithAlpha(0.7f), pal::kSmokeGrey.WithAlpha(0), {0.1f, 0.2f},
          {4, 9}, {0.4f, 0.8f}, true)
        ->shape = engine::ParticleShape::Cone;
    auto* pulse = muzzle->AddComponent<game::EffectPulse>();
    pulse->duration = 0.08f;
    pulse->linger = 0.2f;
    pulse->parkWhenDone = false;
    pulse->startScale = 0.4f;
    pulse->endScale = 1.0f;
    // Left active so it wakes with the boat, which hides it; waking it mid-fight would allocate.
    Child(mount, "Reference", {0, 1.6f, 0});
}

void RegisterBoat(World& w, const std::string& wake) {
    // The lambda captures the wake name as its own string, so the builder does not depend on the
    // caller's pointer staying valid.
    w.RegisterPrefab(bt::kBossBoat, [wake](World& w) {
        GameObject* o = w.CreateObject("BossBoat");
        o->tag = "BossBoat";
        Show(o, BossBoatMesh());
        // Set on the root, so turrets and wake point scale too: the fore turret at z 6.5 ends up
        // 6.5 * 1.8 = 11.7 ahead of the boat's origin.
        o->transform()->SetLocalScale(Vector3(kBoatScale));
        Props(o, game::HandicapType::Yacht);
        o->AddComponent<engine::Rigidbody>();
        // Tall enough for shells fired from anywhere in the plane's box to strike it.
        auto* box = o->AddComponent<engine::BoxCollider>();
        // With its centre at z 1, the length of 28 covers -13 to 15, enclosing the hull's -12.5 to
        // 15. The height runs from the waterline at 0 up to 10.
        box->size = {9.5f, 10.0f, 28.0f};
        box->center = {0, 5.0f, 1.0f};
        // Both mounts stand on the deck's top at 2.8. Their rings, radius 1.9, reach z 8.4 forward
        // and -10.4 aft, just within the deck's 8.5 and -11.5.
        Turret(o, "TurretFore", {0, 2.8f, 6.5f}, 0);
        Turret(o, "TurretAft", {0, 2.8f, -8.5f}, 0);
        Child(o, "WakePoint", {0, 0.3f, -12.5f});
        auto* boss = o->AddComponent<game::BossBoat>();
        SetBlasts(boss);
        boss->boatWakeTemplate = wake;
        return o;
    });
}

void RegisterHelicopter(World& w) {
    w.RegisterPrefab(bt::kBossHelicopter, [](World& w) {
        GameObject* o = w.CreateObject("BossHelicopter");
        o->tag = "BossHelicopter";
        Show(o, BossHeliMesh());
        o->transform()->SetLocalScale(Vector3(kHeliScale));
        Props(o, game::HandicapType::Helicopter);
        o->AddComponent<engine::Rigidbody>();
        auto* box = o->AddComponent<engine::BoxCollider>();
        // Covers z -11.5 to 6.5, from the boom's end to past the nose, and is wide enough for the
        // pods at 3.75. Its top is at 3, so the main rotor at 3.4 stays outside.
        box->size = {8.0f, 6.0f, 18.0f};
        box->center = {0, 0, -2.5f};
        Show(Child(o, "Propeller", {0, 3.4f, 0}), BossRotorMesh())->castShadows = false;
        // The blades, 0.1 thick at x 0.35, clear the fin's side at 0.15.
        Show(Child(o, "TailRotor", {0.35f, 1.8f, -11.4f}), BossTailRotorMesh())->castShadows = false;
        for (int i = 0; i < 2; ++i) {
            // Number 1 is the pod at negative x, number 2 the one at positive x. The value must
            // match the pods' 3.3 in BossHeliMesh, or missiles and flashes will sit off them.
            const float x = i == 0 ? -3.3f : 3.3f;
            Child(o, i == 0 ? "Missile1" : "Missile2", {x, -0.75f, 1.9f});
            GameObject* flash = Child(o, i == 0 ? "MuzzleEffect1" : "MuzzleEffect2", {x, -0.75f, 2.2f});
            Glow(flash, FlashMesh(), Color::White());
            auto* pulse = flash->AddComponent<game::EffectPulse>();
            pulse->duration = 0.12f;
            pulse->linger = 0.2f;
            pulse->parkWhenDone = false;
            pulse->startScale = 0.6f;
            pulse->endScale = 1.8f;
        }
        SetBlasts(o->AddComponent<game::BossHelicopter>());
        return o;
    });
}

} // namespace

void RegisterBossTemplates(World& world, const char* boatWakeTemplate) {
    // The boat's entry stands for the whole set: once it exists, a repeat call changes nothing,
    // even with another wake name. On the first call the name must not be null, since a
    // std::string is built from it.
    if (world.HasPrefab(bt::kBossBoat)) return;
    RegisterEffects(world);
    RegisterPlaneAmmo(world);
    RegisterBoat(world, boatWakeTemplate);
    RegisterHelicopter(world);
}

} // namespace content
