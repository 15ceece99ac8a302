/*
 * Builds the combat objects as named prefabs in a World and lists their paths for the pool
 * managers. Registration stores a lambda under a path; when it runs, it creates a root object,
 * hangs meshes, contact shapes, effects and game components on it, and returns it. The kHandicaps
 * table feeds both sides: the lambdas take price, damage and type from it, while AddPools takes
 * the path and the copy count. Prefabs and pools are linked by path strings alone, so both
 * spellings must agree. Obstacle positions are relative to a marker at flight height, with the
 * ground at -g.
 */
#include "content/combat/CombatTemplates.h"

#include <string>

#include "content/combat/BossTemplates.h"
#include "content/combat/CombatPalette.h"
#include "content/combat/TemplateParts.h"
#include "content/combat/HandicapModels.h"
#include "content/combat/ItemModels.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/combat/BoatMover.h"
#include "game/combat/ColliderHandler.h"
#include "game/combat/EffectPulse.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/HelicopterHandler.h"
#include "game/combat/HelicopterHover.h"
#include "game/combat/ItemPoolManager.h"
#include "game/combat/KamikazeDiver.h"
#include "game/combat/KamikazeHandler.h"
#include "game/combat/MissileLauncher.h"
#include "game/combat/MissileMover.h"
#include "game/combat/PowerUpRotator.h"
#include "game/combat/ShieldHandler.h"
#include "game/combat/TurretLauncher.h"
#include "game/core/ObjectProperties.h"

namespace content {

using engine::GameObject;
using engine::Vector3;
using engine::World;
namespace pal = palette;
namespace tags = handicap_tags;

namespace {

using parts::Ball;
using parts::Box;
using parts::Burst;
using parts::Child;
using parts::Show;

constexpr const char* kPickFlash = "Effects/PickFlash";
constexpr const char* kExplosion = "Effects/Explosion";
constexpr const char* kTurretAmmo = "Handicaps/TurretAmmo";
constexpr const char* kMissile = "Handicaps/Missile";
constexpr const char* kBoatWake = "Effects/BoatWake";
constexpr float g = kGroundDepth;

// How many copies of each handicap the pool makes: enough for the markers of the two pieces
// in use at the highest budget.
struct HandicapSpec {
    // Serves three ends: the root object's name, its tag, and the last part of its prefab path.
    const char* tag;
    int copies;
    int price;    // taken from the placement budget
    float damage; // before the difficulty coefficient and armor
    game::HandicapType type;
};

// The launcher and the missile it fires share HandicapType::Missile, so the type cannot tell them
// apart, though their tags can. Turrets and their shells have separate types. AddPools lists the
// pools in the order of these rows.
constexpr HandicapSpec kHandicaps[] = {
    {tags::kRock, 8, 2, 15, game::HandicapType::Rock},
    {tags::kWall, 4, 3, 20, game::HandicapType::Wall},
    {tags::kBridge, 3, 3, 22, game::HandicapType::Bridge},
    {tags::kTurret, 4, 4, 15, game::HandicapType::Turret},
    {tags::kMissileLauncher, 4, 4, 12, game::HandicapType::Missile},
    {tags::kKamikaze, 4, 5, 25, game::HandicapType::Kamikaze},
    {tags::kHelicopter, 3, 5, 20, game::HandicapType::Helicopter},
    {tags::kYacht, 3, 5, 25, game::HandicapType::Yacht},
};
// Shells do little harm singly: it takes five of them (17.5) to pass the 15 of flying into the
// turret itself.
constexpr float kShellDamage = 3.5f;
// Ground guns fire a little slower and from a little nearer than the default, so a weaving
// plane can get past a pair of them; the boss boat's guns have values of their own.
constexpr float kTurretInterval = 0.3f;
constexpr float kTurretReach = 800;
// More than the 12 for hitting the launcher, so the missile is the greater threat of the two.
constexpr float kMissileDamage = 18;
constexpr float kHelicopterGunReach = 700;
constexpr float kHelicopterGunInterval = 0.45f;
constexpr float kHelicopterShellSpeed = 170;
// At one shot every 0.45 seconds, 2.5 seconds of flight hold 2.5 / 0.45 = 5.6 intervals, which
// rounds up to the six shells.
constexpr float kHelicopterShellSeconds = 2.5f; // six shells in flight at most

// Registration and AddPools both build the path here, so a tag such as "Rock" gives
// "Handicaps/Rock" on both sides.
std::string HandicapPath(const char* tag) {
    return std::string("Handicaps/") + tag;
}

// Attaches the values that placement and contact read. Shells and missiles pass a price of 0, as
// they are fired rather than placed from the budget.
game::ObjectProperties* Props(GameObject* o, int price, float damage, game::HandicapType type) {
    auto* p = o->AddComponent<game::ObjectProperties>();
    p->difficultyLevel = price;
    p->damageOnCollision = damage;
    p->handicapType = type;
    return p;
}

// Common start of the prefabs in this file. Effects and backs pass "Untagged"; items, obstacles
// and ammunition get a tag of their own.
GameObject* Root(World& w, const char* name, const char* tag) {
    GameObject* o = w.CreateObject(name);
    o->tag = tag;
    return o;
}

// --- collectibles ---

void RegisterItems(World& w) {
    w.RegisterPrefab("Items/Coin", [](World& w) {
        GameObject* o = Root(w, "Coin", "Coin");
        Show(o, CoinMesh(), engine::Color::White(), 0.15f);
        return o;
    });
    w.RegisterPrefab("Items/Gem", [](World& w) {
        GameObject* o = Root(w, "Gem", "Gem");
        Show(o, GemMesh(), engine::Color::White(), 0.25f);
        return o;
    });
    w.RegisterPrefab("Items/Fuel", [](World& w) {
        GameObject* o = Root(w, "Fuel", "Fuel");
        Show(o, FuelCanMesh(), engine::Color::White(), 0.1f);
        return o;
    });
    struct Back {
        const char* path;
        engine::Color tint;
    };
    for (const Back& b : {Back{"Items/BackYellow", pal::kBackYellow}, Back{"Items/BackRed", pal::kBackRed},
                          Back{"Items/BackGreen", pal::kBackGreen}}) {
        // Copied out of the loop because the lambda outlives the temporary list that b refers to.
        engine::Color tint = b.tint;
        w.RegisterPrefab(b.path, [tint](World& w) {
            GameObject* o = Root(w, "Back", "Untagged");
            auto* r = Show(o, BackMesh(), tint, 0.8f);
            r->material.unlit = true;
            r->castShadows = false;
            return o;
        });
    }
    struct Power {
        const char* tag;
        // A function rather than a finished mesh, so the geometry is asked for when the prefab is
        // built and not while it is being registered.
        SharedMesh (*mesh)();
        engine::Color halo;
    };
    // A tag here, with "Items/" in front, must also appear in one of the two lists in AddPools, or
    // the item is registered but not offered to the item pool.
    const Power powers[] = {
        {"PowerUpInvulnerability", InvulnerabilityMesh, pal::kWhite},
        {"PowerUpSpeedyPilot", AutoPilotMesh, pal::kAutoPilotGreen},
        {"PowerUpMagnet", MagnetMesh, pal::kMagnetCyan},
        {"PowerUpDoubleScore", DoubleScoreMesh, pal::kScoreGold},
        {"PowerDownHalfScore", HalfScoreMesh, pal::kPowerDownRed},
        {"PowerDownDrunk", DrunkMesh, pal::kDrunkPurple},
        {"PowerDownSkull", SkullMesh, pal::kPowerDownRed},
        {"PowerDownRepel", RepelMesh, pal::kRepelOrange},
    };
    for (const Power& p : powers) {
        // The lambda keeps its own copies of these three values, since the powers array is gone
        // once RegisterItems returns.
        std::string tag = p.tag;
        SharedMesh (*mesh)() = p.mesh;
        engine::Color halo = p.halo;
        w.RegisterPrefab("Items/" + tag, [tag, mesh, halo](World& w) {
            GameObject* o = Root(w, tag.c_str(), tag.c_str());
            Show(Child(o, "Icon"), mesh(), engine::Color::White(), 0.2f);
            // The ring is a sibling of the icon and carries the rotator itself, so turning the
            // ring leaves the icon as it is.
            GameObject* ring = Child(o, "Halo");
            auto* r = Show(ring, PowerHaloMesh(), halo, 0.6f);
            r->castShadows = false;
            ring->AddComponent<game::PowerUpRotator>();
            return o;
        });
    }
    w.RegisterPrefab(kPickFlash, [](World& w) {
        GameObject* o = Root(w, "PickFlash", "Untagged");
        auto* r = Show(o, FlashMesh(), engine::Color::White(), 1.0f);
        r->material.unlit = true;
        r->castShadows = false;
        // The sparks live 0.25 to 0.45 seconds, longer than the 0.22 second flash, and the pulse's
        // linger of 0.5 leaves them time to die out. Keep linger above the longest spark life when
        // changing either.
        auto* sparks = Burst(Child(o, "Sparks"), 16, pal::kFlashYellow, pal::kCoinGold.WithAlpha(0.8f),
                             pal::kFireOrange.WithAlpha(0), {0.25f, 0.45f}, {8, 16}, {0.35f, 0.7f}, true);
        sparks->endSizeFactor = 0.2f;
        sparks->drag = 3;
        auto* pulse = o->AddComponent<game::EffectPulse>();
        // Small and quick: it flashes right by the plane, between it and the camera.
        pulse->duration = 0.22f;
        pulse->linger = 0.5f;
        pulse->startScale = 0.35f;
        pulse->endScale = 1.25f;
        pulse->startAlpha = 0.8f;
        return o;
    });
    w.RegisterPrefab(kExplosion, [](World& w) {
        GameObject* o = Root(w, "Explosion", "Untagged");
        auto* r = Show(o, BlastMesh(), engine::Color(1, 0.75f, 0.5f, 1), 0.55f);
        r->material.unlit = true;
        r->castShadows = false;
        auto* fire = Burst(Child(o, "Fire"), 26, pal::kFlashYellow, pal::kFireOrange.WithAlpha(0.9f),
                           engine::Color(0.5f, 0.1f, 0.05f, 0), {0.35f, 0.7f}, {6, 18}, {1.5f, 3.0f}, true);
        fire->drag = 2.5f;
        // Smoke outlives the fire: up to 1.5 seconds against 0.7. The pulse's linger of 1.6 covers
        // the longest puff, so lengthen both together.
        auto* smoke =
            Burst(Child(o, "Smoke"), 14, pal::kSmokeGrey.WithAlpha(0.8f), pal::kSmokeGrey.WithAlpha(0.5f),
                  pal::kRockDark.WithAlpha(0), {0.9f, 1.5f}, {2, 6}, {2.0f, 3.5f}, false);
        smoke->endSizeFactor = 2.8f;
        // Positive y, so this gravity lifts the smoke instead of pulling it down.
        smoke->gravity = {0, 4, 0};
        smoke->drag = 1.5f;
        auto* pulse = o->AddComponent<game::EffectPulse>();
        pulse->duration = 0.6f;
        pulse->linger = 1.6f;
        pulse->startScale = 1.5f;
        pulse->endScale = 9.0f;
        return o;
    });
}

// --- obstacles and enemies ---

GameObject* Handicap(World& w, const HandicapSpec& spec) {
    GameObject* o = Root(w, spec.tag, spec.tag);
    Props(o, spec.price, spec.damage, spec.type);
    return o;
}

// Registers the eight obstacle kinds and then the objects they give off: boat wake, turret shell
// and missile. The obstacle lambdas carry a copy of the small lookup lambda and read kHandicaps
// when they run, which works because the table has static storage.
void RegisterHandicaps(World& w) {
    auto spec = [](const char* tag) -> const HandicapSpec& {
        // Wrapping the tag in std::string makes this compare the text; two const char pointers
        // would compare addresses.
        for (const HandicapSpec& s : kHandicaps)
            if (std::string(s.tag) == tag) return s;
        // A tag without a row falls back to the rock's, and since the object is named and tagged
        // from the row, it would come out tagged "Rock". Add the row before registering a new
        // kind.
        return kHandicaps[0];
    };
    w.RegisterPrefab(HandicapPath(tags::kRock), [spec](World& w) {
        GameObject* o = Handicap(w, spec(tags::kRock));
        Show(o, RockMesh());
        // The ball sits on the main boulder's centre and runs from 0.6 below the ground to 10.6
        // above it. The small boulder at the side reaches x = 7, somewhat outside the radius of
        // 5.6.
        Ball(o, 5.6f, {0, -g + 5.0f, 0});
        return o;
    });
    w.RegisterPrefab(HandicapPath(tags::kWall), [spec](World& w) {
        GameObject* o = Handicap(w, spec(tags::kWall));
        Show(o, WallMesh());
        // Height g + 1.5 around a centre of (1.5 - g) / 2 spans exactly from the ground to y =
        // 1.5, the top of the wall's stone cap. With a ground depth of 10, that would be a height
        // of 11.5 centred at -4.25.
        Box(o, {26, g + 1.5f, 2.2f}, {0, (1.5f - g) * 0.5f, 0});
        return o;
    });
    w.RegisterPrefab(HandicapPath(tags::kBridge), [spec](World& w) {
        GameObject* o = Handicap(w, spec(tags::kBridge));
        Show(o, BridgeMesh());
        // Covers y from 2 to 9, which takes in the deck and the truss and leaves the opening below
        // free. At height 0, the 1.8 sphere that AddPlaneCombat can add fits under the lower edge.
        Box(o, {48, 7, 7}, {0, 5.5f, 0});
        return o;
    });
    w.RegisterPrefab(HandicapPath(tags::kTurret), [spec](World& w) {
        GameObject* o = Handicap(w, spec(tags::kTurret));
        Show(o, TurretBaseMesh());
        Box(o, {4.2f, 6.5f, 4.2f}, {0, -g + 3.25f, 0});
        // The head's block is 1.6 high, so at 6.0 above the ground its underside lies at 5.2,
        // right on top of the base's upper ring. Move both together.
        GameObject* head = Child(o, "Head", {0, -g + 6.0f, 0});
        Show(head, TurretHeadMesh());
        auto* gun = head->AddComponent<game::TurretLauncher>();
        gun->launchInterval = kTurretInterval;
        gun->launchDistance = kTurretReach;
        // The barrels end at z = 3.5 in head space, so the flash appears just in front of them and
        // midway between the two.
        GameObject* muzzle = Child(head, "MuzzleEffect", {0, 0.1f, 3.6f});
        auto* flash = Show(muzzle, FlashMesh(), engine::Color::White(), 1.0f);
        flash->material.unlit = true;
        flash->castShadows = false;
        Burst(muzzle, 6, pal::kFlashYellow, pal::kFireOrange.WithAlpha(0.7f), pal::kSmokeGrey.WithAlpha(0),
              {0.1f, 0.2f}, {4, 9}, {0.3f, 0.6f}, true)
            ->shape = engine::ParticleShape::Cone;
        auto* pulse = muzzle->AddComponent<game::EffectPulse>();
        pulse->duration = 0.08f;
        pulse->linger = 0.2f;
        // This pulse sits on a child of the turret, not on a prefab's root as the pick-up flash
        // and the explosion do, so parking is switched off.
        pulse->parkWhenDone = false;
        pulse->startScale = 0.3f;
        pulse->endScale = 0.7f;
        // Starts hidden; a newly built turret shows no flash until the muzzle object is switched
        // on.
        muzzle->SetActive(false);
        // Repeats the head's position but hangs on the root, so it does not turn when the head
        // does.
        Child(o, "Reference", {0, -g + 6.0f, 0});
        return o;
    });
    w.RegisterPrefab(HandicapPath(tags::kMissileLauncher), [spec](World& w) {
        GameObject* o = Handicap(w, spec(tags::kMissileLauncher));
        Show(o, LauncherMesh());
        Box(o, {4.6f, 5.0f, 5.6f}, {0, -g + 2.5f, 0});
        // Placed at the top of the 5-unit contact box. The rail holds just the launcher component;
        // the missile is a prefab of its own, whose path AddPools gives to the handicap pool.
        GameObject* rail = Child(o, "Rail", {0, -g + 5.0f, 1.5f});
        rail->AddComponent<game::MissileLauncher>()->hasSound = true;
        return o;
    });
    w.RegisterPrefab(HandicapPath(tags::kKamikaze), [spec](World& w) {
        GameObject* o = Handicap(w, spec(tags::kKamikaze));
        // A touch larger than the player's plane, so it reads head-on from far away.
        GameObject* body = Child(o, "Body");
        // The scale is on the child, so the contact box and the warning signs on the root stay in
        // unscaled units. The 9.5 wing becomes 12.8 wide, which the 12.5 box nearly spans; a new
        // scale needs a new box.
        body->transform()->SetLocalScale(engine::Vector3(1.35f));
        Show(body, KamikazeMesh());
        Box(o, {12.5f, 2.6f, 9.5f}, {0, 0, 0.6f});
        // The signs are outside the scaled body, so their x is multiplied by the same 1.35 by
        // hand: 3.2 becomes 4.32, still over the wing.
        for (float x : {-3.2f, 3.2f}) {
            auto* r = Show(Child(o, "Exclamation", {x * 1.35f, 3.4f, 0.6f}), ExclamationMesh(),
                           engine::Color::White(), 0.9f);
            r->material.unlit = true;
            r->castShadows = false;
        }
        o->AddComponent<game::KamikazeHandler>();
        o->AddComponent<game::KamikazeDiver>();
        return o;
    });
    w.RegisterPrefab(HandicapPath(tags::kHelicopter), [spec](World& w) {
        GameObject* o = Handicap(w, spec(tags::kHelicopter));
        Show(o, HelicopterMesh());
        // Reaches from z = -7 near the tail fin to z = 4 ahead of the nose. The rotor turns above
        // this box, and its 6.5-unit blades stretch far past the sides, so they do not count as
        // contact.
        Box(o, {4.5f, 4.5f, 11}, {0, 0, -1.5f});
        Show(Child(o, "Propeller", {0, 2.4f, 0}), RotorMesh())->castShadows = false;
        GameObject* gun = Child(o, "Gun", {0, -1.4f, 3.4f});
        // A chin gun: slow, short-reaching shots, so a helicopter is a hazard to weave round
        // rather than a second turret.
        auto* turret = gun->AddComponent<game::TurretLauncher>();
        turret->launchDistance = kHelicopterGunReach;
        turret->launchInterval = kHelicopterGunInterval;
        turret->speed = kHelicopterShellSpeed;
        // ShellSeconds goes into the launcher's ammunition coefficient; together with the interval
        // above it gives the limit of six shells noted at the constant.
        turret->ammoCountCoeff = kHelicopterShellSeconds;
        Child(o, "Reference", {0, -1.4f, 3.4f});
        o->AddComponent<game::HelicopterHandler>();
        o->AddComponent<game::HelicopterHover>();
        return o;
    });
    w.RegisterPrefab(HandicapPath(tags::kYacht), [spec](World& w) {
        GameObject* o = Handicap(w, spec(tags::kYacht));
        Show(o, YachtMesh());
        // Follows the hull: 6 wide, from the stern at z = -7 to the bow at z = 9, and from the
        // water up to 9. The mast rises above it to 11.5.
        Box(o, {6, 9, 16}, {0, -g + 4.5f, 1});
        // At the stern line and 0.2 above the water, so the foam trail starts behind the hull and
        // does not sink into the surface.
        GameObject* wakePoint = Child(o, "WakePoint", {0, -g + 0.2f, -7});
        auto* foam = wakePoint->AddComponent<engine::TrailRenderer>();
        foam->time = 1.4f;
        foam->startWidth = 4.5f;
        foam->endWidth = 9.0f;
        foam->startColor = engine::Color(1, 1, 1, 0.75f);
        foam->endColor = engine::Color(1, 1, 1, 0);
        foam->minVertexDistance = 2.0f;
        o->AddComponent<game::BoatMover>()->boatWakeTemplate = kBoatWake;
        return o;
    });
    w.RegisterPrefab(kBoatWake, [](World& w) {
        GameObject* o = Root(w, "BoatWake", "Untagged");
        auto* p = o->AddComponent<engine::ParticleSystem>();
        // At 28 particles a second living at most 1.8 seconds, about 50 exist at once, so the cap
        // of 60 does not cut the wake short. Raise it along with the rate or the lifetime.
        p->maxParticles = 60;
        p->playOnAwake = false;
        p->emissionRate = 28;
        p->lifetime = {1.2f, 1.8f};
        p->startSpeed = {1, 3};
        p->startSize = {1.2f, 2.0f};
        p->endSizeFactor = 2.6f;
        p->shape = engine::ParticleShape::Cone;
        p->coneAngle = 35;
        p->startColor = engine::Color(1, 1, 1, 0.85f);
        p->midColor = engine::Color(0.9f, 0.96f, 1, 0.5f);
        p->endColor = engine::Color(0.8f, 0.9f, 1, 0);
        return o;
    });
    w.RegisterPrefab(kTurretAmmo, [](World& w) {
        GameObject* o = Root(w, "TurretAmmo", "TurretAmmo");
        Props(o, 0, kShellDamage, game::HandicapType::TurretAmmo);
        auto* r = Show(o, ShellMesh(), engine::Color::White(), 1.0f);
        r->material.unlit = true;
        r->castShadows = false;
        // Wider than the 0.45 radius of the drawn shell, but shorter than its 1.6 half-length, so
        // the tips lie outside the ball.
        Ball(o, 0.8f);
        auto* trail = o->AddComponent<engine::TrailRenderer>();
        trail->time = 0.12f;
        trail->startWidth = 0.55f;
        trail->endWidth = 0;
        trail->startColor = pal::kShellGlow.WithAlpha(0.9f);
        trail->endColor = pal::kFireOrange.WithAlpha(0);
        trail->additive = true;
        trail->minVertexDistance = 1.5f;
        // At the helicopter's shell speed of 170, 0.12 seconds of trail is 20.4 units long; with a
        // point every 1.5 units that takes about 14 points, within the 16.
        trail->maxPoints = 16;
        return o;
    });
    w.RegisterPrefab(kMissile, [](World& w) {
        GameObject* o = Root(w, "Missile", "Missile");
        Props(o, 0, kMissileDamage, game::HandicapType::Missile);
        Show(o, MissileMesh());
        Ball(o, 1.1f);
        // The exhaust ring of the mesh ends at z = -1.75, so smoke leaves just behind it.
        GameObject* smoke = Child(o, "Smoke2", {0, 0, -1.8f});
        auto* p = smoke->AddComponent<engine::ParticleSystem>();
        // 45 a second for at most 1.3 seconds is about 59 puffs, which stays below the cap.
        p->maxParticles = 70;
        p->playOnAwake = false;
        p->emissionRate = 45;
        p->lifetime = {0.9f, 1.3f};
        p->startSpeed = {0.3f, 1.2f};
        p->startSize = {0.5f, 0.8f};
        p->endSizeFactor = 3.2f;
        p->startColor = pal::kFlashYellow;
        p->midColor = pal::kMissileWhite.WithAlpha(0.7f);
        p->endColor = pal::kSmokeGrey.WithAlpha(0);
        p->midPoint = 0.12f;
        auto* trail = o->AddComponent<engine::TrailRenderer>();
        trail->time = 0.35f;
        trail->startWidth = 0.5f;
        trail->startColor = pal::kFireOrange.WithAlpha(0.8f);
        trail->endColor = pal::kFlashYellow.WithAlpha(0);
        trail->additive = true;
        o->AddComponent<game::MissileMover>();
        return o;
    });
}

} // namespace

void RegisterCombatTemplates(World& world) {
    // The coin is the first prefab registered and stands for the whole set, so renaming its path
    // means changing it here as well. AddPools can therefore call this freely, even if the
    // templates are already there.
    if (world.HasPrefab("Items/Coin")) return;
    RegisterItems(world);
    RegisterHandicaps(world);
    RegisterBossTemplates(world, kBoatWake);
}

// Registers the templates itself, so a caller need not do it first, then hands the two pool
// managers nothing but paths and counts. Null is ignored.
void AddPools(GameObject* mainManager) {
    if (!mainManager) return;
    RegisterCombatTemplates(*mainManager->world());
    // Handicaps first: the main manager creates and resets the pools in component order.
    auto* handicaps = mainManager->AddComponent<game::HandicapPoolManager>();
    // Rows become pairs such as "Handicaps/Rock" with 8 copies, 33 copies over the table. Price
    // and damage are not passed on, as the prefab already carries them.
    for (const HandicapSpec& s : kHandicaps)
        handicaps->handicapTemplates.push_back({HandicapPath(s.tag), s.copies});
    handicaps->turretAmmoTemplate = kTurretAmmo;
    handicaps->missileAmmoTemplate = kMissile;
    handicaps->explosionTemplate = kExplosion;
    // Bosses come in this order, round and round, from the start of every scene.
    handicaps->bossTemplates = {boss_templates::kBossBoat, boss_templates::kBossHelicopter};
    handicaps->planeAmmoTemplate = boss_templates::kPlaneAmmo;
    auto* items = mainManager->AddComponent<game::ItemPoolManager>();
    items->fuelTemplate = "Items/Fuel";
    items->coinTemplate = "Items/Coin";
    items->gemTemplate = "Items/Gem";
    // These paths are written out by hand and must match "Items/" plus a tag from the powers table
    // in RegisterItems; helpful items go in this list and harmful ones in the next.
    items->powerUpTemplateList = {"Items/PowerUpInvulnerability", "Items/PowerUpSpeedyPilot",
                                  "Items/PowerUpMagnet", "Items/PowerUpDoubleScore"};
    items->powerDownTemplateList = {"Items/PowerDownHalfScore", "Items/PowerDownDrunk",
                                    "Items/PowerDownSkull", "Items/PowerDownRepel"};
    items->backYellowTemplate = "Items/BackYellow";
    items->backRedTemplate = "Items/BackRed";
    items->backGreenTemplate = "Items/BackGreen";
    items->pickEffectTemplate = kPickFlash;
}

// Call it once for a plane: the body and the collider are added just when missing, but the bubble
// and the two handlers are added on every call. Null is ignored.
void AddPlaneCombat(GameObject* plane) {
    if (!plane) return;
    GameObject* bubble = Child(plane, "Shield");
    // Stretches the sphere of radius 1 into an ellipsoid with half-axes 4.2, 2.6 and 5.2, longest
    // along the plane.
    bubble->transform()->SetLocalScale(Vector3(4.2f, 2.6f, 5.2f));
    auto* r = bubble->AddComponent<engine::MeshRenderer>();
    // Called on the spot; the static inside builds the sphere the first time and gives later
    // planes the same mesh.
    r->mesh = []() {
        static SharedMesh sphere = [] {
            engine::MeshBuilder b;
            b.SetColor(engine::Color::White()).AddSphere(1.0f, 2);
            return SharedMesh(b.Build());
        }();
        return sphere;
    }();
    r->material.color = engine::Color(1, 1, 1, 0.3f);
    r->material.unlit = true;
    r->material.emission = 0.5f;
    r->castShadows = false;
    // The bubble exists from the start but stays hidden until it is switched on.
    bubble->SetActive(false);
    if (!plane->GetComponent<engine::Rigidbody>()) plane->AddComponent<engine::Rigidbody>();
    // A plane that comes with its own collider keeps it, and the 1.8 sphere is just the fallback.
    if (!plane->GetComponent<engine::Collider>())
        plane->AddComponent<engine::SphereCollider>()->radius = 1.8f;
    // The handlers go on last, when the bubble, the body and the collider are already in place.
    plane->AddComponent<game::ColliderHandler>();
    plane->AddComponent<game::ShieldHandler>();
}

} // namespace content
