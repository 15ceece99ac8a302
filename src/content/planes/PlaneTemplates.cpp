/*
 * Assembles a plane's object tree from its shared model and catalogue entry, and registers one
 * prefab per catalogue index. The root carries collider, rigidbody, shadow and catalogue values,
 * while meshes, trails and named marker points hang below it as children. Flight, camera, combat
 * and effects components go on only when the plane is to fly. The effect templates are registered
 * ahead of the planes.
 */
#include "content/planes/PlaneTemplates.h"

#include <string>

#include "content/PlaneCatalogue.h"
#include "content/combat/CombatTemplates.h"
#include "content/planes/PlaneEffectTemplates.h"
#include "content/planes/PlaneModelBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"
#include "game/core/AirplanePrefs.h"
#include "game/flight/FollowCamera.h"
#include "game/flight/PlaneMover.h"
#include "game/flight/PropellerSpinner.h"
#include "game/hud/Effects.h"

namespace content {

namespace {
using engine::GameObject;
using engine::Vector3;

// Short, thin contrails: they fade out before they reach the follow camera.
constexpr float kTrailSeconds = 0.22f;
constexpr float kTrailWidth = 0.12f;
constexpr float kShadowGround = 0; // the terrain's surface, the track's height below the plane

GameObject* Marker(engine::World& world, GameObject* root, const char* name, const Vector3& at) {
    GameObject* o = world.CreateObject(name, root->transform());
    o->transform()->SetLocalPosition(at);
    return o;
}

void AddTrail(engine::World& world, GameObject* root, const char* name, const Vector3& at) {
    auto* trail = Marker(world, root, name, at)->AddComponent<engine::TrailRenderer>();
    trail->time = kTrailSeconds;
    trail->startWidth = kTrailWidth;
    // Width and opacity both reach zero at the tail, so the trail tapers away without a blunt end.
    trail->endWidth = 0;
    trail->startColor = engine::Color(1, 1, 1, 0.45f);
    trail->endColor = engine::Color(1, 1, 1, 0);
    trail->minVertexDistance = 1.2f;
}

void AddModel(engine::World& world, GameObject* root, const PlaneModel& model) {
    auto* body = world.CreateObject("Body", root->transform())->AddComponent<engine::MeshRenderer>();
    body->mesh = model.body;
    const char* propellerNames[] = {"Propeller", "Propeller2"};
    // Two names exist, so further propellers get no object. The propellers share one mesh, but
    // each has its own spinner.
    for (size_t i = 0; i < model.propellers.size() && i < 2; ++i) {
        GameObject* p = Marker(world, root, propellerNames[i], model.propellers[i]);
        p->AddComponent<engine::MeshRenderer>()->mesh = model.propeller;
        p->AddComponent<game::PropellerSpinner>();
    }
    // Guns, fire points and wing tips are read at 0 and 1 unchecked, so a model must supply two of
    // each; propellers and exhausts may be fewer.
    Marker(world, root, "Ammo1", model.guns[0]);
    Marker(world, root, "Ammo2", model.guns[1]);
    Marker(world, root, "Fire1", model.fires[0]);
    Marker(world, root, "Fire2", model.fires[1]);
    Marker(world, root, "PickEffect", Vector3(0));
    const char* exhaustNames[] = {"Nitro", "Nitro2"};
    for (size_t i = 0; i < model.exhausts.size() && i < 2; ++i) Marker(world, root, exhaustNames[i], model.exhausts[i]);
    AddTrail(world, root, "Trail1", model.wingTips[0]);
    AddTrail(world, root, "Trail2", model.wingTips[1]);
}
} // namespace

// A plane that is not flying still gets its collider, rigidbody, shadow and catalogue values, but
// combat and effects are left out along with flight and camera. An index with no entry returns
// null.
GameObject* BuildPlane(engine::World& world, int index, bool flying) {
    const PlaneCatalogueEntry* entry = FindPlaneEntry(index);
    // This check has to come before Get, which clamps a bad index to some other plane, and before
    // BeginBuild, which would otherwise lack its EndBuild.
    if (!entry) return nullptr;
    const PlaneModel& model = PlaneModelBuilder::Get(index);
    world.BeginBuild();
    GameObject* root = world.CreateObject("Airplane" + std::to_string(index));
    root->tag = "Plane" + std::to_string(index);
    AddModel(world, root, model);
    auto* collider = root->AddComponent<engine::BoxCollider>();
    collider->size = model.colliderSize;
    root->AddComponent<engine::Rigidbody>();
    auto* shadow = root->AddComponent<engine::BlobShadow>();
    shadow->groundHeight = kShadowGround;
    shadow->radius = model.shadowRadius;
    auto* prefs = root->AddComponent<game::AirplanePrefs>();
    ApplyPlaneEntry(*entry, *prefs);
    // Set after the entry is applied, so the index asked for is the value that stays.
    prefs->planeListIndex = index;
    if (flying) {
        root->AddComponent<game::PlaneMover>();
        root->AddComponent<game::FollowCamera>();
        AddPlaneCombat(root); // contacts, damage and shields
        auto* effects = root->AddComponent<game::Effects>();
        effects->nitroTemplate = plane_effects::kNitro;
        effects->fireTemplate = plane_effects::kFire;
        effects->explosionTemplate = plane_effects::kHitBlast;
        effects->explosionBig1Template = plane_effects::kBigBlast;
        effects->explosionBig2Template = plane_effects::kBigBlast;
        effects->explosionBiggestTemplate = plane_effects::kBiggestBlast;
        effects->burningFireTemplate = plane_effects::kBurningFire;
    }
    world.EndBuild();
    return root;
}

void RegisterPlaneTemplates(engine::World& world) {
    plane_effects::Register(world);
    // The builder can run after this loop has ended, so it captures i by value and uses the world
    // it is called with. It leaves flying at its default, true.
    for (int i = 0; i < kPlaneCatalogueSize; ++i)
        world.RegisterPrefab("Airplane" + std::to_string(i), [i](engine::World& w) { return BuildPlane(w, i); });
}

} // namespace content
