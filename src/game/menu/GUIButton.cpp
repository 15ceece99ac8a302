/*
 * Links buttons to code through a table of callables keyed by "Class.Function". Controllers fill
 * it with Register, and a click goes through OnClick and Call to the entry found. Registration
 * must come before a button wakes, because Awake hides a button whose name is not in the table.
 */
#include "game/menu/GUIButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace game {

std::map<std::string, GUIButton::Invoker>& GUIButton::Table() {
    // Built on first use, so it exists however early Register is called.
    static std::map<std::string, Invoker> table;
    return table;
}

// "Class.Function", built in one reused buffer: a button woken or pressed in a run allocates
// nothing (the game's buttons live on its one main thread).
const std::string& GUIButton::Key(const std::string& className, const std::string& functionName) {
    static std::string key;
    // Overwrites the previous result: use the returned reference before the next call.
    key.assign(className).append(".").append(functionName);
    return key;
}

void GUIButton::Register(const std::string& className, const std::string& functionName, Invoker invoker) {
    Table()[className + "." + functionName] = std::move(invoker);
}

bool GUIButton::IsRegistered(const std::string& className, const std::string& functionName) {
    return Table().count(Key(className, functionName)) != 0;
}

bool GUIButton::Resolves() const {
    return instance && IsRegistered(className, functionName);
}

void GUIButton::Awake() {
    if (!Resolves()) {
        engine::Log::Error("button \"" + gameObject()->name + "\" names " + className + "." + functionName +
                           ", which nothing answers; the button is hidden");
        gameObject()->SetActive(false);
        return;
    }
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick = [this] { OnClick(); };
}

bool GUIButton::Call(const std::string& className, const std::string& functionName, engine::GameObject& instance) {
    auto it = Table().find(Key(className, functionName));
    if (it == Table().end()) return false;
    // The true that follows means the name was found; a registered member method is still skipped
    // when the instance lacks its component.
    it->second(instance);
    return true;
}

bool GUIButton::OnClick() {
    return instance && Call(className, functionName, *instance);
}

} // namespace game
