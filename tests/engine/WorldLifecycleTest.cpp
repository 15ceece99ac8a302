/*
 * Drives a World through scene loads, activation, destruction and fixed steps, and checks the
 * order in which components hear of it. Probe components append their hook names to one shared
 * log, which the tests compare with an expected sequence or clear before the part that matters.
 * Loads and destroys that are requested during a frame take effect only when Step finishes. The
 * later tests cover lookups, trigger events and collider overlap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
// Outlives the single test, so the fixture has to empty it before each one.
std::vector<std::string> calls;

// Writes "id.Hook" to the log for each lifecycle call. The id comes through the constructor, so it
// is already set when Awake runs.
class Probe : public Component {
public:
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

// Gives each test a fresh World and resets what is static: the log and the clock. GoogleTest
// constructs the fixture, and so the world, before it calls SetUp.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        Time::Reset();
    }
    World world;
};

using WorldLifecycle = Fixture;
} // namespace

TEST_F(WorldLifecycle, AwakeAllBeforeStartThenStepOrder) {
    world.RegisterScene("s", [](World& w) {
        w.CreateObject("a")->AddComponent<Probe>("a");
        w.CreateObject("b")->AddComponent<Probe>("b");
    });
    world.LoadSceneNow("s");
    // Awake runs for the whole scene before the first OnEnable, so a component can rely on its
    // scene mates being awake by then. Start is still to come.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
    calls.clear();
    // 0.02 s is one fixed step, so FixedUpdate shows up once per probe. Each phase finishes for
    // both objects before the next begins.
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                               "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(WorldLifecycle, InactiveObjectWakesOnFirstActivationAndDisablesOnDeactivation) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", parent->transform());
    // The parent is switched off before the probe is added, so even Awake is held back: it depends
    // on the whole chain of parents, not on the child's own flag.
    parent->SetActive(false);
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the child's own switch and stays on; only the combined state changed with the
    // parent.
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(WorldLifecycle, LoadSceneTakesEffectAtEndOfFrameAndKeepsSurvivors) {
    world.RegisterScene("one", [](World& w) {
        GameObject* keeper = w.CreateObject("keeper");
        keeper->AddComponent<Probe>("keeper");
        // Marks the object to outlive the scene that built it; "temp" has no such mark and goes
        // with the switch.
        w.DontDestroyOnLoad(keeper);
        w.CreateObject("temp")->AddComponent<Probe>("temp");
    });
    world.RegisterScene("two", [](World& w) { w.CreateObject("fresh"); });
    world.LoadSceneNow("one");
    world.Step(0.02f);
    calls.clear();
    // Only requests the switch. Until the next Step ends, the old name and the old objects are
    // still there.
    world.LoadScene("two");
    EXPECT_EQ(world.ActiveSceneName(), "one");
    EXPECT_NE(world.Find("temp"), nullptr);
    world.Step(0.02f);
    // The frame ran in the old scene; the switch came after LateUpdate.
    ASSERT_GE(calls.size(), 4u);
    // The last entry comes from tearing down the old scene, which shows that the switch follows
    // the frame's own hooks and that keeper got no OnDestroy after it.
    EXPECT_EQ(calls.back(), "temp.OnDestroy");
    EXPECT_EQ(world.ActiveSceneName(), "two");
    EXPECT_EQ(world.Find("temp"), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_NE(world.Find("fresh"), nullptr);
}

TEST_F(WorldLifecycle, UnknownSceneAndTemplateAreRefusedSafely) {
    world.RegisterScene("one", [](World& w) { w.CreateObject("x"); });
    world.LoadSceneNow("one");
    // An unregistered name leaves the current scene in place instead of unloading it first.
    world.LoadSceneNow("nowhere");
    EXPECT_EQ(world.ActiveSceneName(), "one");
    EXPECT_EQ(world.Instantiate("NoSuchTemplate"), nullptr);
}

TEST_F(WorldLifecycle, InstantiateRunsAwakeAfterTheBuilderSetFields) {
    struct Configured : Component {
        int value = 0;
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    world.RegisterPrefab("Thing", [](World& w) {
        GameObject* o = w.CreateObject("Thing");
        // The value is assigned after AddComponent returns. Awake sees 7 only because Instantiate
        // holds it back until the builder is done; an Awake run inside AddComponent would record
        // 0.
        o->AddComponent<Configured>()->value = 7;
        return o;
    });
    GameObject* made = world.Instantiate("Thing", Vector3(1, 2, 3), Quat::Identity());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponent<Configured>()->seenInAwake, 7);
    EXPECT_EQ(made->transform()->position(), Vector3(1, 2, 3));
}

// A pooled effect left inactive by its template is prepared with the build, and wakes only
// when shown: OnBuilt runs once, at the end of the build, before any Awake.
TEST_F(WorldLifecycle, OnBuiltRunsOnceAtTheEndOfTheBuildEvenForObjectsLeftInactive) {
    // Adds the OnBuilt hook to Probe and notes the value found there, so both the order and the
    // timing against the builder can be checked.
    struct Prepared : Probe {
        using Probe::Probe;
        int value = 0, seenInBuilt = -1;
        void OnBuilt() override {
            seenInBuilt = value;
            calls.push_back(id + ".OnBuilt");
        }
    };
    world.RegisterPrefab("Effect", [](World& w) {
        GameObject* o = w.CreateObject("Effect");
        o->AddComponent<Prepared>("root")->value = 3;
        GameObject* flash = w.CreateObject("Flash", o->transform());
        flash->AddComponent<Prepared>("flash");
        flash->SetActive(false);
        return o;
    });
    GameObject* made = world.Instantiate("Effect", Vector3(0), Quat::Identity());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponent<Prepared>()->seenInBuilt, 3);
    // The inactive flash gets OnBuilt but no Awake. Both OnBuilt calls come before the root wakes.
    EXPECT_EQ(calls, (std::vector<std::string>{"root.OnBuilt", "flash.OnBuilt", "root.Awake", "root.OnEnable"}));
    calls.clear();
    GameObject* flash = made->transform()->Find("Flash")->gameObject();
    // Flash is already inactive, so this call must log nothing; the activation after it is the
    // first and brings the delayed Awake.
    flash->SetActive(false);
    flash->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"flash.Awake", "flash.OnEnable"}));
}

TEST_F(WorldLifecycle, DestroyIsDeferredToEndOfFrameWithChildren) {
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b", a->transform());
    b->AddComponent<Probe>("b");
    world.Step(0.02f);
    calls.clear();
    world.Destroy(a);
    // Destroy only marks the object, so code later in the same frame can still find it and its
    // children.
    EXPECT_NE(world.Find("b"), nullptr);
    world.Step(0.02f);
    EXPECT_EQ(world.Find("a"), nullptr);
    EXPECT_EQ(world.Find("b"), nullptr);
    EXPECT_EQ(calls.back(), "b.OnDestroy");
}

TEST_F(WorldLifecycle, FixedStepsFollowScaledTimeAndStopWhenPaused) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* counter = world.CreateObject("c")->AddComponent<Counter>();
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f);
    // 60 frames of 1/60 s make one second, or 50 fixed steps of 0.02 s. The tolerance of 1 covers
    // rounding at the last step.
    EXPECT_NEAR(counter->steps, 50, 1);
    Time::timeScale = 0.0000001f;
    int before = counter->steps;
    for (int i = 0; i < 600; ++i) world.Step(1.0f / 60.0f);
    EXPECT_EQ(counter->steps, before);
    // A long stall is capped at a third of a second of steps.
    Time::timeScale = 1;
    before = counter->steps;
    world.Step(5.0f);
    // A third of a second holds 16.7 steps of 0.02 s. Time left over from earlier frames can add
    // less than one step, so 17 is the ceiling; uncapped, 5 s would run 250.
    EXPECT_LE(counter->steps - before, 17);
}

TEST_F(WorldLifecycle, LookupsByNameTagAndChild) {
    GameObject* plane = world.CreateObject("Airplane");
    plane->tag = "Plane3";
    world.CreateObject("Trail1", plane->transform());
    GameObject* hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);
    EXPECT_EQ(world.FindWithTag("Plane3"), plane);
    EXPECT_NE(plane->transform()->Find("Trail1"), nullptr);
    // Find passes over inactive objects; a caller that needs them has to use
    // FindIncludingInactive.
    EXPECT_EQ(world.Find("Hidden"), nullptr);
    EXPECT_EQ(world.FindIncludingInactive("Hidden"), hidden);
}

TEST_F(WorldLifecycle, TriggerEnterFiresOnceForBodyAndRespectsLayers) {
    struct Hits : Component {
        int count = 0;
        void OnTriggerEnter(GameObject*) override { ++count; }
    };
    GameObject* plane = world.CreateObject("plane");
    // Only the plane has a Rigidbody, yet both sides of the pair are told of the contact.
    plane->AddComponent<Rigidbody>();
    plane->AddComponent<SphereCollider>()->radius = 1;
    auto* planeHits = plane->AddComponent<Hits>();
    GameObject* rock = world.CreateObject("rock");
    rock->layer = 3;
    rock->AddComponent<BoxCollider>()->size = Vector3(2, 2, 2);
    auto* rockHits = rock->AddComponent<Hits>();
    rock->transform()->SetPosition(Vector3(0, 0, 10));
    world.Step(0.02f);
    EXPECT_EQ(planeHits->count, 0);
    // The box reaches 1 unit from its centre, so its near face sits at 0.5, inside the sphere's
    // radius of 1. Five steps in contact must still give one enter event.
    rock->transform()->SetPosition(Vector3(0, 0, 1.5f));
    for (int i = 0; i < 5; ++i) world.Step(0.02f);
    EXPECT_EQ(planeHits->count, 1);
    EXPECT_EQ(rockHits->count, 1);
    // Moving apart for a step ends the contact. Without it, the next overlap would be a continued
    // one and would prove nothing about the layer rule.
    rock->transform()->SetPosition(Vector3(0, 0, 10));
    world.Step(0.02f);
    world.Physics().IgnoreLayerCollision(0, 3);
    rock->transform()->SetPosition(Vector3(0, 0, 0));
    world.Step(0.02f);
    EXPECT_EQ(planeHits->count, 1);
}

TEST(PhysicsShapes, RotatedBoxesAndSpheres) {
    World world;
    GameObject* a = world.CreateObject("a");
    auto* boxA = a->AddComponent<BoxCollider>();
    boxA->size = Vector3(10, 1, 1);
    GameObject* b = world.CreateObject("b");
    auto* sphere = b->AddComponent<SphereCollider>();
    sphere->radius = 0.5f;
    // The box is 10 long on x and 1 thick, so it reaches 5 and 0.5 from its centre. A sphere of
    // radius 0.5 at x 4.8 touches it, while one at z 1.2 is beyond 0.5 + 0.5. A yaw of 90 lays the
    // long side along z and swaps the answers for x and z.
    struct Case {
        float yaw;
        Vector3 spherePos;
        bool overlaps;
    } cases[] = {
        {0, {4.8f, 0, 0}, true}, {0, {0, 0, 1.2f}, false}, {90, {4.8f, 0, 0}, false}, {90, {0, 0, 4.8f}, true},
    };
    for (const Case& c : cases) {
        a->transform()->SetRotation(Quat::Euler(0, c.yaw, 0));
        b->transform()->SetPosition(c.spherePos);
        // No Step runs between moving the objects and asking, so Overlaps has to work from the
        // current transforms.
        EXPECT_EQ(PhysicsWorld::Overlaps(*boxA, *sphere), c.overlaps) << "yaw " << c.yaw;
    }
}
