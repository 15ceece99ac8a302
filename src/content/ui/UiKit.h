#pragma once
// Small builders for the screens' widgets, so every screen shares one look.
#include <string>

#include "engine/math/Mathf.h"
#include "engine/ui/UIWidget.h"

namespace engine {
class World;
class GameObject;
class Label;
class Sprite;
class Button;
class Panel;
} // namespace engine

namespace content::UiKit {

// The coin and gem marks, one of each for every screen, so a coin looks the same in the menu,
// the run, the banners and the results.
inline constexpr const char* kCoinGlyph = "\xE2\x98\x85";
inline constexpr const char* kGemGlyph = "\xE2\x97\x86";

// A full-screen panel: the root of a screen or a modal layer.
engine::Panel* Screen(engine::World& world, const std::string& name, engine::Transform* parent = nullptr);
// A full-screen shade over everything below it that takes every touch: the back of a modal layer.
engine::Sprite* Shade(engine::World& world, const std::string& name, engine::Transform* parent, engine::Color color);
// A vertical gradient that fills its parent.
engine::Sprite* Backdrop(engine::World& world, engine::Transform* parent, engine::Color top, engine::Color bottom);
// A rounded card with a soft shadow.
engine::Sprite* Card(engine::World& world, const std::string& name, engine::Transform* parent, float width,
                     float height);
engine::Label* Text(engine::World& world, const std::string& name, engine::Transform* parent,
                    const std::string& text, float fontSize, engine::Color color);
// A rounded button with a label child "<name>Label".
engine::Button* PushButton(engine::World& world, const std::string& name, engine::Transform* parent,
                           const std::string& text, float width, float height, engine::Color color);
// A round badge with a light rim, shaded from `top` to `bottom`.
engine::Sprite* Disc(engine::World& world, const std::string& name, engine::Transform* parent, float size,
                     engine::Color top, engine::Color bottom);
// A bold glyph or short text that fills its parent (a badge's mark).
engine::Label* Glyph(engine::World& world, const std::string& name, engine::Transform* parent, const std::string& text,
                     float size, engine::Color color);
// The game's emblem: a sun disc with a plane glyph and the title below.
engine::Sprite* Emblem(engine::World& world, const std::string& name, engine::Transform* parent, float size);

} // namespace content::UiKit
