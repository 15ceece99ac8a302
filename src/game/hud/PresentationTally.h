#pragma once
// Process-wide counts of what a run showed and sold: explosions played, banners shown by kind,
// the start-of-run offers bought and what they cost. For the run summary of headless runs and
// for tests; never persisted.
#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace game {

enum class StartOffer { NoPowerDown = 0, HeadStart, DoubleCoins, ScoreBooster, Repair };

struct PresentationTally {
    static constexpr int kBannerKinds = 3;
    static constexpr int kOffers = 5;
    static int64_t explosionsPlayed; // every blast of the plane's explosion set
    static int64_t deathExplosions;  // of them, those of a death sequence
    static std::array<int64_t, kBannerKinds> bannersShown;
    static std::array<int64_t, kOffers> offersBought;
    static std::array<int64_t, kOffers> coinsSpent;
    static std::array<int64_t, kOffers> gemsSpent;
    static int64_t offersRefused; // presses short of coins or gems

    static void Reset();
    static const char* OfferName(StartOffer offer);
    static void NoteOffer(StartOffer offer, int coins, int gems);
    // The "effects" and "offers" blocks of a run summary.
    static void AppendSummary(nlohmann::ordered_json& summary);
};

} // namespace game
