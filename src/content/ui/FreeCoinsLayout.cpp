/*
 * Creates the widgets of the garage's free-coins tab, two pop-ups of the main menu and the red
 * badges, and ties their buttons to manager methods by class and handler name. No state is kept
 * here: each builder looks up a canvas or host button by object name and hangs its children there,
 * so the screens that own those objects have to be built first. A missing canvas or host skips
 * that part without an error. The pop-ups and badges end up switched off, while the tab is left
 * on.
 */
#include "content/ui/FreeCoinsLayout.h"

#include <string>
#include <vector>

#include "content/ui/MenuLayout.h"
#include "content/ui/MenuWidgets.h"
#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/menu/MenuPopupTweener.h"
#include "game/menu/PopupCardFit.h"
#include "game/menu/ScreenWidthFit.h"

namespace content::FreeCoinsLayout {

namespace {
using engine::AnchorPreset;
using MenuWidgets::KeyButton;
using MenuWidgets::KeyText;

// Buttons store the class and the handler as text, so the compiler does not notice here when a
// manager or one of its methods is renamed.
constexpr const char* kFreeCoins = "MenuFreeCoinsManager";
constexpr const char* kSocial = "MenuSocialManager";
constexpr const char* kCheckGlyph = "\xE2\x9C\x94";
// Centred on kRowX, a row runs from -310 to 290, and the card reaches 500 to either side. Rows are
// 110 apart, so a height of 84 leaves 26 between two of them.
constexpr float kRowWidth = 600;
constexpr float kRowHeight = 84;
// The rows stand left of the card's middle to leave the daily tag room for "Günlük bonus!" on
// one line, inside the card at 4:3.
constexpr float kRowX = -10;
// The tag starts 10 past the row's right end, at 300, and ends at 484, which leaves 16 to the
// card's edge. A wider tag, or rows further right, uses up that margin.
constexpr float kTagWidth = 184, kTagGap = 10;

// One reward line of the tab. The button, label and doneMark strings become object names, and the
// button's name is also the stem for the names of its icon and the icon's glyph.
struct RewardRow {
    const char* button;
    const char* label;
    const char* doneMark; // null: no mark (the video)
    const char* handler;
    const char* glyph;
    engine::Color color;
};

// A row: a round mark of what it is, the button whose label the controller rewrites, and the
// green tick that shows once the reward was taken.
void BuildRow(engine::World& world, engine::Transform* card, const RewardRow& row, float y,
              engine::GameObject* manager) {
    engine::Sprite* icon = UiKit::Disc(world, std::string(row.button) + "Icon", card, 72, row.color,
                                       engine::Color(row.color.r * 0.75f, row.color.g * 0.75f, row.color.b * 0.75f, 1));
    // The disc's middle is at -380, so at 72 across it ends 34 short of the button.
    icon->SetPosition({kRowX - kRowWidth / 2 - 70, y});
    UiKit::Glyph(world, std::string(row.button) + "IconGlyph", icon->transform(), row.glyph, 36, Palette::White);
    engine::Button* b = UiKit::PushButton(world, row.button, card, "", kRowWidth, kRowHeight, row.color);
    b->SetPosition({kRowX, y});
    MenuWidgets::CallByName(b, manager, kFreeCoins, row.handler);
    // A label of the button's own, named after the button, is switched off if there is one. The
    // row's text goes into a separate label under the name in row.label, and both would otherwise
    // draw in the same place.
    if (engine::Transform* spare = b->transform()->Find((std::string(row.button) + "Label").c_str()))
        spare->gameObject()->SetActive(false);
    engine::Label* text = UiKit::Text(world, row.label, b->transform(), "", 30, Palette::White);
    text->SetAnchor(AnchorPreset::Stretch);
    // With a stretched anchor the size is a difference from the parent's, so the text stays 20
    // inside the button at either end.
    text->size = {-40, 0};
    text->bold = true;
    text->shadow = true;
    // The video row stops here. A tick would cover 312 to 368, which is where the daily tag stands
    // on that row.
    if (!row.doneMark) return;
    engine::Sprite* done = UiKit::Disc(world, row.doneMark, card, 56, Palette::Green, Palette::GreenDark);
    done->SetPosition({kRowX + kRowWidth / 2 + 50, y});
    UiKit::Glyph(world, std::string(row.doneMark) + "Glyph", done->transform(), kCheckGlyph, 30, Palette::White);
}

// The daily bonus tag beside the video button.
void BuildDailyTag(engine::World& world, engine::Transform* card, float y) {
    auto* tag = world.CreateObject("panelDailyReward", card)->AddComponent<engine::Sprite>();
    tag->SetSize(kTagWidth, 52);
    tag->SetPosition({kRowX + kRowWidth / 2 + kTagGap + kTagWidth / 2, y});
    tag->shape = engine::SpriteShape::RoundedRect;
    tag->cornerRadius = 28;
    tag->color = Palette::Gold;
    tag->shadow = true;
    // The text hangs on a stretched inner panel, so the tag's content can be moved or hidden
    // without touching the gold background.
    auto* inner = world.CreateObject("panelDailyRewardInner", tag->transform())->AddComponent<engine::Panel>();
    inner->SetAnchor(AnchorPreset::Stretch);
    inner->size = {0, 0};
    engine::Label* text = KeyText(world, "lblDailyReward", inner->transform(), "DailyRewardBanner", 22, Palette::Ink);
    text->SetAnchor(AnchorPreset::Stretch);
    text->size = {-18, 0};
    text->bold = true;
}

// A red disc with a number, at the top right corner of its host.
void Badge(engine::World& world, engine::GameObject* host, const char* badge, const char* label,
           const char* text = "") {
    // Callers pass the result of a lookup straight in, so a host that was not found simply gets no
    // badge.
    if (!host) return;
    auto* hostWidget = host->GetComponent<engine::Sprite>();
    // A host without a sprite to measure is taken to be 200 by 60.
    const engine::Vector2 size = hostWidget ? hostWidget->size : engine::Vector2{200, 60};
    engine::Sprite* dot = UiKit::Disc(world, badge, host->transform(), 38, engine::Color::Hex(0xe8423a),
                                      engine::Color::Hex(0xb8261f));
    // Measured from the host's middle: on the 240 by 76 Missions button the disc lands at (112,
    // 32) and sticks out 11 past the right edge and 13 above the top.
    dot->SetPosition({size.x / 2 - 8, size.y / 2 - 6});
    dot->depth = 20;
    dot->shadow = true;
    engine::Label* number = UiKit::Glyph(world, label, dot->transform(), text, 22, Palette::White);
    // One above the disc's 20, so the disc does not cover its own number.
    number->depth = 21;
    dot->gameObject()->SetActive(false);
}
} // namespace

void BuildFreeCoinsTab(engine::World& world, engine::GameObject* manager) {
    // The lookup also sees inactive objects, so the tab can be added while the garage is hidden.
    engine::GameObject* canvas = world.FindIncludingInactive("GarageCanvas");
    if (!canvas) return;
    engine::Panel* tab = UiKit::Screen(world, "panelGarageTabFreeCoins", canvas->transform());
    tab->SetAnchor(AnchorPreset::Stretch);
    tab->size = {0, 0};
    engine::Sprite* card = UiKit::Card(world, "panelFreeCoins", tab->transform(), 1000, 400);
    card->SetPosition({0, 40}); // clear of the tabs above and the Missions badge below
    game::ScreenWidthFit::Attach(card, 1000, 24);
    engine::Label* title = KeyText(world, "lblFreeCoinsTitle", card->transform(), "FreeCoinsTitle", 40, Palette::Ink);
    title->SetAnchor(AnchorPreset::Top);
    title->SetSize(600, 60);
    title->SetPosition({0, -18});
    title->bold = true;
    const RewardRow rows[] = {
        {"btnFreeCoinsFacebook", "lblFreeCoinsFacebook", "imgFreeCoinsFacebookLiked", "OnFreeCoinsFacebookClicked",
         "\xE2\x99\xA5", engine::Color::Hex(0x3b67b8)},
        {"btnFreeCoinsTwitter", "lblFreeCoinsTwitter", "imgFreeCoinsTwitterFollowed", "OnFreeCoinsTwitterClicked",
         "\xE2\x9C\xA6", engine::Color::Hex(0x2aa0d8)},
        {"btnFreeCoinsVideo", "lblFreeCoinsVideo", nullptr, "OnFreeCoinsVideoClicked", "\xE2\x96\xB6",
         Palette::Accent}};
    // The rows land at 80, -30 and -140. The tag below repeats the last value as 80 - 220, so a
    // new step or a different row order has to be carried over there as well.
    for (int i = 0; i < 3; ++i) BuildRow(world, card->transform(), rows[i], 80.0f - 110.0f * static_cast<float>(i), manager);
    BuildDailyTag(world, card->transform(), 80.0f - 220.0f);
}

namespace {

struct PopupButton {
    const char* name;
    const char* key;
    const char* handler;
};

// A pop-up of the main menu: a title, a short text and a row of buttons, the last one the
// default (Enter, a controller's A); the back key answers as the first ("Later", "Cancel").
void BuildSocialPopup(engine::World& world, engine::GameObject* manager, const std::string& name,
                      const std::string& labels, float height, const char* titleKey, const char* textKey, const std::vector<PopupButton>& buttons) {
    engine::GameObject* canvas = world.FindIncludingInactive("Canvas");
    if (!canvas) return;
    auto* layer = world.CreateObject(name, canvas->transform())->AddComponent<engine::Panel>();
    layer->depth = MenuLayout::kPopupDepth;
    layer->gameObject()->AddComponent<game::MenuPopupTweener>();
    engine::Sprite* card = UiKit::Card(world, name + "Card", layer->transform(), 800, height);
    game::PopupCardFit::Attach(card, {800, height});
    engine::Label* title = KeyText(world, "lbl" + labels + "Title", card->transform(), titleKey, 44, Palette::Ink);
    title->SetAnchor(AnchorPreset::Top);
    title->SetSize(640, 64);
    title->SetPosition({0, -24});
    title->bold = true;
    engine::Label* text = KeyText(world, "lbl" + labels + "Text", card->transform(), textKey, 30, Palette::InkSoft);
    // The 300 taken off is the room for the title and the buttons: heights of 440 and 400 leave
    // 140 and 100 for the text, and a card of 300 or less would leave none.
    text->SetSize(620, height - 300);
    text->SetPosition({0, 40});
    const float step = 255;
    // Centres the row of buttons: three stand at -255, 0 and 255, two at -127.5 and 127.5, with 15
    // between neighbours. The list needs at least one entry, because size() is unsigned and size()
    // - 1 wraps on an empty one.
    const float first = -step * static_cast<float>(buttons.size() - 1) / 2;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool last = i + 1 == buttons.size();
        engine::Button* b = KeyButton(world, buttons[i].name, card->transform(), buttons[i].key, 240, 72,
                                      last ? Palette::Accent : Palette::Dusk, manager, kSocial, buttons[i].handler);
        MenuWidgets::Anchor(b, AnchorPreset::Bottom);
        b->SetPosition({first + step * static_cast<float>(i), 32});
        b->isDefault = last;
    }
    layer->gameObject()->SetActive(false);
}

} // namespace

// The order of the entries matters: Rate is last and so becomes the accented default button.
void BuildRateUsPopup(engine::World& world, engine::GameObject* manager) {
    BuildSocialPopup(world, manager, "panelRateUsPopup", "RateUs", 440, "RateUsTitle", "RateUsText",
                     {{"btnRateUsPopupNever", "RateUsNever", "OnRateUsPopupNeverClicked"},
                      {"btnRateUsPopupLater", "Later", "OnRateUsPopupLaterClicked"},
                      {"btnRateUsPopupRate", "RateUsRate", "OnRateUsPopupRateClicked"}});
}

// With two entries the sign-in button is the last one, so it is the accented default.
void BuildGooglePlayPopup(engine::World& world, engine::GameObject* manager) {
    BuildSocialPopup(world, manager, "panelGooglePlayPopup", "GooglePlayPopup", 400, "GameServicesPopupTitle", "GameServicesPopupText",
                     {{"btnGooglePlayPopupLater", "Cancel", "OnGooglePlayPopupLaterClicked"},
                      {"btnGooglePlayPopupSignIn", "MainSignIn", "OnGooglePlayPopupSignInClicked"}});
}

void BuildBadges(engine::World& world) {
    // The missions wait in the garage's missions pop-up; before there is one, the way into the garage.
    engine::GameObject* missions = world.FindIncludingInactive("btnGarageMissions");
    // The badge keeps the same object names on either host, so code that looks it up need not know
    // which button carries it.
    Badge(world, missions ? missions : world.FindIncludingInactive("btnMainGarage"), "imgRedPointMissions", "lblRedPointMissions");
    Badge(world, world.FindIncludingInactive("btnGarageTabFreeCoins"), "panelRedPointFreeCoins", "lblRedPointFreeCoins");
    // This badge has a fixed mark, while the two above start with an empty text.
    Badge(world, world.FindIncludingInactive("btnMainMoreGames"), "imgRedPointMoreApps", "lblRedPointMoreApps", "!");
}

} // namespace content::FreeCoinsLayout
