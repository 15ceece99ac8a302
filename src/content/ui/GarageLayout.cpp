/*
 * Builds the garage: the frame with tabs, money and navigation, the plane and shop tabs, the
 * missions pop-up on a canvas of its own, and the row of plane models in front of the camera. The
 * widgets start with placeholder values and are tied to the managers through object names and
 * handler names, many of them put together from a stat or ability name. Build, BuildMissions and
 * BuildCarousel are separate entry points and share no state. Positions on the plane tab depend on
 * one another through the width and margin constants, so the stats card, the Next arrow and the
 * lock card should be changed together.
 */
#include "content/ui/GarageLayout.h"

#include <string>

#include "content/PlaneCatalogue.h"
#include "content/hud/ResultsLayout.h"
#include "content/hud/StartOffersLayout.h"
#include "content/planes/PlaneModelBuilder.h"
#include "content/ui/MenuLayout.h"
#include "content/ui/MenuWidgets.h"
#include "content/ui/Palette.h"
#include "content/ui/UiKit.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/menu/MenuAirplaneHandler.h"
#include "game/menu/MenuGarageManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/hud/PanelShaker.h"
#include "game/menu/ButtonFace.h"
#include "game/menu/MenuItemTweener.h"
#include "game/menu/MenuPopupTweener.h"
#include "game/menu/MenuUpgradesManager.h"
#include "game/menu/NarrowScreenPlace.h"
#include "game/menu/ScreenWidthFit.h"

namespace content::GarageLayout {

namespace {
using engine::AnchorPreset;
using game::OutScreenOrientation;
using MenuWidgets::KeyButton;
using MenuWidgets::KeyText;
using MenuWidgets::Row;

// The shop's price buttons call the upgrades manager; the other buttons built here call the garage
// manager.
constexpr const char* kGarage = "MenuGarageManager";
constexpr const char* kUpgrades = "MenuUpgradesManager";
using MenuLayout::kTopCountersWidth;
// The stats card on the right, and the lock card: beside Missions on a wide screen, under the
// plane's name on a narrower one, where beside Missions it would lie over the card's last rows.
constexpr float kStatsCardWidth = 560;
constexpr float kEdgeMargin = 24;
constexpr float kLockWidth = 440;
constexpr float kLockHeight = 130;
// Measured from the bottom left corner. Back and Missions end at 30 + 240 = 270, so 290 leaves 20
// between them and the lock card.
constexpr engine::Vector2 kLockWidePlace{290, 150};
constexpr engine::Vector2 kLockNarrowPlace{kEdgeMargin, 430}; // above the arrows, below the name
constexpr float kLockNarrowScale = 0.82f;                      // fits between the two
// In front of the camera, the chosen plane left of centre, clear of the stats card.
const engine::Vector3 kChosenPlaneAt{-8, -1.5f, 22};

// A coloured circle with a glyph in its middle, used for coins and also for the gem. The glyph is
// 0.6 of the diameter, so a dot of 34 gets type of about 20, in a box as large as the dot.
engine::Sprite* CoinDot(engine::World& world, const std::string& name, engine::Transform* parent, float size,
                        engine::Color color, const char* glyph) {
    auto* dot = world.CreateObject(name, parent)->AddComponent<engine::Sprite>();
    dot->SetSize(size, size);
    dot->shape = engine::SpriteShape::Circle;
    dot->color = color;
    engine::Label* mark = UiKit::Text(world, name + "Glyph", dot->transform(), glyph, size * 0.6f, Palette::White);
    mark->SetSize(size, size);
    return dot;
}

// A price button: the face calls the handler; the coin and the price sit over it as siblings, so
// the controller can hide them without hiding the button.
engine::Button* PriceButton(engine::World& world, engine::Transform* parent, const std::string& button,
                            const std::string& coin, const std::string& price, engine::Vector2 at, float width,
                            engine::Color color, engine::GameObject* manager, const char* className,
                            const std::string& handler) {
    // The button's own text stays empty, because the price is a label beside it in the tree. All
    // three parts are placed from the same `at` in the parent's space, so moving the button later
    // does not bring the coin and the price along.
    engine::Button* b = UiKit::PushButton(world, button, parent, "", width, 48, color);
    b->gameObject()->AddComponent<game::ButtonFace>();
    b->SetPosition(at);
    MenuWidgets::CallByName(b, manager, className, handler);
    engine::Sprite* dot = CoinDot(world, coin, parent, 30, Palette::Gold, UiKit::kCoinGlyph);
    // As siblings of the button the coin and the price need a depth of their own to be drawn over
    // its face.
    dot->depth = 5;
    dot->SetPosition({at.x - width / 2 + 26, at.y});
    engine::Label* amount = UiKit::Text(world, price, parent, "0", 24, Palette::White);
    amount->depth = 5;
    amount->SetSize(width - 56, 40);
    // On a button 180 wide the coin covers -79 to -49 from the middle and the price box -44 to 80.
    // The price is aligned right, so it keeps 10 to the button's edge and grows towards the coin
    // as digits are added.
    amount->SetPosition({at.x + 18, at.y});
    amount->alignment = engine::TextAlignment::MiddleRight;
    amount->bold = true;
    return b;
}

engine::ProgressBar* Bar(engine::World& world, const std::string& name, engine::Transform* parent,
                         engine::Vector2 at, float width) {
    auto* bar = world.CreateObject(name, parent)->AddComponent<engine::ProgressBar>();
    // With the pivot at the left end, `at` is where the bar begins and not its middle, unlike the
    // labels placed around it.
    bar->pivot = {0, 0.5f};
    bar->SetSize(width, 20);
    bar->SetPosition(at);
    bar->value = 0;
    return bar;
}

// Builds what surrounds the tabs' content. Each group is a row anchored to one edge of the screen,
// and its out-of-screen side is that same edge, so the groups part in different directions.
void BuildFrame(engine::World& world, engine::Transform* canvas, engine::GameObject* manager) {
    engine::Panel* tabs = Row(world, "panelGarageTabs", canvas, AnchorPreset::Top, {720, 90}, {0, -20},
                              OutScreenOrientation::OutTop);
    const char* tabNames[][3] = {{"btnGarageTabPlane", "GarageTabPlane", "OnGaragePlaneClicked"},
                                 {"btnGarageTabShop", "GarageTabShop", "OnGarageShopClicked"},
                                 {"btnGarageTabFreeCoins", "GarageTabFreeCoins", "OnGarageFreeCoinsClicked"}};
    for (int i = 0; i < 3; ++i) {
        engine::Button* b = KeyButton(world, tabNames[i][0], tabs->transform(), tabNames[i][1], 220, 70,
                                      Palette::Dusk, manager, kGarage, tabNames[i][2]);
        // The tabs stand at -235, 0 and 235. At 220 wide that leaves 15 between them, and the
        // three cover 690 of the row's 720.
        b->SetPosition({-235.0f + 235.0f * static_cast<float>(i), 0});
    }
    game::ScreenWidthFit::Attach(tabs, 720, kTopCountersWidth);
    engine::Panel* left = Row(world, "panelGarageBottomLeft", canvas, AnchorPreset::BottomLeft, {300, 190},
                              {30, 30}, OutScreenOrientation::OutLeft);
    engine::Button* back = KeyButton(world, "btnGarageBack", left->transform(), "Back", 240, 76, Palette::Dusk,
                                     manager, kGarage, "OnGarageBackClicked");
    MenuWidgets::Anchor(back, AnchorPreset::BottomLeft);
    engine::Button* missions = KeyButton(world, "btnGarageMissions", left->transform(), "GarageMissions", 240, 76,
                                         Palette::Green, manager, kGarage, "OnGarageMissionsClicked");
    MenuWidgets::Anchor(missions, AnchorPreset::BottomLeft);
    // Placed from Back's position, so Back has to be anchored first. The step of 92 is Back's
    // height of 76 and a gap of 16, and the pair fills 168 of the row's 190.
    missions->SetPosition({back->position().x, back->position().y + 92});
    engine::Panel* right = Row(world, "panelGarageBottomRight", canvas, AnchorPreset::BottomRight, {320, 110},
                               {-30, 30}, OutScreenOrientation::OutRight);
    engine::Button* play = KeyButton(world, "btnGaragePlay", right->transform(), "Play", 280, 96, Palette::Accent,
                                     manager, kGarage, "OnGaragePlayClicked");
    MenuWidgets::Anchor(play, AnchorPreset::BottomRight);
    // Play is the garage's default button; the missions pop-up has a default of its own in its
    // Close button.
    play->isDefault = true;
    play->gameObject()->AddComponent<game::ButtonFace>();

    engine::Panel* money = Row(world, "panelGarageMoney", canvas, AnchorPreset::Bottom, {420, 70}, {0, 40},
                               OutScreenOrientation::OutBottom);
    // The background widens with the digits; the coin keeps to its left edge, the gem to its right.
    auto* bck = world.CreateObject("bckGarageMoney", money->transform())->AddComponent<engine::Sprite>();
    // This is the starting width. What hangs on the background is anchored to its left or right
    // edge, so it follows when the width changes.
    bck->SetSize(game::MenuGarageManager::kMoneyBaseWidth, 56);
    bck->shape = engine::SpriteShape::RoundedRect;
    bck->cornerRadius = 28;
    bck->color = Palette::Shade;
    // More coins and gems: the store, just past the counter's right end (it follows the width).
    // The counter sits left of centre by half the button, so the pair stays between Back and
    // Play even on a 4:3 screen with a ten-digit purse.
    constexpr float kStoreButton = 48, kStoreGap = 8;
    bck->SetPosition({-(kStoreButton + kStoreGap) / 2, 0});
    engine::Button* more = UiKit::PushButton(world, "btnGarageStore", bck->transform(), "+", kStoreButton,
                                             kStoreButton, Palette::Gold);
    MenuWidgets::Anchor(more, AnchorPreset::Right);
    // Anchored by its right edge, the button ends 56 past the counter and begins 8 past it, which
    // is the gap.
    more->SetPosition({kStoreButton + kStoreGap, 0});
    MenuWidgets::CallByName(more, manager, kGarage, "OnGarageStoreClicked");
    const char* labels[] = {"lblGarageCoin", "lblGarageGem"};
    for (int i = 0; i < 2; ++i) {
        const bool coin = i == 0;
        engine::Sprite* dot = CoinDot(world, std::string(labels[i]) + "Icon", bck->transform(), 34,
                                      coin ? Palette::Gold : Palette::Gem, coin ? UiKit::kCoinGlyph : UiKit::kGemGlyph);
        dot->SetAnchor(coin ? AnchorPreset::Left : AnchorPreset::Right);
        // Coin and gem mirror each other. The dot starts 6 inside its edge and ends at 40, and the
        // amount starts at 44, so the two amounts grow towards each other from opposite ends.
        dot->SetPosition({coin ? 6.0f : -6.0f, 0});
        engine::Label* amount = UiKit::Text(world, labels[i], bck->transform(), "0", 22, Palette::White);
        amount->SetAnchor(coin ? AnchorPreset::Left : AnchorPreset::Right);
        amount->SetSize(100, 40);
        amount->SetPosition({coin ? 44.0f : -44.0f, 0});
        amount->alignment = coin ? engine::TextAlignment::MiddleLeft : engine::TextAlignment::MiddleRight;
        amount->bold = true;
        // A ten-digit purse shrinks to one line rather than breaking across two.
        amount->wrap = false;
        // Works together with the line above: the text may not wrap, so it has to get smaller to
        // stay within its 100.
        amount->autoShrink = true;
    }
}

// One line per stat: the name above its bar on the left, the value in the middle and the price
// button on the right. From the card's middle these cover -265 to -35, -5 to 65 and 75 to 255,
// inside a half width of 280.
void BuildStatsCard(engine::World& world, engine::Transform* tab, engine::GameObject* manager) {
    engine::Sprite* card = UiKit::Card(world, "panelPlaneStats", tab, kStatsCardWidth, 430);
    card->SetAnchor(AnchorPreset::Right);
    card->SetPosition({-kEdgeMargin, 0});
    const char* keys[] = {"PlaneHitPoint", "PlaneArmor", "PlaneFuel", "PlaneManeuver", "PlaneDamage"};
    for (int i = 0; i < game::MenuGarageManager::kStatCount; ++i) {
        // The stat's name goes into the object names and into the handler's name, as in
        // OnGaragePlane + name + Clicked, so renaming a stat also means renaming the method it
        // calls. The text keys above are a separate list and must keep the same order and length
        // as kStatNames.
        const std::string s = game::MenuGarageManager::kStatNames[static_cast<size_t>(i)];
        // The lines stand at 150, 78, 6, -66 and -138. The name and the value sit 14 above that
        // height and the bar 14 below it.
        const float y = 150.0f - 72.0f * static_cast<float>(i);
        engine::Label* name = KeyText(world, "lblPlane" + s + "Name", card->transform(), keys[i], 24, Palette::Ink);
        name->SetSize(150, 40);
        name->SetPosition({-190, y + 14});
        name->alignment = engine::TextAlignment::MiddleLeft;
        name->autoShrink = true;
        Bar(world, "progPlane" + s, card->transform(), {-265, y - 14}, 230);
        engine::Label* value = UiKit::Text(world, "lblPlane" + s + "Value", card->transform(), "0", 24, Palette::Ink);
        value->SetSize(70, 40);
        value->SetPosition({30, y + 14});
        value->alignment = engine::TextAlignment::MiddleRight;
        value->bold = true;
        PriceButton(world, card->transform(), "btnPlane" + s, "imgPlane" + s + "Coin", "lblPlane" + s + "Coin",
                    {165, y}, 180, Palette::Green, manager, kGarage, "OnGaragePlane" + s + "Clicked");
    }
    // The repair takes the armor upgrade's place while the armor is damaged.
    engine::Button* repair = UiKit::PushButton(world, "btnPlaneRepair", card->transform(), "", 180, 48, Palette::Accent);
    repair->gameObject()->AddComponent<game::ButtonFace>();
    repair->SetPosition({165, 150.0f - 72.0f});
    MenuWidgets::CallByName(repair, manager, kGarage, "OnGaragePlaneRepairClicked");
    engine::Label* word = KeyText(world, "lblPlaneRepairText", repair->transform(), "PlaneRepair", 16, Palette::White);
    word->SetSize(170, 16);
    // The word keeps to a strip at the top of the button, from 7 to 23 above its middle, and
    // leaves the lower part free.
    word->SetPosition({0, 15});
    // Off at first, as it shares its place with the armor's price button and both would take the
    // same touches.
    repair->gameObject()->SetActive(false);
}

void BuildPlaneInfo(engine::World& world, engine::Transform* tab, engine::GameObject* manager) {
    // The name and the hint below it start empty and are anchored to the top left corner, so they
    // keep their place there on a screen of any size.
    engine::Label* name = UiKit::Text(world, "lblPlaneName", tab, "", 48, Palette::White);
    name->SetAnchor(AnchorPreset::TopLeft);
    name->SetSize(700, 64);
    name->SetPosition({40, -130});
    name->alignment = engine::TextAlignment::MiddleLeft;
    name->bold = true;
    name->outlineWidth = 3;
    name->outlineColor = Palette::AccentDark;
    engine::Label* hint = UiKit::Text(world, "lblPlaneSwipe", tab, "", 28, Palette::White);
    hint->SetAnchor(AnchorPreset::TopLeft);
    hint->SetSize(700, 40);
    hint->SetPosition({40, -185});
    hint->alignment = engine::TextAlignment::MiddleLeft;
    hint->shadow = true;
    hint->outlineWidth = 2; // white on a pale sky needs an edge to read
    hint->outlineColor = Palette::Ink;
    const char* arrows[][3] = {{"btnPlanePrevious", "<", "OnGaragePlanePreviousClicked"},
                               {"btnPlaneNext", ">", "OnGaragePlaneNextClicked"}};
    for (int i = 0; i < 2; ++i) {
        engine::Button* b = UiKit::PushButton(world, arrows[i][0], tab, arrows[i][1], 80, 80, Palette::Dusk);
        // Next sits just left of the stats card, so the two never meet on a narrow screen.
        MenuWidgets::Anchor(b, i == 0 ? AnchorPreset::Left : AnchorPreset::Right);
        // The stats card begins 24 + 560 = 584 from the right edge of the screen. The arrow's
        // right edge is at 608, one margin further in.
        b->SetPosition({i == 0 ? 30.0f : -(kEdgeMargin + kStatsCardWidth + kEdgeMargin), 0});
        MenuWidgets::CallByName(b, manager, kGarage, arrows[i][2]);
    }

    engine::Sprite* lock = UiKit::Card(world, "panelPlaneLock", tab, kLockWidth, kLockHeight);
    lock->SetAnchor(AnchorPreset::BottomLeft);
    lock->SetPosition(kLockWidePlace); // clear of Missions and Back
    auto* place = lock->gameObject()->AddComponent<game::NarrowScreenPlace>();
    // The narrowest screen on which the wide place still works: 290 + 440 + 24 + 560 + 24 = 1338.
    // Below that the lock card would come closer than one margin to the stats card.
    place->minUiWidth = kLockWidePlace.x + kLockWidth + kEdgeMargin + kStatsCardWidth + kEdgeMargin;
    place->narrowPosition = kLockNarrowPlace;
    place->narrowScale = kLockNarrowScale;
    place->contentWidth = kLockWidth;
    // The width the lock card cannot use in its narrow place: the margin at the left, the gap
    // between the cards, the stats card and the margin at the right, 632 in all.
    place->reserved = kEdgeMargin + kEdgeMargin + kStatsCardWidth + kEdgeMargin;
    engine::Label* locked = KeyText(world, "lblPlaneLocked", lock->transform(), "PlaneLocked", 30, Palette::AccentDark);
    locked->SetSize(200, 44);
    locked->SetPosition({-100, 28});
    locked->bold = true;
    CoinDot(world, "imgPlaneLockCoin", lock->transform(), 36, Palette::Gold, UiKit::kCoinGlyph)->SetPosition({-180, -26});
    engine::Label* price = UiKit::Text(world, "lblPlaneLockCoin", lock->transform(), "0", 30, Palette::Ink);
    price->SetSize(200, 44);
    price->SetPosition({-60, -26});
    price->alignment = engine::TextAlignment::MiddleLeft;
    price->bold = true;
    // This label lies over the same ground as the coin and the coin price, from -200 to 20, so it
    // is an alternative to them: with both shown the texts would overlap. It starts empty.
    engine::Label* store = UiKit::Text(world, "lblPlaneLockCoinIAP", lock->transform(), "", 30, Palette::Ink);
    store->SetSize(220, 44);
    store->SetPosition({-90, -26});
    store->bold = true;
    engine::Button* buy = KeyButton(world, "btnPlaneBuy", lock->transform(), "PlaneBuy", 160, 80, Palette::Green,
                                    manager, kGarage, "OnGaragePlaneBuyClicked");
    buy->gameObject()->AddComponent<game::ButtonFace>();
    // The button covers 40 to 200 and so begins exactly where the price's box ends. A wider price
    // label would run under it.
    buy->SetPosition({120, 0});
}

void BuildShop(engine::World& world, engine::Transform* tab, engine::GameObject* manager) {
    // Between the tabs above and Missions and Back below.
    engine::Sprite* card = UiKit::Card(world, "panelShopAbilities", tab, 1240, 440);
    card->SetPosition({0, 48});
    game::ScreenWidthFit::Attach(card, 1240, 24);
    engine::Label* title = KeyText(world, "lblShopAbilitiesTitle", card->transform(), "ShopAbilitiesTitle", 36, Palette::Ink);
    title->SetAnchor(AnchorPreset::Top);
    title->SetSize(600, 50);
    title->SetPosition({0, -10});
    title->bold = true;
    // Each ability gets a name, a note, a level bar and a price button. The text keys are made
    // from its name and the handler comes from the table, so a new ability needs the texts Ability
    // + name and the same with Desc.
    for (int i = 0; i < game::MenuUpgradesManager::kAbilityCount; ++i) {
        const auto& a = game::MenuUpgradesManager::kAbilities[static_cast<size_t>(i)];
        const std::string n = a.name;
        // The first six abilities fill the left column and the next six the right one, from 142
        // down to -158. The grid holds twelve: index 12 would get the same place as index 6.
        const float x = i < 6 ? -310.0f : 310.0f;
        const float y = 142.0f - 60.0f * static_cast<float>(i % 6);
        engine::Label* name = KeyText(world, "lblUpgrade" + n + "Name", card->transform(), "Ability" + n, 22, Palette::Ink);
        name->SetSize(250, 30);
        name->SetPosition({x - 160, y + 10});
        name->alignment = engine::TextAlignment::MiddleLeft;
        name->bold = true;
        name->autoShrink = true;
        engine::Label* desc = KeyText(world, "lblUpgrade" + n + "Desc", card->transform(), "Ability" + n + "Desc", 15, Palette::InkSoft);
        // Under the name and on under the level bar, up to the price: a note as long as Second
        // Chance's keeps one line at the size of the others.
        desc->SetSize(395, 18);
        // The note runs from x - 285, flush with the name, to x + 110, which is 5 short of the
        // price button. It lies 11 to 29 below the line's middle, just under the bar, which ends
        // at 10.
        desc->SetPosition({x - 87.5f, y - 20});
        desc->alignment = engine::TextAlignment::MiddleLeft;
        desc->autoShrink = true;
        // The bar starts at x - 25, which is 10 past the name's box, and ends at x + 105, which is
        // 10 before the price button.
        Bar(world, "progUpgrade" + n, card->transform(), {x - 25, y}, 130);
        PriceButton(world, card->transform(), "btnUpgrade" + n, "imgUpgrade" + n + "Coin", "lblUpgrade" + n + "Coin",
                    {x + 200, y}, 170, Palette::Green, manager, kUpgrades, a.handler);
    }
}
// The best score, beside the garage while a best exists.
void BuildHighScore(engine::World& world, engine::Transform* canvas) {
    engine::Panel* row = Row(world, "panelHighScore", canvas, AnchorPreset::TopRight, {300, 60}, {-30, -120},
                             OutScreenOrientation::OutRight);
    engine::Sprite* back = UiKit::Card(world, "bckHighScore", row->transform(), 300, 60);
    back->color = Palette::Shade;
    engine::Label* title = KeyText(world, "lblHighScoreTitle", back->transform(), "HighScore", 24, Palette::Gold);
    title->SetSize(120, 40);
    // The title covers -140 to -20 and the value -20 to 140, so the boxes meet without
    // overlapping. They are aligned to opposite ends, which keeps the texts apart.
    title->SetPosition({-80, 0});
    title->alignment = engine::TextAlignment::MiddleLeft;
    title->bold = true;
    engine::Label* value = UiKit::Text(world, "lblHighScoreValue", back->transform(), "0", 26, Palette::White);
    value->SetSize(160, 40);
    value->SetPosition({60, 0});
    value->alignment = engine::TextAlignment::MiddleRight;
    value->bold = true;
}

// The missions pop-up: the three missions with their successors, the level and the rank, and a
// close button the results pass holds until it has ended.
void BuildMissionsPopup(engine::World& world, engine::Transform* canvas, engine::GameObject* manager) {
    auto* layer = world.CreateObject("panelPopupMenu", canvas)->AddComponent<engine::Panel>();
    // "Panel" carries the card, so the awards' shake moves the card and all on it.
    auto* shaken = world.CreateObject("Panel", layer->transform())->AddComponent<engine::Panel>();
    // The shaker sits on the inner panel and the pop-up's tweener on the outer layer, so the two
    // work on different objects.
    shaken->gameObject()->AddComponent<game::PanelShaker>();
    engine::Sprite* card = UiKit::Card(world, "panelPopupMenuInner", shaken->transform(), 620, 540);
    BuildPopupResults(world, card->transform(), 0);
    engine::Button* close = KeyButton(world, "btnPopupMenuClose", card->transform(), "Close", 220, 72,
                                      Palette::Accent, manager, kGarage, "OnGarageMissionsCloseClicked");
    // Close is a child of the card and so moves with it when it shakes. It ends 29 above the
    // card's lower edge at -270.
    close->SetPosition({0, -205});
    close->isDefault = true;
    layer->gameObject()->AddComponent<game::MenuPopupTweener>();
    // The layer is hidden once its content and components are in place, so the garage starts
    // without the pop-up over it.
    layer->gameObject()->SetActive(false);
}
// Two spots on the chosen plane, from above on the left and low on the right. Their intensity is
// the selector's (up to 10 on a plane), so the colour carries the scale.
void BuildSpotlights(engine::World& world, engine::GameObject* camera) {
    struct Spot {
        const char* name;
        engine::Vector3 at;
        float range, angle;
    } spots[] = {{"Spotlight", {-15, 9, 13}, 30, 46}, {"Spotlight2", {2, 3, 12}, 26, 40}};
    for (const Spot& s : spots) {
        // Without a camera the lights have no parent and their places count from the world's
        // origin. The carousel does the same, so the two still match.
        engine::GameObject* o = world.CreateObject(s.name, camera ? camera->transform() : nullptr);
        o->transform()->SetLocalPosition(s.at);
        // Both points are in the camera's space, so their difference is the direction to the
        // chosen plane. For the first light that is (7, -10.5, 9), a distance of 15.5, well within
        // its range of 30. Moving kChosenPlaneAt turns both lights along with the planes.
        o->transform()->SetLocalRotation(engine::Quat::LookRotation(kChosenPlaneAt - s.at));
        auto* light = o->AddComponent<engine::Light>();
        light->type = engine::LightType::Spot;
        light->color = engine::Color(0.06f, 0.056f, 0.046f, 1);
        // Dark until the selector raises it. At its top value of 10 the red part of the colour
        // comes to 0.06 * 10 = 0.6.
        light->intensity = 0;
        light->range = s.range;
        light->spotAngle = s.angle;
    }
}
} // namespace

// The missions pop-up has a canvas at pop-up depth because the garage's own canvas lies under the
// menu's, and the pop-up would be covered there. The sparkles and the awards are built with depths
// of their own and are not children of this canvas.
void BuildMissions(engine::World& world, engine::GameObject* manager) {
    engine::Panel* canvas = UiKit::Screen(world, "GarageMissionsCanvas");
    canvas->depth = MenuLayout::kPopupDepth;
    BuildMissionsPopup(world, canvas->transform(), manager);
    BuildSparkles(world, kMissionsSparklesDepth);
    BuildResultsAwards(world, {kMissionsAwardBackdrop, "garageAwardBackground", kMissionsAwardDepth, false});
}

// Builds the frame and two of the tabs. The canvas name is a fixed point: the free-coins tab looks
// it up to add itself, so it has to be built after this.
void Build(engine::World& world, engine::GameObject* manager) {
    engine::Panel* canvas = UiKit::Screen(world, "GarageCanvas");
    // Under the menu's canvas, so its dimming layers and pop-ups (the store's offer) cover it.
    canvas->depth = -1;
    BuildFrame(world, canvas->transform(), manager);
    BuildHighScore(world, canvas->transform());
    engine::Panel* plane = UiKit::Screen(world, "panelGarageTabPlane", canvas->transform());
    plane->SetAnchor(AnchorPreset::Stretch);
    // A stretched panel with a size of zero is exactly as large as its parent, so anchors inside
    // the tab refer to the edges of the whole canvas. The shop's panel below relies on the same.
    // Neither tab is switched off here.
    plane->size = {0, 0};
    BuildStatsCard(world, plane->transform(), manager);
    BuildPlaneInfo(world, plane->transform(), manager);
    engine::Panel* shop = UiKit::Screen(world, "panelGarageTabShop", canvas->transform());
    shop->SetAnchor(AnchorPreset::Stretch);
    shop->size = {0, 0};
    BuildShop(world, shop->transform(), manager);
}

// Builds the row of planes and their lights as children of the camera, so they stay in front of it
// wherever it points. Returns the row, which is the one object to move in order to slide the
// planes along. The lights are not part of the row and stay on the chosen place.
engine::GameObject* BuildCarousel(engine::World& world) {
    engine::GameObject* camera = world.Find("Main Camera");
    engine::GameObject* row = world.CreateObject("Plane Carousel", camera ? camera->transform() : nullptr);
    row->transform()->SetLocalPosition(kChosenPlaneAt);
    BuildSpotlights(world, camera);
    for (int i = 0; i < kPlaneCatalogueSize; ++i) {
        const PlaneModel& model = PlaneModelBuilder::Get(i);
        engine::GameObject* plane = world.CreateObject("MenuAirplane" + std::to_string(i), row->transform());
        // Planes stand side by side at equal distances, in the order of the catalogue. Plane 0 is
        // at kCameraXOffset and plane i is i distances further along x, so a plane's index can be
        // worked out from its place.
        plane->transform()->SetLocalPosition({game::MenuGlobals::kPlaneDistance * static_cast<float>(i) +
                                                  game::MenuGlobals::kCameraXOffset,
                                              0, 0});
        plane->transform()->SetLocalEulerAngles({12, 235, 0});
        plane->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
        auto* body = world.CreateObject("Body", plane->transform())->AddComponent<engine::MeshRenderer>();
        body->mesh = model.body;
        const char* names[] = {"Propeller", "Propeller2"};
        // The names above cover two propellers, so the loop stops there even if a model lists
        // more. A model with none gets just a body.
        for (size_t p = 0; p < model.propellers.size() && p < 2; ++p) {
            engine::GameObject* prop = world.CreateObject(names[p], plane->transform());
            // The place is relative to the plane, so it is turned and scaled with it: at a scale
            // of 0.8 a propeller 1 away from the model's origin ends up 0.8 away.
            prop->transform()->SetLocalPosition(model.propellers[p]);
            prop->AddComponent<engine::MeshRenderer>()->mesh = model.propeller;
        }
        // Added after the body and the propellers, so these children are there from the handler's
        // start.
        plane->AddComponent<game::MenuAirplaneHandler>();
    }
    return row;
}

} // namespace content::GarageLayout
