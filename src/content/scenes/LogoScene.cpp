/*
 * Lays out the title screen: a gradient backdrop, an emblem with the title under it, and a terms
 * pop-up on a higher depth. The logo manager is created before the pop-up because the agree
 * button's handler holds a pointer to it, and the finished pop-up is then handed to the manager
 * through panelTerms. Each terms text is filled once from LanguageHelper while it is built and
 * also given a key to follow.
 */
#include "content/scenes/Scenes.h"
#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/LogoManager.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/LanguageHelper.h"

namespace content {

namespace {
using game::LanguageHelper;

engine::GameObject* BuildLogo(engine::World& world, engine::Transform* canvas) {
    engine::Sprite* emblem = UiKit::Emblem(world, "imgZemvar", canvas, 220);
    emblem->SetPosition({0, 60});
    engine::Label* title = UiKit::Text(world, "lblLogoTitle", emblem->transform(), "HEDGEHOP", 84, Palette::White);
    title->SetSize(700, 110);
    // Counted from the emblem, which is the title's parent: moving the emblem carries the title
    // along.
    title->SetPosition({0, -200});
    title->bold = true;
    title->outlineWidth = 3;
    title->outlineColor = Palette::AccentDark;
    return emblem->gameObject();
}

// The key is set just after the component is added, so it is not there yet while the component is
// being constructed.
void Follow(engine::GameObject* text, const char* key) {
    text->AddComponent<game::LocalizedText>()->key = key;
}

engine::GameObject* BuildTerms(engine::World& world, engine::Transform* canvas, game::LogoManager* manager) {
    engine::Panel* terms = UiKit::Screen(world, "panelTerms", canvas);
    terms->depth = 10;
    auto* shade = world.CreateObject("imgTermsShade", terms->transform())->AddComponent<engine::Sprite>();
    shade->SetAnchor(engine::AnchorPreset::Stretch);
    shade->size = {0, 0};
    shade->color = Palette::Shade;
    // Stops presses on the shade from reaching the screen behind while the terms are up.
    shade->blocksInput = true;
    engine::Sprite* card = UiKit::Card(world, "panelTermsCard", terms->transform(), 720, 420);
    card->depth = 1;
    engine::Label* heading =
        UiKit::Text(world, "lblTermsTitle", card->transform(), LanguageHelper::GetText("TermsTitle"), 48, Palette::Ink);
    // With positions counted from the card's centre, the heading spans y 110 to 180, the text -55
    // to 95 and the button -178 to -92, all inside the card's 210 either way. Change one size and
    // the gaps need checking again.
    heading->SetSize(680, 70);
    heading->SetPosition({0, 145});
    heading->bold = true;
    engine::Label* body =
        UiKit::Text(world, "lblTermsText", card->transform(), LanguageHelper::GetText("TermsText"), 27, Palette::InkSoft);
    body->SetSize(620, 150);
    body->SetPosition({0, 20});
    engine::Button* agree = UiKit::PushButton(world, "btnTermsStart", card->transform(),
                                              LanguageHelper::GetText("TermsAgree"), 360, 86, Palette::Green);
    agree->SetPosition({0, -135});
    agree->isDefault = true;
    // Captures the bare pointer, so the manager has to live as long as the button can be pressed.
    agree->onClick = [manager] { manager->OnStartButtonClicked(); };
    // The stored language is read when the logo manager wakes, after these texts are made: each
    // follows its key, so a Turkish player agrees to Turkish terms.
    Follow(heading->gameObject(), "TermsTitle");
    Follow(body->gameObject(), "TermsText");
    // The button's own text sits in a child found by name, so renaming the button means renaming
    // it here too. If the child is not found, the button keeps the text given above and does not
    // follow the language.
    if (engine::Transform* label = agree->transform()->Find("btnTermsStartLabel"))
        Follow(label->gameObject(), "TermsAgree");
    return terms->gameObject();
}
} // namespace

void BuildLogoScene(engine::World& world) {
    engine::Panel* canvas = UiKit::Screen(world, "Canvas");
    UiKit::Backdrop(world, canvas->transform(), Palette::SkyTop, Palette::SkyBottom);
    auto* manager = world.CreateObject("Logo Manager")->AddComponent<game::LogoManager>();
    BuildLogo(world, canvas->transform());
    manager->panelTerms = BuildTerms(world, canvas->transform(), manager);
}

} // namespace content
