#pragma once
// Process-wide counts of what the combat code placed, what the plane picked up, hit and dodged,
// for the run summary of headless runs and for tests. Never persisted.
#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "game/combat/HandicapType.h"

namespace engine {
class World;
}

namespace game {

struct CombatTally {
    static int64_t handicapsPlaced;
    static int64_t handicapsHit;    // contacts with anything that carries damage
    static int64_t handicapsDodged; // placed handicaps taken back untouched
    static int64_t coinsCollected;
    static int64_t gemsCollected;
    static int64_t fuelCollected;
    static int64_t powerItemsCollected;
    static int64_t shellsFired;
    static int64_t missilesLaunched;
    static int64_t bossesKilled;
    static int64_t planeShellsFired; // the plane's own guns, in boss fights
    static int64_t pooledAtStart;     // copies made by the pools when they were created
    static constexpr int kKinds = 11; // HandicapType members
    static std::array<int64_t, kKinds> hitsByKind;
    static std::array<int64_t, kKinds> deathsByKind; // what the plane hit last when it died
    static int64_t deathsByFuel;

    static void Reset();
    static const char* HandicapName(HandicapType type);
    // How the current run's plane died: "alive", "fuel" or the kind of thing it hit.
    static const char* DeathCause();
    // The plane was alive last frame and is not now.
    static void NoteDeath();
    static void NoteHit(HandicapType type);
    // Copies the pools on "Main Manager" hold now, and how many of them are parked.
    static void CountPools(const engine::World& world, int& pooled, int& parked);
    // The tally as the "combat" block of a run summary.
    static void AppendSummary(const engine::World& world, nlohmann::ordered_json& summary);
};

} // namespace game
