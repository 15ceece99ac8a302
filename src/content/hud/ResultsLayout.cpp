/*
 * Builds what a player sees of the results: the popup's right column with missions, level and
 * rank, the level and rank award cards, and the video offer. BuildPopupResults adds to a card it
 * is given and relies on the caller's BeginBuild and EndBuild, while BuildResultsAwards opens its
 * own pair and may call BuildVideoOffer inside it. Alternatives such as the 21 rank badges and the
 * two rows of each mission are built on top of each other, to be switched by name later. Texts and
 * bars start empty or at a starting value.
 */
#include "content/hud/ResultsLayout.h"

#include <string>

#include "content/ui/MenuWidgets.h"
#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MenuPopupTweener.h"

namespace content {

namespace {

using game::LanguageHelper;

// Both offsets are added to the backdrop's depth. The awards stand higher than the offer, so an
// award card covers it.
constexpr int kTiredAboveBackdrop = 2;
constexpr int kAwardAboveBackdrop = 10;
// In the game-over popup's own frame: right of Restart, in the slot the hidden Resume leaves.
constexpr float kTiredWidth = 300, kTiredHeight = 124;
// The 300 by 124 card spans x 250 to 550 and y -292 to -168. That is clear of Restart, which ends
// at 133, and 10 units inside the popup card's right edge at 560.
constexpr engine::Vector2 kTiredPosition{400, -230};
// Rank 0 plus four tiers of five. The colour tables have five entries, so rank 20 uses the last
// one (tier 4), and a larger count needs more colours or RankBadge reads past their end.
constexpr int kRankCount = 21;

constexpr float kColumnWidth = 500;
// Row centres are 70 apart: 150, 80 and 10. The last row ends at -21, and the level disc, 86 high
// around -78, begins at -35.
constexpr float kRowHeight = 62, kRowGap = 8, kFirstRowY = 150;
constexpr float kLevelY = -78;

const engine::Color kRowBack = engine::Color::Hex(0xf3e4cc);
const engine::Color kNewRowBack = engine::Color::Hex(0xe4f3d8);
// Badge colours by tier: recruit, then bronze, silver, gold and ruby for each five ranks.
const engine::Color kTierTop[] = {engine::Color::Hex(0xb9b2a8), engine::Color::Hex(0xe0a060),
                                  engine::Color::Hex(0xe8eef4), engine::Color::Hex(0xffd34d),
                                  engine::Color::Hex(0xff6b7d)};
// Indexed by the same tier as kTierTop, so the two tables must keep the same length and order.
const engine::Color kTierBottom[] = {engine::Color::Hex(0x7d766c), engine::Color::Hex(0x9a5a28),
                                     engine::Color::Hex(0x98a4b0), engine::Color::Hex(0xd08a10),
                                     engine::Color::Hex(0xa8223a)};

engine::Sprite* Rounded(engine::World& world, const std::string& name, engine::Transform* parent, float w,
                        float h, engine::Color color) {
    auto* s = world.CreateObject(name, parent)->AddComponent<engine::Sprite>();
    s->SetSize(w, h);
    s->shape = engine::SpriteShape::RoundedRect;
    s->cornerRadius = h * 0.3f;
    s->color = color;
    return s;
}

// One mission row: its text, a thin progress bar and, for the current mission, the done mark.
engine::Sprite* MissionRow(engine::World& world, engine::Transform* holder, const std::string& n,
                           bool current) {
    // Each mission has two rows told apart by this suffix, for example
    // panelPopupMenuObjective1Current and panelPopupMenuObjective1New. The prefix, number and
    // suffix together are the name used for the row, its text and its bar.
    const std::string suffix = current ? "Current" : "New";
    engine::Sprite* row = Rounded(world, "panelPopupMenuObjective" + n + suffix, holder, kColumnWidth,
                                  kRowHeight, current ? kRowBack : kNewRowBack);
    engine::Label* text =
        UiKit::Text(world, "lblPopupMenuObjective" + n + suffix, row->transform(), "", 22, Palette::Ink);
    // The text is 410 wide and moved 30 to the left, so it ends at 175. The done mark begins at
    // 194, and the bar lies just under the text.
    text->SetSize(kColumnWidth - 90, kRowHeight - 18);
    text->SetPosition({-30, 5});
    text->alignment = engine::TextAlignment::MiddleLeft;
    text->autoShrink = true;
    auto* bar = world.CreateObject("progPopupMenuObjective" + n + suffix, row->transform())
                    ->AddComponent<engine::ProgressBar>();
    bar->SetSize(kColumnWidth - 90, 8);
    bar->SetPosition({-30, -22});
    bar->padding = 1;
    bar->value = 0;
    bar->backgroundColor = engine::Color::Hex(0x2b2433, 0.15f);
    bar->foregroundColor = Palette::Green;
    bar->foregroundBottomColor = Palette::GreenDark;
    // The row for a new mission ends here: it has no done mark.
    if (!current) return row;
    engine::Sprite* ok = UiKit::Disc(world, "imgPopupMenuObjective" + n + "CurrentOk", row->transform(), 44,
                                     Palette::Green, Palette::GreenDark);
    ok->SetPosition({kColumnWidth / 2 - 34, 0});
    UiKit::Glyph(world, "imgPopupMenuObjective" + n + "CurrentOkGlyph", ok->transform(), "\xE2\x9C\x93", 28,
                 Palette::White);
    return row;
}

// Rank r: a disc in its tier's colours with one to five stars; the recruit's is a plain disc.
void RankBadge(engine::World& world, engine::Transform* parent, int r) {
    // Rank 1 gives tier 1 with one star, rank 5 tier 1 with five, rank 6 tier 2 with one, and rank
    // 20 tier 4 with five. Rank 0 is handled apart because -1 / 5 is 0 in C++, and the formula
    // would put it in tier 1.
    const int tier = r == 0 ? 0 : (r - 1) / 5 + 1;
    const int stars = r == 0 ? 0 : (r - 1) % 5 + 1;
    engine::Sprite* badge = UiKit::Disc(world, "imgPopupMenuRank" + std::to_string(r), parent, 78,
                                        kTierTop[tier], kTierBottom[tier]);
    badge->shadow = true;
    std::string glyphs;
    for (int i = 0; i < stars; ++i)
        glyphs += "\xE2\x98\x85";
    // Rank 0 shows a single hollow star instead of an empty text.
    if (stars == 0) glyphs = "\xE2\x98\x86";
    // Four or five stars need the smaller size to fit across the 78 unit disc. Tier 2 is nearly
    // white, so its stars are dark.
    engine::Label* g =
        UiKit::Glyph(world, "imgPopupMenuRank" + std::to_string(r) + "Stars", badge->transform(),
                     glyphs.c_str(), stars > 3 ? 24 : 40, tier == 2 ? Palette::Ink : Palette::White);
    g->autoShrink = true;
}

// The position given is that of the icon and number together. The disc goes 60 to its left, and
// the number's box starts 30 to its left, 5 units after the disc, so the number grows to the
// right.
engine::Label* AwardValue(engine::World& world, engine::Transform* card, const char* name, const char* glyph,
                          engine::Color top, engine::Color bottom, engine::Vector2 at) {
    engine::Sprite* disc = UiKit::Disc(world, std::string(name) + "Icon", card, 50, top, bottom);
    disc->SetPosition({at.x - 60, at.y});
    UiKit::Glyph(world, std::string(name) + "IconGlyph", disc->transform(), glyph, 28, Palette::White);
    engine::Label* value = UiKit::Text(world, name, card, "0", 40, Palette::Ink);
    value->SetSize(160, 56);
    value->SetPosition({at.x + 50, at.y});
    value->alignment = engine::TextAlignment::MiddleLeft;
    value->bold = true;
    return value;
}

// Builds the shared frame of an award: its own screen, the card, a title 58 below the card's top
// edge and the opening animation. It returns the card and not the screen, so callers can place
// their content relative to the card's centre.
engine::Sprite* AwardCard(engine::World& world, const char* panelName, const char* titleKey, float w,
                          float h, int depth) {
    engine::Panel* panel = UiKit::Screen(world, panelName);
    panel->depth = depth;
    engine::Sprite* card = UiKit::Card(world, std::string(panelName) + "Inner", panel->transform(), w, h);
    engine::Label* title = MenuWidgets::KeyText(world, std::string(panelName) + "Title", card->transform(), titleKey,
                                                48, Palette::AccentDark);
    title->SetSize(w - 60, 64);
    title->SetPosition({0, h / 2 - 58});
    title->bold = true;
    panel->gameObject()->AddComponent<game::MenuPopupTweener>();
    return card;
}

void CloseButton(engine::World& world, const char* name, engine::Transform* card, float y) {
    engine::Button* b =
        UiKit::PushButton(world, name, card, LanguageHelper::GetMessageBoxOKText(), 220, 76, Palette::Green);
    b->SetPosition({0, y});
    b->isDefault = true; // Enter and the pad's A close the award
}

} // namespace

// The x given is the column's centre in the card's frame, and every position below is derived from
// it, so the whole column can be moved by this one value.
void BuildPopupResults(engine::World& world, engine::Transform* card, float x) {
    engine::Label* heading = MenuWidgets::KeyText(world, "lblPopupMenuMissionsTitle", card, "MissionsTitle", 26,
                                                  Palette::InkSoft);
    heading->SetSize(kColumnWidth, 34);
    heading->SetPosition({x, kFirstRowY + kRowHeight / 2 + 18});
    heading->alignment = engine::TextAlignment::MiddleLeft;
    // Names count from 1 and positions from 0. The holder carries the place, and its current and
    // new rows both sit at its centre, so one covers the other until they are switched.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        auto* holder = world.CreateObject("panelPopupMenuObjective" + n, card)->AddComponent<engine::Panel>();
        holder->SetSize(kColumnWidth, kRowHeight);
        holder->SetPosition({x, kFirstRowY - i * (kRowHeight + kRowGap)});
        MissionRow(world, holder->transform(), n, true);
        MissionRow(world, holder->transform(), n, false);
    }
    // The level: its number in a disc, the experience bar beside it.
    engine::Sprite* level =
        UiKit::Disc(world, "imgPopupMenuLevel", card, 86, Palette::Accent, Palette::AccentDark);
    // The disc's left edge is 3 units inside the column. Its right edge is at x - 161, and the
    // caption and bar begin at x - 145.
    level->SetPosition({x - kColumnWidth / 2 + 46, kLevelY});
    level->shadow = true;
    engine::Label* value =
        UiKit::Glyph(world, "lblPopupMenuLevelValue", level->transform(), "1", 40, Palette::White);
    value->outlineWidth = 2;
    engine::Label* caption = MenuWidgets::KeyText(world, "lblPopupMenuLevelTitle", card, "Level", 24, Palette::InkSoft);
    caption->SetSize(250, 32);
    caption->SetPosition({x - 20, kLevelY + 22});
    caption->alignment = engine::TextAlignment::MiddleLeft;
    auto* bar = world.CreateObject("progPopupMenuLevel", card)->AddComponent<engine::ProgressBar>();
    bar->SetSize(250, 22);
    bar->SetPosition({x - 20, kLevelY - 14});
    bar->value = 0;
    bar->backgroundColor = engine::Color::Hex(0x2b2433, 0.18f);
    bar->foregroundColor = Palette::Gold;
    bar->foregroundBottomColor = Palette::Accent;
    // The rank: a badge that flies up and comes back changed, its name below.
    auto* rankHolder = world.CreateObject("panelPopupMenuRankHolder", card)->AddComponent<engine::Panel>();
    rankHolder->SetSize(150, 120);
    rankHolder->SetPosition({x + kColumnWidth / 2 - 75, kLevelY + 8});
    auto* rank =
        world.CreateObject("panelPopupMenuRank", rankHolder->transform())->AddComponent<engine::Panel>();
    rank->SetSize(150, 120);
    // All the badges are stacked at the same spot inside the moving panel, so one at a time should
    // be visible.
    for (int r = 0; r < kRankCount; ++r)
        RankBadge(world, rank->transform(), r);
    // A child of the holder and not of panelPopupMenuRank, so the name stays in place while the
    // badge flies.
    engine::Label* name =
        UiKit::Text(world, "lblPopupMenuRank", rankHolder->transform(), "", 20, Palette::Ink);
    name->SetSize(170, 28);
    name->SetPosition({0, -56});
    name->bold = true;
    name->autoShrink = true;
}

// The placement gives the names and depth of the backdrop, so the same awards can be built for
// more than one scene. The backdrop is a separate screen below the cards, and its shade blocks
// input to what lies under it.
void BuildResultsAwards(engine::World& world, const AwardsPlacement& placement) {
    world.BeginBuild();
    // In a run, also the start cover: it fades off the screen as the run opens.
    engine::Panel* backdrop = UiKit::Screen(world, placement.backdropName);
    backdrop->depth = placement.backdropDepth;
    // The cards' depth follows the backdrop's: a backdrop at 50 would put both award cards at 60
    // and the offer at 52.
    const int cardDepth = placement.backdropDepth + kAwardAboveBackdrop;
    auto* shade = world.CreateObject(placement.shadeName, backdrop->transform())
                      ->AddComponent<engine::Sprite>();
    shade->SetAnchor(engine::AnchorPreset::Stretch);
    shade->size = {0, 0};
    shade->color = Palette::Shade;
    shade->blocksInput = true;

    engine::Sprite* level = AwardCard(world, "panelLevelAward", "LevelAwardTitle", 560, 400, cardDepth);
    engine::Label* levelText =
        UiKit::Text(world, "lblLevelAwardText", level->transform(), "", 32, Palette::Ink);
    levelText->SetSize(500, 50);
    levelText->SetPosition({0, 60});
    // A level award pays coins alone, so its value sits near the middle. The rank award below has
    // coins and gems, placed to the left and right.
    AwardValue(world, level->transform(), "lblLevelAwardCoinValue", UiKit::kCoinGlyph, Palette::Gold,
               Palette::Accent, {0, -20});
    CloseButton(world, "btnLevelAwardClose", level->transform(), -130);

    engine::Sprite* rank = AwardCard(world, "panelRankAward", "RankAwardTitle", 620, 460, cardDepth);
    engine::Label* rankText1 =
        UiKit::Text(world, "lblRankAwardText1", rank->transform(), "", 32, Palette::Ink);
    rankText1->SetSize(560, 50);
    rankText1->SetPosition({0, 100});
    rankText1->autoShrink = true;
    engine::Label* rankText2 =
        UiKit::Text(world, "lblRankAwardText2", rank->transform(), "", 26, Palette::GreenDark);
    rankText2->SetSize(560, 40);
    rankText2->SetPosition({0, 52});
    AwardValue(world, rank->transform(), "lblRankAwardCoinValue", UiKit::kCoinGlyph, Palette::Gold,
               Palette::Accent, {-130, -30});
    AwardValue(world, rank->transform(), "lblRankAwardGemValue", UiKit::kGemGlyph, Palette::Gem,
               engine::Color::Hex(0x2f8fc0), {150, -30});
    CloseButton(world, "btnRankAwardClose", rank->transform(), -160);
    // Optional, and called before EndBuild so that the offer belongs to the same build.
    if (placement.withVideoOffer) BuildVideoOffer(world, placement.backdropDepth + kTiredAboveBackdrop);
    world.EndBuild();
}

// Leaves BeginBuild and EndBuild to its caller. The popup is searched for among inactive objects
// too, because it may be hidden at this point.
void BuildVideoOffer(engine::World& world, int depth) {
    // The offer sits in the game-over popup where the pause menu's Resume button was, so it
    // covers neither Home nor Restart on any screen shape.
    engine::GameObject* popup = world.FindIncludingInactive("panelPopupMenuInner");
    // As a child of the popup's card, the offer moves and hides with it. If the popup has not been
    // built, the parent is null and the offer becomes a screen of its own.
    engine::Panel* tired = UiKit::Screen(world, "panelTired", popup ? popup->transform() : nullptr);
    tired->depth = depth;
    engine::Sprite* tiredCard = UiKit::Card(world, "panelTiredInner", tired->transform(), kTiredWidth, kTiredHeight);
    tiredCard->SetPosition(kTiredPosition);
    tiredCard->cornerRadius = 18;
    engine::Label* offer = UiKit::Text(world, "lblTiredText", tiredCard->transform(),
                                       LanguageHelper::GetText("TiredText"), 19, Palette::Ink);
    offer->SetSize(kTiredWidth - 20, 52);
    // The text's box ends at 4 and the button starts at -5, so the two fill the 124 high card
    // without touching.
    offer->SetPosition({0, 30});
    offer->wrap = true;
    engine::Button* watch = UiKit::PushButton(world, "btnTiredWatch", tiredCard->transform(),
                                              LanguageHelper::GetText("TiredWatch"), 170, 50, Palette::Green);
    watch->SetPosition({0, -30});
    tired->gameObject()->AddComponent<game::MenuPopupTweener>();
}

} // namespace content
