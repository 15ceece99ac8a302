#pragma once
// Base of every behaviour attached to a scene object. The world calls the hooks in the usual
// order: Awake when first active, OnEnable, Start before the first step, then FixedUpdate,
// Update and LateUpdate, OnTriggerEnter on contact, OnDisable and OnDestroy.
#include <string>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(GameObject* /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Once, when the build (scene or template) that made the component ends, even if its object
    // was left inactive and will wake only later, in play: the time to size buffers.
    virtual void OnBuilt() {}

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return enableCalled; }

    template <typename T> T* GetComponent() const;

    // Starts a routine; it runs at once up to its first wait. A name lets StopCoroutine find it.
    void StartCoroutine(Routine routine, const char* name = "");
    void StopCoroutine(const char* name);
    void StopAllCoroutines();
    bool IsRunning(const char* name) const;
    int RunningRoutineCount() const { return static_cast<int>(routines.size()); }

private:
    friend class GameObject;
    friend class World;
    void TickRoutines();
    void EraseFinishedRoutines();

    struct NamedRoutine {
        Routine routine;
        const char* name; // a literal: routines are named by the method that runs them
        bool stopped = false;
    };

    GameObject* owner = nullptr;
    bool isEnabled = true;
    bool awoken = false;
    bool built = false;
    bool enableCalled = false;
    bool started = false;
    bool startQueued = false;
    bool destroyed = false;
    bool tickingRoutines = false;
    std::vector<NamedRoutine> routines;
};

} // namespace engine

#include "engine/scene/GameObject.h"

template <typename T> T* engine::Component::GetComponent() const { return owner->GetComponent<T>(); }
