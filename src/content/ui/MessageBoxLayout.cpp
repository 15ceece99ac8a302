/*
 * Builds the message box as two trees at the scene root: a dimmer, and one layer above it a frame
 * whose inner panel holds the card, the main button, the close button and the free-game offer. The
 * objects game code must find take their names from MessageBoxManager, and the message and both
 * captions start empty. UiKit's button captions are renamed after creation to fit those names.
 * Sizes and offsets derive from the constants below.
 */
#include "content/ui/MessageBoxLayout.h"

#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/menu/MessageBoxManager.h"

namespace content {

namespace {

using game::MessageBoxManager;

constexpr float kCardWidth = 680;
constexpr float kCardHeight = 390;
constexpr float kOkWidth = 290;
constexpr float kOkHeight = 88;
// Used for the button's offset and for the message area above it, so a change moves both.
constexpr float kOkBottomMargin = 36;
constexpr float kCloseSize = 72;
constexpr float kFreeGameWidth = 320;
constexpr float kFreeGameHeight = 76;
constexpr float kFreeGameGap = 30;
constexpr float kMessageFontSize = 34;
constexpr float kMessageMinFontSize = 18;
constexpr unsigned kCloseColor = 0xd9534f;

// UiKit names a button's caption "<button>Label"; the box looks for its own names.
void RenameCaption(engine::Button* button, const char* name) {
    engine::GameObject* object = button->gameObject();
    // The match uses the button's current name, so the button itself must not be renamed first. If
    // no child fits, nothing changes.
    for (engine::Transform* child : object->transform()->Children()) {
        if (child->gameObject()->name == object->name + "Label") child->gameObject()->name = name;
    }
}

void BuildDimmer(engine::World& world) {
    engine::Panel* panel = UiKit::Screen(world, MessageBoxManager::kDimPanelName);
    // One below the frame's depth: the dimmer covers the other screens but stays behind the card.
    panel->depth = kMessageBoxDepth;
    auto* dim = world.CreateObject(MessageBoxManager::kDimSpriteName, panel->transform())->AddComponent<engine::Sprite>();
    dim->SetAnchor(engine::AnchorPreset::Stretch);
    // With a Stretch anchor the size is the difference from the parent, so zero fills it and
    // negative values inset it.
    dim->size = {0, 0};
    dim->color = engine::Color::Hex(0x10131c, 0); // alpha follows the fade
    dim->blocksInput = true;                      // nothing behind a message box reacts
}

void BuildCard(engine::World& world, engine::Transform* inner) {
    engine::Sprite* card = UiKit::Card(world, "imgMessageBoxCard", inner, 0, 0);
    card->SetAnchor(engine::AnchorPreset::Stretch);
    card->size = {0, 0};
    // A sunset band along the top edge ties the box to the game's colours.
    auto* band = world.CreateObject("imgMessageBoxBand", card->transform())->AddComponent<engine::Sprite>();
    band->SetAnchor(engine::AnchorPreset::StretchTop);
    // On the 680 wide card this gives a band 624 wide and 10 high, and the radius of 5 rounds its
    // ends fully.
    band->size = {-56, 10};
    band->SetPosition({0, -14});
    band->shape = engine::SpriteShape::RoundedRect;
    band->cornerRadius = 5;
    band->color = Palette::Gold;
    band->gradient = true;
    band->bottomColor = Palette::Accent;

    engine::Label* message =
        UiKit::Text(world, MessageBoxManager::kMessageLabelName, inner, "", kMessageFontSize, Palette::Ink);
    message->SetAnchor(engine::AnchorPreset::Stretch);
    // Keeps the text clear of the button. The area is 680 - 96 = 584 wide and 390 - (88 + 36 + 70)
    // = 196 high. Raised by 62 - 8 = 54, its lower edge is 151 above the card's bottom, while the
    // button ends at 124.
    message->size = {-96, -(kOkHeight + kOkBottomMargin + 70)};
    message->SetPosition({0, (kOkHeight + kOkBottomMargin) / 2 - 8});
    message->minFontSize = kMessageMinFontSize;
    message->wrap = true;
}

void BuildOkButton(engine::World& world, engine::Transform* inner) {
    engine::Button* ok =
        UiKit::PushButton(world, MessageBoxManager::kOkButtonName, inner, "", kOkWidth, kOkHeight, Palette::Green);
    // The face is the object's first widget, so it owns the rectangle.
    auto* face = ok->gameObject()->GetComponent<engine::Sprite>();
    face->SetAnchor(engine::AnchorPreset::Bottom);
    face->SetSize(kOkWidth, kOkHeight);
    face->SetPosition({0, kOkBottomMargin});
    // Has to follow PushButton, which creates the caption child.
    RenameCaption(ok, MessageBoxManager::kButtonLabelName);
    ok->isDefault = true; // Enter answers a box
}

void BuildCloseButton(engine::World& world, engine::Transform* inner) {
    engine::GameObject* close = world.CreateObject(MessageBoxManager::kCloseButtonName, inner);
    auto* disc = close->AddComponent<engine::Sprite>();
    disc->SetAnchor(engine::AnchorPreset::TopRight);
    disc->SetSize(kCloseSize, kCloseSize);
    // 72 * 0.3 = 21.6, so nearly a third of the disc's width lies beyond the card's top and right
    // edges.
    disc->SetPosition({kCloseSize * 0.3f, kCloseSize * 0.3f}); // pokes out of the corner
    disc->depth = 2;
    disc->shape = engine::SpriteShape::Circle;
    disc->color = engine::Color::Hex(kCloseColor);
    disc->borderWidth = 4;
    disc->borderColor = Palette::White;
    disc->shadow = true;
    // Added after the disc, so the disc stays the object's first widget, as with the main button's
    // face.
    close->AddComponent<engine::Button>();
    // The two bytes are the UTF-8 form of the multiplication sign, U+00D7.
    engine::Label* cross = UiKit::Text(world, "lblMessageBoxClose", close->transform(), "\xC3\x97", 48, Palette::White);
    cross->SetAnchor(engine::AnchorPreset::Stretch);
    cross->size = {0, 0};
    cross->bold = true;
}

void BuildFreeGame(engine::World& world, engine::Transform* inner) {
    // Hangs under the card, inside the faded panel; its caption is set when a box offers it.
    engine::Panel* panel = UiKit::Screen(world, MessageBoxManager::kFreeGamePanelName, inner);
    panel->SetAnchor(engine::AnchorPreset::Bottom);
    panel->SetSize(kFreeGameWidth, kFreeGameHeight);
    // Measured from the card's bottom edge: -76 - 30 = -106 puts the panel's top 30 below the
    // card.
    panel->SetPosition({0, -kFreeGameHeight - kFreeGameGap});
    engine::Button* button = UiKit::PushButton(world, MessageBoxManager::kFreeGameButtonName, panel->transform(), "",
                                               kFreeGameWidth, kFreeGameHeight, Palette::Accent);
    auto* face = button->gameObject()->GetComponent<engine::Sprite>();
    // The face fills the panel, so the panel's size and position alone decide where the button is.
    face->SetAnchor(engine::AnchorPreset::Stretch);
    face->size = {0, 0};
    RenameCaption(button, MessageBoxManager::kFreeGameLabelName);
}

} // namespace

engine::GameObject* BuildMessageBoxLayout(engine::World& world) {
    // Pairs with EndBuild below. A return added between the two would leave the build open.
    world.BeginBuild();
    BuildDimmer(world);
    engine::Panel* frame = UiKit::Screen(world, MessageBoxManager::kBoxName);
    frame->SetAnchor(engine::AnchorPreset::Center);
    frame->SetSize(kCardWidth, kCardHeight);
    frame->SetPosition({0, 24});
    frame->depth = kMessageBoxDepth + 1;
    engine::Panel* inner = UiKit::Screen(world, MessageBoxManager::kInnerPanelName, frame->transform());
    BuildCard(world, inner->transform());
    BuildOkButton(world, inner->transform());
    BuildCloseButton(world, inner->transform());
    BuildFreeGame(world, inner->transform());
    world.EndBuild();
    // Only the frame is returned. The dimmer is a separate root object, so hiding the frame does
    // not hide it, and it has to be reached by its name.
    return frame->gameObject();
}

} // namespace content
