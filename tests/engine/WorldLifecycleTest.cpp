#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
std::vector<std::string> calls;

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
} // namespace

TEST(WorldLifecycle, AwakeAllBeforeStartThenStepOrder) {
    calls.clear();
    Time::Reset();
    World world;
    world.RegisterScene("s", [](World& w) {
        w.CreateObject("a")->AddComponent<Probe>("a");
        w.CreateObject("b")->AddComponent<Probe>("b");
    });
    world.LoadSceneNow("s");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
    calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                               "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}
