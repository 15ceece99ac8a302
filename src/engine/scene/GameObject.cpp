/*
 * Passes new components and changes of active state to the owning world, which runs the hooks they
 * call for.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(World* world, std::string objectName)
    : name(std::move(objectName)), ownerWorld(world), ownTransform(this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Set before Register, which outside a build can run Awake and OnEnable at once, and those may
    // use the owner.
    component->owner = this;
    Component* raw = component.get();
    components.push_back(std::move(component));
    ownerWorld->Register(raw);
}

void GameObject::SetActive(bool value) {
    if (isActiveSelf == value) return;
    isActiveSelf = value;
    ownerWorld->RefreshHierarchy(this);
}

void GameObject::OnParentChanged() { ownerWorld->RefreshHierarchy(this); }

} // namespace engine
