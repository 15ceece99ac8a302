/*
 * Turns a fixed table of type and target pairs into the list of missions that the rest of the game
 * indexes into. Build puts a placeholder first, then copies the rows in table order and asks
 * IsPermanent for the flag that the table leaves out. A row's position is therefore its identity:
 * the first row becomes index 1 and the last becomes index 215. Active slots hold such indexes and
 * are loaded from the profile, so moving or inserting a row changes which mission a stored index
 * means.
 */
#include "game/missions/MissionCatalogue.h"

#include <array>

namespace game {

namespace {

using T = MissionType;

// One table row. Whether the mission is cumulative is left out on purpose of the row, because it
// follows from the type and is filled in by Build. Type and target together do not identify a row:
// indexes 87 and 112 are both FlyXMilesInARun with target 50, so code must tell missions apart by
// index.
struct Entry {
    // Types recur through the table with their own targets. FlyXMiles stands at index 1 with 25
    // and again at index 23 with 70, and each becomes a separate Mission whose count starts at 0.
    MissionType type;
    // The unit depends on the type: 25 is a distance for FlyXMiles, while 80 is a number of coins
    // for CollectXCoinsInARun. There is room for one number only, so DieBetweenXMilesAndYMiles,
    // with 6 in its first row, gets no second bound from this table.
    int target;
};

// Indexes 1 to 215, in the order they are offered.
constexpr std::array<Entry, MissionCatalogue::kSize - 1> kEntries{{
    // 1-10
    {T::FlyXMiles, 25},
    {T::ScoreXPointsInARun, 1500},
    {T::DontCollectCoinInXMiles, 4},
    {T::RepairThePlane, 1},
    {T::DontTakeDamageInXMiles, 3},
    {T::DieBetweenXMilesAndYMiles, 6},
    {T::CollectXCoinsInARun, 80},
    {T::ScoreXPoints, 8000},
    {T::UpgradeAnAbility, 1},
    {T::UseNoPowerDownInARun, 1},
    // 11-20
    {T::CollectAGem, 1},
    {T::CollectXCoins, 250},
    {T::FlyXMilesInARun, 10},
    {T::HealthBelow20PercentForXMilesInARun, 6},
    {T::HitXRocksWhileInvulnerable, 5},
    {T::FailToTurnAndDie, 1},
    {T::UseDoubleCoinsInARun, 1},
    {T::FlyAtHighAltitudeForXMiles, 5},
    {T::KillABoss, 1},
    {T::SpendXCoins, 2000},
    // 21-30
    {T::CollectXPowerUpsInARun, 2},
    {T::DontTakeDamageInXMiles, 5},
    {T::FlyXMiles, 70},
    {T::UseAResurrection, 1},
    {T::ScoreXPointsInARun, 4000},
    {T::DontCollectCoinInXMiles, 8},
    {T::DieBetweenXMilesAndYMiles, 16},
    {T::CollectXCoinsInARun, 150},
    {T::FlyXMilesWhileDrunk, 3},
    {T::BeatYourOwnScore, 1},
    // 31-40
    {T::UseXNoPowerDowns, 3},
    {T::CollectXGems, 3},
    {T::ScoreXPoints, 20000},
    {T::CollectXCoinsWithCoinMagnet, 100},
    {T::HitXRocksWhileInvulnerable, 10},
    {T::FlyAtLowAltitudeForXMiles, 10},
    {T::SpendXCoins, 5000},
    {T::KillXBosses, 3},
    {T::CollectXCoins, 500},
    {T::FlyXMilesInARun, 20},
    // 41-50
    {T::HealthBelow20PercentForXMilesInARun, 12},
    {T::UseHeadStartInARun, 1},
    {T::HitKamikazeAndDie, 1},
    {T::UseXResurrectionsInARun, 2},
    {T::BuyAPlane, 1},
    {T::CollectXPowerUpsInARun, 3},
    {T::DontTakeDamageInXMiles, 8},
    {T::FlyXMiles, 120},
    {T::ScoreXPointsInARun, 10000},
    {T::DontCollectCoinInXMiles, 10},
    // 51-60
    {T::CollectXPowerUps, 8},
    {T::DieBetweenXMilesAndYMiles, 24},
    {T::CollectXCoinsInARun, 280},
    {T::FlyXMilesWhileDrunk, 6},
    {T::FlyAtHighAltitudeForXMiles, 15},
    {T::SpendXCoins, 10000},
    {T::HitXRocksWhileInvulnerable, 15},
    {T::KillXBosses, 6},
    {T::UseXHeadStarts, 3},
    {T::CollectXGems, 5},
    // 61-70
    {T::CollectXCoinsWithCoinMagnet, 200},
    {T::ScoreXPoints, 50000},
    {T::CollectXCoins, 1000},
    {T::FlyXMilesInARun, 32},
    {T::HealthBelow20PercentForXMilesInARun, 16},
    {T::CollectXGemsInARun, 2},
    {T::UseXResurrections, 5},
    {T::UseScoreBoosterInARun, 1},
    {T::UseXDoubleCoins, 3},
    {T::HitXRocksWhileInvulnerable, 20},
    // 71-80
    {T::CollectXPowerUpsInARun, 5},
    {T::DontTakeDamageInXMiles, 10},
    {T::FlyXMiles, 250},
    {T::ScoreXPointsInARun, 30000},
    {T::DontCollectCoinInXMiles, 12},
    {T::CollectXPowerUps, 15},
    {T::FlyAtLowAltitudeForXMiles, 20},
    {T::SpendXCoins, 15000},
    {T::FlyXMilesWhileDrunk, 10},
    {T::KillXBosses, 10},
    // 81-90
    {T::DieBetweenXMilesAndYMiles, 32},
    {T::CollectXCoinsInARun, 600},
    {T::UseXNoPowerDowns, 5},
    {T::CollectXGems, 10},
    {T::ScoreXPoints, 125000},
    {T::CollectXCoins, 5000},
    {T::FlyXMilesInARun, 50},
    {T::HealthBelow20PercentForXMilesInARun, 22},
    {T::CollectXGemsInARun, 4},
    {T::CollectXCoinsWithCoinMagnet, 300},
    // 91-100
    {T::HitXRocksWhileInvulnerable, 25},
    {T::BuyXPlanes, 2},
    {T::UseXResurrectionsInARun, 3},
    {T::UseXScoreBoosters, 3},
    {T::UseXHeadStarts, 5},
    {T::FlyAtHighAltitudeForXMiles, 25},
    {T::CollectXPowerUpsInARun, 8},
    {T::DontTakeDamageInXMiles, 14},
    {T::FlyXMiles, 500},
    {T::ScoreXPointsInARun, 45000},
    // 101-110
    {T::DontCollectCoinInXMiles, 14},
    {T::CollectXPowerUps, 20},
    {T::DieBetweenXMilesAndYMiles, 40},
    {T::CollectXCoinsInARun, 1000},
    {T::KillXBosses, 15},
    {T::CollectXGems, 18},
    {T::FullyUpgradeAnAbility, 1},
    {T::FlyXMilesWhileDrunk, 15},
    {T::HitXRocksWhileInvulnerable, 30},
    {T::ScoreXPoints, 250000},
    // 111-120
    {T::CollectXCoins, 12000},
    {T::FlyXMilesInARun, 50},
    {T::HealthBelow20PercentForXMilesInARun, 30},
    {T::CollectXGemsInARun, 6},
    {T::CollectXCoinsWithCoinMagnet, 400},
    {T::FlyAtLowAltitudeForXMiles, 30},
    {T::UseXResurrections, 10},
    {T::UseXNoPowerDowns, 8},
    {T::UseXHeadStarts, 8},
    {T::UseXDoubleCoins, 5},
    // 121-130
    {T::UseXScoreBoosters, 5},
    {T::BuyXPlanes, 3},
    {T::CollectXPowerUpsInARun, 10},
    {T::FlyXMiles, 1000},
    {T::ScoreXPointsInARun, 75000},
    {T::DontCollectCoinInXMiles, 16},
    {T::CollectXPowerUps, 25},
    {T::DieBetweenXMilesAndYMiles, 50},
    {T::CollectXCoinsInARun, 1800},
    {T::CollectXGems, 30},
    // 131-140
    {T::FlyAtHighAltitudeForXMiles, 35},
    {T::ScoreXPoints, 400000},
    {T::KillXBosses, 20},
    {T::CollectXCoins, 30000},
    {T::FlyXMilesInARun, 80},
    {T::HealthBelow20PercentForXMilesInARun, 40},
    {T::CollectXGemsInARun, 8},
    {T::FlyXMilesWhileDrunk, 20},
    {T::CollectXCoinsWithCoinMagnet, 500},
    {T::UseXNoPowerDowns, 10},
    // 141-150
    {T::UseXHeadStarts, 10},
    {T::FlyAtLowAltitudeForXMiles, 40},
    {T::FullyUpgradeAPlane, 1},
    {T::HitXRocksWhileInvulnerable, 35},
    {T::FlyXMiles, 1500},
    {T::ScoreXPointsInARun, 120000},
    {T::CollectXPowerUps, 35},
    {T::DieBetweenXMilesAndYMiles, 60},
    {T::CollectXCoinsInARun, 3500},
    {T::SpendXCoins, 20000},
    // 151-160
    {T::CollectXGems, 45},
    {T::ScoreXPoints, 750000},
    {T::CollectXCoins, 60000},
    {T::FlyXMilesInARun, 120},
    {T::CollectXGemsInARun, 10},
    {T::FlyAtHighAltitudeForXMiles, 45},
    {T::UseXDoubleCoins, 8},
    {T::UseXScoreBoosters, 8},
    {T::DontCollectCoinInXMiles, 20},
    {T::BuyXPlanes, 4},
    // 161-170
    {T::FlyXMilesWhileDrunk, 25},
    {T::CollectXCoinsWithCoinMagnet, 600},
    {T::FlyXMiles, 2500},
    {T::ScoreXPointsInARun, 180000},
    {T::CollectXPowerUps, 60},
    {T::CollectXCoinsInARun, 8000},
    {T::KillXBosses, 25},
    {T::CollectXGems, 80},
    {T::ScoreXPoints, 1250000},
    {T::CollectXCoins, 100000},
    // 171-180
    {T::FlyXMilesInARun, 150},
    {T::CollectXGemsInARun, 12},
    {T::HitXRocksWhileInvulnerable, 40},
    {T::FlyAtLowAltitudeForXMiles, 50},
    {T::FullyUpgradeSecondPlane, 2},
    {T::CollectXCoinsWithCoinMagnet, 700},
    {T::FlyXMilesWhileDrunk, 30},
    {T::KillXBosses, 30},
    {T::DontTakeDamageInXMiles, 16},
    {T::FlyXMiles, 4000},
    // 181-190
    {T::ScoreXPointsInARun, 250000},
    {T::CollectXPowerUps, 100},
    {T::KillXBosses, 40},
    {T::CollectXGems, 120},
    {T::ScoreXPoints, 3000000},
    {T::CollectXCoins, 150000},
    {T::CollectXGemsInARun, 18},
    {T::HitXRocksWhileInvulnerable, 75},
    {T::CollectXCoinsWithCoinMagnet, 800},
    {T::BuyXPlanes, 5},
    // 191-200
    {T::FlyAtHighAltitudeForXMiles, 55},
    {T::FlyXMilesWhileDrunk, 35},
    {T::FlyXMiles, 6000},
    {T::DontTakeDamageInXMiles, 18},
    {T::ScoreXPointsInARun, 400000},
    {T::UseXResurrections, 15},
    {T::UseXNoPowerDowns, 15},
    {T::UseXHeadStarts, 15},
    {T::UseXDoubleCoins, 12},
    {T::UseXScoreBoosters, 12},
    // 201-210
    {T::CollectXPowerUps, 125},
    {T::KillXBosses, 60},
    {T::CollectXGems, 160},
    {T::ScoreXPoints, 5000000},
    {T::CollectXCoins, 200000},
    {T::CollectXGemsInARun, 20},
    {T::HitXRocksWhileInvulnerable, 100},
    {T::CollectXCoinsWithCoinMagnet, 1000},
    {T::BuyXPlanes, 6},
    {T::ScoreXPoints, 8000000},
    // 211-215
    {T::UseXResurrections, 20},
    {T::UseXNoPowerDowns, 20},
    {T::UseXHeadStarts, 20},
    {T::UseXDoubleCoins, 15},
    {T::UseXScoreBoosters, 15},
}};

} // namespace

// Each call makes a new list that the caller owns, so progress written into one list never reaches
// the constant table or another list. The array's size is fixed at kSize - 1: a surplus row fails
// to compile, but a missing one leaves a zeroed entry with target 0 at the end, so kSize has to
// change together with the rows.
std::vector<Mission> MissionCatalogue::Build() {
    std::vector<Mission> list;
    // Room for the placeholder and all 215 rows at once, so the list does not reallocate while it
    // is filled.
    list.reserve(kSize);
    // Has to go in first, since it shifts every row up by one and makes index 0 a real element.
    // MissionManager::GetNextAvailableMissionIndex returns 0 when nothing is left to offer, and a
    // slot holding that 0 then still resolves to a Mission instead of null.
    list.emplace_back(MissionType::NoMission, 1, false);
    // Row i lands at index i + 1, so the third row, DontCollectCoinInXMiles with target 4, becomes
    // mission 3. The constructor takes only type, target and flag; currentCount, tmpVal and
    // isCompleted keep their defaults of 0, 0 and false.
    for (const Entry& e : kEntries)
        list.emplace_back(e.type, e.target, IsPermanent(e.type));
    // Holds kSize entries, so the highest valid index is 215.
    return list;
}

// Looks at the type alone, so all entries of one type get the same flag whatever their targets.
// Many types come in pairs that differ just here: FlyXMiles is listed, while FlyXMilesInARun falls
// through to false. A type moved from one group to the other changes every one of its entries in
// the catalogue.
bool MissionCatalogue::IsPermanent(MissionType type) {
    switch (type) {
    case T::ScoreXPoints:
    case T::CollectXCoins:
    case T::CollectXGems:
    case T::CollectXPowerUps:
    case T::FlyXMiles:
    // UseXResurrections is cumulative, with targets such as 5 and 10; its counterpart
    // UseXResurrectionsInARun, with targets 2 and 3, is not listed.
    case T::UseXResurrections:
    case T::UseXHeadStarts:
    case T::UseXScoreBoosters:
    case T::UseXDoubleCoins:
    case T::UseXNoPowerDowns:
    case T::FlyAtHighAltitudeForXMiles:
    case T::FlyAtLowAltitudeForXMiles:
    case T::SpendXCoins:
    case T::CollectXCoinsWithCoinMagnet:
    case T::HitXRocksWhileInvulnerable:
    case T::FlyXMilesWhileDrunk:
    case T::KillXBosses:
        return true;
    // Takes the single-run types, the one-time ones such as KillABoss, and NoMission, which
    // matches the false that Build passes for the placeholder. BuyXPlanes ends here too, although
    // its targets go up to 6. A newly added type also lands here without a compile error, so a
    // cumulative one must be given its own case.
    default:
        return false;
    }
}

} // namespace game
