/*
 * Checks the garage's prices, purchases, repairs, abilities, missions and plane row, mostly
 * through a whole game run headless. GarageSession loads the main scene, waits for the menu and
 * opens the garage; a test then calls the handler a button would call, lets frames run, and reads
 * labels, buttons and stored figures. Coins and upgrade levels sit in Globals::playerStats, which
 * is static and outlives a test, so the tests set the values they depend on and put changed levels
 * back. Two tests also read the profile from a second process to see what has reached the disc.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "app/GameSession.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/AirplaneManager.h"
#include "game/core/Globals.h"
#include "game/menu/MenuGarageManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuUpgradesManager.h"
#include "game/menu/MessageBoxManager.h"
#include "game/menu/MenuPlaneCarousel.h"
#include "game/menu/PlaneSelector.h"
#include "game/missions/MissionManager.h"
#include "game/save/SaveManager.h"
#include "helpers/ProcessRun.h"
#include "helpers/TempFolder.h"

using game::MenuGarageManager;
using game::MenuGlobals;
using game::MenuManager;

namespace {
// Waits are counted in frames of this length: 40 frames are about 0.67 s, 90 are 1.5 s.
constexpr float kFrame = 1.0f / 60.0f;

// A session from the main scene into the garage, on its own profile, with `coins` to spend.
class GarageSession {
  public:
    // The wait for the menu is capped at 600 frames, ten simulated seconds, so a load that hangs
    // cannot hang the test. The coins go in after the load and before the garage opens, so the
    // garage's first frame already sees them.
    GarageSession(const std::string& profile, int coins) : session(Options(profile)) {
        session.Start();
        for (int i = 0; i < 600 && !Ready(); ++i)
            session.Frame(kFrame);
        game::Globals::playerStats.totalCoins = coins;
        World().FindObjectOfType<MenuManager>()->OnMainGarageClicked();
        Settle();
    }
    // Static because the constructor's initializer calls it to build `session`, before there is a
    // finished object to call it on.
    static app::AppOptions Options(const std::string& profile) {
        app::AppOptions o;
        o.headless = true;
        o.profileDir = profile;
        o.startScene = "mainScene";
        return o;
    }
    engine::World& World() { return session.World(); }
    // The conditions run from the cheapest to the most dependent: the buttons are asked about only
    // once the menu scene is active and its manager exists.
    bool Ready() {
        return World().ActiveSceneName() == "menuScene" && World().FindObjectOfType<MenuManager>() &&
               MenuManager::ButtonsReady();
    }
    MenuGarageManager& Garage() { return *World().FindObjectOfType<MenuGarageManager>(); }
    game::MenuUpgradesManager& Upgrades() { return *World().FindObjectOfType<game::MenuUpgradesManager>(); }
    // Gives a reference to the manager's own record, not a copy, so a test can damage or max out a
    // plane by writing to it and the garage shows the change on a following frame.
    game::AirplanePrefs& Plane(int i) { return *game::SaveManager::FindAirplaneManager()->GetPrefs(i); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            session.Frame(kFrame);
    }
    // One frame always runs before the buttons are asked, so a click just made gets an update
    // before its result is judged. The wait then ends as soon as the buttons are ready, or after
    // 300 more frames (5 s).
    void Settle() {
        Frames(1);
        for (int i = 0; i < 300 && !MenuManager::ButtonsReady(); ++i)
            Frames(1);
    }
    // Moves the row to plane `i` and waits until the camera rests on it.
    void Select(int i) {
        World().FindObjectOfType<game::PlaneSelector>()->MoveTo(i);
        Frames(40);
        Settle();
    }
    // False covers three cases: no such object, an object hidden by itself or a parent, and a
    // visible button that is greyed out. A found, active object must carry a Button.
    bool Enabled(const char* name) {
        engine::GameObject* o = World().FindIncludingInactive(name);
        return o && o->activeInHierarchy() && o->GetComponent<engine::Button>()->isEnabled;
    }
    // Reads hidden labels too, so a matching text does not show that the label is in view.
    std::string Text(const char* name) {
        engine::GameObject* o = World().FindIncludingInactive(name);
        return o ? o->GetComponent<engine::Label>()->text : "";
    }
    app::GameSession session;
};
} // namespace

// Only static functions are called here, so no session is needed.
TEST(Garage, PricesFollowTheTablesAndStopAtTheMaximum) {
    game::AirplanePrefs p;
    p.planeListIndex = 0; // four upgrade steps
    // Each 10 points already bought double the price: 100 gives 500, 110 gives 1000, and so on to
    // 130 with 4000. At the maximum of 140 the formula still gives a price, 8000; the cap shows on
    // the button, as the repair test checks with MAX.
    struct Case {
        int start, max, cost;
    } cases[] = {{100, 140, 500}, {110, 140, 1000}, {120, 140, 2000}, {130, 140, 4000}, {140, 140, 8000}};
    for (const Case& c : cases) {
        p.startHitPoint = c.start;
        p.maxHitPoint = c.max;
        EXPECT_EQ(MenuGarageManager::StatCost(p, 0), c.cost) << c.start;
    }
    // Repair: (100 - 5 L) % of repairCoeffs[p] × missing / 300.
    p.planeListIndex = 9; // coefficient 15
    p.startArmor = 200;
    p.currentArmor = 140;
    // 200 - 140 leaves 60 armor missing. At level 0 that is 100 × 15 × 60 / 300 = 300; at level 5
    // the percentage is 75, giving 225; at level 8 it is 60, giving 180.
    struct Repair {
        int cheaperLevels, cost;
    } repairs[] = {{0, 300}, {5, 225}, {8, 180}};
    for (const Repair& r : repairs) {
        game::Globals::playerStats.cheaperRepairUpgradeCount = r.cheaperLevels;
        EXPECT_EQ(MenuGarageManager::RepairCost(p), r.cost) << r.cheaperLevels;
    }
    // The count is static, so a level left here would cheapen repairs in the tests that follow.
    game::Globals::playerStats.cheaperRepairUpgradeCount = 0;
    EXPECT_EQ(MenuGarageManager::MoneyBackgroundWidth(1234567, 5), 284);
    EXPECT_EQ(MenuGarageManager::MoneyBackgroundWidth(12, 999), 220);
    // The number in a product's name is not the plane's index: plane1 is index 6 and plane3 is
    // index 14. The two lookups go in opposite directions.
    EXPECT_EQ(MenuGarageManager::ProductOfPlane(6), "plane1");
    EXPECT_EQ(MenuGarageManager::ProductOfPlane(5), "");
    EXPECT_EQ(MenuGarageManager::PlaneOfProduct("plane3"), 14);
}

// The purse of 10,600 is traced through the whole test: 10,000 for the plane leaves 600, and 500
// for one hit-point step leaves 100, too little for the next step.
TEST(Garage, BuyingUpgradingAndFlyingTheSecondPlane) {
    testsupport::TempFolder profile("garage-buy");
    GarageSession s(profile.Path(), 10600);
    ASSERT_EQ(MenuGlobals::menuState, game::MenuState::GarageMenu);
    s.Select(2); // 25,000 coins: too few
    EXPECT_FALSE(s.Enabled("btnGaragePlay"));
    s.Garage().OnGaragePlaneBuyClicked();
    s.Frames(2);
    EXPECT_TRUE(s.Plane(2).isLocked);
    EXPECT_EQ(game::Globals::playerStats.totalCoins, 10600);
    // A refused purchase opens this box, and it has to be closed before the test can go on in the
    // garage. The same pointer closes it again after the refused upgrade further down.
    auto* box = s.World().FindObjectOfType<game::MessageBoxManager>();
    ASSERT_TRUE(box->IsActive());
    box->OnMessageBoxCloseClicked();
    s.Settle();

    s.Select(1);
    EXPECT_EQ(s.Text("lblPlaneLockCoin"), "10,000");
    EXPECT_FALSE(s.Enabled("btnPlaneHitPoint")); // no upgrades on a locked plane
    // Enabled is also false for a grey button, so this second look tells hidden from greyed out.
    EXPECT_FALSE(s.World().Find("btnPlaneHitPoint")) << "a locked plane shows no blank price buttons";
    s.Garage().OnGaragePlaneBuyClicked();
    s.Settle();
    EXPECT_FALSE(s.Plane(1).isLocked);
    EXPECT_EQ(game::Globals::playerStats.totalCoins, 600);
    EXPECT_EQ(s.Text("lblPlaneHitPointCoin"), "500");
    s.Garage().OnGaragePlaneHitPointClicked();
    s.Settle();
    EXPECT_EQ(s.Plane(1).startHitPoint, 130);
    EXPECT_EQ(game::Globals::playerStats.totalCoins, 100);
    // The next step costs more than is left: nothing changes.
    s.Garage().OnGaragePlaneHitPointClicked();
    s.Frames(2);
    EXPECT_EQ(s.Plane(1).startHitPoint, 130);
    EXPECT_EQ(game::Globals::playerStats.totalCoins, 100);
    box->OnMessageBoxCloseClicked();
    s.Settle();

    // Purchases are on disc at once: another reader of the profile sees them.
    for (const char* field : {"totalCoins 100", "planeIsLocked1 False", "planeStartHitPoint1 130"}) {
        // Each entry is a key and its expected value split at the space: "totalCoins 100" asks for
        // totalCoins and expects "100" and a line end. The session is still running, so nothing
        // here waits for a save at exit.
        const std::string f = field;
        const std::string name = f.substr(0, f.find(' '));
        testsupport::ProcessRun r = testsupport::RunCommand(std::string(HEDGEHOP_PREFS_EXE) + " get " +
                                                            testsupport::ShellQuoted(profile.Path()) + " " + name);
        EXPECT_EQ(r.out, f.substr(f.find(' ') + 1) + "\n") << name;
    }

    EXPECT_TRUE(s.Enabled("btnGaragePlay"));
    // No frame runs after this click, so the plane, its upgraded health of 130 and the new menu
    // state must all be set within the call.
    s.Garage().OnGaragePlayClicked();
    EXPECT_EQ(game::Globals::selectedPlane.index, 1);
    EXPECT_EQ(game::Globals::selectedPlane.maxHealth, 130);
    EXPECT_EQ(MenuGlobals::menuState, game::MenuState::DifficultyMenu);
}

TEST(Garage, RepairTakesTheArmorButtonsPlaceUntilDone) {
    testsupport::TempFolder profile("garage-repair");
    GarageSession s(profile.Path(), 5000);
    game::AirplanePrefs& p = s.Plane(0);
    // Written straight into the live record, as if the plane had come back damaged; the next
    // frames swap the armor button for the repair button.
    p.currentArmor = p.startArmor - 20;
    s.Frames(3);
    EXPECT_TRUE(s.Enabled("btnPlaneRepair"));
    EXPECT_FALSE(s.Enabled("btnPlaneArmor"));
    // Taken before the repair, because the price depends on the missing armor and that is gone
    // afterwards.
    const int cost = MenuGarageManager::RepairCost(p);
    EXPECT_EQ(s.Text("lblPlaneArmorCoin"), std::to_string(cost));
    s.Garage().OnGaragePlaneRepairClicked();
    s.Settle();
    EXPECT_EQ(p.currentArmor, p.startArmor);
    EXPECT_EQ(game::Globals::playerStats.totalCoins, 5000 - cost);
    EXPECT_FALSE(s.Enabled("btnPlaneRepair"));
    EXPECT_TRUE(s.Enabled("btnPlaneArmor"));
    // A stat at its maximum says so on its grey button.
    p.startHitPoint = p.maxHitPoint;
    s.Frames(2);
    EXPECT_FALSE(s.Enabled("btnPlaneHitPoint"));
    EXPECT_EQ(s.Text("lblPlaneHitPointCoin"), "MAX");
}

TEST(Garage, AbilitiesCostDoublingPricesUpToTheEighthLevel) {
    testsupport::TempFolder profile("garage-abilities");
    GarageSession s(profile.Path(), 64000);
    game::PlayerStats& stats = game::Globals::playerStats;
    s.Garage().OnGarageShopClicked();
    s.Settle();
    for (const auto& a : game::MenuUpgradesManager::kAbilities) {
        SCOPED_TRACE(a.name);
        const int i = game::MenuUpgradesManager::Find(a.name);
        // The counter is a pointer to a member of PlayerStats, so one loop can set the level of
        // each ability. At level 7 the next price is 500 × 2^7 = 64,000, exactly the purse, and
        // the purchase must leave 0.
        stats.*a.counter = 7;
        stats.totalCoins = 64000;
        s.Frames(1);
        EXPECT_EQ(s.Text(("lblUpgrade" + std::string(a.name) + "Coin").c_str()), "64,000");
        EXPECT_TRUE(s.Upgrades().Buy(i));
        EXPECT_EQ(stats.*a.counter, 8);
        EXPECT_EQ(stats.totalCoins, 0);
        s.Frames(1);
        EXPECT_FALSE(s.Enabled(("btnUpgrade" + std::string(a.name)).c_str()));
        EXPECT_EQ(s.Text(("lblUpgrade" + std::string(a.name) + "Coin").c_str()), "MAX"); // not a blank button
        EXPECT_FALSE(s.Upgrades().Buy(i)); // no ninth level
        // Back to zero so that this level does not affect the next ability or a later test. The
        // refusal after the loop needs it too: at level 8 the ability would be refused for its
        // level, not for the price.
        stats.*a.counter = 0;
    }
    // One coin short of the first level's 500.
    stats.totalCoins = 499;
    EXPECT_FALSE(s.Upgrades().Buy(0));
    EXPECT_EQ(stats.saveMeUpgradeCount, 0);
}

// The menu's missions count what the garage and the upgrades are paid: a stat upgrade, a repair,
// a plane and an ability each complete their mission at once, saved to disk with the purchase.
TEST(Garage, PurchasesCompleteTheMenuMissions) {
    testsupport::TempFolder profile("garage-missions");
    GarageSession s(profile.Path(), 0);
    auto* missions = game::MissionManager::Find(s.World());
    ASSERT_NE(missions, nullptr);
    // The order of the rows matters: the upgrade and the repair act on plane 0, which is chosen at
    // the start, so the row that moves on to plane 1 comes last.
    struct Case {
        const char* what;
        game::Mission mission;
        std::function<void()> buy;
        bool onDisk; // completed by the purchase itself, so written with it
    } cases[] = {
        {"500 coins on a hit-point upgrade", {game::MissionType::SpendXCoins, 500, true},
         [&] { s.Garage().OnGaragePlaneHitPointClicked(); }, true},
        {"a repair", {game::MissionType::RepairThePlane, 1, false},
         [&] {
             s.Plane(0).currentArmor = s.Plane(0).startArmor - 10;
             s.Garage().OnGaragePlaneRepairClicked();
         },
         true},
        {"an ability level", {game::MissionType::UpgradeAnAbility, 1, false}, [&] { s.Upgrades().Buy(0); }, true},
        {"the second plane", {game::MissionType::BuyAPlane, 1, false},
         [&] {
             s.Select(1);
             s.Garage().OnGaragePlaneBuyClicked();
             s.Frames(1); // the menu pass counts the planes owned
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::Globals::playerStats.totalCoins = 20000;
        // Slot 0 holds the mission under test. The other slots get a target of a million coins,
        // far above the 20,000 in play, so they stay open.
        for (int slot = 0; slot < game::MissionManager::kActiveSlots; ++slot)
            *missions->ActiveMission(slot) =
                slot == 0 ? c.mission : game::Mission(game::MissionType::CollectXCoins, 1000000, true);
        s.Settle();
        c.buy();
        // Shows that the purchase went through, so a completed mission cannot be credited to a
        // refused click.
        EXPECT_LT(game::Globals::playerStats.totalCoins, 20000) << "nothing was bought";
        EXPECT_TRUE(missions->ActiveMission(0)->isCompleted);
        if (!c.onDisk) continue;
        // Saved keys count the slots from 1, so slot 0 is activeMission1.
        testsupport::ProcessRun r = testsupport::RunCommand(std::string(HEDGEHOP_PREFS_EXE) + " get " +
                                                            testsupport::ShellQuoted(profile.Path()) +
                                                            " activeMission1IsCompleted");
        EXPECT_EQ(r.out, "True\n");
    }
}

// The chosen plane stands opaque, a neighbour half a spacing away shows faded, the next ones
// not at all; the row drops in with the garage and rises away when the main menu comes back,
// and the two spots on the chosen plane go dark with it.
TEST(Garage, CarouselFadesPlanesByDistanceAndMovesWithTheGarage) {
    // Alpha falls by 0.1875 per unit of distance: 1 - 2 × 0.1875 = 0.625 and 1 - 4 × 0.1875 =
    // 0.25. Very near the centre it is held at 1 (0.19 would otherwise give about 0.96), and at 8
    // it is held at 0 instead of going negative.
    struct Case {
        float distance, alpha;
    } cases[] = {{0, 1}, {0.19f, 1}, {2, 0.625f}, {4, 0.25f}, {8, 0}, {-1, 0.8125f}};
    for (const Case& c : cases)
        EXPECT_NEAR(game::MenuPlaneCarousel::AlphaAt(std::fabs(c.distance)), c.alpha, 1e-4f) << c.distance;

    testsupport::TempFolder profile("garage-carousel");
    GarageSession s(profile.Path(), 0);
    s.Frames(90); // the row has landed
    engine::GameObject* row = s.World().FindIncludingInactive("Plane Carousel");
    ASSERT_NE(row, nullptr);
    // The row's children stand in plane order, so a plane's index is also its child index.
    auto alpha = [&](int plane) {
        engine::Transform* t = row->transform()->GetChild(plane);
        return t->gameObject()->GetComponentInChildren<engine::MeshRenderer>()->material.color.a;
    };
    EXPECT_TRUE(row->activeInHierarchy());
    EXPECT_FLOAT_EQ(alpha(0), 1);
    EXPECT_FLOAT_EQ(alpha(1), 0);
    EXPECT_NEAR(row->transform()->GetChild(0)->localPosition().y, 0, 1e-3f);
    // The two spots are full on the plane the camera rests on, and dark over the main menu.
    std::array<const engine::Light*, engine::Light::kMaxSpots> spots{};
    // Asserted, not just expected, because the loop below dereferences each entry of the array.
    ASSERT_EQ(engine::Light::Spots(s.World(), spots), 2);
    for (const engine::Light* spot : spots) EXPECT_FLOAT_EQ(spot->intensity, 10);
    EXPECT_EQ(engine::Light::Main(s.World())->type, engine::LightType::Directional);
    s.Garage().OnGarageBackClicked();
    // About 0.83 s in, the row is still active and on its way up; 30 frames later, at about 1.33
    // s, it has been switched off and the spots with it.
    s.Frames(50);
    EXPECT_TRUE(row->activeInHierarchy()); // rising away
    EXPECT_GT(row->transform()->GetChild(0)->localPosition().y, 0.5f);
    s.Frames(30);
    EXPECT_FALSE(row->activeInHierarchy());
    EXPECT_EQ(engine::Light::Spots(s.World(), spots), 0);
}
