// The bot flies five minutes of game time through the whole game as it runs headless (logo,
// menu, Play, the run): it must take every corner, stay alive while it has fuel, and the
// distance counted must match the speed it flew at over the time it flew.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/Globals.h"
#include "game/flight/PlaneMover.h"

namespace {

using game::Globals;
using game::HorizontalMoveDirection;

constexpr float kFrame = app::kHeadlessFrameTime;
constexpr float kFlightSeconds = 300;
constexpr long kFrameLimit = 60L * 60 * 8; // menus and loading included

struct FlightLog {
    float seconds = 0; // game time flown alive in the first run
    double units = 0;  // speed x time over those frames
    float miles = 0;   // what the flight model counted
    int cornersTaken = 0;
    bool cornerMissed = false;
    bool died = false;
    float fuelAtDeath = 0;
    game::HandicapType deathCause = game::HandicapType::None;
};

FlightLog FlyFirstRun(uint64_t seed, int difficulty) {
    app::AppOptions options;
    options.headless = true;
    options.bot = true;
    options.seed = seed;
    options.difficulty = difficulty;
    auto dir = std::filesystem::path(HEDGEHOP_BINARY_DIR) / "test-profiles" / ("bot-flight-" + std::to_string(seed));
    std::filesystem::remove_all(dir);
    options.profileDir = dir.string();
    FlightLog log;
    app::GameSession session(options);
    if (!session.Start()) return log;
    game::PlaneMover* mover = nullptr;
    HorizontalMoveDirection lastTurn = HorizontalMoveDirection::None;
    for (long frame = 0; frame < kFrameLimit && log.seconds < kFlightSeconds; ++frame) {
        const float speed = mover ? mover->speed : 0;
        session.Frame(kFrame);
        if (session.World().ActiveSceneName() != "gameScene") {
            if (mover) break; // the first run is over
            continue;
        }
        if (!mover) mover = session.World().FindObjectOfType<game::PlaneMover>();
        if (!mover) continue;
        if (!Globals::selectedPlane.isAlive) {
            log.died = true;
            log.fuelAtDeath = Globals::selectedPlane.currentFuel;
            log.deathCause = Globals::lastCollidedHandicap;
            break;
        }
        // Each boss sends the track on over land, among guns, bridges and helicopters; what
        // hits cost is the combat tests' business, so the plane is kept repaired and these
        // five minutes are about the track, the corners and the tank.
        Globals::selectedPlane.damageLeft = Globals::selectedPlane.damageRight = 0;
        Globals::selectedPlane.currentHealth = Globals::selectedPlane.maxHealth;
        if (Globals::gameState != game::GameState::Playing) continue;
        // Game time: a tutorial box on screen holds the run still.
        const float dt = engine::Time::deltaTime();
        log.seconds += dt;
        log.units += static_cast<double>(speed) * dt;
        log.miles = Globals::gameStats.flyDistance;
        if (lastTurn == HorizontalMoveDirection::None && mover->horizontalMoveDirection != lastTurn) ++log.cornersTaken;
        lastTurn = mover->horizontalMoveDirection;
        log.cornerMissed = log.cornerMissed || mover->turnPointPassed;
    }
    return log;
}

TEST(BotFlight, FiveMinutesOnTheOpenTrackTakingEveryCorner) {
    engine::Log::SetQuiet(true);
    // One session per process: the game's records are process-wide, as on the device.
    {
        const FlightLog log = FlyFirstRun(3, 0);
        EXPECT_FALSE(log.cornerMissed);
        // Fewer on the boss fights' open water than over land.
        EXPECT_GE(log.cornersTaken, 30) << "a corner comes every few pieces";
        if (log.died) {
            EXPECT_LT(log.fuelAtDeath, 0.1f) << "only an empty tank may end the flight; hit by "
                                             << static_cast<int>(log.deathCause);
        } else {
            EXPECT_GE(log.seconds, kFlightSeconds - kFrame);
        }
        ASSERT_GT(log.units, 0);
        EXPECT_NEAR(log.miles * 1000, log.units, log.units * 0.001);
    }
}

} // namespace
