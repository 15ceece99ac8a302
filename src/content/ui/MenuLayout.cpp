/*
 * Builds the menu scene's interface in code and hands back no pointers to it. Build makes one
 * canvas and hangs from it the main menu, the difficulty screen, the dimming layers and the pop-up
 * cards, whose shared parts come from small helpers such as PopupCard, SettingsRow and StatePair.
 * Buttons are tied to the manager object by two strings, a component name and a handler name, so
 * renaming either side breaks a press without a compile error. The numbers and some texts are read
 * from Globals and LanguageHelper while building, so both must be ready first. BuildStartFade
 * makes a screen of its own, and PrepareSelectedPlane builds nothing: it refreshes and saves the
 * chosen plane.
 */
#include "content/ui/MenuLayout.h"

#include <initializer_list>

#include "content/ui/MenuWidgets.h"
#include "content/ui/Palette.h"
#include "content/ui/StoreLayout.h"
#include "content/ui/UiKit.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/core/AirplaneManager.h"
#include "game/core/Globals.h"
#include "game/core/ScreenManager.h"
#include "game/core/Utility.h"
#include "game/localization/LanguageHelper.h"
#include "game/localization/LocalizedFactor.h"
#include "game/menu/MenuItemTweener.h"
#include "game/menu/MenuItemTweenerWithoutAnchor.h"
#include "game/menu/MenuPopupTweener.h"
#include "game/menu/PopupCardFit.h"
#include "game/menu/ScreenWidthFit.h"
#include "game/save/SaveManager.h"

namespace content::MenuLayout {

namespace {
using engine::AnchorPreset;
using game::LanguageHelper;
using game::OutScreenOrientation;
using MenuWidgets::KeyButton;
using MenuWidgets::KeyText;
using MenuWidgets::Row;

// These are component names given to KeyButton along with a handler name. The compiler checks
// neither string, so a renamed manager class must be changed here too.
constexpr const char* kMenu = "MenuManager";
constexpr const char* kDifficulty = "MenuDifficultyManager";
constexpr const char* kControls = "MenuControlsManager";
// Comes to 1140: three steps of 290 plus the last card's own 270. BuildDifficultyMenu centres its
// cards from -435 to 435, so their outer edges lie at -570 and 570, the same 1140. Change the step
// or the card width there and this value must follow, or the fit works from a wrong width.
constexpr float kDifficultyRowWidth = 3 * 290 + 270; // four cards 290 apart

// A pill in a top corner with a coloured coin or gem and a number.
void Counter(engine::World& world, engine::Transform* canvas, const char* name, AnchorPreset anchor, float x,
             engine::Color dot, const std::string& glyph, long long value) {
    // The number is formatted once, from the value passed in, so a later change in the stats does
    // not reach this label by itself. The child objects take their names from the pill's, which
    // keeps the coin and gem counters apart.
    auto* pill = world.CreateObject(name, canvas)->AddComponent<engine::Sprite>();
    pill->SetAnchor(anchor);
    pill->SetSize(250, 64);
    // x carries its own sign: the left counter passes 24 and the right one -24, so that both move
    // inwards from their corner.
    pill->SetPosition({x, -24});
    pill->shape = engine::SpriteShape::RoundedRect;
    // Half of the height of 64, which turns the short sides into half circles.
    pill->cornerRadius = 32;
    pill->color = Palette::Shade;
    auto* coin =
        world.CreateObject(std::string(name) + "Icon", pill->transform())->AddComponent<engine::Sprite>();
    coin->SetAnchor(AnchorPreset::Left);
    coin->SetSize(48, 48);
    coin->SetPosition({8, 0});
    coin->shape = engine::SpriteShape::Circle;
    coin->color = dot;
    engine::Label* mark =
        UiKit::Text(world, std::string(name) + "Glyph", coin->transform(), glyph, 28, Palette::White);
    mark->SetSize(48, 48);
    engine::Label* amount = UiKit::Text(world, std::string(name) + "Value", pill->transform(),
                                        LanguageHelper::FormatNumber(value), 32, Palette::White);
    amount->SetAnchor(AnchorPreset::Right);
    // The coin covers 8 to 56 of the pill's 250 units. This label ends 18 before the right edge
    // and so covers 62 to 232, which leaves 6 units between the two. A wider label would run under
    // the coin.
    amount->SetSize(170, 56);
    amount->SetPosition({-18, 0});
    amount->alignment = engine::TextAlignment::MiddleRight;
    amount->bold = true;
}

// A full-screen layer holding a centred card; the layer carries the grow-and-shrink tweener.
engine::Sprite* PopupCard(engine::World& world, const char* name, engine::Transform* parent, float w, float h,
                          engine::Panel** layerOut = nullptr) {
    // The layer takes the given name and the card the same name with "Card" added. The tweener
    // sits on the layer, so showing or hiding goes through the layer's object and the card simply
    // moves with it as a child.
    auto* layer = world.CreateObject(name, parent)->AddComponent<engine::Panel>();
    layer->depth = kPopupDepth;
    layer->gameObject()->AddComponent<game::MenuPopupTweener>();
    // Optional: a caller that needs just the card leaves the pointer null.
    if (layerOut) *layerOut = layer;
    engine::Sprite* card = UiKit::Card(world, std::string(name) + "Card", layer->transform(), w, h);
    // The fit gets the same width and height the card was made with, so the two cannot drift apart
    // when a caller picks another size.
    game::PopupCardFit::Attach(card, {w, h});
    return card;
}

// The title fills the strip from 24 to 88 units below the card's top edge. Content placed from the
// top has to start below that, as the settings rows do at -110 and the controls rows at -96.
engine::Label* CardTitle(engine::World& world, const std::string& name, engine::Transform* card,
                         const char* key) {
    engine::Label* title = KeyText(world, name, card, key, 44, Palette::Ink);
    title->SetAnchor(AnchorPreset::Top);
    title->SetSize(560, 64);
    title->SetPosition({0, -24});
    title->bold = true;
    return title;
}

// Makes a layer with one sprite stretched over it, in the dusk colour at the given alpha. The
// panel and the sprite get separate names so that each can be looked up, and the layer's active
// flag decides whether the whole thing is in play.
engine::Sprite* DimLayer(engine::World& world, engine::Transform* parent, const char* panel,
                         const char* sprite, int depth, float alpha, bool on) {
    auto* layer = world.CreateObject(panel, parent)->AddComponent<engine::Panel>();
    layer->depth = depth;
    auto* dim = world.CreateObject(sprite, layer->transform())->AddComponent<engine::Sprite>();
    dim->SetAnchor(AnchorPreset::Stretch);
    // With the Stretch anchor the size is an addition to the parent's, so zero means exactly as
    // large as the layer. The rank badge's label further down uses -16 in the same way to leave a
    // margin.
    dim->size = {0, 0};
    dim->color = Palette::Dusk.WithAlpha(alpha);
    dim->blocksInput = true; // nothing behind a dimmed screen takes a press
    layer->gameObject()->SetActive(on);
    return dim;
}

// The daily hunt above the links: what to do, the time left and the five days of the streak.
void BuildDailyPanel(engine::World& world, engine::Transform* row) {
    // The card hangs in the bottom right row, so it slides in and out with the links below it,
    // although it reaches far above the row's own 200 units of height.
    auto* card = world.CreateObject("panelDailyMission", row)->AddComponent<engine::Sprite>();
    card->SetAnchor(AnchorPreset::BottomRight);
    card->SetSize(300, 170);
    // The store button starts at 206 and is 64 high, so its top is at 270 and this leaves a gap of
    // 14. Adding another link below moves the store button up, and this number has to move with
    // it.
    card->SetPosition({0, 284}); // above the store button
    card->shape = engine::SpriteShape::RoundedRect;
    card->cornerRadius = 18;
    card->color = Palette::Shade;
    engine::Label* title = KeyText(world, "lblDailyMissionTitle", card->transform(), "DailyMissionTitle", 24,
                                   Palette::Gold);
    title->SetAnchor(AnchorPreset::Top);
    title->SetSize(280, 30);
    title->SetPosition({0, -6});
    title->bold = true;
    const char* lines[] = {"lblDailyMissionLine1", "lblDailyMissionLine2"};
    // The first line is small and has 44 units of height, from 36 to 80 below the top; the second
    // is larger and bold and takes 80 to 110. Both start empty, as their text is not known while
    // building.
    for (int i = 0; i < 2; ++i) {
        engine::Label* l = UiKit::Text(world, lines[i], card->transform(), "", i == 0 ? 18 : 24, Palette::White);
        l->SetAnchor(AnchorPreset::Top);
        l->SetSize(284, i == 0 ? 44 : 30);
        l->SetPosition({0, i == 0 ? -36.0f : -80.0f});
        l->bold = i == 1;
    }
    // Five boxes 56 apart, centred on the card: d = 0 gives -112, d = 2 gives 0 and d = 4 gives
    // 112. With a width of 48 that leaves 8 between neighbours. The object names count from 1
    // while d counts from 0, so the last box is imgDailyMissionDay5Background.
    for (int d = 0; d < 5; ++d) {
        std::string day = "imgDailyMissionDay" + std::to_string(d + 1);
        auto* box = world.CreateObject(day + "Background", card->transform())->AddComponent<engine::Sprite>();
        box->SetAnchor(AnchorPreset::Bottom);
        box->SetSize(48, 40);
        box->SetPosition({-112.0f + 56.0f * static_cast<float>(d), 10});
        box->shape = engine::SpriteShape::RoundedRect;
        box->cornerRadius = 8;
        engine::Label* number =
            UiKit::Text(world, day + "Number", box->transform(), std::to_string(d + 1), 20, Palette::White);
        number->SetSize(48, 40);
        // A done day's tick is a badge on the box's corner, so its number stays readable.
        auto* ok = world.CreateObject(day + "Ok", box->transform())->AddComponent<engine::Sprite>();
        ok->SetAnchor(AnchorPreset::TopRight);
        ok->SetSize(20, 20);
        // The badge's own top right corner is what gets placed, so moving it by half its size of
        // 20 both ways puts its centre on the box's corner. It then reaches 10 above the box, to
        // 60 from the card's bottom, just where the second text line ends.
        ok->SetPosition({10, 10}); // centred on the corner
        ok->shape = engine::SpriteShape::Circle;
        ok->color = Palette::Gold;
        engine::Label* tick = UiKit::Text(world, day + "OkTick", ok->transform(), "\xE2\x9C\x93", 16, Palette::Ink);
        tick->SetSize(20, 20);
        tick->bold = true;
    }
}

// The UI's width in its own units: the height is fixed, so a 4:3 tablet is the narrowest.
float UiWidth() {
    const float width = game::ScreenWidthFit::UiWidth();
    return width > 0 ? width : 1366; // no screen yet: lay out for a 16:9 one
}

// Lays out the start screen: counters in the top corners, the logo in the middle, and rows at the
// bottom and sides that slide out towards their own edge. It reads Globals::playerStats here and
// now, so the saved stats have to be in place before it runs.
void BuildMainMenu(engine::World& world, engine::Transform* canvas, engine::GameObject* manager) {
    const game::PlayerStats& stats = game::Globals::playerStats;
    Counter(world, canvas, "panelCoins", AnchorPreset::TopLeft, 24, Palette::Gold, UiKit::kCoinGlyph,
            stats.totalCoins);
    Counter(world, canvas, "panelGems", AnchorPreset::TopRight, -24, Palette::Gem, UiKit::kGemGlyph,
            stats.totalGems);

    // The logo: emblem, title and best score, popping in and out together.
    engine::Sprite* emblem = UiKit::Emblem(world, "imgMainLogo", canvas, 170);
    emblem->SetPosition({0, 170});
    // The title and the best score are children of the emblem, so this one tweener covers the
    // three of them. Their positions are measured from the emblem as well, and moving it moves
    // them too.
    emblem->gameObject()->AddComponent<game::MenuPopupTweener>();
    engine::Label* title =
        UiKit::Text(world, "lblMenuTitle", emblem->transform(), "HEDGEHOP", 96, Palette::White);
    // The fallback of 1366 for a 16:9 screen stands for a height of about 768, so a 4:3 screen is
    // about 1024 wide and gets the smaller title, while 16:9 keeps 96. The size is picked once,
    // when the menu is built.
    if (UiWidth() < 1200) title->fontSize = 68; // clear of the daily hunt card on a narrow screen
    title->SetSize(800, 120);
    title->SetPosition({0, -160});
    title->bold = true;
    title->outlineWidth = 3;
    title->outlineColor = Palette::AccentDark;
    // The word and the number are joined into one finished string, so the label holds the language
    // that was in use at build time rather than a key.
    std::string best =
        LanguageHelper::GetText("HighScore") + ": " + LanguageHelper::FormatNumber(stats.localMaxScore);
    engine::Label* bestLabel =
        UiKit::Text(world, "lblMenuBest", emblem->transform(), best, 34, Palette::White);
    bestLabel->SetSize(700, 50);
    bestLabel->SetPosition({0, -245});
    bestLabel->shadow = true;

    engine::Panel* bottom = Row(world, "panelMainBottom", canvas, AnchorPreset::Bottom, {420, 130}, {0, 40},
                                OutScreenOrientation::OutBottom);
    // The label's key is "Play", yet the object and its handler are named for the garage: a press
    // runs OnMainGarageClicked, not a handler of the difficulty screen.
    KeyButton(world, "btnMainGarage", bottom->transform(), "Play", 340, 110, Palette::Accent, manager, kMenu,
              "OnMainGarageClicked")
        ->isDefault = true;

    engine::Panel* left = Row(world, "panelMainBottomLeft", canvas, AnchorPreset::BottomLeft, {300, 200},
                              {30, 40}, OutScreenOrientation::OutLeft);
    engine::Button* settings = KeyButton(world, "btnMainSettings", left->transform(), "MainSettings", 260, 76,
                                         Palette::Dusk, manager, kMenu, "OnMainSettingsClicked");
    MenuWidgets::Anchor(settings, AnchorPreset::BottomLeft);
    // Shown only once a game-services wrapper answers the sign-in questions.
    const char* services[][3] = {{"btnMainLeaderboard", "MainLeaderboard", "OnMainLeaderboardClicked"},
                                 {"btnMainAchievements", "MainAchievements", "OnMainAchievementsClicked"},
                                 {"btnMainGPSignIn", "MainSignIn", "OnMainGPSignInClicked"},
                                 {"btnMainGPSignOut", "MainSignOut", "OnMainGPSignOutClicked"}};
    // The settings button below is 76 high, so the first of these starts at 90 with a gap of 14.
    // From there the places are 90, 162 and 234, and std::min keeps the fourth entry at 234 as
    // well. The array's order therefore matters: the two sign-in buttons must stay last.
    for (int i = 0; i < 4; ++i) {
        engine::Button* b = KeyButton(world, services[i][0], left->transform(), services[i][1], 260, 64,
                                      Palette::GreenDark, manager, kMenu, services[i][2]);
        MenuWidgets::Anchor(b, AnchorPreset::BottomLeft);
        // Sign-in and sign-out share the top place: only one of them shows at a time.
        b->SetPosition({0, 90.0f + 72.0f * static_cast<float>(std::min(i, 2))});
        // Hidden from the start, so a build in which no service answers shows just the settings
        // button in this corner.
        b->gameObject()->SetActive(false);
    }

    engine::Panel* right = Row(world, "panelMainBottomRight", canvas, AnchorPreset::BottomRight, {300, 200},
                               {-30, 40}, OutScreenOrientation::OutRight);
    const char* links[][3] = {{"btnMainQuit", "Quit", "OnMainQuitClicked"},
                              {"btnMainMoreGames", "MainMoreGames", "OnMainMoreGamesClicked"},
                              {"btnMainZemvar", "MainOtherGame", "OnMainZemvarClicked"}};
    // Stacks upwards from the corner at 0, 66 and 132, each button being 56 high with a gap of 10.
    // Quit is first, which puts it lowest and gives it the darker accent colour.
    for (int i = 0; i < 3; ++i) {
        engine::Button* b =
            KeyButton(world, links[i][0], right->transform(), links[i][1], 260, 56,
                      i == 0 ? Palette::AccentDark : Palette::Dusk, manager, kMenu, links[i][2]);
        MenuWidgets::Anchor(b, AnchorPreset::BottomRight);
        b->SetPosition({0, 66.0f * static_cast<float>(i)});
    }
    // Unlike the other buttons on this screen, this one calls MenuStoreManager, so the manager
    // object needs that component in addition to the menu's own.
    engine::Button* store = KeyButton(world, "btnMainStore", right->transform(), "Store", 260, 64, Palette::Gold,
                                      manager, "MenuStoreManager", "OnMainStoreClicked");
    MenuWidgets::Anchor(store, AnchorPreset::BottomRight);
    // Three link steps plus 8 gives 206. The topmost link ends at 188, so the gold button stands a
    // little apart from the stack.
    store->SetPosition({0, 66.0f * 3 + 8});

    BuildDailyPanel(world, right->transform());

    // Slides in beside the settings; the way to the info panel itself sits in the settings card, so
    // that it never lies over the card on a narrow (4:3) screen.
    engine::Panel* side = Row(world, "panelMainLeft", canvas, AnchorPreset::Left, {300, 120}, {30, 0},
                              OutScreenOrientation::OutLeft);
    side->depth = kPopupDepth + 1;
}

// A settings row: its name on the left, its control on the right.
engine::Transform* SettingsRow(engine::World& world, engine::Transform* card, const char* name,
                               const char* key, float y) {
    // The row is anchored to the card's top, so y is negative and grows downwards. The label's
    // name is the row's name with "Label" added, and ControlsRow finds it again by exactly that
    // name.
    auto* row = world.CreateObject(name, card)->AddComponent<engine::Panel>();
    row->SetAnchor(AnchorPreset::Top);
    row->size = {600, 70};
    row->SetPosition({0, y});
    engine::Label* label =
        KeyText(world, std::string(name) + "Label", row->transform(), key, 32, Palette::Ink);
    label->SetAnchor(AnchorPreset::Left);
    label->SetSize(200, 60);
    label->alignment = engine::TextAlignment::MiddleLeft;
    return row->transform();
}

// Both buttons get the same place, directly after the 200 units of the label, because they stand
// for the two states of one setting and are meant to be seen one at a time. Being 110 wide they
// end at 310, which leaves room for the slider that starts at 340.
void Toggle(engine::World& world, engine::Transform* row, const char* on, const char* off,
            const char* onHandler, const char* offHandler, engine::GameObject* manager) {
    engine::Button* a = KeyButton(world, on, row, "On", 110, 56, Palette::Green, manager, kMenu, onHandler);
    engine::Button* b =
        KeyButton(world, off, row, "Off", 110, 56, Palette::InkSoft, manager, kMenu, offHandler);
    for (engine::Button* t : {a, b}) {
        MenuWidgets::Anchor(t, AnchorPreset::Left);
        t->SetPosition({200, 0});
    }
}

// Serves the two volumes and also the sensitivity row of the controls card. It sets place and
// colours but no range, value or callback. The slider ends 10 before the row's right edge, so in a
// 600 wide row it covers 340 to 590.
void VolumeSlider(engine::World& world, engine::Transform* row, const char* name) {
    auto* s = world.CreateObject(name, row)->AddComponent<engine::Slider>();
    s->SetAnchor(AnchorPreset::Right);
    s->SetSize(250, 28);
    s->SetPosition({-10, 0});
    s->backgroundColor = Palette::CardEdge;
    s->foregroundColor = Palette::Accent;
    s->foregroundBottomColor = Palette::AccentDark;
}

// A settings card opens with the ring on its first setting (whichever of its pair shows).
void StartFocusOn(engine::Transform* within, std::initializer_list<const char*> names) {
    // Both names of a pair are marked, since which of them shows can change after building. A name
    // that is not found, or an object without a Button, is passed over without a message, so a
    // misspelt name just loses the starting focus.
    for (const char* name : names)
        if (engine::Transform* t = within->Find(name))
            if (auto* b = t->gameObject()->GetComponent<engine::Button>()) b->firstFocus = true;
}

// Four rows 80 apart start 110 below the top, the last one at 350 with a height of 70, so they end
// at 420. The buttons along the bottom reach up to 100 from the lower edge, which is 440 from the
// top of this 540 high card. A fifth row needs a taller card.
void BuildSettings(engine::World& world, engine::Transform* canvas, engine::GameObject* manager) {
    engine::Sprite* card = PopupCard(world, "panelSettings", canvas, 660, 540);
    CardTitle(world, "lblSettingsTitle", card->transform(), "SettingsTitle");
    engine::Transform* music =
        SettingsRow(world, card->transform(), "rowSettingsMusic", "SettingsMusic", -110);
    Toggle(world, music, "btnSettingsMusicOn", "btnSettingsMusicOff", "OnSettingsMusicOnClicked",
           "OnSettingsMusicOffClicked", manager);
    StartFocusOn(music, {"btnSettingsMusicOn", "btnSettingsMusicOff"});
    VolumeSlider(world, music, "sldSettingsMusic");
    engine::Transform* sound =
        SettingsRow(world, card->transform(), "rowSettingsSound", "SettingsSound", -190);
    Toggle(world, sound, "btnSettingsSoundOn", "btnSettingsSoundOff", "OnSettingsSoundOnClicked",
           "OnSettingsSoundOffClicked", manager);
    VolumeSlider(world, sound, "sldSettingsSound");

    engine::Transform* graphics =
        SettingsRow(world, card->transform(), "rowSettingsGraphics", "SettingsGraphics", -270);
    // Made with an empty text and without a key, because the label shows the current quality
    // rather than a fixed word. That is why the handler is attached separately below, where
    // KeyButton would have taken it as arguments.
    engine::Button* quality =
        UiKit::PushButton(world, "btnSettingsGraphics", graphics, "", 250, 56, Palette::Dusk);
    MenuWidgets::Anchor(quality, AnchorPreset::Left);
    quality->SetPosition({200, 0});
    MenuWidgets::CallByName(quality, manager, kMenu, "OnSettingsGraphicsNextClicked");
    // Gives the button's own label the name under which the quality text is known. This relies on
    // PushButton naming its label after the button with "Label" added; the result of Find is used
    // directly, so that child has to exist.
    quality->transform()->Find("btnSettingsGraphicsLabel")->gameObject()->name = "lblSettingsGraphicsValue";
    // Bars that show the quality: three for high, two for medium, one for low.
    const char* images[] = {"imgSettingsGraphicsHigh", "imgSettingsGraphicsMedium", "imgSettingsGraphicsLow"};
    // The three icons share one place at the right of the row, one for each quality, and are meant
    // to be seen one at a time. The count of bars is 3 - i, so the order of the names, high to
    // low, decides what each icon shows.
    for (int i = 0; i < 3; ++i) {
        auto* icon = world.CreateObject(images[i], graphics)->AddComponent<engine::Panel>();
        icon->SetAnchor(AnchorPreset::Right);
        icon->size = {80, 50};
        icon->SetPosition({-40, 0});
        // Bars grow to the right: heights of 16, 30 and 44 at x 8, 32 and 56. The third ends at 74
        // across and 48 up, just inside the 80 by 50 icon. Bars of one icon share a name, so a
        // lookup by name cannot tell them apart.
        for (int bar = 0; bar < 3 - i; ++bar) {
            auto* b = world.CreateObject(std::string(images[i]) + "Bar", icon->transform())
                          ->AddComponent<engine::Sprite>();
            b->SetAnchor(AnchorPreset::BottomLeft);
            b->SetSize(18, 16.0f + 14.0f * static_cast<float>(bar));
            b->SetPosition({8.0f + 24.0f * static_cast<float>(bar), 4});
            b->shape = engine::SpriteShape::RoundedRect;
            b->cornerRadius = 4;
            b->color = Palette::Accent;
        }
    }

    engine::Transform* language =
        SettingsRow(world, card->transform(), "rowSettingsLanguage", "SettingsLanguage", -350);
    // The button shows the language in use; a press switches to the other one.
    engine::Button* en = KeyButton(world, "btnSettingsEnglish", language, "LanguageEnglish", 250, 56,
                                   Palette::Dusk, manager, kMenu, "OnSettingsEnglishClicked");
    engine::Button* tr = KeyButton(world, "btnSettingsTurkish", language, "LanguageTurkish", 250, 56,
                                   Palette::Dusk, manager, kMenu, "OnSettingsTurkishClicked");
    // Both languages use the same place, as the pairs made by Toggle do, and the same x as the
    // graphics button above, so the controls line up in one column.
    for (engine::Button* b : {en, tr}) {
        MenuWidgets::Anchor(b, AnchorPreset::Left);
        b->SetPosition({200, 0});
    }
    engine::Button* close = KeyButton(world, "btnSettingsClose", card->transform(), "Close", 190, 70,
                                      Palette::Accent, manager, kMenu, "OnSettingsCloseClicked");
    close->isDefault = true;
    MenuWidgets::Anchor(close, AnchorPreset::Bottom);
    // The three bottom buttons are 190 wide and stand at -205, 0 and 205, which leaves 15 between
    // them and makes them 600 across together, the same width as the rows above.
    close->SetPosition({205, 30});
    engine::Button* controls = KeyButton(world, "btnSettingsControls", card->transform(), "SettingsControls", 190,
                                         70, Palette::Dusk, manager, kMenu, "OnSettingsControlsClicked");
    MenuWidgets::Anchor(controls, AnchorPreset::Bottom);
    controls->SetPosition({0, 30});
    engine::Button* info = KeyButton(world, "btnMainInfo", card->transform(), "SettingsInfo", 190, 70,
                                     Palette::Dusk, manager, kMenu, "OnMainInfoClicked");
    MenuWidgets::Anchor(info, AnchorPreset::Bottom);
    info->SetPosition({-205, 30});
}

// From the middle of the card the text covers 150 down to -50, the links -70 to -130, and the
// close button starts at -160. Longer translations have to fit the text's 580 by 200 box, or they
// come close to the links.
void BuildInfo(engine::World& world, engine::Transform* canvas, engine::GameObject* manager) {
    engine::Sprite* card = PopupCard(world, "panelInfo", canvas, 660, 520);
    CardTitle(world, "lblInfoTitle", card->transform(), "InfoTitle");
    engine::Label* text = KeyText(world, "lblInfoText", card->transform(), "InfoText", 28, Palette::InkSoft);
    text->SetSize(580, 200);
    text->SetPosition({0, 50});
    const char* links[][3] = {{"btnInfoVisitWeb", "InfoVisitWeb", "OnInfoVisitWebClicked"},
                              {"btnInfoVisitFacebook", "InfoVisitFacebook", "OnInfoVisitFacebookClicked"},
                              {"btnInfoVisitTwitter", "InfoVisitTwitter", "OnInfoVisitTwitterClicked"}};
    for (int i = 0; i < 3; ++i) {
        engine::Button* b = KeyButton(world, links[i][0], card->transform(), links[i][1], 190, 60,
                                      Palette::Dusk, manager, kMenu, links[i][2]);
        b->SetPosition({-205.0f + 205.0f * static_cast<float>(i), -100});
    }
    engine::Button* close = KeyButton(world, "btnInfoClose", card->transform(), "Close", 240, 70,
                                      Palette::Accent, manager, kMenu, "OnInfoCloseClicked");
    close->isDefault = true;
    MenuWidgets::Anchor(close, AnchorPreset::Bottom);
    close->SetPosition({0, 30});
}

// Builds the header, four difficulty cards and the back button straight on the canvas, not inside
// a pop-up layer. The header and the cards therefore carry tweeners of their own, while the back
// button relies on the row that holds it.
void BuildDifficultyMenu(engine::World& world, engine::Transform* canvas, engine::GameObject* manager) {
    engine::Label* header =
        KeyText(world, "lblDifficultyHeader", canvas, "DifficultyHeader", 60, Palette::White);
    header->SetAnchor(AnchorPreset::Top);
    header->SetSize(900, 90);
    header->SetPosition({0, -70});
    header->bold = true;
    header->outlineWidth = 3;
    header->outlineColor = Palette::AccentDark;
    header->gameObject()->AddComponent<game::MenuItemTweenerWithoutAnchor>();

    // One entry per card. The order is part of the data: the index also picks the score factor
    // from Utility::scoresByDifficulty, so the entries must stay in the order of that array. A
    // null badge means the card has no rank note, and its unlockRank is then not read.
    struct Choice {
        const char* holder;
        const char* button;
        const char* key;
        const char* handler;
        const char* badge;
        int unlockRank;
        engine::Color color;
    } choices[] = {
        {"btnDifficultyEasyHolder", "btnDifficultyEasy", "DifficultyEasy", "OnEasyClicked", nullptr, 0,
         Palette::Green},
        {"btnDifficultyNormalHolder", "btnDifficultyNormal", "DifficultyNormal", "OnNormalClicked",
         "panelDifficultyRankNormal", 3, Palette::Gold},
        {"btnDifficultyHardHolder", "btnDifficultyHard", "DifficultyHard", "OnHardClicked",
         "panelDifficultyRankHard", 12, Palette::Accent},
        {"btnDifficultyNightmareHolder", "btnDifficultyNightmare", "DifficultyNightmare",
         "OnNightmareClicked", "panelDifficultyRankNightmare", 20, Palette::AccentDark},
    };
    // The four cards are one row, shrunk to the screen's width on a tablet (their grow-in tweens
    // scale each card, so the row's own scale is the fit's).
    auto* row = world.CreateObject("panelDifficultyCards", canvas)->AddComponent<engine::Panel>();
    game::ScreenWidthFit::Attach(row, kDifficultyRowWidth, 24);
    for (int i = 0; i < 4; ++i) {
        const Choice& c = choices[i];
        engine::Sprite* holder = UiKit::Card(world, c.holder, row->transform(), 270, 300);
        // Four cards 290 apart around the row's centre: -435, -145, 145 and 435. With a width of
        // 270 this leaves 20 between neighbours, and the total is what kDifficultyRowWidth tells
        // the fit.
        holder->SetPosition({-435.0f + 290.0f * static_cast<float>(i), 10});
        holder->gameObject()->AddComponent<game::MenuPopupTweener>();
        engine::Button* b = KeyButton(world, c.button, holder->transform(), c.key, 230, 90, c.color, manager,
                                      kDifficulty, c.handler);
        b->SetPosition({0, 60});
        // The first card, easy, is the default, and it is also the one without a rank to reach.
        b->isDefault = i == 0;
        engine::Label* score = UiKit::Text(world, std::string(c.holder) + "Score", holder->transform(),
                                           "", 40, Palette::Ink);
        // Written in the language's decimals ("\xC3\x97" "1,6" in Turkish), again at a language switch.
        score->gameObject()->AddComponent<game::LocalizedFactor>()->value =
            static_cast<double>(game::Utility::scoresByDifficulty[i]);
        score->SetSize(230, 50);
        score->SetPosition({0, -30});
        score->bold = true;
        engine::Label* scoreName = KeyText(world, std::string(c.holder) + "ScoreName", holder->transform(),
                                           "Score", 24, Palette::InkSoft);
        scoreName->SetSize(230, 34);
        scoreName->SetPosition({0, -70});
        // Ends the pass for a card without a badge, which is the easy one. Anything that belongs
        // on all four cards has to be added above this line.
        if (!c.badge) continue;
        auto* badge = world.CreateObject(c.badge, holder->transform())->AddComponent<engine::Sprite>();
        badge->SetAnchor(AnchorPreset::Bottom);
        badge->SetSize(250, 56);
        badge->SetPosition({0, 12});
        badge->shape = engine::SpriteShape::RoundedRect;
        badge->cornerRadius = 18;
        badge->color = Palette::Dusk;
        // The rank, 3, 12 or 20, goes just into this text. Nothing here locks the button, so
        // changing a number in the table changes what the player reads and not when the difficulty
        // opens.
        engine::Label* need =
            UiKit::Text(world, std::string(c.badge) + "Label", badge->transform(),
                        LanguageHelper::GetDifficultyUnlockText(c.unlockRank), 22, Palette::White);
        need->SetAnchor(AnchorPreset::Stretch);
        // Takes 16 off the badge's width of 250, so the text has 234 units, 8 free on each side,
        // and the badge's full height.
        need->size = {-16, 0};
    }
    engine::Panel* bottomLeft = Row(world, "panelDifficultyBottomLeft", canvas, AnchorPreset::BottomLeft,
                                    {300, 100}, {30, 40}, OutScreenOrientation::OutLeft);
    engine::Button* back = KeyButton(world, "btnDifficultyBack", bottomLeft->transform(), "Back", 240, 76,
                                     Palette::Dusk, manager, kDifficulty, "OnDifficultyBackClicked");
    MenuWidgets::Anchor(back, AnchorPreset::BottomLeft);
}

// Asks how the player wants to steer. The answers and the back button call the difficulty manager,
// not the controls manager that serves the full controls card, so a change to one set of handlers
// does not reach the other.
void BuildInitialControls(engine::World& world, engine::Transform* canvas, engine::GameObject* manager) {
    engine::Sprite* card = PopupCard(world, "panelInitialControls", canvas, 720, 560);
    CardTitle(world, "lblInitialControlsTitle", card->transform(), "InitialControlsTitle");
    const char* answers[][3] = {{"btnInitialControls1", "InitialControlsTilt", "OnInitialControls1Clicked"},
                                {"btnInitialControls2", "InitialControlsTouch", "OnInitialControls2Clicked"},
                                {"btnInitialControls3", "InitialControlsMixed", "OnInitialControls3Clicked"}};
    for (int i = 0; i < 3; ++i) {
        engine::Button* b =
            KeyButton(world, answers[i][0], card->transform(), answers[i][1], 600, 80,
                      i == 1 ? Palette::Green : Palette::Dusk, manager, kDifficulty, answers[i][2]);
        // Places the answers at 110, 10 and -90 with a height of 80, so the last one ends at -130.
        // The note below is centred on -160 and 60 high, and so begins exactly there; a fourth
        // answer would need a taller card.
        b->SetPosition({0, 110.0f - 100.0f * static_cast<float>(i)});
        b->isDefault = i == 1; // touch works on every device
    }
    engine::Label* note = KeyText(world, "lblInitialControlsNoTilt", card->transform(),
                                  "InitialControlsNoTilt", 24, Palette::AccentDark);
    note->SetSize(620, 60);
    note->SetPosition({0, -160});
    engine::Button* close =
        KeyButton(world, "btnInitialControlsClose", card->transform(), "Back", 220, 64, Palette::InkSoft,
                  manager, kDifficulty, "OnInitialControlsCloseClicked");
    MenuWidgets::Anchor(close, AnchorPreset::Bottom);
    close->SetPosition({0, 24});
}

// Two buttons in one place, one shown at a time: each names the state it stands for.
void StatePair(engine::World& world, engine::Transform* row, const char* first, const char* firstKey,
               const char* second, const char* secondKey, const char* firstHandler, const char* secondHandler,
               engine::GameObject* manager) {
    engine::Button* a = KeyButton(world, first, row, firstKey, 250, 56, Palette::Dusk, manager, kControls, firstHandler);
    engine::Button* b =
        KeyButton(world, second, row, secondKey, 250, 56, Palette::Dusk, manager, kControls, secondHandler);
    // Both buttons lie on top of each other at the right end of the row, 10 from its edge. Unlike
    // Toggle, which places its pair from the left, this leaves the rest of the row to a long
    // label.
    for (engine::Button* t : {a, b}) {
        MenuWidgets::Anchor(t, AnchorPreset::Right);
        t->SetPosition({-10, 0});
    }
}

// Takes a settings row and stretches it for the wider controls card: the row to 760 and the label
// to 460. A 250 wide control at the right then starts at 500, which leaves 40 after the label.
engine::Transform* ControlsRow(engine::World& world, engine::Transform* card, const char* name, const char* key,
                               float y) {
    engine::Transform* row = SettingsRow(world, card, name, key, y);
    row->gameObject()->GetComponent<engine::Panel>()->size = {760, 64};
    // Finds the label by the name SettingsRow gave it and uses the result unchecked, so the suffix
    // has to stay the same in both functions.
    auto* label = row->Find((std::string(name) + "Label").c_str())->gameObject()->GetComponent<engine::Label>();
    label->SetSize(460, 60);
    return row;
}

// Five rows 68 apart run from -96 to -368, followed by two notes and the buttons. The key bindings
// end 580 below the top and the buttons begin at 602 of the card's 700, so there is hardly room
// for more without a higher card or a smaller step.
void BuildControls(engine::World& world, engine::Transform* canvas, engine::GameObject* manager) {
    engine::Sprite* card = PopupCard(world, "panelControls", canvas, 840, 700);
    CardTitle(world, "lblControlsTitle", card->transform(), "ControlsTitle");
    engine::Transform* t = card->transform();
    engine::Transform* horizontal = ControlsRow(world, t, "rowControlsHorizontal", "ControlsHorizontal", -96);
    StatePair(world, horizontal, "btnControlsHorizontalTilt", "ControlsTilt", "btnControlsHorizontalTouch", "ControlsTouch",
              "OnControlsHorizontalTiltClicked", "OnControlsHorizontalTouchClicked", manager);
    // Focus starts on the first row, and both buttons of the pair are marked because either may be
    // the one in view.
    StartFocusOn(horizontal, {"btnControlsHorizontalTilt", "btnControlsHorizontalTouch"});
    StatePair(world, ControlsRow(world, t, "rowControlsVertical", "ControlsVertical", -164),
              "btnControlsVerticalTilt", "ControlsTilt", "btnControlsVerticalTouch", "ControlsTouch",
              "OnControlsVerticalTiltClicked", "OnControlsVerticalTouchClicked", manager);
    StatePair(world, ControlsRow(world, t, "rowControlsInvert", "ControlsInvert", -232),
              "btnControlsVerticalInvertChecked", "On", "btnControlsVerticalInvertUnchecked", "Off",
              "OnControlsVerticalInvertCheckedClicked", "OnControlsVerticalInvertUncheckedClicked", manager);
    StatePair(world, ControlsRow(world, t, "rowControlsJoystick", "ControlsJoystick", -300),
              "btnControlsJoystickLeft", "ControlsLeft", "btnControlsJoystickRight", "ControlsRight",
              "OnControlsJoystickLeftClicked", "OnControlsJoystickRightClicked", manager);
    engine::Transform* sensitivity = ControlsRow(world, t, "rowControlsSensitivity", "ControlsSensitivity", -368);
    VolumeSlider(world, sensitivity, "sldControlsSensitivity");
    engine::Label* noTilt =
        KeyText(world, "lblControlsNoTilt", t, "ControlsNoTilt", 22, Palette::AccentDark);
    noTilt->SetAnchor(AnchorPreset::Top);
    noTilt->SetSize(760, 40);
    noTilt->SetPosition({0, -420});
    engine::Label* bindings = KeyText(world, "lblControlsBindings", t, "ControlsBindings", 22, Palette::InkSoft);
    bindings->SetAnchor(AnchorPreset::Top);
    bindings->SetSize(760, 110);
    bindings->SetPosition({0, -470});
    engine::Button* calibrate = KeyButton(world, "btnControlsCalibrate", t, "ControlsCalibrate", 260, 70,
                                          Palette::Dusk, manager, kControls, "OnControlsCalibrateClicked");
    MenuWidgets::Anchor(calibrate, AnchorPreset::Bottom);
    calibrate->SetPosition({-150, 28});
    // Closing is handled by the menu manager, while the other buttons on this card call the
    // controls manager. Passing kControls here would look for the handler on the wrong component.
    engine::Button* close = KeyButton(world, "btnControlsClose", t, "Close", 260, 70, Palette::Accent, manager, kMenu,
                                      "OnControlsCloseClicked");
    close->isDefault = true;
    MenuWidgets::Anchor(close, AnchorPreset::Bottom);
    close->SetPosition({150, 28});
}

// Unlike the settings, info and controls cards, this one makes its first button the default and
// not the close button. All three of its buttons, closing included, call the controls manager.
void BuildCalibration(engine::World& world, engine::Transform* canvas, engine::GameObject* manager) {
    engine::Sprite* card = PopupCard(world, "panelCalibration", canvas, 720, 480);
    CardTitle(world, "lblCalibrationTitle", card->transform(), "CalibrationTitle");
    // The description is fetched as finished text while building, not attached by key as the title
    // is, so the label starts in the language in use at that moment.
    engine::Label* text = UiKit::Text(world, "lblCalibrationDescription", card->transform(),
                                      LanguageHelper::GetText("CalibrationDescription"), 28, Palette::InkSoft);
    text->SetSize(640, 160);
    text->SetPosition({0, 50});
    const char* buttons[][3] = {{"btnCalibrationCalibrate", "ControlsCalibrate", "OnCalibrationCalibrateClicked"},
                                {"btnCalibrationReset", "CalibrationResetButton", "OnCalibrationResetClicked"},
                                {"btnCalibrationClose", "Close", "OnCalibrationCloseClicked"}};
    for (int i = 0; i < 3; ++i) {
        engine::Button* b = KeyButton(world, buttons[i][0], card->transform(), buttons[i][1], 200, 70,
                                      i == 0 ? Palette::Green : i == 2 ? Palette::Accent : Palette::Dusk, manager,
                                      kControls, buttons[i][2]);
        MenuWidgets::Anchor(b, AnchorPreset::Bottom);
        // Gives x of -215, 0 and 215. The buttons are 200 wide, so 15 stays free between them and
        // the group is 630 across on a 720 wide card.
        b->SetPosition({-215.0f + 215.0f * static_cast<float>(i), 30});
        b->isDefault = i == 0;
    }
}

} // namespace

// The manager passed in must carry the components named in the button bindings. The layers are
// ordered by depth constants, so a new pop-up should take kPopupDepth as PopupCard does. The last
// layer made is active from the start and blocks input, so presses do not reach the menu below
// until it is switched off.
void Build(engine::World& world, engine::GameObject* manager) {
    engine::Panel* canvas = UiKit::Screen(world, "Canvas");
    BuildMainMenu(world, canvas->transform(), manager);
    BuildDifficultyMenu(world, canvas->transform(), manager);
    // Starts switched off and fully clear. Its sprite blocks input whatever its alpha, so if it
    // were left on, the main menu behind it would take no presses even though nothing could be
    // seen over it.
    DimLayer(world, canvas->transform(), "panelTransparency", "transparentBackground", kDimDepth, 0, false);
    BuildSettings(world, canvas->transform(), manager);
    BuildInfo(world, canvas->transform(), manager);
    // The store is laid out elsewhere but gets the same depth as the cards built here, so it lies
    // on the same level as they do.
    StoreLayout::Build(world, canvas->transform(), manager, kPopupDepth);
    BuildInitialControls(world, canvas->transform(), manager);
    BuildControls(world, canvas->transform(), manager);
    BuildCalibration(world, canvas->transform(), manager);
    // The menu comes in from dark: this layer fades out on entry.
    DimLayer(world, canvas->transform(), "panelTransparency2", "transparentBackground2", kEntryFadeDepth,
             0.8f, true);
}

// Makes a separate screen rather than a child of the menu's canvas, with its own depth. The black
// sprite begins with an alpha of 0, so nothing changes on screen at first, but it already blocks
// input while the layer is active.
void BuildStartFade(engine::World& world) {
    engine::Panel* layer = UiKit::Screen(world, "panelTransparencyStartGame");
    layer->depth = kStartFadeDepth;
    auto* black = world.CreateObject("transparentBackgroundStartGame", layer->transform())
                      ->AddComponent<engine::Sprite>();
    black->SetAnchor(AnchorPreset::Stretch);
    black->size = {0, 0};
    black->color = engine::Color(0, 0, 0, 0);
    black->blocksInput = true;
}

// Refills the selected plane from the prefs that AirplaneManager holds for its index, so
// Globals::selectedPlane.index must be set before the call. If there is no current world, no "Main
// Manager", no AirplaneManager on it or no prefs for the index, the chain stops quietly and the
// plane keeps the values it had.
void PrepareSelectedPlane() {
    engine::World* world = engine::World::Current();
    if (engine::GameObject* main = world ? world->Find("Main Manager") : nullptr)
        if (auto* planes = main->GetComponent<game::AirplaneManager>())
            if (game::AirplanePrefs* prefs = planes->GetPrefs(game::Globals::selectedPlane.index))
                game::Globals::selectedPlane.SetFromAirplanePrefs(*prefs);
    // Both saves stand outside the lookup and so run even when it found nothing; the index chosen
    // by the player is written in either case.
    game::SaveManager::SaveSelectedPlaneIndex();
    game::SaveManager::SaveAllGameData();
}

} // namespace content::MenuLayout
