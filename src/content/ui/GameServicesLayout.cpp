/*
 * Builds the leaderboard and achievements pages and the sign-in note, all empty of data and hidden
 * at first. Both pages are cards under one layer with one dimming shade, and the note is a screen
 * of its own, so it can be shown without them. Cells, tiles and notes get their object names from
 * constants and helpers of the game's screen classes or from a running index, and these names are
 * the link to the code that fills them. Build is the single entry point, and its depths count up
 * from the message box's, which keeps both layers above it.
 */
#include "content/ui/GameServicesLayout.h"

#include <string>

#include "content/ui/MenuWidgets.h"
#include "content/ui/MessageBoxLayout.h"
#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/services/AchievementsScreen.h"
#include "game/services/GameServicesOverlay.h"
#include "game/services/LeaderboardScreen.h"

namespace content::GameServicesLayout {

namespace {

using engine::TextAlignment;
using game::AchievementsScreen;
using game::LeaderboardScreen;

constexpr float kRowStep = 42;
// Middles of the columns, to be read together with the widths below. The columns cover -420 to
// -340, -300 to -100, -30 to 150 and 160 to 440, so none overlap and all stay on the 900 wide
// stripes. Another column needs an entry in both tables and in headerKeys.
constexpr float kColumnX[LeaderboardScreen::kColumnCount] = {-380, -200, 60, 300};
constexpr float kColumnWidth[LeaderboardScreen::kColumnCount] = {80, 200, 180, 280};
constexpr float kTileWidth = 400, kTileHeight = 62;

// Makes an empty label for text that is filled in later. The box is 12 higher than the type size,
// so a size of 24 takes 36 and fits the leaderboard's row step of 42. The position is the middle
// of the box, whatever the alignment.
engine::Label* Line(engine::World& world, const std::string& name, engine::Transform* parent, float size,
                    engine::Color color, engine::Vector2 at, float width, TextAlignment align) {
    engine::Label* label = UiKit::Text(world, name, parent, "", size, color);
    label->SetSize(width, size + 12);
    label->SetPosition(at);
    label->alignment = align;
    return label;
}

// Makes a titled card and returns its transform as the parent for the page's content. The title is
// placed from the top edge: 295 on a card 680 high, 305 on one of 700. Content coordinates count
// from the card's middle, so a new height moves the title but not the rows.
engine::Transform* Page(engine::World& world, engine::Transform* layer, const char* name, float width,
                        float height, const char* titleKey) {
    engine::Sprite* card = UiKit::Card(world, name, layer, width, height);
    engine::Label* title =
        MenuWidgets::KeyText(world, std::string(name) + "Title", card->transform(), titleKey, 40, Palette::Ink);
    title->SetSize(width - 80, 54);
    title->SetPosition({0, height / 2 - 45});
    title->bold = true;
    return card->transform();
}

// Both pages use the same handler, so closing does not depend on which one is open. The name
// differs per page, because both buttons exist at the same time.
void CloseButton(engine::World& world, engine::Transform* card, engine::GameObject* manager, const char* name,
                 float y) {
    engine::Button* close = MenuWidgets::KeyButton(world, name, card, "Close", 240, 58, Palette::Dusk, manager,
                                                   "GameServicesOverlay", "OnGameServicesCloseClicked");
    close->SetPosition({0, y});
    close->isCancel = true; // Esc and a controller's B close the platform's screen
    close->isDefault = true;
}

void BuildLeaderboard(engine::World& world, engine::Transform* layer, engine::GameObject* manager) {
    engine::Transform* card = Page(world, layer, LeaderboardScreen::kPageName, 980, 680, "leaderboard_top_scores");
    Line(world, LeaderboardScreen::kNoteName, card, 22, Palette::InkSoft, {0, 250}, 900, TextAlignment::MiddleCenter);
    const char* headerKeys[] = {"LeaderboardRank", "LeaderboardScore", "LeaderboardDate", "LeaderboardPlane"};
    for (int c = 0; c < LeaderboardScreen::kColumnCount; ++c) {
        // Row -1 stands for the header, so the headings share the naming scheme of the cells
        // without clashing with row 0.
        engine::Label* h = MenuWidgets::KeyText(world, LeaderboardScreen::CellName(-1, c), card, headerKeys[c], 24,
                                                Palette::AccentDark);
        h->SetSize(kColumnWidth[c], 34);
        h->SetPosition({kColumnX[c], 205});
        // Scores are aligned right so their digits line up; the header follows the same rule to
        // stay above them.
        h->alignment = c == 1 ? TextAlignment::MiddleRight : TextAlignment::MiddleLeft;
        h->bold = true;
    }
    for (int r = 0; r < LeaderboardScreen::kRowCount; ++r) {
        // Row 0 is at 160, row 1 at 118 and row 9 at -218. A row 10 at -260 would run into the
        // Close button, whose top is at -261, so more rows need a smaller step or a higher card.
        const float y = 160 - kRowStep * static_cast<float>(r);
        // Even rows get a stripe, starting with the first. It is 4 lower than the row step, which
        // leaves a gap to the rows around it.
        if (r % 2 == 0) {
            auto* stripe = world.CreateObject("imgLeaderboardStripe" + std::to_string(r), card)
                               ->AddComponent<engine::Sprite>();
            stripe->SetSize(900, kRowStep - 4);
            stripe->SetPosition({0, y});
            stripe->shape = engine::SpriteShape::RoundedRect;
            stripe->cornerRadius = 12;
            stripe->color = Palette::CardEdge;
            // The palette colour has been copied into the sprite by now, so the lower alpha stays
            // with this stripe.
            stripe->color.a = 0.35f;
        }
        for (int c = 0; c < LeaderboardScreen::kColumnCount; ++c)
            Line(world, LeaderboardScreen::CellName(r, c), card, 24, Palette::Ink, {kColumnX[c], y},
                 kColumnWidth[c], c == 1 ? TextAlignment::MiddleRight : TextAlignment::MiddleLeft);
    }
    CloseButton(world, card, manager, LeaderboardScreen::kCloseName, -290);
}

// Builds one achievement tile; the index at the end of each object name keeps the tiles apart.
void BuildTile(engine::World& world, engine::Transform* card, int i) {
    const std::string n = std::to_string(i);
    const int column = i % AchievementsScreen::kColumns, row = i / AchievementsScreen::kColumns;
    engine::Sprite* tile = UiKit::Card(world, "panelAchievement" + n, card, kTileWidth, kTileHeight);
    tile->shadow = false;
    tile->cornerRadius = 16;
    tile->borderWidth = 2;
    // Subtracting 1 from the column centres a grid of three: the middles are -412, 0 and 412, and
    // the outer edges at 612 stay inside the card's 630. Tile 4 is then column 1 of row 1, at (0,
    // 139). Seven rows fit above the Close button; an eighth would touch it.
    tile->SetPosition({(kTileWidth + 12) * static_cast<float>(column - 1), 205 - 66 * static_cast<float>(row)});
    engine::Transform* t = tile->transform();
    engine::Sprite* disc = UiKit::Disc(world, "imgAchievementMark" + n, t, 48, Palette::Gold, Palette::Accent);
    disc->SetPosition({-170, 0});
    // Small enough that "100%" stays inside the disc.
    UiKit::Glyph(world, "lblAchievementMark" + n, disc->transform(), "", 16, Palette::White);
    Line(world, "lblAchievementName" + n, t, 21, Palette::Ink, {30, 15}, 320, TextAlignment::MiddleLeft)->bold = true;
    Line(world, "lblAchievementDesc" + n, t, 16, Palette::InkSoft, {30, -5}, 320, TextAlignment::MiddleLeft);
    auto* bar = world.CreateObject("barAchievement" + n, t)->AddComponent<engine::ProgressBar>();
    bar->SetSize(160, 10);
    // The bar covers -130 to 30 and so starts flush with the name and description above it. The
    // progress text shares its line but is aligned right, ending at 190, which leaves it 160 clear
    // of the bar.
    bar->SetPosition({-50, -22});
    bar->padding = 2;
    Line(world, "lblAchievementProgress" + n, t, 16, Palette::InkSoft, {30, -22}, 320, TextAlignment::MiddleRight);
}

void BuildAchievements(engine::World& world, engine::Transform* layer, engine::GameObject* manager) {
    engine::Transform* card = Page(world, layer, AchievementsScreen::kPageName, 1260, 700, "MainAchievements");
    Line(world, AchievementsScreen::kCountName, card, 24, Palette::GreenDark, {0, 262}, 900,
         TextAlignment::MiddleCenter)
        ->bold = true;
    for (int i = 0; i < AchievementsScreen::kTileCount; ++i) BuildTile(world, card, i);
    CloseButton(world, card, manager, AchievementsScreen::kCloseName, -310);
}

// The platform's own note while it signs the player in, at the top of the screen; it lets every
// touch through.
void BuildSignInNote(engine::World& world) {
    engine::Panel* layer = UiKit::Screen(world, game::GameServicesOverlay::kSignInNoteName);
    // Ten above the pages' layer, so the note stays visible if both are up.
    layer->depth = kMessageBoxDepth + 60;
    engine::Sprite* pill = UiKit::Card(world, "imgGameServicesSignIn", layer->transform(), 360, 54);
    pill->SetAnchor(engine::AnchorPreset::Top);
    pill->SetPosition({0, -96});
    pill->color = Palette::Dusk;
    pill->borderColor = Palette::GreenDark;
    // No shade is built for this screen either, so nothing on it is meant to stop a touch.
    pill->blocksInput = false;
    MenuWidgets::KeyText(world, "lblGameServicesSignIn", pill->transform(), "ServicesSigningIn", 26, Palette::White)
        ->SetSize(330, 44);
    layer->gameObject()->SetActive(false);
}

} // namespace

void Build(engine::World& world, engine::GameObject* manager) {
    engine::Panel* layer = UiKit::Screen(world, game::GameServicesOverlay::kLayerName);
    layer->depth = kMessageBoxDepth + 50;
    // The platform's screen takes every touch while it is up.
    UiKit::Shade(world, "imgGameServicesDim", layer->transform(), engine::Color(0.04f, 0.05f, 0.09f, 0.7f));
    // Both cards are left active and lie in the same place under the hidden layer, so whoever
    // shows the layer also has to choose the page.
    BuildLeaderboard(world, layer->transform(), manager);
    BuildAchievements(world, layer->transform(), manager);
    layer->gameObject()->SetActive(false);
    BuildSignInNote(world);
}

} // namespace content::GameServicesLayout
