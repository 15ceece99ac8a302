#pragma once
// Builders shared by the menu screens: texts kept on a localisation key, and buttons that call
// a controller's method by name.
#include <string>

#include "engine/math/Mathf.h"
#include "engine/ui/UIWidget.h"
#include "game/menu/OutScreenOrientation.h"

namespace engine {
class World;
class GameObject;
class Transform;
class Label;
class Button;
class Panel;
} // namespace engine

namespace content::MenuWidgets {

// A label showing the text of `key` in the current language, redrawn when the language changes.
engine::Label* KeyText(engine::World& world, const std::string& name, engine::Transform* parent,
                       const std::string& key, float fontSize, engine::Color color);
// A push button labelled with the text of `key` that calls `className.functionName` on `instance`.
engine::Button* KeyButton(engine::World& world, const std::string& name, engine::Transform* parent,
                          const std::string& key, float width, float height, engine::Color color,
                          engine::GameObject* instance, const std::string& className,
                          const std::string& functionName);
// Anchors every widget on the button's object (the face owns the rectangle, not the button).
void Anchor(engine::Button* button, engine::AnchorPreset preset);
// Makes an existing button call `className.functionName` on `instance`.
void CallByName(engine::Button* button, engine::GameObject* instance, const std::string& className,
                const std::string& functionName);
// A row of a menu screen that slides in from a screen edge.
engine::Panel* Row(engine::World& world, const char* name, engine::Transform* parent, engine::AnchorPreset anchor,
                   engine::Vector2 size, engine::Vector2 position, game::OutScreenOrientation side);

} // namespace content::MenuWidgets
