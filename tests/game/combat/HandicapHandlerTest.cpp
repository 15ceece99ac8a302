/*
 * Checks how handicaps are bought for a newly laid track piece and how their pooled copies come
 * back. A test sets the global difficulty, builds a piece with tagged markers and hands it to the
 * handler, which spends a budget derived from the difficulty on copies from the shared pool and
 * records them in the current slot of a ring. The tests then compare that slot with the pool's
 * parked copies, so handler, pool and global stats have to be brought into a known state before a
 * case starts.
 */
#include <gtest/gtest.h>

#include "game/combat/CombatFixture.h"
#include "game/combat/CombatTally.h"
#include "game/combat/HandicapHandler.h"

using namespace combattest;
using game::Globals;
using game::HandicapHandler;
using game::HandicapPoolManager;
using game::PoolParking;

namespace {

class HandicapHandlerTest : public CombatFixture {
  protected:
    // The base fixture goes first because it provides the world in which the landscape object is
    // created. One frame is then run so that the component has been stepped before a test calls it
    // directly.
    void SetUp() override {
        CombatFixture::SetUp();
        landscape = world.CreateObject("Landscape Manager");
        handler = landscape->AddComponent<HandicapHandler>();
        world.Step(0.02f);
    }
    // Lists the tags in the order the slot holds them, leaving out copies that are parked, so a
    // test can compare both the choice and the order of placement.
    std::vector<std::string> PlacedTags(int slot) const {
        std::vector<std::string> tags;
        for (const auto& h : handler->handicapList[slot])
            if (!PoolParking::IsFree(h.object)) tags.push_back(h.object->tag);
        return tags;
    }
    GameObject* landscape = nullptr;
    HandicapHandler* handler = nullptr;
};

TEST_F(HandicapHandlerTest, PlacementKeepsWithinTheBudget) {
    using Tags = std::vector<std::string>;
    // The markers are offered in the listed order, and the expected tags keep that order. The
    // budgets noted below fit 1.2 per difficulty step: 1 gives 1.2, 5 gives 6.0 and 10 gives 12.
    struct Case {
        int difficulty;
        Tags markers;
        Tags placed;
    };
    // Prices: Free 0, Rock 1, Wall 2; the pool has 4 Free, 6 Rock and 3 Wall copies.
    const Case cases[] = {
        {0, {"Rock", "Free"}, {}},               // budget 0: nothing
        {1, {"Wall", "Rock", "Rock"}, {"Rock"}}, // 1.2: wall too dear, rock leaves 0.2
        {1, {"Free", "Free", "Free", "Free", "Free"}, {"Free", "Free", "Free", "Free"}}, // free while above 0
        {5, {"Wall", "Wall", "Wall", "Rock"}, {"Wall", "Wall", "Wall"}}, // 6.0 spent exactly: stop
        {10,
         {"Rock", "Rock", "Rock", "Rock", "Rock", "Rock", "Rock", "Wall", "Wall", "Wall"},
         {"Rock", "Rock", "Rock", "Rock", "Rock", "Rock", "Wall", "Wall",
          "Wall"}},                                               // 12: pool runs out of rocks
        {3, {"Tank", "Rock"}, {"Rock"}},                          // no such pool: skipped
        {12, {"Rock", "Wall", "Free"}, {"Rock", "Wall", "Free"}}, // normal start step
    };
    for (const Case& c : cases) {
        // The cases share one handler and one pool. Without the reset, rocks and walls from the
        // case before would still be out and the supply too small; without index 0, the new copies
        // would land in a slot that PlacedTags(0) does not read.
        handicapPool->ResetPool();
        handler->handicapList = {};
        handler->currentHandicapListIndex = 0;
        Globals::gameStats.difficulty = c.difficulty;
        handler->PutHandicapsOn(Piece({0, 0, 0}, {}, c.markers));
        EXPECT_EQ(PlacedTags(0), c.placed) << "difficulty " << c.difficulty;
    }
}

TEST_F(HandicapHandlerTest, APieceLosesItsHandicapsWhenThePieceAfterNextIsLaid) {
    Globals::gameStats.difficulty = 10;
    std::vector<GameObject*> placed[4];
    for (int i = 0; i < 4; ++i) {
        // The slot is read before the call because PutHandicapsOn moves the index on to the next
        // one.
        int slot = handler->currentHandicapListIndex;
        handler->PutHandicapsOn(Piece({0, 0, 300.0f * i}, {}, {"Rock", "Wall"}));
        for (const auto& h : handler->handicapList[slot])
            placed[i].push_back(h.object);
        ASSERT_EQ(placed[i].size(), 2u);
    }
    // The two pieces in use keep theirs; the earlier two went back to the pool with their terrain
    // (a copy they freed may stand on a newer piece by now).
    auto onNewer = [&](GameObject* o) {
        return std::find(placed[2].begin(), placed[2].end(), o) != placed[2].end() ||
               std::find(placed[3].begin(), placed[3].end(), o) != placed[3].end();
    };
    for (int i = 0; i < 4; ++i)
        for (GameObject* o : placed[i])
            EXPECT_EQ(PoolParking::IsFree(o), !onNewer(o)) << "piece " << i;
    // Two pieces are still in use with a rock and a wall each, hence four copies out.
    EXPECT_EQ(handler->PlacedCount(), 4);
    EXPECT_EQ(ParkedCount(), PooledCount() - 4);
    // A copy on screen is never handed out twice.
    for (GameObject* a : placed[2])
        for (GameObject* b : placed[3])
            EXPECT_NE(a, b);
}

// The ring has three slots, and laying the third piece empties the first one's. Neither a budget
// of 0 nor a null piece may skip that turn: the rock comes back on the third call, and the index
// has gone 0, 1, 2 and round to 0.
TEST_F(HandicapHandlerTest, ZeroBudgetStillRecyclesAndPiecesWithoutMarkersAreFine) {
    Globals::gameStats.difficulty = 10;
    handler->PutHandicapsOn(Piece({0, 0, 0}, {}, {"Rock"}));
    GameObject* rock = handler->handicapList[0][0].object;
    Globals::gameStats.difficulty = 0;
    handler->PutHandicapsOn(Piece({0, 0, 300}, {}, {"Rock"}));
    handler->PutHandicapsOn(nullptr);
    EXPECT_TRUE(PoolParking::IsFree(rock));
    EXPECT_EQ(handler->currentHandicapListIndex, 0);
}

TEST_F(HandicapHandlerTest, AThousandPiecesLeakNothing) {
    int64_t placedBefore = game::CombatTally::handicapsPlaced;
    for (int i = 0; i < 1000; ++i) {
        Globals::gameStats.difficulty = i % 40;
        GameObject* piece = Piece({0, 0, 300.0f * i}, {}, {"Rock", "Wall", "Free", "Rock", "Wall"});
        handler->PutHandicapsOn(piece);
        // The piece is destroyed while the slot still lists its copies, so these must outlive the
        // piece they were placed on.
        world.DestroyImmediate(piece);
        // 13 is the whole handicap pool: 4 Free, 6 Rock and 3 Wall.
        ASSERT_LE(handler->PlacedCount(), 13);
    }
    // The tally keeps counting across tests, so only the difference from the start is checked.
    EXPECT_GT(game::CombatTally::handicapsPlaced - placedBefore, 2000);
    EXPECT_EQ(ParkedCount() + handler->PlacedCount(), PooledCount());
    handicapPool->ResetPool();
    EXPECT_EQ(ParkedCount(), PooledCount());
}

TEST_F(HandicapHandlerTest, PoolIsMadeOnceParkedAndRingsWrap) {
    EXPECT_EQ(handicapPool->GetHandicapList("Rock")->size(), 6u);
    EXPECT_EQ(handicapPool->GetHandicapList("Tank"), nullptr);
    EXPECT_EQ(handicapPool->turretAmmoPool.size(), 220u);
    EXPECT_EQ(handicapPool->missileAmmoPool.size(), 24u);
    for (GameObject* o : *handicapPool->GetHandicapList("Wall")) {
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->transform()->position(), PoolParking::kParkingPosition);
        EXPECT_EQ(o->transform()->rotation(), engine::Quat::Identity());
    }
    GameObject* first = handicapPool->TakeMissileAmmo();
    // With the take above this makes 24, one full round of the ring, which brings the index back
    // to 0.
    for (int i = 1; i < 24; ++i)
        handicapPool->TakeMissileAmmo();
    EXPECT_EQ(handicapPool->missileAmmoPoolIndex, 0);
    EXPECT_EQ(handicapPool->TakeMissileAmmo(), first); // returned whether free or not
    handicapPool->ResetPool();
    EXPECT_EQ(handicapPool->missileAmmoPoolIndex, 0);
}

TEST_F(HandicapHandlerTest, ShuffleMovesEveryElement) {
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b");
    std::vector<GameObject*> two{a, b};
    for (int i = 0; i < 5; ++i) {
        // With two elements, moving both means swapping them, so b leads after the first, third
        // and fifth shuffle and a after the others.
        HandicapPoolManager::ShuffleList(two);
        EXPECT_EQ(two[0], i % 2 == 0 ? b : a);
    }
    std::vector<GameObject*> many;
    for (int i = 0; i < 8; ++i)
        many.push_back(world.CreateObject("m"));
    auto before = many;
    // The shuffle works in place, hence the copy taken before it. No element may end at its old
    // index.
    HandicapPoolManager::ShuffleList(many);
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(many[i], before[i]);
    std::vector<GameObject*> one{a};
    // A single element has nowhere else to go and has to stay.
    HandicapPoolManager::ShuffleList(one);
    EXPECT_EQ(one[0], a);
}

} // namespace
