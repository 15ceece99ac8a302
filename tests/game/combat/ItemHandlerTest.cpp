/*
 * Checks how fuel, coins, gems and power items are laid on track pieces, pulled, collected and
 * returned to their pool. Markers carry a kind and keypad digits in their name; the handler turns
 * them into pooled items, stores these in the slot of the current piece, and on each frame tests
 * the stored items against the plane. Some tests go through Lay, while others push a pool object
 * straight into a slot to control its exact position. Results are read from the slots, the pool
 * and the global stats, which carry over from case to case within a test, so loops restore what
 * they depend on.
 */
#include <gtest/gtest.h>

#include "game/combat/CombatFixture.h"
#include "game/combat/CombatTally.h"
#include "game/combat/ItemHandler.h"
#include "game/menu/MessageBoxManager.h"

using namespace combattest;
using game::Globals;
using game::ItemHandler;
using game::PoolParking;
using game::ShieldMode;

namespace {

class ItemHandlerTest : public CombatFixture {
  protected:
    void SetUp() override {
        CombatFixture::SetUp();
        landscape = world.CreateObject("Landscape Manager");
        handler = landscape->AddComponent<ItemHandler>();
        world.Step(0.02f); // first frame: references and respawn clocks
    }

    // Lays a piece along +z and fills it, as the landscape does.
    GameObject* Lay(const std::vector<std::pair<std::string, Vector3>>& markers, float z = 1000) {
        // Marker positions are relative to the piece, so {0, 10, 0} on a piece at z = 1000 ends up
        // at z = 1000. The two vectors given to PutItemsOn are the heading on entry and the
        // direction across the track.
        GameObject* piece = Piece({0, 0, z}, markers);
        handler->PutItemsOn(piece, {0, 0, 1}, {1, 0, 0});
        return piece;
    }

    // Counts items that are out on the track and ignores their backs. An entry may have a null
    // item, so that is tested before asking whether the item is parked.
    static int PlacedIn(const std::vector<game::PlacedItem>& slot) {
        int n = 0;
        for (const auto& e : slot)
            n += e.item && !PoolParking::IsFree(e.item);
        return n;
    }

    GameObject* landscape = nullptr;
    ItemHandler* handler = nullptr;
};

TEST_F(ItemHandlerTest, PoolIsMadeOnceAndParked) {
    EXPECT_EQ(itemPool->fuelPool.size(), 11u);
    EXPECT_EQ(itemPool->coinPool.size(), 191u);
    EXPECT_EQ(itemPool->gemPool.size(), 3u);
    EXPECT_EQ(itemPool->powerUpPool.size(), 8u);
    EXPECT_EQ(itemPool->powerDownPool.size(), 8u);
    EXPECT_EQ(itemPool->backYellowPool.size(), 8u);
    for (GameObject* c : itemPool->coinPool) {
        EXPECT_FALSE(c->activeSelf());
        EXPECT_EQ(c->transform()->position(), PoolParking::kParkingPosition);
    }
    // Making the pool again would add a second set of objects and leave the first without an
    // owner, so the sizes must not change.
    itemPool->InitializePool(); // a second call keeps the pool as it is
    EXPECT_EQ(itemPool->coinPool.size(), 191u);
}

TEST_F(ItemHandlerTest, FuelRowWaitsForItsRespawnTime) {
    // The clock is set by hand instead of stepping the world: 10 is too early for a row and 15 is
    // late enough. A piece whose row is refused still uses up its slot, which is why the second
    // piece is found in slot 1.
    handler->fuelRespawnElapsedTime = 10;
    Lay({{"Fuel5", {0, 10, 0}}});
    EXPECT_EQ(PlacedIn(handler->fuelList[0]), 0);
    handler->fuelRespawnElapsedTime = 15;
    Lay({{"Fuel5", {0, 10, 0}}});
    ASSERT_EQ(PlacedIn(handler->fuelList[1]), 5);
    // a = (i - 2.5) x 35 behind the marker along the entry heading, each can with its yellow back.
    float expected[] = {52.5f, 17.5f, -17.5f, -52.5f, -87.5f};
    // In the formula above i counts from 1, while this loop counts from 0. The first can has a =
    // -1.5 x 35 = -52.5 and so stands 52.5 past the marker; the fifth has a = 87.5 and stands 87.5
    // before it. The row is therefore not centred on its marker.
    for (int i = 0; i < 5; ++i) {
        const auto& e = handler->fuelList[1][i];
        EXPECT_NEAR(e.item->transform()->position().z, 1000 + expected[i], 1e-3f);
        ASSERT_NE(e.back, nullptr);
        EXPECT_NEAR(e.back->transform()->position().z - e.item->transform()->position().z, 0.5f, 1e-3f);
    }
    // Laying a row restarts the wait. No frame has run since, so the clock is exactly 0.
    EXPECT_EQ(handler->fuelRespawnElapsedTime, 0);
}

TEST_F(ItemHandlerTest, KeypadCellsSpreadAcrossTheTrack) {
    struct Case {
        char digit;
        Vector3 offset;
    };
    const Case cases[] = {{'7', {-9.2f, 5.3f, 0}},  {'8', {0, 5.3f, 0}},  {'9', {9.2f, 5.3f, 0}},
                          {'4', {-9.2f, 0, 0}},     {'5', {0, 0, 0}},     {'6', {9.2f, 0, 0}},
                          {'1', {-9.2f, -5.3f, 0}}, {'2', {0, -5.3f, 0}}, {'3', {9.2f, -5.3f, 0}},
                          {'0', {0, 0, 0}}};
    for (const Case& c : cases) {
        Vector3 got = handler->CellOffset(c.digit, {1, 0, 0});
        EXPECT_NEAR(glm::length(got - c.offset), 0, 1e-4f) << c.digit;
    }
}

TEST_F(ItemHandlerTest, CoinRowsFollowBossKills) {
    // The row limit passed on is one more than the boss kills, and the number of digits on the
    // marker caps it too. With 2 kills, nine digits give exactly three rows, but the single digit
    // 5 gives at most one.
    struct Case {
        int bossKills;
        const char* digits;
        int minRows, maxRows;
    };
    const Case cases[] = {{0, "456", 1, 1}, {1, "456", 0, 2}, {2, "123456789", 3, 3}, {2, "5", 0, 1}};
    for (const Case& c : cases)
        for (int trial = 0; trial < 40; ++trial) {
            std::array<char, 3> cells{};
            // A count of -1 lies below each minRows, so a call that failed to write the count
            // would be noticed.
            int count = -1;
            handler->ChooseCoinCells(c.digits, c.bossKills + 1, cells, count);
            EXPECT_GE(count, c.minRows) << c.digits;
            EXPECT_LE(count, c.maxRows) << c.digits;
            // Only the first count entries are filled in; the rest keep their zero value and are
            // not looked at.
            for (int i = 0; i < count; ++i)
                EXPECT_NE(std::string_view(c.digits).find(cells[i]), std::string_view::npos);
            // Two rows in the same cell would put coins on top of each other.
            if (count >= 2) {
                EXPECT_NE(cells[0], cells[1]);
            }
        }
}

TEST_F(ItemHandlerTest, SlotsRecycleWithTheirPieceAndNothingLeaks) {
    Lay({{"Coin5", {0, 10, 0}}});
    // A coin row varies in length, from 12 to 15, so the real number is kept and compared after
    // the next piece is laid.
    int first = PlacedIn(handler->coinList[0]);
    EXPECT_GE(first, 12);
    EXPECT_LE(first, 15);
    Lay({{"Coin5", {0, 10, 0}}}, 1300);
    EXPECT_EQ(PlacedIn(handler->coinList[0]), first); // still on the piece behind
    Lay({{"Coin5", {0, 10, 0}}}, 1600);
    EXPECT_EQ(PlacedIn(handler->coinList[0]), 0); // taken back with its piece
    // A thousand pieces with every kind of marker: the pools never run dry or leak.
    handler->fuelRespawnTime = handler->gemRespawnTime = handler->powerUpRespawnTime = 0;
    // Kill counts of 0, 1 and 2 take turns, so the coin markers are filled under each of the three
    // row limits.
    for (int i = 0; i < 1000; ++i) {
        Globals::gameStats.killedBossCount = i % 3;
        // Clocks at 100 against waits of 0 make the timed items due on each piece. The gem and
        // power-up waits are cleared again in the loop, so a new wait set while laying cannot hold
        // back the next piece.
        handler->fuelRespawnElapsedTime = handler->gemRespawnElapsedTime =
            handler->powerUpRespawnElapsedTime = 100;
        handler->gemRespawnTime = handler->powerUpRespawnTime = 0;
        GameObject* piece = Lay({{"Fuel456", {0, 10, 0}},
                                 {"Coin123456789", {0, 10, 50}},
                                 {"Gem5", {0, 10, 100}},
                                 {"PowerUp5", {0, 10, 150}},
                                 {"Coin789", {0, 10, 200}}},
                                1900.0f + i * 300);
        // Destroying the piece at once shows that the items do not belong to it: they remain valid
        // in their slots until these are emptied.
        world.DestroyImmediate(piece);
        ASSERT_LE(handler->PlacedCount(), PooledCount());
    }
    // 191 is the size of the coin pool, the largest item pool. A slot that kept growing over the
    // thousand pieces, instead of being emptied and reused, would go past it.
    for (auto* list : {&handler->fuelList, &handler->coinList, &handler->gemList, &handler->powerUpList})
        for (const auto& slot : *list)
            EXPECT_LE(slot.capacity(), 191u);
    // Counted before the resets below, which park the items that are still out. Each pooled object
    // must be either parked or placed, with none lost and none counted twice.
    int placed = handler->PlacedCount();
    EXPECT_EQ(ParkedCount() + placed, PooledCount());
    itemPool->ResetPool();
    handicapPool->ResetPool();
    EXPECT_EQ(ParkedCount(), PooledCount());
}

TEST_F(ItemHandlerTest, CollectionRadiusAndMagnetPull) {
    // One coin is placed at the offset and a single frame is run. The movement is only compared
    // for coins that were not collected, so the 0 in the collected rows has no effect.
    struct Case {
        ShieldMode mode;
        Vector3 offset; // coin from the plane
        bool collected;
        float movedPerSecond; // how far the coin moves toward the plane in one frame, per second
    };
    const float dt = 0.02f;
    // Without a shield the reach is about 5 overall, with a tighter limit of about 4 in height:
    // {0, 3.9, 2} is taken, while {0, 4.1, 0} is not, although it is nearer than 5. The magnet
    // pulls at 60000 / distance squared, but at no less than 100 per second. At 5.5 that is about
    // 1983 per second, or 39.7 in a frame of 0.02 s, more than the whole way to the plane. Repel
    // moves the coin from 3 to 9 in one frame, hence -6 / dt.
    const Case cases[] = {
        {ShieldMode::NoShield, {0, 0, 4.9f}, true, 0},    {ShieldMode::NoShield, {0, 0, 5.1f}, false, 0},
        {ShieldMode::NoShield, {0, 3.9f, 2.0f}, true, 0}, {ShieldMode::NoShield, {0, 4.1f, 0}, false, 0},
        {ShieldMode::Magnet, {0, 0, 50}, false, 100},   // pull 24/s is below the 100/s floor
        {ShieldMode::Magnet, {0, 0, 20}, false, 150},   // 60000 / 400
        {ShieldMode::Magnet, {0, 0, 91}, false, 0},     // out of reach
        {ShieldMode::Magnet, {0, 0, 5.5f}, true, 0},    // pulled in and collected the same frame
        {ShieldMode::Repel, {0, 0, 3}, false, -6 / dt}, // pushed out to 9
        {ShieldMode::Repel, {0, 0, 10}, false, 0},
    };
    for (const Case& c : cases) {
        Globals::selectedPlane.shieldMode = c.mode;
        Lay({}); // recycle a slot
        Lay({});
        Lay({});
        GameObject* coin = itemPool->coinPool[0];
        coin->transform()->SetPosition(plane->transform()->position() + c.offset);
        coin->SetActive(true);
        // The handler works on the items in its slots, so activating the coin is not enough; it
        // has to be listed as well. It has no back.
        handler->coinList[0].push_back({coin, nullptr});
        int before = Globals::gameStats.pickedCoin;
        float distanceBefore = glm::length(c.offset);
        world.Step(dt);
        bool collected = Globals::gameStats.pickedCoin > before;
        EXPECT_EQ(collected, c.collected) << glm::length(c.offset) << " mode " << int(c.mode);
        // A collected coin goes back to the pool, so its distance from the plane would no longer
        // say anything about the pull.
        if (!collected) {
            float distanceAfter = glm::length(coin->transform()->position() - plane->transform()->position());
            // Positive means toward the plane. Dividing by dt also scales the error: a tolerance
            // of 0.5 per second is 0.01 in this one frame.
            EXPECT_NEAR((distanceBefore - distanceAfter) / dt, c.movedPerSecond, 0.5f) << distanceBefore;
        }
        // The next case uses the same coin, so it is parked and its entry dropped; otherwise the
        // coin could be listed twice.
        PoolParking::Park(coin);
        handler->coinList[0].clear();
    }
}

TEST_F(ItemHandlerTest, CoinValueDoublesWithEachBoost) {
    // The two boosts multiply: neither gives 1, either one gives 2, and both give 2 x 2 = 4.
    struct Case {
        bool runBoost, permanent;
        int value;
    };
    for (const Case& c :
         {Case{false, false, 1}, Case{true, false, 2}, Case{false, true, 2}, Case{true, true, 4}}) {
        Globals::gameStats.startedWithDoubleCoins = c.runBoost;
        Globals::playerStats.hasPermanentDoubleCoin = c.permanent;
        // The totals carry over between cases, so each case measures the gain from its own start.
        int coins = Globals::playerStats.totalCoins, lifetime = Globals::playerStats.lifetimeCoins;
        GameObject* coin = itemPool->coinPool[5];
        coin->transform()->SetPosition(plane->transform()->position());
        coin->SetActive(true);
        handler->coinList[0].push_back({coin, nullptr});
        world.Step(0.02f);
        EXPECT_EQ(Globals::playerStats.totalCoins - coins, c.value);
        EXPECT_EQ(Globals::playerStats.lifetimeCoins - lifetime, c.value);
    }
}

// Totals near the largest stored number stop there instead of wrapping negative.
TEST_F(ItemHandlerTest, CoinAndGemTotalsStopAtTheLargestCount) {
    // The largest value of a 32-bit int. Adding to it would overflow, which is undefined for
    // signed numbers in C++, so the limit has to be applied before the sum is stored.
    constexpr int kMax = 2147483647;
    struct Case {
        int before, coinsAfter, gemsAfter;
    };
    Globals::gameStats.startedWithDoubleCoins = Globals::playerStats.hasPermanentDoubleCoin = true; // 4 a coin
    // A coin adds 4 here and a gem 1. From kMax - 8 both fit, giving kMax - 4 and kMax - 7. From
    // kMax - 2 the coin would pass the limit and stops at kMax, while the gem still fits and gives
    // kMax - 1. A full total stays as it is.
    for (const Case& c : {Case{kMax - 8, kMax - 4, kMax - 7}, Case{kMax - 2, kMax, kMax - 1}, Case{kMax, kMax, kMax}}) {
        auto& s = Globals::playerStats;
        s.totalCoins = s.lifetimeCoins = s.totalGems = s.lifetimeGems = c.before;
        GameObject* coin = itemPool->coinPool[5];
        coin->transform()->SetPosition(plane->transform()->position());
        coin->SetActive(true);
        handler->coinList[0].push_back({coin, nullptr});
        GameObject* gem = itemPool->gemPool[2];
        gem->transform()->SetPosition(plane->transform()->position());
        gem->SetActive(true);
        handler->gemList[0].push_back({gem, nullptr});
        // The coin and the gem both lie on the plane, so this one frame collects both.
        world.Step(0.02f);
        EXPECT_EQ(s.totalCoins, c.coinsAfter) << c.before;
        EXPECT_EQ(s.lifetimeCoins, c.coinsAfter) << c.before;
        EXPECT_EQ(s.totalGems, c.gemsAfter) << c.before;
        EXPECT_EQ(s.lifetimeGems, c.gemsAfter) << c.before;
        handler->coinList[0].clear();
        handler->gemList[0].clear();
    }
}

TEST_F(ItemHandlerTest, EachCanTakesItsOwnBackEvenWhenABackWasBusy) {
    // The yellow back that the third can would get is still in use behind a power-up.
    GameObject* busy = itemPool->backYellowPool[2];
    // Active and away from the parking position, the back counts as in use; at x = 500 it is also
    // well off the track.
    busy->transform()->SetPosition({500, 10, 0});
    busy->SetActive(true);
    handler->fuelRespawnElapsedTime = 100;
    Lay({{"Fuel5", {0, 10, 0}}});
    const auto& row = handler->fuelList[0];
    ASSERT_EQ(row.size(), 5u);
    EXPECT_EQ(row[2].back, nullptr); // that can has no back, and no other can's back is shifted onto it
    // The pointer is kept because the entry may change when the can is collected. The fifth can's
    // back is read from the row afterwards, as its can stays out.
    GameObject* fourthBack = row[3].back;
    ASSERT_NE(fourthBack, nullptr);
    // Collecting the fourth can parks its own back; the busy back and the others stay.
    plane->transform()->SetPosition(row[3].item->transform()->position());
    world.Step(0.02f);
    EXPECT_TRUE(PoolParking::IsFree(fourthBack));
    EXPECT_FALSE(PoolParking::IsFree(busy));
    EXPECT_FALSE(PoolParking::IsFree(row[4].back));
    // Cans stand 35 apart, so the plane at the fourth one reaches no other.
    EXPECT_EQ(Globals::gameStats.pickedFuel, 1);
}

// A collected coin may be given to a later piece while the slot of its first piece has not been
// emptied yet. Collecting must therefore detach it from that slot; otherwise emptying the slot
// would park a coin that now belongs to another piece.
TEST_F(ItemHandlerTest, ACollectedItemHandedOutAgainStaysOnItsNewPiece) {
    Lay({{"Coin5", {0, 10, 0}}});
    GameObject* coin = handler->coinList[0][0].item;
    plane->transform()->SetPosition(coin->transform()->position());
    world.Step(0.02f);
    ASSERT_TRUE(PoolParking::IsFree(coin));
    plane->transform()->SetPosition({0, 10, -5000});
    // The ring comes round to the same coin for a later piece.
    itemPool->coinPoolIndex = static_cast<int>(
        std::find(itemPool->coinPool.begin(), itemPool->coinPool.end(), coin) - itemPool->coinPool.begin());
    Lay({{"Coin5", {0, 10, 0}}}, 1300);
    ASSERT_FALSE(PoolParking::IsFree(coin));
    Lay({}, 1600); // empties the first piece's slot
    EXPECT_FALSE(PoolParking::IsFree(coin));
}

TEST_F(ItemHandlerTest, PowerItemsSetTheirModes) {
    // During the grace time a skull is picked up and parked but leaves the mode alone, whereas a
    // magnet still takes effect.
    struct Case {
        const char* tag;
        ShieldMode mode;
        bool graceRuns;
        bool applies;
    };
    const Case cases[] = {
        {"PowerUpInvulnerability", ShieldMode::Invulnerable, false, true},
        {"PowerUpSpeedyPilot", ShieldMode::AutoPilot, false, true},
        {"PowerUpMagnet", ShieldMode::Magnet, false, true},
        {"PowerUpDoubleScore", ShieldMode::DoubleScore, false, true},
        {"PowerDownHalfScore", ShieldMode::HalfScore, false, true},
        {"PowerDownDrunk", ShieldMode::Drunk, false, true},
        {"PowerDownSkull", ShieldMode::Skull, false, true},
        {"PowerDownRepel", ShieldMode::Repel, false, true},
        {"PowerDownSkull", ShieldMode::Skull, true, false}, // revive grace: removed, no effect
        {"PowerUpMagnet", ShieldMode::Magnet, true, true},
    };
    for (const Case& c : cases) {
        // The mode and the flag are cleared so that a result left from the case before cannot pass
        // for this one.
        Globals::selectedPlane.shieldMode = ShieldMode::NoShield;
        Globals::selectedPlane.shieldWearOffTimeToBeExtended = false;
        Globals::gameStats.isNewlyReseted = c.graceRuns;
        GameObject* item = nullptr;
        // The tag decides what an item does, so both pools are searched for it; if several copies
        // share a tag, the last one is used.
        for (GameObject* o : itemPool->powerUpPool)
            if (o->tag == c.tag) item = o;
        for (GameObject* o : itemPool->powerDownPool)
            if (o->tag == c.tag) item = o;
        ASSERT_NE(item, nullptr);
        item->transform()->SetPosition(plane->transform()->position() + Vector3(0, 0, 1));
        item->SetActive(true);
        handler->powerUpList[0].push_back({item, nullptr});
        world.Step(0.02f);
        EXPECT_TRUE(PoolParking::IsFree(item)) << c.tag;
        EXPECT_EQ(Globals::selectedPlane.shieldMode, c.applies ? c.mode : ShieldMode::NoShield) << c.tag;
        // This flag asks for the mode's clock to be started anew, so it must stay down when the
        // item has no effect.
        EXPECT_EQ(Globals::selectedPlane.shieldWearOffTimeToBeExtended, c.applies) << c.tag;
        handler->powerUpList[0].clear();
    }
}

TEST_F(ItemHandlerTest, NoPowerDownStartGivesOnlyPowerUps) {
    Globals::gameStats.startedWithNoPowerDown = true;
    for (int i = 0; i < 30; ++i) {
        // Clock and wait are set before each piece so that its power item is due.
        handler->powerUpRespawnElapsedTime = 100;
        handler->powerUpRespawnTime = 0;
        Lay({{"PowerUp5", {0, 10, 0}}}, 1000.0f + 300 * i);
        for (const auto& slot : handler->powerUpList)
            for (const auto& e : slot)
                if (e.item && !PoolParking::IsFree(e.item)) {
                    // Searching backwards from position 0 can only match at the very start, so
                    // this is a test for the prefix PowerUp.
                    EXPECT_EQ(e.item->tag.rfind("PowerUp", 0), 0u);
                }
    }
}

// The coin lies exactly on the plane, so only the dead state keeps it from being taken. The
// respawn clock must stand still too, and since nothing may touch it, the values are compared
// exactly.
TEST_F(ItemHandlerTest, NothingIsCollectedWhileThePlaneIsDead) {
    Lay({{"Coin5", {0, 10, 0}}});
    GameObject* coin = handler->coinList[0][0].item;
    plane->transform()->SetPosition(coin->transform()->position());
    Globals::selectedPlane.isAlive = false;
    float clock = handler->fuelRespawnElapsedTime;
    world.Step(0.02f);
    EXPECT_FALSE(PoolParking::IsFree(coin));
    EXPECT_EQ(handler->fuelRespawnElapsedTime, clock);
}

} // namespace

namespace {

// Uses the same setup under its own name, so the tutorial tests are reported as a separate suite.
class ItemTutorialTest : public ItemHandlerTest {};

TEST_F(ItemTutorialTest, FirstFuelRowAndPowerItemsShowTheirTutorialOnce) {
    engine::GameObject* game = world.CreateObject("Game Manager");
    game->AddComponent<game::MessageBoxManager>();
    // The handler has already run a frame, before the message box existed. Clearing its pointer
    // leaves it to pick up the one just added.
    handler->messageBoxManager = nullptr;
    // The shown flags are global, so a fresh manager is needed for a tutorial to count as not yet
    // seen.
    Globals::tutorialManager = game::TutorialManager{};
    handler->fuelRespawnElapsedTime = 100;
    Lay({{"Fuel5", {0, 10, 0}}});
    EXPECT_TRUE(Globals::tutorialManager.shownFuelAheadTutorial);
    EXPECT_TRUE(Globals::isShowingTutorial);
    // Each kind has its own flag: the fuel row must not use up the power-up tutorial, nor the
    // magnet below the power-down one.
    EXPECT_FALSE(Globals::tutorialManager.shownPowerUpTutorial);
    GameObject* magnet = nullptr;
    for (GameObject* o : itemPool->powerUpPool)
        if (o->tag == "PowerUpMagnet") magnet = o;
    magnet->transform()->SetPosition(plane->transform()->position());
    magnet->SetActive(true);
    handler->powerUpList[0].push_back({magnet, nullptr});
    world.Step(0.02f);
    EXPECT_TRUE(Globals::tutorialManager.shownPowerUpTutorial);
    EXPECT_FALSE(Globals::tutorialManager.shownPowerDownTutorial);
}

TEST_F(ItemTutorialTest, WithoutAMessageBoxTheTutorialWaits) {
    Globals::tutorialManager = game::TutorialManager{};
    handler->fuelRespawnElapsedTime = 100;
    Lay({{"Fuel5", {0, 10, 0}}});
    // The flag may only be set once the message can really be shown. If it were set here, the
    // player would miss the tutorial for good.
    EXPECT_FALSE(Globals::tutorialManager.shownFuelAheadTutorial);
}

} // namespace
