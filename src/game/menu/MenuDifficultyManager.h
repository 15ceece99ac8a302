#pragma once
// The difficulty menu on "Menu Manager": four difficulties unlocked by the player's rank, the
// one-time question of how to steer (with the resting tilt sampled meanwhile for tilt steering),
// and the fade to black that starts the run.
#include <array>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "game/menu/MenuPopup.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Sprite;
} // namespace engine

namespace game {

class AudioManager;
class MenuItemTweener;
class MenuItemTweenerWithoutAnchor;
class MenuManager;
class MenuPopupTweener;
class MessageBoxManager;

class MenuDifficultyManager : public engine::Component {
  public:
    static constexpr int kNormalAboveRank = 2;
    static constexpr int kHardAboveRank = 11;
    static constexpr int kNightmareFromRank = 20;
    static constexpr float kFadeSpeed = 2; // alpha per second of the start fade
    static constexpr float kFadeDone = 0.98f;
    static constexpr float kCalibrationLimit = 0.7f;
    static constexpr float kUnavailableAlpha = 0.4f; // an answer this device cannot give
    // The rank from which each difficulty opens (shown on the locked ones' badges).
    static constexpr std::array<int, 4> kUnlockRanks{0, kNormalAboveRank + 1, kHardAboveRank + 1,
                                                     kNightmareFromRank};

    // A difficulty opened whatever the rank (the command line's --difficulty, for tests and
    // benchmarks); -1 for none.
    static int forcedDifficulty;

    float startGamePanelAlpha = 0;
    // Set by the scene: called when a run is about to start, before the fade (the chosen plane's
    // values go into the run's record). Empty: nothing to prepare.
    std::function<void()> prepareRun;
    // Set by the garage: the back button leads there instead of to the main menu.
    std::function<void()> onBack;

    static bool IsUnlocked(int difficulty, int rank);
    static void RegisterButtonMethods();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    void ActivateDifficultyMenu(float delay);
    void DeactivateDifficultyMenu(float delay);
    void RefreshRankLocks();

    void OnEasyClicked();
    void OnNormalClicked();
    void OnHardClicked();
    void OnNightmareClicked();
    void OnInitialControls1Clicked();
    void OnInitialControls2Clicked();
    void OnInitialControls3Clicked();
    void OnInitialControlsCloseClicked();
    // Back to the main menu while there is no garage between the two.
    void OnDifficultyBackClicked();

    bool IsStarting() const { return starting; }
    bool IsInitialControlsOpen() const;

  private:
    void Choose(int difficulty);
    void OpenInitialControls();
    void AnswerTouch(bool tiltSteering);
    void StartGameRoutine();
    engine::Routine StartGame();
    void RefreshTiltAnswers();

    MenuManager* menu = nullptr;
    MessageBoxManager* messageBox = nullptr;
    AudioManager* audio = nullptr;
    MenuPopup initialControls;
    engine::GameObject* fadePanel = nullptr;
    engine::Sprite* fadeSprite = nullptr;
    std::array<MenuPopupTweener*, 4> holders{};
    std::array<engine::Button*, 4> buttons{};
    std::array<engine::GameObject*, 4> rankBadges{}; // none for Easy
    MenuItemTweener* bottomLeft = nullptr;
    MenuItemTweenerWithoutAnchor* header = nullptr;
    engine::Button* tiltAnswer = nullptr;
    engine::Button* mixedAnswer = nullptr;
    engine::GameObject* noTiltNote = nullptr;
    int textRevision = -1;
    bool starting = false; // a second press while the fade runs starts nothing more
};

} // namespace game
