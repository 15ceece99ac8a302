#pragma once
// The results part of the game-over panel (and of the garage's missions panel): the three active
// missions, completed ones replaced by new ones, the experience bar filling with the run's gain,
// the level-up and rank-up awards, the rank badge and the score multiplier. All the arithmetic
// is done and saved when a pass starts; the animations only show it.
#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "game/menu/MenuPopup.h"

namespace engine {
class Button;
class GameObject;
class Label;
class ProgressBar;
class Sprite;
class Transform;
class UIWidget;
} // namespace engine

namespace game {

class AudioManager;
class MenuPopupTweener;
class MissionManager;
class PanelShaker;
class Sparkles;

class MissionGUIManager : public engine::Component {
  public:
    static constexpr int kSlots = 3;
    static constexpr int kMaxRank = 20;
    static constexpr int kRankEveryLevels = 3;
    static constexpr int kMultiplierBase = 10;
    static constexpr int kMissionShareOfLevel = 5; // each completed mission is a fifth of a level
    static constexpr int kVideoAwardCoins = 500;
    // Mission replacement, from the slot's start: done mark, old panel out, new panel in.
    static constexpr float kOkMarkAt = 0, kPanelOutAt = 0.8f, kNewPanelAt = 1.3f;
    static constexpr float kSlotStep = 2, kLastSlotStep = 1.5f;
    static constexpr float kPanelMoveTime = 0.45f, kPanelSlide = 90;
    static constexpr float kFullBarTime = 2;
    static constexpr float kLevelOutTime = 0.6f, kLevelOutScale = 0.01f, kLevelPopScale = 15;
    static constexpr float kLevelInDivisor = 2.5f;
    static constexpr float kAwardWait = 0.6f, kAwardSoundWait = 0.15f;
    static constexpr float kRankMoveTime = 0.6f, kRankMoveHeight = 500;

    // Scene objects.
    engine::GameObject* panelTransparency2 = nullptr;
    std::array<engine::Label*, kSlots> lblObjectiveCurrent{};
    std::array<engine::ProgressBar*, kSlots> progObjectiveCurrent{};
    std::array<engine::GameObject*, kSlots> imgObjectiveCurrentOk{};
    std::array<engine::GameObject*, kSlots> panelObjectiveCurrent{};
    std::array<engine::Label*, kSlots> lblObjectiveNew{};
    std::array<engine::GameObject*, kSlots> panelObjectiveNew{};
    engine::Label* lblPopupMenuLevelValue = nullptr;
    engine::Vector3 lblPopupMenuLevelValueInitialScale{1};
    engine::ProgressBar* progPopupMenuLevel = nullptr;
    engine::GameObject* panelLevelAward = nullptr;
    MenuPopup levelAwardPopup;
    engine::Label* lblLevelAwardCoinValue = nullptr;
    engine::Label* lblLevelAwardText = nullptr;
    engine::Transform* panelPopupMenuRankTrans = nullptr;
    engine::Label* lblPopupMenuRank = nullptr;
    std::array<engine::GameObject*, kMaxRank + 1> imgPopupMenuRank{};
    engine::GameObject* panelRankAward = nullptr;
    MenuPopup rankAwardPopup;
    engine::Label* lblRankAwardCoinValue = nullptr;
    engine::Label* lblRankAwardGemValue = nullptr;
    engine::Label* lblRankAwardText1 = nullptr;
    engine::Label* lblRankAwardText2 = nullptr;
    engine::Label* lblPopupMenuMultiplierValue = nullptr;
    Sparkles* sparkles = nullptr;
    PanelShaker* panelShaker = nullptr;
    bool hasTiredPanel = false;
    // The dimming layer behind the award pop-ups (the run's start cover in the game scene).
    const char* backdropName = "panelTransparency2";
    // A pass after a run gains the run's score as experience; the garage's pass gains only the
    // missions it completes.
    bool countsRunScore = true;
    engine::GameObject* panelTired = nullptr;
    MenuPopupTweener* panelTiredTweener = nullptr;

    // One results pass.
    int levelBefore = 1, expBefore = 0, expAnimateTo = 0, expToNextLevel = 0;
    bool isLevelUp = false;
    int levelAfter = 1, expAfter = 0;
    int rankBefore = 0;
    bool isRankUp = false;
    int rankAfter = 0;
    int completedInPass = 0;
    bool showTiredPanel = false;
    bool isVideoAwardPermitted = true;
    // The pass is animating: the registered buttons stay disabled until it ends.
    bool isPassRunning = false;
    // An award pop-up has landed and its close button answers.
    bool levelAwardIn = false, rankAwardIn = false;

    std::vector<engine::Button*> buttonsToDisable;
    MissionManager* missionManager = nullptr;
    AudioManager* audioManager = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // The sparkle burst the screen layer lends for the award landings.
    void SetSparkles(Sparkles* sprk);
    void AddButtonToDisable(engine::Button* button);
    void UpdateActiveMissions();
    void UpdateLevelPanel();
    void UpdateRankPanel(int rank);
    // Starts a results pass: `delay` seconds before the first animation, `showTired` for the
    // video offer at the end.
    void HandleCompletedMissions(float delay, bool showTired);
    void OnLevelAwardCloseClicked();
    void OnRankAwardCloseClicked();
    void OnTiredWatchClicked();
    void OnVideoCompleted(bool watchedCompletely);
    bool videoCompleteEventRegistered = false;
    int videoCompleteToken = 0;
    // An award is on its way or on screen; it holds the pass until it is closed.
    bool IsAwardUp() const;
    bool IsAwardIn() const { return levelAwardIn || rankAwardIn; }

    // The arithmetic of a pass on the player's stats: experience, level, rank, multiplier and
    // awards, from the run's integer score and the missions completed.
    void HandleLevelArithmetic(int score, int numCompletedMissions);
    // Replaces every completed active mission in slot order; the slots replaced are marked.
    int ReplaceCompletedMissions();
    std::array<bool, kSlots> replacedSlots{};

    // Tween and routine steps, by their names.
    void OnExperienceGainBarUpdate(float v);
    void OnExperienceGainBarComplete();
    void OnLevelValueMoveOutUpdate(float v);
    void OnLevelValueMoveOutComplete();
    void OnLevelValueMoveInUpdate(float v);
    engine::Routine OnLevelValueMoveInComplete();
    void OnRankPanelMoveUpdate(float v);
    void OnRankPanelMoveOutComplete();
    engine::Routine OnRankPanelMoveInComplete();

  private:
    void FindObjects(engine::World& world);
    void SetButtonsEnabled(bool enabled);
    void HandleLevel(float delay, int numCompletedMissions);
    void AnimateSlot(int slot, float delay);
    void SetMissionRow(int slot);
    void SetBar(int exp);
    void SetLevelValue(int level);
    void SetLevelScale(float factor);
    void SetBackdrop(bool inFront);
    void PlayLanding(const engine::UIWidget* target);
    void SaveProgress();
};

} // namespace game
