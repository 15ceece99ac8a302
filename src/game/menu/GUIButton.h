#pragma once
// A button that calls a method by name: on a click it takes the component named `className` on
// `instance` and calls its method `functionName`. Controllers register the methods a scene may
// name; a name nobody registered is reported once and the button is hidden, so no button on
// screen does nothing.
#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class GUIButton : public engine::Component {
  public:
    using Invoker = std::function<void(engine::GameObject& instance)>;

    engine::GameObject* instance = nullptr;
    std::string className;
    std::string functionName;

    static void Register(const std::string& className, const std::string& functionName, Invoker invoker);
    template <typename T>
    static void Register(const std::string& className, const std::string& functionName, void (T::*method)()) {
        Register(className, functionName, [method](engine::GameObject& o) {
            if (T* c = o.GetComponent<T>()) (c->*method)();
        });
    }
    static bool IsRegistered(const std::string& className, const std::string& functionName);
    // Calls `className.functionName` on `instance`; false when nothing answers that name.
    static bool Call(const std::string& className, const std::string& functionName, engine::GameObject& instance);

    void Awake() override;
    // Calls the named method; false when there is no instance or no such method.
    bool OnClick();
    bool Resolves() const;

  private:
    static std::map<std::string, Invoker>& Table();
    static const std::string& Key(const std::string& className, const std::string& functionName);
};

} // namespace game
