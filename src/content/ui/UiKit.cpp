/*
 * Each function creates a named object under the given parent, adds a sprite, label, panel or
 * button to it, sets the shared look and hands the component back for the caller to place or
 * adjust. The compound builders stack these steps: a button is a sprite face with a text child,
 * and an emblem is a disc carrying a ring and a glyph. Text is the common base for the labels, so
 * a change there also reaches button captions, badge glyphs and the emblem. No state is kept
 * between calls.
 */
#include "content/ui/UiKit.h"

#include "content/ui/Palette.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace content::UiKit {

using engine::AnchorPreset;

engine::Panel* Screen(engine::World& world, const std::string& name, engine::Transform* parent) {
    return world.CreateObject(name, parent)->AddComponent<engine::Panel>();
}

engine::Sprite* Shade(engine::World& world, const std::string& name, engine::Transform* parent, engine::Color color) {
    auto* dim = world.CreateObject(name, parent)->AddComponent<engine::Sprite>();
    dim->SetAnchor(AnchorPreset::Stretch);
    // Under the stretch anchor the size is a difference from the parent's size, so zero covers the
    // parent exactly and follows it when it changes.
    dim->size = {0, 0};
    dim->color = color;
    dim->blocksInput = true;
    return dim;
}

engine::Sprite* Backdrop(engine::World& world, engine::Transform* parent, engine::Color top, engine::Color bottom) {
    auto* sky = world.CreateObject("Backdrop", parent)->AddComponent<engine::Sprite>();
    sky->SetAnchor(AnchorPreset::Stretch);
    sky->size = {0, 0};
    sky->color = top;
    sky->gradient = true;
    sky->bottomColor = bottom;
    // The other builders leave the depth at its default; only the backdrop sets one, far down, so
    // that it stays behind the content placed on the same parent.
    sky->depth = -100;
    return sky;
}

engine::Sprite* Card(engine::World& world, const std::string& name, engine::Transform* parent, float width,
                     float height) {
    auto* card = world.CreateObject(name, parent)->AddComponent<engine::Sprite>();
    card->SetSize(width, height);
    card->shape = engine::SpriteShape::RoundedRect;
    card->cornerRadius = 28;
    card->color = Palette::Card;
    card->borderWidth = 3;
    card->borderColor = Palette::CardEdge;
    card->shadow = true;
    card->blocksInput = true; // a press on the card never reaches what lies behind it
    return card;
}

engine::Label* Text(engine::World& world, const std::string& name, engine::Transform* parent,
                    const std::string& text, float fontSize, engine::Color color) {
    // The label gets no size or anchor here. Callers in this kit set one or the other straight
    // after, and new callers need to do the same if the text must fit a given box.
    auto* label = world.CreateObject(name, parent)->AddComponent<engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->autoShrink = true;
    return label;
}

engine::Button* PushButton(engine::World& world, const std::string& name, engine::Transform* parent,
                           const std::string& text, float width, float height, engine::Color color) {
    engine::GameObject* object = world.CreateObject(name, parent);
    auto* face = object->AddComponent<engine::Sprite>();
    face->SetSize(width, height);
    face->shape = engine::SpriteShape::RoundedRect;
    // Half the height as radius turns both short ends into half circles. A button 80 high gets a
    // radius of 40 and, further down, a caption of size 36.
    face->cornerRadius = height * 0.5f;
    face->color = color;
    face->gradient = true;
    // The lower edge is the same hue at 80 percent brightness: a red of 0.5 becomes 0.4. Alpha is
    // passed on unscaled, so a translucent button is equally translucent from top to bottom.
    face->bottomColor = engine::Color(color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, color.a);
    face->shadow = true;
    auto* button = object->AddComponent<engine::Button>();
    // The button shares the object with its face and takes the same size, so the area that can be
    // pressed matches what is drawn. Resizing one later means resizing the other.
    button->SetSize(width, height);
    engine::Label* label = Text(world, name + "Label", object->transform(), text, height * 0.45f, Palette::White);
    label->SetAnchor(AnchorPreset::Stretch);
    // Stretched with a negative width, the caption is 24 narrower than the button, which keeps it
    // off the round ends; a button 300 wide leaves 276 for the text.
    label->size = {-24, 0};
    label->bold = true;
    label->shadow = true;
    return button;
}

engine::Sprite* Emblem(engine::World& world, const std::string& name, engine::Transform* parent, float size) {
    auto* disc = world.CreateObject(name, parent)->AddComponent<engine::Sprite>();
    disc->SetSize(size, size);
    disc->shape = engine::SpriteShape::Circle;
    disc->color = Palette::Gold;
    disc->gradient = true;
    disc->bottomColor = Palette::Accent;
    disc->shadow = true;
    auto* ring = world.CreateObject(name + "Ring", disc->transform())->AddComponent<engine::Sprite>();
    // All parts scale from the one size. For 200 the ring is 224 across and 7 thick, so it stands
    // slightly outside the disc, and the glyph is drawn at 110.
    ring->SetSize(size * 1.12f, size * 1.12f);
    ring->shape = engine::SpriteShape::Ring;
    ring->ringThickness = size * 0.035f;
    ring->color = Palette::White.WithAlpha(0.85f);
    auto* glyph = Text(world, name + "Glyph", disc->transform(), "\xE2\x9C\x88", size * 0.55f, Palette::White);
    glyph->SetSize(size, size);
    glyph->shadow = true;
    return disc;
}

engine::Sprite* Disc(engine::World& world, const std::string& name, engine::Transform* parent, float size,
                     engine::Color top, engine::Color bottom) {
    auto* s = world.CreateObject(name, parent)->AddComponent<engine::Sprite>();
    s->SetSize(size, size);
    s->shape = engine::SpriteShape::Circle;
    s->color = top;
    s->gradient = true;
    s->bottomColor = bottom;
    s->borderWidth = 2;
    s->borderColor = engine::Color::Hex(0xffffff, 0.8f);
    return s;
}

engine::Label* Glyph(engine::World& world, const std::string& name, engine::Transform* parent, const std::string& text,
                     float size, engine::Color color) {
    engine::Label* g = Text(world, name, parent, text, size, color);
    g->SetAnchor(AnchorPreset::Stretch);
    g->size = {0, 0};
    g->bold = true;
    // A badge mark stays on one line; text too wide for the badge is left to the auto-shrink that
    // Text switched on.
    g->wrap = false;
    return g;
}

} // namespace content::UiKit
