/*
 * Holds the components of one object and answers typed lookups on it and its subtree, trying a
 * dynamic_cast on the components in the order they were added. The object owns its components and
 * contains its transform; the world owns the object. The active flags are only stored here, while
 * the world computes them and runs the hooks that follow.
 */
#pragma once
// A named scene object: tag, layer, active flag, transform and the components it owns.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

class Component;
class World;

class GameObject {
public:
    GameObject(World* world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() { return &ownTransform; }
    const Transform* transform() const { return &ownTransform; }
    World* world() const { return ownerWorld; }

    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool IsDestroyed() const { return destroyed; }

    // Outside a build, Awake and OnEnable may already have run when this returns, so fields set on
    // the result come too late for them.
    template <typename T, typename... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <typename T> T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    // Depth first: the object itself, then each child's whole subtree in turn. Without
    // includeInactive, an inactive object ends the search of its branch.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !isActiveInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : ownTransform.Children())
            if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    // Appends to `out` without clearing it, which the recursion relies on.
    template <typename T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !isActiveInHierarchy) return;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : ownTransform.Children())
            child->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();

    World* ownerWorld;
    Transform ownTransform;
    std::vector<std::unique_ptr<Component>> components;
    bool isActiveSelf = true;
    // The own flag combined with the parent's state, kept up to date by World::RefreshHierarchy.
    bool isActiveInHierarchy = true;
    bool destroyed = false;
    // Read for root objects only, when a scene is unloaded.
    bool survivesSceneLoad = false;
};

} // namespace engine
