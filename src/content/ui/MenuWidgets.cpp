/*
 * Builders that pair a widget with the component that gives it text or behaviour. KeyText and
 * KeyButton look the key's text up while building and also store the key in a LocalizedText on the
 * label, so the caption can be looked up again later. KeyButton ends in CallByName, which leaves
 * the target object and the two names in a GUIButton.
 */
#include "content/ui/MenuWidgets.h"

#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/localization/LanguageHelper.h"
#include "game/localization/LocalizedText.h"
#include "game/menu/GUIButton.h"
#include "game/menu/MenuItemTweener.h"

namespace content::MenuWidgets {

engine::Label* KeyText(engine::World& world, const std::string& name, engine::Transform* parent,
                       const std::string& key, float fontSize, engine::Color color) {
    engine::Label* label =
        UiKit::Text(world, name, parent, game::LanguageHelper::GetText(key), fontSize, color);
    label->gameObject()->AddComponent<game::LocalizedText>()->key = key;
    return label;
}

void Anchor(engine::Button* button, engine::AnchorPreset preset) {
    // The offset is read before the anchors change and written back afterwards, so the same
    // numbers then count from the new anchor.
    engine::Vector2 at = button->position();
    for (const auto& c : button->gameObject()->Components())
        if (auto* w = dynamic_cast<engine::UIWidget*>(c.get())) w->SetAnchor(preset);
    button->SetPosition(at);
}

void CallByName(engine::Button* button, engine::GameObject* instance, const std::string& className,
                const std::string& functionName) {
    auto* call = button->gameObject()->AddComponent<game::GUIButton>();
    // Class and function are plain strings, so the compiler does not notice when a handler is
    // renamed and this text is not.
    call->instance = instance;
    call->className = className;
    call->functionName = functionName;
}

engine::Button* KeyButton(engine::World& world, const std::string& name, engine::Transform* parent,
                          const std::string& key, float width, float height, engine::Color color,
                          engine::GameObject* instance, const std::string& className,
                          const std::string& functionName) {
    engine::Button* b =
        UiKit::PushButton(world, name, parent, game::LanguageHelper::GetText(key), width, height, color);
    // The caption is the child called "<name>Label". If there is none, the button keeps the text
    // fetched above but gets no key.
    if (engine::Transform* label = b->transform()->Find((name + "Label").c_str()))
        label->gameObject()->AddComponent<game::LocalizedText>()->key = key;
    CallByName(b, instance, className, functionName);
    return b;
}

engine::Panel* Row(engine::World& world, const char* name, engine::Transform* parent, engine::AnchorPreset anchor,
                   engine::Vector2 size, engine::Vector2 position, game::OutScreenOrientation side) {
    auto* row = world.CreateObject(name, parent)->AddComponent<engine::Panel>();
    row->SetAnchor(anchor);
    row->size = size;
    row->SetPosition(position);
    row->gameObject()->AddComponent<game::MenuItemTweener>()->outScreenOrientation = side;
    return row;
}

} // namespace content::MenuWidgets
