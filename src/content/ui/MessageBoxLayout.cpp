#include "content/ui/MessageBoxLayout.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/menu/MessageBoxManager.h"

namespace content {

namespace {

using game::MessageBoxManager;

constexpr float kCardWidth = 660;
constexpr float kCardHeight = 380;
constexpr float kCardCorner = 30;
constexpr float kOkWidth = 280;
constexpr float kOkHeight = 82;
constexpr float kCloseSize = 70;
constexpr float kFreeGameWidth = 300;
constexpr float kFreeGameHeight = 70;

constexpr unsigned kCardTop = 0x35577A;
constexpr unsigned kCardBottom = 0x1E3550;
constexpr unsigned kCardBorder = 0xF2D16B;
constexpr unsigned kOkTop = 0x8CD35A;
constexpr unsigned kOkBottom = 0x4E9A2A;
constexpr unsigned kCloseColor = 0xD9534F;
constexpr unsigned kFreeGameTop = 0xF5A742;
constexpr unsigned kFreeGameBottom = 0xD9683A;

engine::GameObject* Child(engine::World& world, const char* name, engine::GameObject* parent) {
    return world.CreateObject(name, parent ? parent->transform() : nullptr);
}

engine::Sprite* AddPill(engine::GameObject* o, unsigned top, unsigned bottom, float height) {
    auto* s = o->AddComponent<engine::Sprite>();
    s->shape = engine::SpriteShape::RoundedRect;
    s->cornerRadius = height / 2;
    s->gradient = true;
    s->color = engine::Color::Hex(top);
    s->bottomColor = engine::Color::Hex(bottom);
    s->borderWidth = 3;
    s->borderColor = engine::Color::Hex(0x000000, 0.25f);
    s->shadow = true;
    return s;
}

engine::Label* AddCaption(engine::World& world, const char* name, engine::GameObject* parent, float fontSize) {
    auto* label = Child(world, name, parent)->AddComponent<engine::Label>();
    label->SetAnchor(engine::AnchorPreset::Stretch);
    label->size = {-24, -8};
    label->fontSize = fontSize;
    label->bold = true;
    label->wrap = false;
    label->autoShrink = true;
    label->shadow = true;
    return label;
}

void BuildDimmer(engine::World& world) {
    auto* panel = Child(world, MessageBoxManager::kDimPanelName, nullptr)->AddComponent<engine::Panel>();
    panel->depth = kMessageBoxDepth;
    auto* dim = Child(world, MessageBoxManager::kDimSpriteName, panel->gameObject())->AddComponent<engine::Sprite>();
    dim->SetAnchor(engine::AnchorPreset::Stretch);
    dim->size = {0, 0};
    dim->color = engine::Color::Black().WithAlpha(0);
    dim->blocksInput = true; // nothing behind a message box reacts
}

void BuildOkButton(engine::World& world, engine::GameObject* inner) {
    engine::GameObject* ok = Child(world, MessageBoxManager::kOkButtonName, inner);
    auto* button = ok->AddComponent<engine::Button>();
    button->SetAnchor(engine::AnchorPreset::Bottom);
    button->SetSize(kOkWidth, kOkHeight);
    button->SetPosition({0, 34});
    AddPill(ok, kOkTop, kOkBottom, kOkHeight);
    AddCaption(world, MessageBoxManager::kButtonLabelName, ok, 34);
}

void BuildCloseButton(engine::World& world, engine::GameObject* inner) {
    engine::GameObject* close = Child(world, MessageBoxManager::kCloseButtonName, inner);
    auto* button = close->AddComponent<engine::Button>();
    button->SetAnchor(engine::AnchorPreset::TopRight);
    button->SetSize(kCloseSize, kCloseSize);
    button->SetPosition({kCloseSize * 0.3f, kCloseSize * 0.3f}); // pokes out of the corner
    button->depth = 2;
    auto* disc = close->AddComponent<engine::Sprite>();
    disc->shape = engine::SpriteShape::Circle;
    disc->color = engine::Color::Hex(kCloseColor);
    disc->borderWidth = 4;
    disc->borderColor = engine::Color::White();
    disc->shadow = true;
    AddCaption(world, "lblMessageBoxClose", close, 40)->text = "\xC3\x97"; // the multiplication sign
}

void BuildFreeGame(engine::World& world, engine::GameObject* inner) {
    // Hangs under the card, inside the faded panel.
    engine::GameObject* panelObject = Child(world, MessageBoxManager::kFreeGamePanelName, inner);
    auto* panel = panelObject->AddComponent<engine::Panel>();
    panel->SetAnchor(engine::AnchorPreset::Bottom);
    panel->SetSize(kFreeGameWidth, kFreeGameHeight);
    panel->SetPosition({0, -kFreeGameHeight - 28});
    engine::GameObject* buttonObject = Child(world, MessageBoxManager::kFreeGameButtonName, panelObject);
    auto* button = buttonObject->AddComponent<engine::Button>();
    button->SetAnchor(engine::AnchorPreset::Stretch);
    button->size = {0, 0};
    AddPill(buttonObject, kFreeGameTop, kFreeGameBottom, kFreeGameHeight);
    AddCaption(world, MessageBoxManager::kFreeGameLabelName, buttonObject, 30);
}

} // namespace

engine::GameObject* BuildMessageBoxLayout(engine::World& world) {
    world.BeginBuild();
    BuildDimmer(world);

    engine::GameObject* box = Child(world, MessageBoxManager::kBoxName, nullptr);
    auto* frame = box->AddComponent<engine::Panel>();
    frame->SetAnchor(engine::AnchorPreset::Center);
    frame->SetSize(kCardWidth, kCardHeight);
    frame->SetPosition({0, 20});
    frame->depth = kMessageBoxDepth + 1;

    engine::GameObject* inner = Child(world, MessageBoxManager::kInnerPanelName, box);
    inner->AddComponent<engine::Panel>();

    auto* card = Child(world, "imgMessageBoxCard", inner)->AddComponent<engine::Sprite>();
    card->SetAnchor(engine::AnchorPreset::Stretch);
    card->size = {0, 0};
    card->shape = engine::SpriteShape::RoundedRect;
    card->cornerRadius = kCardCorner;
    card->gradient = true;
    card->color = engine::Color::Hex(kCardTop);
    card->bottomColor = engine::Color::Hex(kCardBottom);
    card->borderWidth = 5;
    card->borderColor = engine::Color::Hex(kCardBorder);
    card->shadow = true;

    auto* message = Child(world, MessageBoxManager::kMessageLabelName, inner)->AddComponent<engine::Label>();
    message->SetAnchor(engine::AnchorPreset::Stretch);
    message->size = {-90, -(kOkHeight + 96)};
    message->SetPosition({0, (kOkHeight + 34) / 2 - 10});
    message->fontSize = 32;
    message->minFontSize = 18;
    message->wrap = true;
    message->autoShrink = true;
    message->shadow = true;

    BuildOkButton(world, inner);
    BuildCloseButton(world, inner);
    BuildFreeGame(world, inner);
    world.EndBuild();
    return box;
}

} // namespace content
