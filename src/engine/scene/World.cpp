/*
 * Advances the game one frame at a time: pending Starts, fixed steps with physics, Update,
 * routines, tweens and LateUpdate, then destruction, a scene change and cleanup. Refresh compares
 * the state a component should have with the flags it already carries, and runs only the hooks
 * that are due. While a build is open, components waiting to wake collect in `deferred`, and the
 * outermost EndBuild wakes them together. Destroyed components leave null entries in the component
 * list until the frame ends, so loops over it must check for null.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {

World* World::current = nullptr;

World::World() : physics(std::make_unique<PhysicsWorld>()), tweens(std::make_unique<TweenManager>()) {
    current = this;
    components.reserve(4096);
    startQueue.reserve(1024);
    destroyQueue.reserve(256);
}

World::~World() {
    // Tear down leaves first so OnDestroy never sees a freed parent.
    while (!objects.empty()) DestroyNow(objects.back().get());
    // A world made later may have taken over as current, and then it stays so.
    if (current == this) current = nullptr;
}

GameObject* World::CreateObject(const std::string& name, Transform* parent) {
    objects.push_back(std::make_unique<GameObject>(this, name));
    GameObject* object = objects.back().get();
    // Keeps the default local values, so the new object starts at its parent's origin.
    if (parent) object->transform()->SetParent(parent, false);
    return object;
}

void World::Register(Component* component) {
    components.push_back(component);
    Refresh(component);
}

// Drives a component's hooks toward what its object's state and its own flag ask for.
void World::Refresh(Component* c) {
    if (c->destroyed) return;
    GameObject* owner = c->owner;
    // In a build, a component that still has to wake is only queued, possibly more than once. One
    // that is already enabled falls through, so switching it off takes effect at once.
    if (buildDepth > 0 && owner->activeInHierarchy() && (!c->awoken || !c->enableCalled)) {
        deferred.push_back(c);
        return;
    }
    if (owner->activeInHierarchy() && !c->awoken) {
        // The flags are set before the hooks run, so a hook that leads back into Refresh does not
        // start itself again.
        c->awoken = true;
        c->Awake();
    }
    // Evaluated after Awake, which may have switched off the component or its object.
    bool wantEnabled = owner->activeInHierarchy() && c->isEnabled && !c->destroyed;
    if (wantEnabled && !c->enableCalled) {
        c->enableCalled = true;
        c->OnEnable();
        // Start is due once in a component's life, so enabling it again must not queue a second
        // one.
        if (!c->started && !c->startQueued) {
            c->startQueued = true;
            startQueue.push_back(c);
        }
    } else if (!wantEnabled && c->enableCalled) {
        c->enableCalled = false;
        // Stopped routines are dropped for good; enabling the component again does not resume
        // them.
        c->StopAllCoroutines();
        c->OnDisable();
    }
}

// Works from the top down, since each child reads the state just written to its parent. A child
// whose own flag is on still becomes inactive under an inactive parent.
void World::RefreshHierarchy(GameObject* object) {
    Transform* parent = object->transform()->parent();
    bool active = object->isActiveSelf && (!parent || parent->gameObject()->activeInHierarchy());
    bool changed = active != object->isActiveInHierarchy;
    object->isActiveInHierarchy = active;
    if (changed || buildDepth > 0) {
        // Index loops: a hook may add components or children.
        for (size_t i = 0; i < object->components.size(); ++i) Refresh(object->components[i].get());
    }
    for (size_t i = 0; i < object->transform()->Children().size(); ++i)
        RefreshHierarchy(object->transform()->Children()[i]->gameObject());
}

// Only the outermost call does the work: at depth 2, the inner one lowers it to 1 and returns.
void World::EndBuild() {
    if (--buildDepth > 0) return;
    buildDepth = 0;
    // Awake every component of the batch before any OnEnable, in creation order.
    std::vector<Component*> batch;
    // The list is emptied first because hooks may open builds of their own, which then collect
    // into a fresh one.
    batch.swap(deferred);
    for (Component* c : batch)
        if (!c->destroyed && !c->built) {
            // A component can appear several times in the batch; this flag keeps OnBuilt to a
            // single call.
            c->built = true;
            c->OnBuilt();
        }
    for (Component* c : batch) {
        if (!c->destroyed && !c->awoken && c->owner->activeInHierarchy()) {
            c->awoken = true;
            c->Awake();
        }
    }
    // Runs OnEnable and queues Start. Components whose objects were left inactive stay asleep
    // until a later activation refreshes them.
    for (Component* c : batch) Refresh(c);
}

// Ignores null and objects already destroyed or queued. A queued object keeps getting its hooks
// until ProcessDestroyQueue runs.
void World::Destroy(GameObject* object) {
    if (!object || object->destroyed) return;
    if (std::find(destroyQueue.begin(), destroyQueue.end(), object) == destroyQueue.end())
        destroyQueue.push_back(object);
}

void World::DestroyImmediate(GameObject* object) {
    if (object && !object->destroyed) DestroyNow(object);
}

void World::DestroyNow(GameObject* object) {
    // Set before any hook runs, so a hook that asks to destroy this object again is ignored.
    object->destroyed = true;
    // The loop ends because each child's own teardown removes it from this list.
    while (!object->transform()->Children().empty())
        DestroyNow(object->transform()->Children().back()->gameObject());
    for (auto& c : object->components) {
        if (c->destroyed) continue;
        if (c->enableCalled) {
            c->enableCalled = false;
            c->StopAllCoroutines();
            c->OnDisable();
        }
        // OnDestroy pairs with Awake: a component that never woke gets neither.
        if (c->awoken) c->OnDestroy();
        c->destroyed = true;
        c->routines.clear();
    }
    tweens->StopAll(object);
    physics->Forget(object);
    if (Transform* parent = object->transform()->parent()) parent->DetachChild(object->transform());
    object->transform()->parentTransform = nullptr;
    for (auto& c : object->components) {
        auto it = std::find(components.begin(), components.end(), c.get());
        // Nulled rather than erased, because a frame loop may be walking the list by index and
        // erasing would make it skip the next component.
        if (it != components.end()) *it = nullptr;
        std::erase(startQueue, c.get());
        std::erase(deferred, c.get());
    }
    componentsDirty = true;
    auto it = std::find_if(objects.begin(), objects.end(), [&](const auto& p) { return p.get() == object; });
    // Frees the object and its components, so it has to come after everything that still uses
    // them.
    if (it != objects.end()) objects.erase(it);
}

void World::DontDestroyOnLoad(GameObject* object) {
    // The mark goes on the root because unloading checks roots only, and a surviving root keeps
    // its whole subtree.
    if (object) object->transform()->root()->gameObject()->survivesSceneLoad = true;
}

// Scans in creation order, so the oldest of several active namesakes wins.
GameObject* World::Find(const std::string& name) const {
    for (const auto& o : objects)
        if (o->activeInHierarchy() && !o->destroyed && o->name == name) return o.get();
    return nullptr;
}

GameObject* World::FindIncludingInactive(const std::string& name) const {
    for (const auto& o : objects)
        if (!o->destroyed && o->name == name) return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag) const {
    for (const auto& o : objects)
        if (o->activeInHierarchy() && !o->destroyed && o->tag == tag) return o.get();
    return nullptr;
}

void World::FindAllWithTag(const std::string& tag, std::vector<GameObject*>& out) const {
    for (const auto& o : objects)
        if (o->activeInHierarchy() && !o->destroyed && o->tag == tag) out.push_back(o.get());
}

void World::RegisterPrefab(const std::string& path, PrefabBuilder builder) { prefabs[path] = std::move(builder); }

GameObject* World::Instantiate(const std::string& path, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    auto it = prefabs.find(path);
    if (it == prefabs.end()) {
        Log::Error("no template named \"" + path + "\"; nothing was created");
        return nullptr;
    }
    // Parent and pose are set inside the build, so Awake and OnEnable already see them.
    BeginBuild();
    GameObject* object = it->second(*this);
    if (object) {
        if (parent) object->transform()->SetParent(parent, false);
        // The pose is in world space even under a parent; the setters convert it.
        object->transform()->SetPosition(position);
        object->transform()->SetRotation(rotation);
    }
    EndBuild();
    return object;
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) { scenes[name] = std::move(builder); }

void World::LoadScene(const std::string& name) { pendingScene = name; }

void World::LoadSceneNow(const std::string& name) {
    auto it = scenes.find(name);
    if (it == scenes.end()) {
        Log::Error("no scene named \"" + name + "\"; staying in \"" + activeScene + "\"");
        return;
    }
    // Unload: every root that does not survive, with its children.
    for (size_t i = objects.size(); i-- > 0;) {
        // One teardown can remove several objects. If the last of ten takes two others with it,
        // seven remain and indices 8 and 7 are skipped.
        if (i >= objects.size()) continue;
        GameObject* o = objects[i].get();
        if (!o->transform()->parent() && !o->survivesSceneLoad) DestroyNow(o);
    }
    // Entries may point to objects that the unload has just freed.
    destroyQueue.clear();
    tweens->StopUnowned();
    activeScene = name;
    ++sceneLoads;
    BeginBuild();
    it->second(*this);
    EndBuild();
}

// Walks by index because a Start may enable further components, which are appended and started in
// the same pass.
void World::RunStarts() {
    for (size_t i = 0; i < startQueue.size(); ++i) {
        Component* c = startQueue[i];
        if (!c || c->destroyed || c->started) continue;
        if (!c->enableCalled) {
            // Disabled before its first Start; clearing the flag lets Refresh queue it again at
            // the next enabling.
            c->startQueued = false;
            continue;
        }
        c->started = true;
        c->Start();
    }
    std::erase_if(startQueue, [](Component* c) { return !c || c->started || !c->startQueued; });
}

void World::RunFixedSteps() {
    accumulator += Time::deltaTime();
    float stepTime = Time::fixedDeltaTime;
    // Adding 0.5 rounds to the nearest whole number, so a quotient of 4.9999 still allows 5 steps.
    int maxSteps = static_cast<int>(Time::kMaximumDeltaTime / stepTime + 0.5f);
    int steps = 0;
    while (accumulator >= stepTime && steps < maxSteps) {
        accumulator -= stepTime;
        ++steps;
        Time::SetInFixedStep(true);
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i];
            if (c && c->started && c->enableCalled) c->FixedUpdate();
        }
        physics->Step();
        Time::SetInFixedStep(false);
        // Components enabled during this step get their Start before the next FixedUpdate.
        RunStarts();
    }
    // At the cap the remaining time is dropped, so one slow frame does not load the following ones
    // with extra steps.
    if (steps >= maxSteps) accumulator = 0;
}

void World::Step(float unscaledDeltaTime) {
    Time::BeginFrame(unscaledDeltaTime);
    RunStarts();
    RunFixedSteps();
    RunStarts();
    // The count is taken beforehand, so components added by an Update wait for the next frame.
    size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c && c->started && c->enableCalled) c->Update();
    }
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (c && !c->routines.empty()) c->TickRoutines();
    }
    tweens->Tick();
    count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c && c->started && c->enableCalled) c->LateUpdate();
    }
    if (onEndOfFrame) onEndOfFrame();
    ProcessDestroyQueue();
    ProcessSceneLoad();
    // Runs after the frame's loops, when shifting the entries can no longer upset an index.
    CompactComponents();
    Time::EndFrame();
}

// An OnDestroy may queue more objects, and the index loop handles them in the same pass.
void World::ProcessDestroyQueue() {
    for (size_t i = 0; i < destroyQueue.size(); ++i) {
        GameObject* o = destroyQueue[i];
        // The object may already be gone, for instance with its parent, so the pointer is only
        // compared with the living ones before it is used.
        bool alive = std::any_of(objects.begin(), objects.end(), [&](const auto& p) { return p.get() == o; });
        if (alive && !o->destroyed) DestroyNow(o);
    }
    destroyQueue.clear();
}

void World::ProcessSceneLoad() {
    if (pendingScene.empty()) return;
    std::string name;
    // Cleared before loading, so a LoadScene call made while the new scene is being built stays
    // pending for the next frame.
    name.swap(pendingScene);
    LoadSceneNow(name);
}

void World::CompactComponents() {
    if (!componentsDirty) return;
    std::erase(components, nullptr);
    componentsDirty = false;
}

} // namespace engine
