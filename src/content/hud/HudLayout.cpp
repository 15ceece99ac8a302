/*
 * Builds the run's interface as named objects in the engine's world. Small helpers (pill, badge,
 * bar, counter, text) make styled pieces, and the public Build functions place them on full-screen
 * panels whose depth constants decide what covers what. Positions are offsets from an anchor with
 * y growing upward, so anything hung from the top edge has a negative y. Counters and figures are
 * created with starting texts such as "0" and hold no game state; other code finds the objects by
 * name, so a renamed object is a broken link. The popup's right column is filled by
 * BuildPopupResults, inside the same BeginBuild and EndBuild pair as the popup itself.
 */
#include "content/hud/HudLayout.h"

#include <string>

#include "content/hud/HudZones.h"
#include "content/hud/ResultsLayout.h"
#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/hud/PanelShaker.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuPopupTweener.h"
#include "game/menu/ScreenWidthFit.h"

namespace content {

namespace {

using engine::AnchorPreset;
using game::LanguageHelper;

// Screen layers, bottom to top (the message box sits above them all).
constexpr int kHudDepth = 10;
// The gap between 10 and 30 is in use: hud_zones::kBannerDepth is 20, so the event banner lies
// over the HUD and under the countdown.
constexpr int kCountdownDepth = 30;
// Must stay above the HUD and the countdown and below the popups. The overlay blocks input, so a
// popup placed under it could be seen but not pressed.
constexpr int kOverlayDepth = 40;
// Shared by the pause popup and both boss tutorials.
constexpr int kPopupDepth = 50;
constexpr int kSaveMeDepth = 60;

constexpr float kEdge = 20;          // margin to the screen's edges
// Also sets where the counters start: their right edge is kEdge + kPauseSize + kPillGap = 20 + 76
// + 12 = 108 units from the screen's right side.
constexpr float kPauseSize = 76;
constexpr float kPillGap = 12;       // between the pause button and the counters
constexpr float kScoreHeight = 72;
constexpr float kCounterHeight = 50;
// A row is a 92 wide tag followed by a 230 wide bar. The bar is 20 high in a 34 high row, which
// leaves 7 units above and below it.
constexpr float kBarWidth = 230, kBarHeight = 20, kBarRowHeight = 34, kBarTagWidth = 92;
// The popup: the run's figures and switches on the left, the results on the right.
constexpr float kPopupWidth = 1120, kPopupHeight = 620;
// Centres of the popup's two columns, measured from the card's centre. Each column is 500 wide, so
// the figures span -530 to -30 and the results 20 to 520, inside the card's -560 to 560.
constexpr float kFiguresX = -280, kResultsX = 270;
constexpr float kPopupButtonWidth = 195, kRestartWidth = 266, kPopupButtonGap = 17;

// See-through on purpose, so the run stays visible behind the pills and the bar card.
const engine::Color kHudBack = engine::Color::Hex(0x1d2230, 0.62f);
const engine::Color kHudEdge = engine::Color::Hex(0xffffff, 0.18f);
const engine::Color kHealthTop = engine::Color::Hex(0xff6b6b), kHealthBottom = engine::Color::Hex(0xd63c3c);
const engine::Color kArmorTop = engine::Color::Hex(0x9fc4ef), kArmorBottom = engine::Color::Hex(0x5c8ccc);
const engine::Color kFuelTop = engine::Color::Hex(0xffd34d), kFuelBottom = engine::Color::Hex(0xf2813a);
const engine::Color kWarningRed = engine::Color::Hex(0xff4d4d);

// Declared early because BuildBossTutorial uses it before its definition further down. Both
// unnamed namespace blocks in this source are the same namespace, so the two signatures must stay
// identical or the call will not link.
engine::Button* PopupButton(engine::World& world, const char* name, engine::Transform* parent, const char* key,
                            float width, float height, engine::Color color, engine::Vector2 position);

engine::Sprite* Pill(engine::World& world, const std::string& name, engine::Transform* parent, float w, float h) {
    auto* pill = world.CreateObject(name, parent)->AddComponent<engine::Sprite>();
    pill->SetSize(w, h);
    pill->shape = engine::SpriteShape::RoundedRect;
    // Half the height turns the short ends into full half circles at any width, so a pill keeps
    // its shape when it is widened.
    pill->cornerRadius = h * 0.5f;
    pill->color = kHudBack;
    pill->borderWidth = 2;
    pill->borderColor = kHudEdge;
    return pill;
}

// Base style for text drawn straight over the moving run: one line, bold, with an outline that
// keeps it readable on any background. Callers adjust the result afterwards, for example bar tags
// drop the outline and warnings thicken it.
engine::Label* HudText(engine::World& world, const std::string& name, engine::Transform* parent,
                       const std::string& text, float size, engine::Color color) {
    engine::Label* l = UiKit::Text(world, name, parent, text, size, color);
    l->wrap = false;
    l->bold = true;
    l->outlineWidth = 2;
    return l;
}

// A round badge with a glyph: the coin, the gem and the score marks.
engine::Sprite* Badge(engine::World& world, const std::string& name, engine::Transform* parent, float size,
                      engine::Color top, engine::Color bottom, const char* glyph, engine::Color glyphColor) {
    auto* disc = world.CreateObject(name, parent)->AddComponent<engine::Sprite>();
    disc->SetSize(size, size);
    disc->shape = engine::SpriteShape::Circle;
    disc->color = top;
    disc->gradient = true;
    disc->bottomColor = bottom;
    disc->borderWidth = 2;
    disc->borderColor = engine::Color::Hex(0xffffff, 0.7f);
    // The glyph is 0.6 of the disc's size, so a 50 unit badge gets a 30 point glyph and the mark
    // keeps its proportions at other sizes.
    engine::Label* g = UiKit::Text(world, name + "Glyph", disc->transform(), glyph, size * 0.6f, glyphColor);
    g->SetAnchor(AnchorPreset::Stretch);
    // With a stretching anchor, size is the difference from the parent's size and not a size of
    // its own. Zero makes the label exactly as large as the disc, which centres the glyph on it.
    g->size = {0, 0};
    g->bold = true;
    g->wrap = false;
    return disc;
}

// The y given is the top of the row, measured from the card's top edge. The tag fills the whole
// row height and the bar is lowered to the row's middle, so both share one centre line. The name
// goes to the bar; the tag gets the same name with "Tag" added.
void BuildBar(engine::World& world, engine::Transform* parent, const char* name, const char* tagKey, float y,
              engine::Color top, engine::Color bottom) {
    engine::Label* tag = HudText(world, std::string(name) + "Tag", parent, LanguageHelper::GetText(tagKey), 20,
                                 Palette::White);
    tag->SetAnchor(AnchorPreset::TopLeft);
    tag->SetSize(kBarTagWidth, kBarRowHeight);
    tag->SetPosition({16, y});
    tag->alignment = engine::TextAlignment::MiddleLeft;
    // Replaces the outline HudText has just set with a shadow, so this must come after that call.
    tag->outlineWidth = 0;
    tag->shadow = true;
    auto* bar = world.CreateObject(name, parent)->AddComponent<engine::ProgressBar>();
    bar->SetAnchor(AnchorPreset::TopLeft);
    bar->SetSize(kBarWidth, kBarHeight);
    // The bar begins where the tag ends, at 16 + 92 = 108. For the first row y is -10, so the
    // bar's top is at -10 - 7 = -17 and its bottom at -37, centred in the row from -10 to -44.
    bar->SetPosition({16 + kBarTagWidth, y - (kBarRowHeight - kBarHeight) / 2});
    bar->foregroundColor = top;
    bar->foregroundBottomColor = bottom;
    bar->backgroundColor = engine::Color::Hex(0x0b0e16, 0.65f);
}

// Puts the three bars on one card whose size follows from the row constants, so a change of row
// height or bar width carries through to the card.
void BuildLeftPanel(engine::World& world, engine::Transform* hud) {
    engine::Panel* left = UiKit::Screen(world, "panelInGameLeft", hud);
    auto* card = world.CreateObject("panelInGameLeftInner", left->transform())->AddComponent<engine::Sprite>();
    card->SetAnchor(AnchorPreset::TopLeft);
    // The width is 92 + 230 + 34 = 356: 16 units before the tags and 18 after the bars. The height
    // is 3 * 34 + 20 = 122, which leaves 10 units above the first row and 10 below the last. A
    // fourth bar needs the 3 raised too.
    card->SetSize(kBarTagWidth + kBarWidth + 34, 3 * kBarRowHeight + 20);
    card->SetPosition({kEdge, -kEdge});
    card->shape = engine::SpriteShape::RoundedRect;
    card->cornerRadius = 20;
    card->color = kHudBack;
    card->borderWidth = 2;
    card->borderColor = kHudEdge;
    // Rows step down by kBarRowHeight, so their tops are at -10, -44 and -78.
    BuildBar(world, card->transform(), "progHealth", "HudHealth", -10, kHealthTop, kHealthBottom);
    BuildBar(world, card->transform(), "progArmor", "HudArmor", -10 - kBarRowHeight, kArmorTop, kArmorBottom);
    BuildBar(world, card->transform(), "progFuel", "HudFuel", -10 - 2 * kBarRowHeight, kFuelTop, kFuelBottom);
}

// A counter pill anchored by its right edge; the manager widens it as the number grows.
engine::Sprite* Counter(engine::World& world, engine::Transform* parent, const char* back, const char* label,
                        float y, float height, float fontSize) {
    // 150 is a starting width. The pill is anchored at the right, so widening it moves its left
    // edge and leaves the side by the pause button in place.
    engine::Sprite* pill = Pill(world, back, parent, 150, height);
    pill->SetAnchor(AnchorPreset::TopRight);
    pill->SetPosition({-(kEdge + kPauseSize + kPillGap), y});
    engine::Label* value = HudText(world, label, pill->transform(), "0", fontSize, Palette::White);
    value->SetAnchor(AnchorPreset::Stretch);
    // The stretched label is height + 28 narrower than the pill and is then moved left by half the
    // height. That leaves 14 units free at the left and height + 14 at the right, where the icon
    // goes. For a 50 high pill the right side keeps 64 units, enough for a 38 wide badge with its
    // 6 unit margin. The label follows the pill as it widens.
    value->size = {-(height + 28), 0};
    value->SetPosition({-(height * 0.5f), 0});
    value->alignment = engine::TextAlignment::MiddleRight;
    return pill;
}

// Everything here hangs from the top right corner: the pause button in the corner, the pills to
// its left, and the coin multiplier below it. The vertical positions are chained from kEdge and
// kScoreHeight, so a taller score pushes the distance, coins, gems and multiplier down together.
void BuildRightPanel(engine::World& world, engine::Transform* hud) {
    engine::Panel* right = UiKit::Screen(world, "panelInGameRight", hud);
    engine::Transform* r = right->transform();

    engine::GameObject* pause = world.CreateObject("btnInGamePause", r);
    auto* disc = pause->AddComponent<engine::Sprite>();
    disc->SetAnchor(AnchorPreset::TopRight);
    disc->SetSize(kPauseSize, kPauseSize);
    disc->SetPosition({-kEdge, -kEdge});
    disc->shape = engine::SpriteShape::Circle;
    disc->color = Palette::Accent;
    disc->gradient = true;
    disc->bottomColor = Palette::AccentDark;
    disc->borderWidth = 3;
    disc->borderColor = Palette::White;
    disc->shadow = true;
    // Esc pauses; the steering keys and Space must never reach this button in play.
    pause->AddComponent<engine::Button>()->focusable = false;
    // Two 12 wide bars centred at -11 and 11 make the pause sign, with a gap of 10 between them.
    for (float x : {-11.0f, 11.0f}) {
        auto* bar = world.CreateObject("imgInGamePauseBar", pause->transform())->AddComponent<engine::Sprite>();
        bar->SetSize(12, 32);
        bar->SetPosition({x, 0});
        bar->shape = engine::SpriteShape::RoundedRect;
        bar->cornerRadius = 4;
        bar->color = Palette::White;
    }

    // The 2 extra units centre the score on the pause button. The 72 high pill starts at -22 and
    // has its middle at -58, and the 76 high button starts at -20 and has its middle at -58 as
    // well.
    engine::Sprite* score = Counter(world, r, "imgInGameScoreBack", "lblInGameScore", -kEdge - 2, kScoreHeight, 46);
    // The score is the biggest figure on the HUD and needs no icon.
    if (engine::Transform* t = score->transform()->Find("lblInGameScore")) {
        auto* value = t->gameObject()->GetComponent<engine::Label>();
        // Undoes the icon room that Counter reserved: the number now has 20 units free on both
        // sides and sits centred in the pill.
        value->size = {-40, 0};
        value->SetPosition({0, 0});
    }
    // Score marks sit just left of the score, whatever its width.
    struct Mark {
        const char* name;
        const char* glyph;
        engine::Color top, bottom;
        float x;
    };
    // Double and half share one slot at -10, so they are alternatives and only one can be shown at
    // a time. Boost sits at -66, which is one 50 unit badge and a 6 unit gap further left, so it
    // can appear beside either. The "2" is a separate literal because a hex escape takes in every
    // hex digit after it and would swallow the 2.
    const Mark marks[] = {
        {"imgInGameScoreDouble", "\xC3\x97" "2", Palette::Gold, Palette::Accent, -10},
        {"imgInGameScoreHalf", "\xC2\xBD", kWarningRed, engine::Color::Hex(0xa82828), -10},
        {"imgInGameScoreBoost", "+5", Palette::Green, Palette::GreenDark, -66},
    };
    for (const Mark& m : marks) {
        engine::Sprite* b = Badge(world, m.name, score->transform(), 50, m.top, m.bottom, m.glyph, Palette::White);
        // Anchored to the pill's left edge with the pivot on the badge's own right edge, so x is
        // the gap between the two. When the pill widens to the left, the badges move with it.
        b->anchorMin = b->anchorMax = {0, 0.5f};
        b->pivot = {1, 0.5f};
        b->SetPosition({m.x, 0});
    }

    engine::Label* distance = HudText(world, "lblInGameDistance", r, "0", 26, Palette::White);
    distance->SetAnchor(AnchorPreset::TopRight);
    distance->SetSize(320, 32);
    // Starts at -20 - 72 - 6 = -98, 4 units below the score pill's bottom at -94. The extra 16
    // sets the text in from the pills' right edge.
    distance->SetPosition({-(kEdge + kPauseSize + kPillGap + 16), -kEdge - kScoreHeight - 6});
    distance->alignment = engine::TextAlignment::MiddleRight;

    // Works out to -136, 6 units below the distance label, which ends at -130. The gem pill
    // follows one pill height and a 10 unit gap lower, at -196.
    float coinY = -kEdge - kScoreHeight - 44;
    engine::Sprite* coin = Counter(world, r, "imgInGameCoinBack", "lblInGameCoin", coinY, kCounterHeight, 32);
    engine::Sprite* coinIcon = Badge(world, "imgInGameCoinIcon", coin->transform(), kCounterHeight - 12, Palette::Gold,
                                     engine::Color::Hex(0xe0a020), UiKit::kCoinGlyph, engine::Color::Hex(0xb07010));
    coinIcon->SetAnchor(AnchorPreset::Right);
    // The badge is 12 smaller than the pill, so a 6 unit inset at the right matches the 6 units
    // left above and below it.
    coinIcon->SetPosition({-6, 0});
    engine::Sprite* gem = Counter(world, r, "imgInGameGemBack", "lblInGameGem", coinY - kCounterHeight - 10,
                                  kCounterHeight, 32);
    engine::Sprite* gemIcon = Badge(world, "imgInGameGemIcon", gem->transform(), kCounterHeight - 12, Palette::Gem,
                                    engine::Color::Hex(0x2f8fc0), UiKit::kGemGlyph, Palette::White);
    gemIcon->SetAnchor(AnchorPreset::Right);
    gemIcon->SetPosition({-6, 0});

    // Empty until a multiplier is set. It is as wide as the pause button and right below it, level
    // with the coin pill, in the strip the counters leave free.
    engine::Label* multiplier = HudText(world, "lblInGameCoinMultiplier", r, "", 34, Palette::Gold);
    multiplier->SetAnchor(AnchorPreset::TopRight);
    multiplier->SetSize(kPauseSize, kCounterHeight);
    multiplier->SetPosition({-kEdge, coinY});
}

// Places the two warnings in the top middle column and the new-best text around the screen's
// centre. Positions and heights come from hud_zones, so they must be changed there to stay clear
// of the banner and the boss panel.
void BuildCenter(engine::World& world, engine::Transform* hud) {
    engine::Label* fuel = HudText(world, "lblFuelWarning", hud, LanguageHelper::GetText("FuelWarning"), 44, kWarningRed);
    fuel->SetAnchor(AnchorPreset::Top);
    fuel->SetSize(hud_zones::kWarningWidth, hud_zones::kFuelWarningHeight);
    // HudText turned wrapping off, so a longer translation has to shrink to stay within
    // kWarningWidth.
    fuel->autoShrink = true;
    // The zone constants count downward from the top, hence the minus sign. The fuel warning
    // starts at 12 + 80 + 6 = 98 and is 52 high, so the health warning starts at 150 and the two
    // never overlap.
    fuel->SetPosition({0, -hud_zones::kFuelWarningTop});
    fuel->outlineWidth = 3;
    engine::Label* health =
        HudText(world, "lblHealthWarning", hud, LanguageHelper::GetText("HealthWarning"), 38, kWarningRed);
    health->SetAnchor(AnchorPreset::Top);
    health->SetSize(hud_zones::kWarningWidth, hud_zones::kHealthWarningHeight);
    health->autoShrink = true;
    health->SetPosition({0, -hud_zones::kHealthWarningTop});
    health->outlineWidth = 3;
    engine::Label* best = HudText(world, "lblHighScore", hud, LanguageHelper::GetText("NewHighScore"), 64, Palette::Gold);
    best->SetSize(900, 90);
    // No anchor is set here, and kNewBestY is measured from the screen's centre: -150 puts the
    // text below the middle.
    best->SetPosition({0, hud_zones::kNewBestY});
    best->outlineWidth = 4;
}

// The floating joystick: a ring where the finger went down, arrows for the axes it steers and
// a knob under the finger. The manager places them in UI units from the screen's bottom left.
void BuildJoystick(engine::World& world, engine::Transform* hud) {
    engine::Panel* panel = UiKit::Screen(world, "panelJoystick", hud);
    // Shared by the ring, the arrow holders and the knob. The anchor is the screen's bottom left
    // but the pivot is the sprite's own centre, so one finger position fits pieces of different
    // sizes. The pivot is set after the anchor so that the centre is what remains.
    auto centred = [&](const char* name, float size) {
        auto* s = world.CreateObject(name, panel->transform())->AddComponent<engine::Sprite>();
        s->SetAnchor(AnchorPreset::BottomLeft);
        s->pivot = {0.5f, 0.5f};
        s->SetSize(size, size);
        return s;
    };
    engine::Sprite* border = centred("joystickBorder", 150);
    border->shape = engine::SpriteShape::Ring;
    border->ringThickness = 6;
    border->color = engine::Color::Hex(0xffffff, 0.55f);
    // One holder for each axis, so either pair of arrows can be shown without the other.
    for (const char* name : {"joystickLeftRight", "joystickUpDown"}) {
        engine::Sprite* holder = centred(name, 150);
        // Fully transparent: the holder is there to carry and move its two arrows, not to be seen.
        holder->color = engine::Color::Hex(0xffffff, 0);
        // "joystick" has eight letters, so index 8 is the first one after it: 'L' in
        // joystickLeftRight and 'U' in joystickUpDown. Renaming the holders breaks this test.
        bool horizontal = name[8] == 'L';
        const char* glyphs[2] = {horizontal ? "\xE2\x97\x80" : "\xE2\x96\xB2", horizontal ? "\xE2\x96\xB6" : "\xE2\x96\xBC"};
        for (int i = 0; i < 2; ++i) {
            engine::Label* arrow = UiKit::Text(world, std::string(name) + (i ? "B" : "A"), holder->transform(),
                                               glyphs[i], 26, engine::Color::Hex(0xffffff, 0.7f));
            arrow->SetSize(40, 40);
            // Arrow A gets -52 and arrow B gets 52. On the horizontal pair that is left, then
            // right. The vertical pair negates it, because y grows upward, so the up arrow A lands
            // at 52 and the down arrow B at -52.
            float offset = i ? 52.0f : -52.0f;
            arrow->SetPosition(horizontal ? engine::Vector2{offset, 0} : engine::Vector2{0, -offset});
        }
    }
    engine::Sprite* knob = centred("joystick", 70);
    knob->shape = engine::SpriteShape::Circle;
    knob->color = engine::Color::Hex(0xffffff, 0.7f);
    knob->borderWidth = 3;
    knob->borderColor = engine::Color::Hex(0x1d2230, 0.4f);
    knob->shadow = true;
}

// The fire side of the screen, lit up once in the first boss fight.
void BuildBossTutorial(engine::World& world, const char* name, bool left) {
    // Created without a parent, so the tutorial is a screen of its own and not part of the HUD.
    engine::Panel* panel = UiKit::Screen(world, name);
    panel->depth = kPopupDepth;
    auto* dim = world.CreateObject(std::string(name) + "Dim", panel->transform())->AddComponent<engine::Sprite>();
    dim->SetAnchor(AnchorPreset::Stretch);
    dim->size = {0, 0};
    dim->color = engine::Color::Hex(0x10131c, 0.45f);
    // The dim layer covers the whole screen, so touches do not reach the HUD under the tutorial
    // while it is shown.
    dim->blocksInput = true;
    auto* side = world.CreateObject(std::string(name) + "Side", panel->transform())->AddComponent<engine::Sprite>();
    // The anchors span the left half (0 to 0.5) or the right half (0.5 to 1) at full height, so
    // the lit area follows the screen's shape. The negative size then takes 20 units off each
    // edge.
    side->anchorMin = {left ? 0.0f : 0.5f, 0};
    side->anchorMax = {left ? 0.5f : 1.0f, 1};
    side->size = {-2 * kEdge, -2 * kEdge};
    side->shape = engine::SpriteShape::RoundedRect;
    side->cornerRadius = 36;
    // A border is drawn as a filled shape below the fill, so a see-through side takes none.
    side->color = Palette::Gold.WithAlpha(0.3f);
    side->gradient = true;
    side->bottomColor = Palette::Accent.WithAlpha(0.3f);
    engine::Label* text = HudText(world, std::string(name) + "Text", side->transform(),
                                  LanguageHelper::GetText("BossTutorialPanel"), 48, Palette::White);
    text->SetAnchor(AnchorPreset::StretchMiddle);
    // The text is 60 narrower than the side and 140 high around y 40, so it ends at -30. The
    // button below is 84 high around -120 and starts at -78, which leaves 48 units between them.
    text->size = {-60, 140};
    text->SetPosition({0, 40});
    text->wrap = true;
    text->outlineWidth = 3;
    // Adding 5 skips the letters "panel", so panelBossTutorialLeft gives btnBossTutorialLeftOK. A
    // name passed in must therefore begin with that five-letter prefix. The joined string is a
    // temporary that lives until the end of this statement, long enough for the call.
    PopupButton(world, (std::string("btn") + (name + 5) + "OK").c_str(), side->transform(), "MessageBoxOK", 240, 84,
                Palette::Green, {0, -120})
        ->isDefault = true;
}

} // namespace

// Builds one panel for each half of the screen, since the lit side can be either one.
void BuildBossTutorials(engine::World& world) {
    world.BeginBuild();
    BuildBossTutorial(world, "panelBossTutorialLeft", true);
    BuildBossTutorial(world, "panelBossTutorialRight", false);
    world.EndBuild();
}

// The left, right, centre and joystick parts are children of the HUD panel, so hiding that panel
// hides them together. The countdown and the dimming overlay are separate screens with their own
// depth and can be shown whatever the HUD's state.
void BuildHud(engine::World& world) {
    engine::Panel* hud = UiKit::Screen(world, "panelInGameHud");
    hud->depth = kHudDepth;
    BuildLeftPanel(world, hud->transform());
    BuildRightPanel(world, hud->transform());
    BuildCenter(world, hud->transform());
    BuildJoystick(world, hud->transform());

    engine::Panel* countdown = UiKit::Screen(world, "panelCountdown");
    countdown->depth = kCountdownDepth;
    engine::Label* count = HudText(world, "lblCountdown", countdown->transform(), "3", 120, Palette::White);
    count->SetSize(600, 160);
    count->SetPosition({0, 40});
    count->outlineWidth = 4;

    engine::Panel* overlay = UiKit::Screen(world, "panelTransparency");
    overlay->depth = kOverlayDepth;
    auto* dim = world.CreateObject("transparentBackground", overlay->transform())->AddComponent<engine::Sprite>();
    dim->SetAnchor(AnchorPreset::Stretch);
    dim->size = {0, 0};
    dim->color = engine::Color::Hex(0x10131c, 0.75f);
    // The colour already holds the final darkness of 0.75. The separate alpha starts at 0, so the
    // overlay is invisible until something raises it.
    dim->alpha = 0;
    dim->blocksInput = true; // nothing under a menu reacts
}

namespace {

// One "Name ........ value" row of the popup.
void FigureRow(engine::World& world, engine::Transform* card, const char* key, const char* valueName, float y) {
    // The caption and its value split one 500 unit column. The caption is 250 wide around -405 and
    // the value 250 wide around -155, so they meet at -280 without overlapping. The value keeps
    // the plain name for lookups and the caption adds "Name" to it.
    engine::Label* name = UiKit::Text(world, std::string(valueName) + "Name", card, LanguageHelper::GetText(key), 30,
                                      Palette::InkSoft);
    name->SetSize(250, 50);
    name->SetPosition({kFiguresX - 125, y});
    name->alignment = engine::TextAlignment::MiddleLeft;
    engine::Label* value = UiKit::Text(world, valueName, card, "0", 36, Palette::Ink);
    value->SetSize(250, 50);
    value->SetPosition({kFiguresX + 125, y});
    value->alignment = engine::TextAlignment::MiddleRight;
    value->bold = true;
}

// A popup button whose caption stays on one line, shrinking to fit a longer language.
engine::Button* PopupButton(engine::World& world, const char* name, engine::Transform* parent, const char* key,
                            float width, float height, engine::Color color, engine::Vector2 position) {
    engine::Button* b =
        UiKit::PushButton(world, name, parent, LanguageHelper::GetText(key), width, height, color);
    b->SetPosition(position);
    // The caption is looked up as the button's name with "Label" added. If no such child is found,
    // the button is still returned, with its caption left as it was made.
    std::string labelName = std::string(name) + "Label";
    if (engine::Transform* label = b->transform()->Find(labelName.c_str()))
        label->gameObject()->GetComponent<engine::Label>()->wrap = false;
    return b;
}

// Makes one fixed state of a switch, not a toggle. Each setting needs two calls, one for on and
// one for off, and whoever shows the popup picks which of the two is visible.
void Switch(engine::World& world, engine::Transform* card, const char* name, const char* key, bool on, float x,
            float y) {
    // The text is joined from two translated words, for example the music setting's word, then ":
    // ", then the word for on.
    std::string text = LanguageHelper::GetText(key);
    text.append(": ").append(LanguageHelper::GetText(on ? "On" : "Off"));
    engine::Button* b = UiKit::PushButton(world, name, card, text, 236, 64, on ? Palette::Green : Palette::InkSoft);
    b->SetPosition({x, y});
    std::string labelName = std::string(name) + "Label";
    if (engine::Transform* label = b->transform()->Find(labelName.c_str()))
        label->gameObject()->GetComponent<engine::Label>()->fontSize = 26;
}

} // namespace

// Builds the card used for both pause and game over. The nesting matters: the screen carries the
// opening animation, "Panel" inside it carries the shake, and the card sits inside that.
// BuildVideoOffer looks for the card by the name panelPopupMenuInner, so this must have run first
// for the offer to land on it.
void BuildPopupMenu(engine::World& world) {
    world.BeginBuild();
    engine::Panel* popup = UiKit::Screen(world, "panelPopupMenu");
    popup->depth = kPopupDepth;
    // "Panel" carries the card, so a shake moves the card and all on it.
    engine::Panel* shaken = world.CreateObject("Panel", popup->transform())->AddComponent<engine::Panel>();
    shaken->gameObject()->AddComponent<game::PanelShaker>();
    engine::Sprite* card = UiKit::Card(world, "panelPopupMenuInner", shaken->transform(), kPopupWidth, kPopupHeight);
    game::ScreenWidthFit::Attach(card, kPopupWidth, 24); // a 4:3 tablet is narrower than the card
    engine::Transform* c = card->transform();
    auto* band = world.CreateObject("imgPopupMenuBand", c)->AddComponent<engine::Sprite>();
    band->SetAnchor(AnchorPreset::StretchTop);
    // Stretched along the card's top edge and 56 narrower than the card, so 28 units stay free at
    // each end.
    band->size = {-56, 10};
    band->SetPosition({0, -14});
    band->shape = engine::SpriteShape::RoundedRect;
    band->cornerRadius = 5;
    band->color = Palette::Gold;
    band->gradient = true;
    band->bottomColor = Palette::Accent;
    engine::Label* title = UiKit::Text(world, "lblPopupMenuTitle", c, LanguageHelper::GetText("PauseTitle"), 54,
                                       Palette::AccentDark);
    title->SetSize(640, 72);
    title->SetPosition({0, 250});
    title->bold = true;
    engine::Label* best = UiKit::Text(world, "lblPopupMenuHighScore", c, LanguageHelper::GetText("NewBest"), 32,
                                      Palette::GreenDark);
    best->SetSize(480, 40);
    best->SetPosition({kFiguresX, 204});
    best->bold = true;
    // Rows are 50 high and 50 apart, so they touch without overlapping.
    FigureRow(world, c, "Score", "lblPopupMenuScoreValue", 150);
    FigureRow(world, c, "Distance", "lblPopupMenuDistanceValue", 100);
    FigureRow(world, c, "Coins", "lblPopupMenuCoinsValue", 50);
    FigureRow(world, c, "Multiplier", "lblPopupMenuMultiplierValue", 0);
    // What the multiplier is, right under it, so "10X" is not a riddle.
    engine::Label* why = UiKit::Text(world, "lblPopupMenuMultiplierExplained", c,
                                     LanguageHelper::GetText("MultiplierExplained"), 20, Palette::InkSoft);
    why->SetSize(500, 28);
    why->SetPosition({kFiguresX, -34});
    why->alignment = engine::TextAlignment::MiddleLeft;
    // The on and off buttons of a setting lie at exactly the same place, so one of each pair has
    // to be hidden. Music and sound are centred 244 apart and are 236 wide, which leaves 8 units
    // between them.
    Switch(world, c, "btnPopupMenuMusicOn", "SettingsMusic", true, kFiguresX - 122, -84);
    Switch(world, c, "btnPopupMenuMusicOff", "SettingsMusic", false, kFiguresX - 122, -84);
    Switch(world, c, "btnPopupMenuSoundOn", "SettingsSound", true, kFiguresX + 122, -84);
    Switch(world, c, "btnPopupMenuSoundOff", "SettingsSound", false, kFiguresX + 122, -84);
    // Restart is wider than its neighbours: "Yeniden başla" reads on one line at their size.
    constexpr float kSideX = kRestartWidth / 2 + kPopupButtonGap + kPopupButtonWidth / 2;
    // kSideX is 133 + 17 + 97.5 = 247.5, so the outer buttons start 17 units beyond Restart's
    // edges and the row spans -345 to 345.
    PopupButton(world, "btnPopupMenuHome", c, "Home", kPopupButtonWidth, 84, Palette::InkSoft, {-kSideX, -234});
    PopupButton(world, "btnPopupMenuRestart", c, "Restart", kRestartWidth, 84, Palette::Accent, {0, -234});
    PopupButton(world, "btnPopupMenuClose", c, "Resume", kPopupButtonWidth, 84, Palette::Green, {kSideX, -234})
        ->isDefault = true;
    BuildPopupResults(world, c, kResultsX);
    popup->gameObject()->AddComponent<game::MenuPopupTweener>();
    world.EndBuild();
}

// Builds the revive offer: a round button inside a timer ring, with the free revive and the
// refusal below it. It has its own screen at the highest depth in this layout, above the popup.
void BuildSaveMePanel(engine::World& world) {
    world.BeginBuild();
    engine::Panel* panel = UiKit::Screen(world, "panelSaveMe");
    panel->depth = kSaveMeDepth;
    engine::Sprite* card = UiKit::Card(world, "panelSaveMeInner", panel->transform(), 520, 620);
    engine::Transform* c = card->transform();
    engine::Label* title = UiKit::Text(world, "lblSaveMeTitle", c, LanguageHelper::GetText("SaveMeTitle"), 52,
                                       Palette::AccentDark);
    title->SetSize(480, 70);
    title->SetPosition({0, 250});
    title->bold = true;

    // The ring is 50 wider than the button, so there are 25 units on each side: 14 for the ring's
    // thickness and 11 of free space.
    constexpr float kRing = 230, kButton = 180;
    // The track is a full ring in a quiet colour under the moving one, so the part of the time
    // ring that is not filled still shows. Both need the same size, position and thickness.
    auto* track = world.CreateObject("imgSaveMeRingTrack", c)->AddComponent<engine::Sprite>();
    track->SetSize(kRing, kRing);
    track->SetPosition({0, 90});
    track->shape = engine::SpriteShape::Ring;
    track->ringThickness = 14;
    track->color = Palette::CardEdge;
    auto* ring = world.CreateObject("progSaveMe", c)->AddComponent<engine::Sprite>();
    ring->SetSize(kRing, kRing);
    ring->SetPosition({0, 90});
    ring->shape = engine::SpriteShape::Ring;
    ring->ringThickness = 14;
    // Lets the ring be shown as a part of a circle, which is what makes it usable as a timer.
    ring->fillMethod = engine::FillMethod::Radial360;
    ring->color = Palette::Accent;

    engine::GameObject* save = world.CreateObject("btnSaveMe", c);
    auto* face = save->AddComponent<engine::Sprite>();
    face->SetSize(kButton, kButton);
    face->SetPosition({0, 90});
    face->shape = engine::SpriteShape::Circle;
    face->color = Palette::Gem;
    face->gradient = true;
    face->bottomColor = engine::Color::Hex(0x2f8fc0);
    face->shadow = true;
    save->AddComponent<engine::Button>();
    engine::Label* caption = HudText(world, "lblSaveMeRevive", save->transform(),
                                     LanguageHelper::GetText("SaveMeRevive"), 34, Palette::White);
    // 20 narrower than the button, so the caption keeps off the round edge.
    caption->SetSize(kButton - 20, 44);
    caption->SetPosition({0, 24});
    engine::Label* gemGlyph = HudText(world, "lblSaveMeGemGlyph", save->transform(), UiKit::kGemGlyph, 34, Palette::White);
    gemGlyph->SetSize(40, 44);
    gemGlyph->SetPosition({-30, -26});
    // "1" is a starting value. The price is left-aligned beside the gem glyph, so it grows to the
    // right, away from the glyph, when it has more digits.
    engine::Label* price = HudText(world, "lblSaveMeGemValue", save->transform(), "1", 40, Palette::White);
    price->SetSize(70, 48);
    price->SetPosition({22, -26});
    price->alignment = engine::TextAlignment::MiddleLeft;

    // Starts empty. Its box runs from -40 to -80, below the ring, which ends at 90 - 115 = -25.
    engine::Label* left = UiKit::Text(world, "lblSaveMeLeftValue", c, "", 28, Palette::InkSoft);
    left->SetSize(480, 40);
    left->SetPosition({0, -60});
    // The free revive sits inside the card, above giving up.
    PopupButton(world, "btnSaveMeForFree", c, "SaveMeFree", 320, 76, Palette::Green, {0, -145});
    // The two buttons are 76 high and 95 apart, so 19 units separate them, and the lower one ends
    // at -278, 32 above the card's bottom edge.
    PopupButton(world, "btnSaveMeSkip", c, "NoThanks", 320, 76, Palette::InkSoft, {0, -240});
    panel->gameObject()->AddComponent<game::MenuPopupTweener>();
    world.EndBuild();
}

} // namespace content
