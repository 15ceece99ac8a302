/*
 * Checks the banners shown during a run and the daily reward that goes with one kind of them.
 * DisplayEvent queues a banner and, for a daily event, pays and saves the reward in the same call;
 * the banners then come out one by one as frames pass. The run tests find the live objects in the
 * session's world and read labels, images and sounds as a player would meet them. The DailyReward
 * tests call the static rules directly, without a run.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "game/audio/AudioManager.h"
#include "game/hud/EventDisplayer.h"
#include "game/missions/MissionManager.h"
#include "game/save/SaveConstants.h"
#include "game/save/SaveHelper.h"
#include "game/hud/RunFixture.h"

using game::EventDisplayType;
using game::EventDisplayer;
using game::Globals;

namespace {

constexpr int kSecond = 60; // frames

class EventDisplayerTest : public hudtest::RunFixture {
protected:
    EventDisplayer* banners() { return session->World().FindObjectOfType<EventDisplayer>(); }
    game::MissionManager* missions() { return session->World().FindObjectOfType<game::MissionManager>(); }
    std::string BannerText() {
        // The label is inactive while the card is hidden, so inactive objects are searched too. It
        // keeps its last text after the card hides, so a match alone does not prove a banner is
        // showing.
        engine::GameObject* o = session->World().FindIncludingInactive("lblEventDisplayer");
        return o ? o->GetComponent<engine::Label>()->text : "";
    }
    // Tells whether the named child of the audio manager is playing at this moment. A missing
    // manager or child counts as silence, so a check for silence passes in that case too.
    bool Heard(const char* source) {
        game::AudioManager* am = game::AudioManager::Find();
        engine::Transform* t = am ? am->transform()->Find(source) : nullptr;
        return t && t->gameObject()->GetComponent<engine::AudioSource>()->isPlaying();
    }
};

// Banners queued together come out first in, first out, one every 2.8 s, each with its own mark;
// the card waits above the screen and hides once the queue is empty. Each one swooshes in with
// the banner's own sound (the other swoosh belongs to the menu's mission panel).
TEST_F(EventDisplayerTest, QueuedBannersShowInOrderOneEvery2Point8Seconds) {
    EventDisplayer* d = banners();
    ASSERT_NE(d, nullptr);
    ASSERT_FALSE(Shown("panelEventDisplayer"));
    // Day 2 pays in coins, so the third banner has to carry the coin mark and not the gem.
    missions()->dailyMission.currentDay = 2;
    d->DisplayEvent("first", EventDisplayType::MissionEvent);
    d->DisplayEvent("second", EventDisplayType::InfoEvent);
    d->DisplayEvent("third", EventDisplayType::DailyEvent);
    struct Expect {
        const char* text;
        bool ok, info, reward, coin, gem;
    };
    const Expect order[] = {
        {"first", true, false, false, false, false},
        {"second", false, true, false, false, false},
        {"third", false, false, true, true, false},
    };
    for (int i = 0; i < 3; ++i) {
        int frames = 0;
        // The condition counts its own calls, which gives the wait in frames. The limit of four
        // seconds leaves room for the 2.8 s turn of the banner before.
        ASSERT_TRUE(FramesUntil([&] { return ++frames, BannerText() == order[i].text; }, 4 * kSecond)) << order[i].text;
        if (i > 0) {
            // 2.8 s are 168 frames, with three frames of play for the steps in between.
            EXPECT_NEAR(frames - 1, 2.8 * kSecond, 3) << order[i].text << " comes 2.8 s after the one before";
        }
        EXPECT_TRUE(Shown("panelEventDisplayer"));
        EXPECT_TRUE(Heard("Swoosh2")) << order[i].text;
        EXPECT_FALSE(Heard("Swoosh1")) << order[i].text;
        EXPECT_EQ(Shown("imgEventDisplayerOk"), order[i].ok) << order[i].text;
        EXPECT_EQ(Shown("imgEventDisplayerInfo"), order[i].info) << order[i].text;
        EXPECT_EQ(Shown("lblEventDisplayerReward"), order[i].reward) << order[i].text;
        EXPECT_EQ(Shown("imgEventDisplayerCoin"), order[i].coin) << order[i].text;
        EXPECT_EQ(Shown("imgEventDisplayerGem"), order[i].gem) << order[i].text;
    }
    // Taken while the card is showing; the same pointer is read again below, after the card has
    // hidden.
    engine::Transform* card = session->World().Find("panelEventDisplayer")->transform();
    // 84 frames are 1.4 s, half of the last banner's turn, by when the card has slid in and not
    // yet left.
    Frames(kSecond * 14 / 10);
    EXPECT_NEAR(card->localPosition().y, d->inPos.y, 1) << "in place half way through its turn";
    EXPECT_NEAR(d->outPos.y - d->inPos.y, EventDisplayer::kOutRise, 1e-3);
    ASSERT_TRUE(FramesUntil([&] { return !Shown("panelEventDisplayer"); }, 2 * kSecond));
    EXPECT_NEAR(card->localPosition().y, d->outPos.y, 1) << "parked above the screen";
    EXPECT_EQ(d->QueuedCount(), 0);
}

// The daily hunt pays when it is earned, exactly once: the banner only tells of it, and a run left
// before its banner shows keeps the reward, saved.
TEST_F(EventDisplayerTest, DailyRewardIsPaidOnceWhetherOrNotItsBannerShows) {
    struct Case {
        int day;
        int coins, gems;
        const char* shown;
    };
    const Case cases[] = {{1, 500, 0, "500"}, {3, 1500, 0, "1,500"}, {4, 0, 5, "5"}, {5, 0, 10, "10"}};
    game::PlayerStats& stats = Globals::playerStats;
    // What the plane picks up meanwhile goes to the same totals.
    long long coins0 = 0, gems0 = 0;
    // The plane goes on collecting during the run, so what was picked up since the baselines were
    // taken is subtracted. The baselines are captured by reference and set anew for each case.
    auto coins = [&] { return stats.totalCoins - (Globals::gameStats.pickedCoin - coins0); };
    auto gems = [&] { return stats.totalGems - (Globals::gameStats.pickedGem - gems0); };
    for (const Case& c : cases) {
        stats.totalCoins = 100;
        stats.totalGems = 1;
        stats.lifetimeCoins = stats.lifetimeGems = 0;
        coins0 = Globals::gameStats.pickedCoin;
        gems0 = Globals::gameStats.pickedGem;
        missions()->dailyMission.currentDay = c.day;
        banners()->DisplayEvent("hunt", EventDisplayType::DailyEvent);
        // No frame has run since DisplayEvent, so the payment cannot have waited for the banner.
        EXPECT_EQ(coins(), 100 + c.coins) << "day " << c.day << " pays at once";
        EXPECT_EQ(gems(), 1 + c.gems) << "day " << c.day;
        EXPECT_EQ(stats.lifetimeCoins, c.coins);
        EXPECT_EQ(stats.lifetimeGems, c.gems);
        // The fallback of -1 could never equal the expected total, so a value that was not saved
        // fails the check.
        EXPECT_EQ(game::SaveHelper::LoadInt(game::SaveConstants::totalCoins, -1), 100 + c.coins) << "saved";
        ASSERT_TRUE(FramesUntil([&] { return BannerText() == "hunt"; }, kSecond));
        engine::GameObject* reward = session->World().Find("lblEventDisplayerReward");
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->GetComponent<engine::Label>()->text, c.shown) << "day " << c.day;
        EXPECT_EQ(Shown("imgEventDisplayerCoin"), c.coins > 0);
        EXPECT_EQ(Shown("imgEventDisplayerGem"), c.gems > 0);
        // Longer than the banner's 2.8 s, so its whole turn has passed before the totals are
        // checked again.
        Frames(3 * kSecond);
        EXPECT_EQ(coins(), 100 + c.coins) << "the banner pays nothing more";
        EXPECT_EQ(gems(), 1 + c.gems);
        // Each case shows the same text. Were it left in the label, the wait in the next case
        // would end at once on the old banner.
        session->World().FindIncludingInactive("lblEventDisplayer")->GetComponent<engine::Label>()->text.clear();
    }

    // Left at once: the banner never shows, the reward stays paid.
    stats.totalCoins = 0;
    missions()->dailyMission.currentDay = 2;
    // Queued first so that it holds the card for 2.8 s, and the scene is left before the daily
    // banner gets its turn.
    banners()->DisplayEvent("a mission", EventDisplayType::MissionEvent);
    banners()->DisplayEvent("hunt", EventDisplayType::DailyEvent);
    const long long paid = stats.totalCoins;
    EXPECT_EQ(paid, 1000);
    session->World().LoadScene("menuScene");
    ASSERT_TRUE(FramesUntil([&] { return Scene() == "menuScene"; }, 10 * kSecond));
    // Checked both in memory and in the save, since the scene change must neither take the reward
    // back nor pay it a second time.
    EXPECT_EQ(stats.totalCoins, paid);
    EXPECT_EQ(game::SaveHelper::LoadInt(game::SaveConstants::totalCoins, -1), paid);
}

TEST(DailyReward, ByDayOfTheStreak) {
    struct Case {
        int day, coins, gems;
    };
    // Days 1 to 3 pay 500 coins for each day, days 4 and 5 pay gems instead, and day 0, before any
    // streak, pays nothing.
    for (const Case& c : {Case{1, 500, 0}, Case{2, 1000, 0}, Case{3, 1500, 0}, Case{4, 0, 5}, Case{5, 0, 10},
                          Case{0, 0, 0}}) {
        EXPECT_EQ(EventDisplayer::DailyRewardCoins(c.day), c.coins) << c.day;
        EXPECT_EQ(EventDisplayer::DailyRewardGems(c.day), c.gems) << c.day;
    }
}

// A purse at the top of its range (a long career or a hand-edited profile) stays there: the
// daily reward never wraps it round to a negative amount.
TEST(DailyReward, StopsAtTheTopOfThePurse) {
    constexpr int kTop = std::numeric_limits<int>::max();
    game::PlayerStats& stats = Globals::playerStats;
    // The stats are global, so they are copied here and put back at the end. The checks in between
    // do not stop the test when they fail, so the last line is still reached.
    const game::PlayerStats saved = stats;
    struct Case {
        int day, coinsBefore, gemsBefore, coinsAfter, gemsAfter;
    };
    // The first case has room for 100 coins and is paid 1500, the second has room for one gem and
    // is paid 10; both stop at the top. The third shows that an ordinary payment still arrives in
    // full.
    for (const Case& c : {Case{3, kTop - 100, 7, kTop, 7}, Case{5, 10, kTop - 1, 10, kTop}, Case{1, 0, 0, 500, 0}}) {
        // The lifetime count starts level with the purse, so one expected value serves for both
        // and shows that each is capped.
        stats.totalCoins = stats.lifetimeCoins = c.coinsBefore;
        stats.totalGems = stats.lifetimeGems = c.gemsBefore;
        int coins = 0, gems = 0;
        EventDisplayer::PayDailyReward(c.day, coins, gems);
        EXPECT_EQ(stats.totalCoins, c.coinsAfter) << "day " << c.day;
        EXPECT_EQ(stats.lifetimeCoins, c.coinsAfter) << "day " << c.day;
        EXPECT_EQ(stats.totalGems, c.gemsAfter) << "day " << c.day;
        EXPECT_EQ(stats.lifetimeGems, c.gemsAfter) << "day " << c.day;
    }
    stats = saved;
}

} // namespace

// Space outside a boss fight says where the guns work, and not again at every press.
TEST_F(EventDisplayerTest, FireOutsideABossFightSaysWhereTheGunsWork) {
    const std::string& hint = game::LanguageHelper::GetText("GunsOnlyInBossFights");
    game::Globals::gameStats.isInBossMode = false;
    input.spaceKey = true;
    ASSERT_TRUE(FramesUntil([&] { return BannerText() == hint; }, 2 * kSecond));
    input.spaceKey = true;
    Frames(1);
    // The first hint has already left the queue by the time it shows, so anything counted here
    // would have come from the second press.
    EXPECT_EQ(banners()->QueuedCount(), 0) << "a second press soon after queues nothing more";
}
