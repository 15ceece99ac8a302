/*
 * Plays the opening seconds of real runs, when power-ups and a repair are on sale, and checks the
 * prices, the closing time, the refusals and what a repair saves. NewRun starts a run with the
 * wanted armour and then sets the money; Click presses buttons without advancing a frame;
 * CloseTime steps frames until the window shuts. Results are read from the menu and from the
 * shared Globals, which carry over between the runs of one test, so money and armour are set again
 * for each case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Label.h"
#include "game/core/AirplaneManager.h"
#include "game/core/Utility.h"
#include "game/hud/PresentationTally.h"
#include "game/menu/MenuPopupTweener.h"
#include "game/menu/MessageBoxManager.h"
#include "game/save/SaveConstants.h"
#include "game/save/SaveHelper.h"
#include "game/hud/RunFixture.h"

using game::Globals;
using game::InGameMenuManager;

namespace {

constexpr int kSecond = 60; // frames

class StartOffersTest : public hudtest::RunFixture {
protected:
    // Set in the constructor because SetUp already starts a run and reads the flag there; any
    // later and that run would close its offers at once.
    StartOffersTest() { keepStartOffers = true; }

    // A new run of the selected plane with this much armour left and money to spend.
    void NewRun(float armor, int coins, int gems) {
        // Armour goes in before the menu is waited for, as the repair offer depends on it. Money
        // is set after StartRun, so coins picked up in its frames cannot shift the sums.
        StartRun([armor] { Globals::selectedPlane.currentArmor = armor; });
        Globals::playerStats.totalCoins = coins;
        Globals::playerStats.totalGems = gems;
    }
    // Frames until the offer window has closed; the real time it closed at.
    float CloseTime(int limit = 8 * kSecond) {
        // Keeps the last timer reading taken while the target was still non-negative; a negative
        // target means closed. Returns -1 if the limit runs out, or if the window was shut before
        // the first look.
        float at = -1;
        FramesUntil(
            [&] {
                if (menu()->startPowerUpTargetTimer < 0) return true;
                at = menu()->startPowerUpTimer;
                return false;
            },
            limit);
        return menu()->startPowerUpTargetTimer < 0 ? at : -1;
    }
    bool Click(const char* name) {
        engine::GameObject* o = session->World().Find(name);
        return o && o->GetComponent<engine::Button>()->Click();
    }
};

// One bit per purchase, so a case can combine them and the number of set bits is the number of
// sales expected.
enum Buy { NoPowerDown = 1, HeadStart = 2, DoubleCoins = 4, ScoreBooster = 8, Repair = 16 };
constexpr int kAllFour = NoPowerDown | HeadStart | DoubleCoins | ScoreBooster;

// The window: 4 s of real time, 0.35 s more for each purchase, closing at 1 s once the four
// power-ups are bought with no repair on offer; the prices; the repair offered only above 4 coins.
TEST_F(StartOffersTest, OfferWindowTimingsPricesAndRepair) {
    // More than 20 points are needed so that the cases, which take away up to 15, still leave the
    // plane with armour.
    const float maxArmor = Globals::selectedPlane.maxArmor;
    ASSERT_GT(maxArmor, 20);
    // Closing times follow from the purchases: two make 4 + 2 × 0.35 = 4.7 s, and four with a
    // repair still on offer make 4 + 4 × 0.35 = 5.4 s. Repair prices are a third of the missing
    // armour: 12 gives 4, not offered, and 15 gives 5, offered. The four power-ups together take
    // 700 coins and 3 gems.
    struct Case {
        const char* name;
        float armorMissing;
        int coins, gems, buys;
        bool repairOffered;
        float closesAt; // s of real time; ~0 means right after the presses
        int coinsLeft, gemsLeft;
    };
    // Plane 0: a repair costs a third of the armour missing, whole coins.
    const Case cases[] = {
        {"nothing bought", 0, 5000, 50, 0, false, 4.0f, 5000, 50},
        {"no power-down and head start", 0, 700, 0, NoPowerDown | HeadStart, false, 4.7f, 0, 0},
        {"all four, nothing to repair", 0, 700, 3, kAllFour, false, 1.0f, 0, 0},
        {"a 4-coin repair is not offered", 12, 5000, 0, 0, false, 4.0f, 5000, 0},
        {"a 5-coin repair is, and keeps the window open", 15, 705, 3, kAllFour, true, 5.4f, 5, 0},
        {"all five", 15, 705, 3, kAllFour | Repair, true, 1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tally adds up across runs, so it is cleared for the count at the end of the case to
        // cover this run alone.
        game::PresentationTally::Reset();
        NewRun(maxArmor - c.armorMissing, c.coins, c.gems);
        InGameMenuManager* m = menu();
        EXPECT_EQ(m->repairButtonShouldMoveOut, c.repairOffered);
        EXPECT_EQ(Shown("btnInGameRepair") && m->btnInGameRepair->isIn, c.repairOffered);
        if (c.repairOffered) {
            EXPECT_EQ(m->repairPrice, 5);
            auto* price = session->World().Find("labelValueRepair")->GetComponent<engine::Label>();
            EXPECT_EQ(price->text, "5");
        }
        EXPECT_FALSE(m->areSidePanelsIn);
        // Ties each bit to its button and to the run flag its purchase sets; the repair has no
        // such flag, hence the null pointer.
        const struct {
            int bit;
            const char* button;
            bool* flag;
        } presses[] = {
            {NoPowerDown, "btnInGameNoPowerDown", &Globals::gameStats.startedWithNoPowerDown},
            {HeadStart, "btnInGameHeadStart", &Globals::gameStats.startedWithHeadStart},
            {DoubleCoins, "btnInGameDoubleCoins", &Globals::gameStats.startedWithDoubleCoins},
            {ScoreBooster, "btnInGameScoreBooster", &Globals::gameStats.startedWithScoreBooster},
            {Repair, "btnInGameRepair", nullptr},
        };
        // No frame passes between the presses, so nothing is picked up meanwhile.
        const int pickedCoins = Globals::gameStats.pickedCoin, pickedGems = Globals::gameStats.pickedGem;
        for (const auto& p : presses) {
            if (!(c.buys & p.bit)) continue;
            EXPECT_TRUE(Click(p.button)) << p.button;
            if (p.flag) {
                EXPECT_TRUE(*p.flag) << p.button;
            }
            // Read after the first press has been paid for, so any change now comes from the
            // second press.
            const int coins = Globals::playerStats.totalCoins;
            Click(p.button);
            EXPECT_EQ(Globals::playerStats.totalCoins, coins) << p.button << ": a second press buys nothing";
        }
        EXPECT_EQ(Globals::playerStats.totalCoins, c.coinsLeft + pickedCoins);
        EXPECT_EQ(Globals::playerStats.totalGems, c.gemsLeft + pickedGems);
        const float closed = CloseTime();
        ASSERT_GT(closed, 0) << "the window closes";
        // The reading dates from the last frame before the close, so it can fall slightly short of
        // the limit; the tolerance absorbs that.
        EXPECT_NEAR(closed, c.closesAt, 0.05f);
        EXPECT_TRUE(m->areSidePanelsIn);
        // Compares two truths, so it also fails if the autopilot is on without a head start.
        EXPECT_EQ(Globals::selectedPlane.shieldMode == game::ShieldMode::AutoPilot, (c.buys & HeadStart) != 0)
            << "a head start flies on the autopilot";
        // Each chosen button was pressed twice, so the sum equals the number of set bits only if
        // the second presses were not tallied.
        int bought = 0;
        for (int64_t n : game::PresentationTally::offersBought) bought += static_cast<int>(n);
        EXPECT_EQ(bought, __builtin_popcount(static_cast<unsigned>(c.buys)));
        ASSERT_TRUE(FramesUntil([&] { return SidePanelsInPlace(); }, 3 * kSecond)) << "the HUD comes in";
        // Only cases that left this offer unbought can show the refusal, as the flag would
        // otherwise be true already. With 1000 coins against a price of 200, lack of money cannot
        // be the reason.
        if (!(c.buys & NoPowerDown)) {
            Globals::playerStats.totalCoins = 1000;
            Click("btnInGameNoPowerDown");
            EXPECT_FALSE(Globals::gameStats.startedWithNoPowerDown) << "nothing is sold once the window has closed";
            EXPECT_EQ(Globals::playerStats.totalCoins, 1000);
        }
    }
}

// A press short of coins or gems tells the player so and changes nothing.
TEST_F(StartOffersTest, APressShortOfMoneyIsRefused) {
    struct Case {
        const char* button;
        int coins, gems;
    };
    // Each purse is one short in the currency the button takes and has plenty of the other: 199
    // coins against 200, 499 against 500, no gems against 1, and 1 gem against 2. Charging the
    // wrong currency would therefore show up.
    const Case cases[] = {{"btnInGameNoPowerDown", 199, 9}, {"btnInGameHeadStart", 499, 9},
                          {"btnInGameDoubleCoins", 9999, 0}, {"btnInGameScoreBooster", 9999, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        NewRun(Globals::selectedPlane.maxArmor, c.coins, c.gems);
        auto* box = session->World().FindObjectOfType<game::MessageBoxManager>();
        Globals::playerStats.totalCoins = c.coins;
        Globals::playerStats.totalGems = c.gems;
        // The click itself is accepted; it is the purchase behind it that gets refused.
        ASSERT_TRUE(Click(c.button));
        EXPECT_TRUE(box->IsActive()) << "the notice opens";
        EXPECT_EQ(Globals::playerStats.totalCoins, c.coins);
        EXPECT_EQ(Globals::playerStats.totalGems, c.gems);
        const game::GameStats& run = Globals::gameStats;
        EXPECT_FALSE(run.startedWithNoPowerDown || run.startedWithHeadStart || run.startedWithDoubleCoins ||
                     run.startedWithScoreBooster);
        // Closes the notice and gives it a second before the next case loads a new run.
        box->OnMessageBoxCloseClicked();
        Frames(kSecond);
    }
}

// The repair fills the armour, keeps it in the plane's record and saves it with the coins.
TEST_F(StartOffersTest, RepairRestoresArmourAndSavesIt) {
    const float maxArmor = Globals::selectedPlane.maxArmor;
    // 21 points missing at a third of a coin each make the price of 7 expected below.
    NewRun(maxArmor - 21, 100, 0);
    const int price = menu()->repairPrice;
    EXPECT_EQ(price, 7);
    const int before = Globals::playerStats.totalCoins;
    ASSERT_TRUE(Click("btnInGameRepair"));
    EXPECT_FLOAT_EQ(Globals::selectedPlane.currentArmor, maxArmor);
    EXPECT_EQ(Globals::playerStats.totalCoins, before - price);
    const int index = Globals::selectedPlane.index;
    auto* planes = session->World().Find("Main Manager")->GetComponent<game::AirplaneManager>();
    // The plane's record holds whole numbers while the selected plane's armour is a float, hence
    // the cast.
    EXPECT_EQ(planes->GetPrefs(index)->currentArmor, static_cast<int>(maxArmor));
    // The default of -1 is no valid armour or coin value, so a key that was never written fails
    // the check instead of passing by chance.
    EXPECT_EQ(game::SaveHelper::LoadInt(game::SaveConstants::PlaneKey(game::SaveConstants::planeCurrentArmor, index), -1),
              static_cast<int>(maxArmor));
    EXPECT_EQ(game::SaveHelper::LoadInt(game::SaveConstants::totalCoins, -1), before - price);
    EXPECT_FALSE(menu()->repairButtonShouldMoveOut);
    const int coins = Globals::playerStats.totalCoins;
    Click("btnInGameRepair");
    EXPECT_EQ(Globals::playerStats.totalCoins, coins) << "one repair a run";
}

} // namespace
