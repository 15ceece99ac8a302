#pragma once
// The runtime: owns every scene object, runs the frame loop and the component lifecycle,
// switches scenes at the end of a frame and builds templates. One world is current at a time;
// the static lookups below go to it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class PhysicsWorld;
class TweenManager;

class World {
public:
    using SceneBuilder = std::function<void(World&)>;
    using PrefabBuilder = std::function<GameObject*(World&)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current; }

    // --- objects ---
    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    void Destroy(GameObject* object);          // at the end of the frame
    void DestroyImmediate(GameObject* object); // now, children first
    void DontDestroyOnLoad(GameObject* object);
    GameObject* Find(const std::string& name) const; // active objects only
    GameObject* FindIncludingInactive(const std::string& name) const;
    // The component T on the object named `name`, active or not; null when either is missing.
    template <typename T> T* FindComponentIncludingInactive(const std::string& name) const {
        GameObject* o = FindIncludingInactive(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    GameObject* FindWithTag(const std::string& tag) const;
    void FindAllWithTag(const std::string& tag, std::vector<GameObject*>& out) const;
    template <typename T> T* FindObjectOfType() const {
        for (Component* c : components)
            if (c && c->isActiveAndEnabled())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    int ObjectCount() const { return static_cast<int>(objects.size()); }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }

    // --- templates ---
    void RegisterPrefab(const std::string& path, PrefabBuilder builder);
    bool HasPrefab(const std::string& path) const { return prefabs.count(path) != 0; }
    GameObject* Instantiate(const std::string& path, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    GameObject* Instantiate(const std::string& path) { return Instantiate(path, Vec::Zero, Quat::Identity()); }

    // --- scenes ---
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return scenes.count(name) != 0; }
    void LoadScene(const std::string& name); // takes effect at the end of the frame
    void LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene; }
    const std::string& PendingSceneName() const { return pendingScene; }
    int SceneLoadCount() const { return sceneLoads; }

    // Creation of many objects at once: hooks run when the outermost batch ends, so a builder
    // can set fields before Awake sees them.
    void BeginBuild() { ++buildDepth; }
    void EndBuild();

    // --- frame loop ---
    void Step(float unscaledDeltaTime);
    PhysicsWorld& Physics() { return *physics; }
    TweenManager& Tweens() { return *tweens; }

    // Hooks the world calls into, for the renderer and the like.
    std::function<void()> onEndOfFrame;

private:
    friend class GameObject;
    friend class Component;
    void Register(Component* component);
    void Refresh(Component* component);
    void RefreshHierarchy(GameObject* object);
    void RunStarts();
    void RunFixedSteps();
    void ProcessDestroyQueue();
    void ProcessSceneLoad();
    void DestroyNow(GameObject* object);
    void CompactComponents();

    static World* current;

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components;
    std::vector<Component*> startQueue;
    std::vector<Component*> deferred;
    std::vector<GameObject*> destroyQueue;
    std::map<std::string, SceneBuilder> scenes;
    std::map<std::string, PrefabBuilder> prefabs;
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<TweenManager> tweens;
    std::string activeScene;
    std::string pendingScene;
    int buildDepth = 0;
    int sceneLoads = 0;
    bool componentsDirty = false;
    float accumulator = 0;
};

} // namespace engine
