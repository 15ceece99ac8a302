#pragma once
// Plays as a sensible player would: agrees to the terms, goes through the menu (Play, a difficulty,
// touch steering when asked), lets the pilot fly, and at
// game over declines the revive offer, restarts once, then goes home and plays again. Moves only
// through what a player could do: it taps the screens' buttons with a finger, so a recording of its input replays the run.
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {
class World;
}

namespace app {

class BotDriver : public engine::InputSource {
public:
    static constexpr int kReactionFrames = 30;
    static constexpr int kGameOverWaitFrames = 90;
    // Button names, kept as strings so a lookup makes no temporary one inside a measured frame.
    static inline const std::string kMessageBoxOk = "btnMessageBoxOK";
    static inline const std::string kAdClose = "btnAdClose";
    static inline const std::string kBossTutorialLeftOk = "btnBossTutorialLeftOK";
    static inline const std::string kBossTutorialRightOk = "btnBossTutorialRightOK";
    static inline const std::string kTermsStart = "btnTermsStart";
    static inline const std::string kPlay = "btnMainGarage";
    static inline const std::string kGaragePlay = "btnGaragePlay";
    static inline const std::string kTouchSteering = "btnInitialControls2";
    static inline const std::string kDifficultyButtons[4] = {"btnDifficultyEasy", "btnDifficultyNormal",
                                                             "btnDifficultyHard", "btnDifficultyNightmare"};
    static inline const std::string kSaveMeSkip = "btnSaveMeSkip";
    static inline const std::string kRestart = "btnPopupMenuRestart";
    static inline const std::string kHome = "btnPopupMenuHome";
    static inline const std::string kLevelAwardClose = "btnLevelAwardClose";
    static inline const std::string kRankAwardClose = "btnRankAwardClose";
    static inline const std::string kRepair = "btnInGameRepair";
    // The boosts, taken in turn, one in every kBoostEveryRuns runs.
    static inline const std::string kBoosts[4] = {"btnInGameNoPowerDown", "btnInGameHeadStart",
                                                  "btnInGameDoubleCoins", "btnInGameScoreBooster"};
    static constexpr int kBoostEveryRuns = 3;
    static constexpr int kOfferLookFrames = 100; // the offers have come in by then
    static constexpr float kRepairBelowShare = 0.5f;
    static constexpr int kFingerId = 7;

    explicit BotDriver(engine::World& world) : world(world) {}
    void SetPilot(engine::InputSource* p) { pilot = p; }
    // The difficulty it picks in the menu (0 easy .. 3 nightmare).
    void SetDifficulty(int d) { difficulty = d >= 0 && d < 4 ? d : 0; }
    void Poll(engine::InputState& state) override;
    int Restarts() const { return restarts; }
    int HomeVisits() const { return homes; }
    // What the bot bought in the garage, in order ("repair", "upgrade", "plane N"), and the coins
    // the garage took meanwhile.
    const std::vector<std::string>& GaragePurchases() const { return garagePurchases; }
    long long GarageCoinsSpent() const { return garageCoinsSpent; }

private:
    enum class Choice { None, Restart, Home };

    void Navigate();
    void NavigateMenu();
    // A repair first, then the cheapest upgrade it can pay, then the next plane: true when it
    // tapped something this time.
    bool ShopInGarage();
    // In a run's first seconds: repairs a plane below half its armour, and now and then a boost.
    void ShopAtStart();
    // Puts a finger on the named button this frame and lifts it the next; false when the button
    // is not on screen.
    bool Tap(const std::string& objectName);
    void ApplyTap(engine::InputState& state);

    engine::World& world;
    engine::InputSource* pilot = nullptr;
    std::string lastScene;
    int framesInScene = 0;
    int gameOverFrames = 0;
    int boxFrames = 0;
    int restarts = 0;
    int homes = 0;
    std::vector<std::string> garagePurchases;
    long long garageCoinsSpent = 0;
    int garageCoinsSeen = -1;
    int runs = 0;
    bool shopped = false;
    Choice choice = Choice::None; // counted once the scene it asked for begins
    int difficulty = 0;
    int tapFrame = -1;            // 0: finger down, 1: finger up, -1: no tap
    engine::Vector2 tapPoint{0, 0};
};

} // namespace app
