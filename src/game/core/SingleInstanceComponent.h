#pragma once
// Base of a component that exists once: Instance returns the stored one, else a live one in the
// scene, else a new object named after the type with the component added.
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

template <typename T> class SingleInstanceComponent : public engine::Component {
  public:
    ~SingleInstanceComponent() override {
        // Destructors always run, so the stored pointer never dangles.
        if (_instance == this) _instance = nullptr;
    }

    static T* Instance() {
        if (!IsDestroyed()) return _instance;
        _instance = nullptr;
        engine::World* world = engine::World::Current();
        if (!world) {
            engine::Log::Error("no world to look for " + TypeName() + " in");
            return nullptr;
        }
        _instance = world->FindObjectOfType<T>();
        if (!_instance) _instance = world->CreateObject(TypeName())->template AddComponent<T>();
        return _instance;
    }

    static bool IsDestroyed() {
        return _instance == nullptr || _instance->gameObject() == nullptr ||
               _instance->gameObject()->IsDestroyed();
    }

    // The type's own name without namespaces, e.g. "AdOrganizer".
    static std::string TypeName() {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = (status == 0 && demangled) ? demangled : typeid(T).name();
        std::free(demangled);
        const auto colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

  protected:
    static inline T* _instance = nullptr;
};

} // namespace game
