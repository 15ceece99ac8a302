/*
 * Holds process-wide counters and turns them into JSON for the run summary. NoteOffer adds to the
 * three per-offer arrays, while the remaining counters are public and no method here raises them.
 * Everything adds up until Reset, so figures for a single run need a Reset before it starts.
 */
#include "game/hud/PresentationTally.h"

#include <nlohmann/json.hpp>

namespace game {

int64_t PresentationTally::explosionsPlayed = 0;
int64_t PresentationTally::deathExplosions = 0;
std::array<int64_t, PresentationTally::kBannerKinds> PresentationTally::bannersShown{};
std::array<int64_t, PresentationTally::kOffers> PresentationTally::offersBought{};
std::array<int64_t, PresentationTally::kOffers> PresentationTally::coinsSpent{};
std::array<int64_t, PresentationTally::kOffers> PresentationTally::gemsSpent{};
int64_t PresentationTally::offersRefused = 0;

void PresentationTally::Reset() {
    explosionsPlayed = deathExplosions = offersRefused = 0;
    bannersShown.fill(0);
    offersBought.fill(0);
    coinsSpent.fill(0);
    gemsSpent.fill(0);
}

const char* PresentationTally::OfferName(StartOffer offer) {
    // The enum value is the index, so this order must follow StartOffer.
    static const char* const names[kOffers] = {"noPowerDown", "headStart", "doubleCoins", "scoreBooster", "repair"};
    int i = static_cast<int>(offer);
    return i >= 0 && i < kOffers ? names[i] : "unknown";
}

void PresentationTally::NoteOffer(StartOffer offer, int coins, int gems) {
    int i = static_cast<int>(offer);
    // An offer outside the arrays is dropped whole, leaving count and costs in step.
    if (i < 0 || i >= kOffers) return;
    offersBought[static_cast<size_t>(i)] += 1;
    coinsSpent[static_cast<size_t>(i)] += coins;
    gemsSpent[static_cast<size_t>(i)] += gems;
}

void PresentationTally::AppendSummary(nlohmann::ordered_json& summary) {
    nlohmann::ordered_json effects;
    effects["explosions"] = explosionsPlayed;
    effects["deathExplosions"] = deathExplosions;
    nlohmann::ordered_json banners;
    // Slots are fixed as 0 mission, 1 info, 2 daily; code that counts banners must use the same
    // ones.
    banners["mission"] = bannersShown[0];
    banners["info"] = bannersShown[1];
    banners["daily"] = bannersShown[2];
    effects["banners"] = banners;
    summary["effects"] = effects;

    nlohmann::ordered_json offers;
    for (int i = 0; i < kOffers; ++i) {
        auto k = static_cast<size_t>(i);
        nlohmann::ordered_json o;
        o["bought"] = offersBought[k];
        o["coins"] = coinsSpent[k];
        o["gems"] = gemsSpent[k];
        offers[OfferName(static_cast<StartOffer>(i))] = o;
    }
    // Shares an object with the offer names, so no offer may be named "refused".
    offers["refused"] = offersRefused;
    summary["offers"] = offers;
}

} // namespace game
