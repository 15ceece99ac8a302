// The twelve abilities reach a run: each level is written into the profile before the game
// starts, the player goes through the garage into a run, and the run's own figures are read.
// A second run from a profile without abilities gives the figures at level 0.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/GameSession.h"
#include "content/ContentRegistry.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/combat/ItemHandler.h"
#include "game/combat/ItemPoolManager.h"
#include "game/combat/PoolParking.h"
#include "game/combat/ShieldHandler.h"
#include "game/core/AirplaneManager.h"
#include "game/core/Globals.h"
#include "game/hud/InGameMenuManager.h"
#include "game/menu/MenuDifficultyManager.h"
#include "game/menu/MenuGarageManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuManager.h"
#include "game/save/SaveManager.h"
#include "helpers/ProcessRun.h"
#include "helpers/TempFolder.h"

using game::Globals;
using game::ShieldMode;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kDamagedArmor = 0; // the first plane starts the runs with no armor left

// What a run shows of the abilities, read in the run itself.
struct RunFigures {
    // A value of -1 means the figure was not read: Read leaves it when the label, the item handler
    // or a free can is not found.
    int repairPrice = -1;         // the start offer's repair of the damaged armor
    float gemWait = -1;           // seconds before the first gem
    float fuelPerCan = -1;        // fuel one can adds
    bool reviveOfferedAfterThreeUses = false;
    std::map<ShieldMode, float> modeTime; // seconds each power mode lasts
    int startArmor = 0;
};

// One flight on one profile. The order is constructor, IntoRun, then Read once: Read ends by
// killing the plane, so nothing can be measured after it.
class AbilityRun {
  public:
    // The session member is built before this body writes the profile. That order works because
    // the game itself is started later, by session.Start() in IntoRun, so the values must be on
    // disk by then.
    AbilityRun(const std::string& profile, const std::map<std::string, int>& levels) : session(Options(profile)) {
        const std::string p = testsupport::ShellQuoted(profile);
        auto set = [&](const std::string& key, int value) {
            testsupport::RunCommand(std::string(HEDGEHOP_PREFS_EXE) + " set " + p + " " + key + " " +
                                    std::to_string(value) + " >/dev/null");
        };
        for (const auto& [key, level] : levels) set(key, level);
        set("planeCurrentArmor0", kDamagedArmor);
        set("totalCoins", 1000);
    }
    // Static because the constructor calls it while the session member is still being built. The
    // fixed seed is the same for both flights, which leaves the levels as the difference between
    // their profiles.
    static app::AppOptions Options(const std::string& profile) {
        app::AppOptions o;
        o.headless = true;
        o.seed = 11;
        o.profileDir = profile;
        o.startScene = "mainScene";
        return o;
    }
    engine::World& World() { return session.World(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session.Frame(kFrame);
    }
    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more at the end, so one that comes true in the last frame still counts. It is evaluated
    // again after it has held, so it must have no side effects.
    template <typename F> bool FramesUntil(F done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) session.Frame(kFrame);
        return done();
    }
    // The single frame comes first so that a click can start its panel change; without it
    // ButtonsReady could still answer for the state before the click. The wait ends after 300
    // frames, 5 s, at the latest.
    void Settle() {
        Frames(1);
        FramesUntil([] { return game::MenuManager::ButtonsReady(); }, 300);
    }
    // Main menu, garage, difficulty, steering question: as a player goes into a run.
    bool IntoRun() {
        if (!session.Start()) return false;
        // Looked up afresh at each call, because the scene changes during the wait and the manager
        // may not exist yet.
        auto menu = [&] { return World().FindObjectOfType<game::MenuManager>(); };
        if (!FramesUntil([&] { return World().ActiveSceneName() == "menuScene" && menu() &&
                                      game::MenuManager::ButtonsReady(); },
                         600))
            return false;
        // All these tutorials count as seen, so that none of them comes up while Read is taking
        // its figures.
        game::TutorialManager& t = Globals::tutorialManager;
        t.shownTurnLeftTutorial = t.shownTurnRightTutorial = t.shownLowFuelTutorial = true;
        t.shownLowHitPointTutorial = t.shownLowArmorTutorial = t.shownFuelAheadTutorial = true;
        t.shownPowerUpTutorial = t.shownPowerDownTutorial = t.shownPutFingerTutorial = true;
        t.shownMoveHorizontalTutorial = t.shownMoveVerticalTutorial = true;
        Globals::playerActions.everShownInitialControls = true; // no steering question
        pilot = content::CreateBotPilot(World());
        engine::Input::SetSource(pilot);
        menu()->OnMainGarageClicked();
        Settle();
        World().FindObjectOfType<game::MenuGarageManager>()->OnGaragePlayClicked();
        Settle();
        World().FindObjectOfType<game::MenuDifficultyManager>()->OnEasyClicked();
        // Waiting for the HUD as well as the scene matters, since Read uses Hud() without a null
        // check.
        return FramesUntil([&] { return World().ActiveSceneName() == "gameScene" && Hud(); }, 900);
    }
    game::InGameMenuManager* Hud() { return World().FindObjectOfType<game::InGameMenuManager>(); }

    // The order of the readings matters: the repair price while the offers are up, the gem wait
    // before time runs on, the can once the offers are closed, and the death last because it ends
    // the run.
    RunFigures Read() {
        RunFigures f;
        Frames(5); // the start offers are up
        if (auto* label = World().FindComponentIncludingInactive<engine::Label>("labelValueRepair"))
            f.repairPrice = std::atoi(label->text.c_str());
        f.startArmor = game::SaveManager::FindAirplaneManager()->GetPrefs(0)->startArmor;
        // Entry 0 of the shields is skipped, and each mode's enum value is its index in that
        // array.
        if (auto* shields = World().FindObjectOfType<game::ShieldHandler>())
            for (int m = 1; m < game::ShieldHandler::kModeCount; ++m)
                f.modeTime[static_cast<ShieldMode>(m)] = shields->shields[static_cast<size_t>(m)].wearOffTime;
        auto* items = World().FindObjectOfType<game::ItemHandler>();
        if (items) f.gemWait = items->gemRespawnTime;
        // Cutting the timer to a thousandth of a second makes it run out at once; the 120 frames
        // then give the panels 2 s to go.
        Hud()->startPowerUpTargetTimer = 0.001f; // the offers close
        Frames(120);
        if (items) f.fuelPerCan = PickOneCan(*items);
        f.reviveOfferedAfterThreeUses = ReviveOffered(3);
        return f;
    }

    // A free can from the pool, put on the plane: what the pick-up adds to a half-empty tank.
    float PickOneCan(game::ItemHandler& items) {
        auto* pool = World().FindObjectOfType<game::ItemPoolManager>();
        engine::GameObject* plane = World().FindWithTag("Plane" + std::to_string(Globals::selectedPlane.index));
        if (!pool || !plane) return -1;
        for (engine::GameObject* can : pool->fuelPool) {
            // A can that is already in use belongs to the run, so only a parked one is taken.
            if (!game::PoolParking::IsFree(can)) continue;
            game::SelectedPlane& p = Globals::selectedPlane;
            // Half a tank leaves room for the can, 17 at level 7, so that a limit at maxFuel does
            // not cut the figure.
            p.currentFuel = p.maxFuel / 2;
            can->transform()->SetPosition(plane->transform()->position());
            can->SetActive(true);
            // Activating the can is not enough for this set-up: it is also entered in the
            // handler's own list, as the cans in play are.
            items.fuelList[0].push_back({can, nullptr});
            const float before = p.currentFuel;
            Frames(1);
            return p.currentFuel - before;
        }
        return -1;
    }

    // The plane dies with `used` revives spent in this run: is another one offered?
    bool ReviveOffered(int used) {
        // With 3 revives used, level 3 allows 4 and offers another, while level 0 allows 1 and
        // does not.
        Globals::gameStats.usedSaveMeCount = used;
        Globals::selectedPlane.isAlive = false;
        auto shown = [&](const char* name) {
            engine::GameObject* o = World().Find(name);
            return o && o->activeInHierarchy();
        };
        // Either panel ends the wait, so a refusal is also seen as soon as it shows instead of
        // after the full 15 s.
        FramesUntil([&] { return shown("panelSaveMe") || shown("panelPopupMenu"); }, 900);
        return shown("panelSaveMe");
    }

    // This body runs before the members are destroyed, so the input source is detached while the
    // session still exists.
    ~AbilityRun() { engine::Input::SetSource(nullptr); }

    app::GameSession session;
    engine::InputSource* pilot = nullptr;
};

RunFigures FlyWith(const std::map<std::string, int>& levels) {
    testsupport::TempFolder profile("ability-run");
    RunFigures f;
    {
        // The inner scope ends the session before the temporary folder goes away.
        AbilityRun run(profile.Path(), levels);
        EXPECT_TRUE(run.IntoRun()) << "the run did not start";
        // Read needs a running game, so after a failure the default figures are returned and the
        // caller's ASSERT stops the test.
        if (!::testing::Test::HasFailure()) f = run.Read();
    }
    return f;
}

} // namespace

TEST(AbilityRun, EachAbilityLevelReachesTheRun) {
    engine::Log::SetQuiet(true);
    const game::PlayerStats savedStats = Globals::playerStats;
    // Distinct levels, so an ability read from another's counter shows.
    struct Row {
        const char* ability;
        const char* key;
        int level;
        // The run's figure, and what it must be at a level (with the level-0 run's figures).
        std::function<float(const RunFigures&)> figure;
        // The level-0 figures are passed in because the gem wait is relative to them and the
        // repair price needs the plane's start armor.
        std::function<float(int level, const RunFigures& zero)> expected;
    };
    auto mode = [](ShieldMode m) { return [m](const RunFigures& f) { return f.modeTime.at(m); }; };
    // Level 4 gives 10 + 6 = 16 s.
    auto powerUp = [](int l, const RunFigures&) { return 10 + 1.5f * static_cast<float>(l); };
    // Level 8 gives 22 - 12 = 10 s.
    auto powerDown = [](int l, const RunFigures&) { return 22 - 1.5f * static_cast<float>(l); };
    const Row rows[] = {
        {"Second chance: a revive after three, with L + 1 allowed", "saveMeUpgradeCount", 3,
         [](const RunFigures& f) { return f.reviveOfferedAfterThreeUses ? 1.0f : 0.0f; },
         [](int l, const RunFigures&) { return 3 < l + 1 ? 1.0f : 0.0f; }},
        {"Cheaper repair: 5 % off a level", "cheaperRepairUpgradeCount", 5,
         [](const RunFigures& f) { return static_cast<float>(f.repairPrice); },
         [](int l, const RunFigures& zero) {
             // The label shows whole coins, hence the truncation. With a start armor of 100, level
             // 0 costs 10000 / 300 = 33 and level 5 costs 7500 / 300 = 25.
             return std::trunc((100.0f - 5.0f * static_cast<float>(l)) *
                               static_cast<float>(zero.startArmor - kDamagedArmor) / 300.0f);
         }},
        {"Gem finder: the first gem 3 s sooner a level", "gemFinderUpgradeCount", 6,
         [](const RunFigures& f) { return f.gemWait; },
         [](int l, const RunFigures& zero) { return zero.gemWait - 3.0f * static_cast<float>(l); }},
        {"Fuel: a can adds 10 + L", "fuelUpgradeCount", 7, [](const RunFigures& f) { return f.fuelPerCan; },
         [](int l, const RunFigures&) { return 10.0f + static_cast<float>(l); }},
        {"Invulnerability", "powerUpInvulnerableUpgradeCount", 1, mode(ShieldMode::Invulnerable), powerUp},
        {"Speedy pilot", "powerUpAutoPilotUpgradeCount", 2, mode(ShieldMode::AutoPilot), powerUp},
        {"Double score", "powerUpDoubleScoreUpgradeCount", 3, mode(ShieldMode::DoubleScore), powerUp},
        {"Coin magnet", "powerUpMagnetUpgradeCount", 4, mode(ShieldMode::Magnet), powerUp},
        {"Drunk", "powerDownDrunkUpgradeCount", 5, mode(ShieldMode::Drunk), powerDown},
        {"Skull", "powerDownSkullUpgradeCount", 6, mode(ShieldMode::Skull), powerDown},
        {"Half score", "powerDownHalfScoreUpgradeCount", 7, mode(ShieldMode::HalfScore), powerDown},
        {"Coin repeller", "powerDownRepelUpgradeCount", 8, mode(ShieldMode::Repel), powerDown},
    };
    std::map<std::string, int> levels;
    for (const Row& r : rows) levels[r.key] = r.level;
    const RunFigures zero = FlyWith({});
    ASSERT_FALSE(HasFailure());
    const RunFigures upgraded = FlyWith(levels);
    ASSERT_FALSE(HasFailure());
    // The can's pick-up is read over one frame, which also burns a little fuel.
    constexpr float kTolerance = 0.2f;
    // The tolerance stays below one level's step for fuel (1), power modes (1.5 s) and gem wait (3
    // s), so a level that is off by one shows.
    for (const Row& r : rows) {
        EXPECT_NEAR(r.figure(zero), r.expected(0, zero), kTolerance) << r.ability << " at level 0";
        EXPECT_NEAR(r.figure(upgraded), r.expected(r.level, zero), kTolerance) << r.ability << " at level " << r.level;
    }
    // The flights overwrite these process-wide stats, which later tests in the same program would
    // otherwise inherit.
    Globals::playerStats = savedStats;
    engine::Log::SetQuiet(false);
}
