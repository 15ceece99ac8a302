#pragma once
// The menu scene's controller on "Menu Manager": the main menu and its buttons, the settings
// and info panels, the quit box, the click lock, the dimming backgrounds, the clean-up of
// closed pop-ups, the back key and the sign-in poll. Screens built later plug in through the
// hooks below: a pop-up registers how it closes (the back key closes the first open one), the
// garage takes over Play and the garage's back, and the game-services wrapper answers the
// sign-in questions. A hook left empty leaves its button hidden.
#include <array>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/menu/MenuPopup.h"
#include "game/menu/MenuPopupPanel.h"
#include "game/menu/MenuState.h"
#include "game/menu/SignInFor.h"

namespace engine {
class Button;
class GameObject;
class Label;
class Slider;
class Sprite;
} // namespace engine

namespace game {

class AudioManager;
class MenuItemTweener;
class MenuPopupTweener;
class MessageBoxManager;

class MenuManager : public engine::Component {
  public:
    static constexpr float kBackgroundAlpha = 0.8f;
    static constexpr float kHiddenAlpha = 0.001f;
    static constexpr float kGarbageCollectorPeriod = 2.0f;
    static constexpr float kSignInCheckPeriod = 1.0f;
    static constexpr int kScreenSleepTimeout = 120;
    static constexpr long long kHighScoreShownAbove = 10;
    static constexpr float kHighScoreInDelay = 0.6f;
    static constexpr float kHighScoreOutDelay = 0.3f;
    static constexpr int kPanelCount = static_cast<int>(MenuPopupPanel::Count);
    static const std::array<const char*, kPanelCount> kPanelNames;

    bool planeSelectionAvailable = true;
    bool isTransparentBackgroundActive = false;
    bool isTransparentBackground2FadingOut = true;
    bool oldGPSingIn = false;
    float gpSignInCheckTimer = 0;
    MenuState oldMenuState = MenuState::MainMenu;
    bool graphicsClickedByUser = false;
    float lastRealTime = 0;

    // --- hooks for the screens and services built beside the menu ---
    // The close handler of each pop-up panel, called by the back key.
    std::array<std::function<void()>, kPanelCount> panelCloseHandlers{};
    // Play on the main menu: the garage when there is one, else straight to the difficulty menu.
    std::function<void(float delay)> activateGarage, deactivateGarage;
    std::function<void()> onGarageBack, onDifficultyBack;
    std::function<void(float delay)> activateDifficulty;
    // The controls panel, opened from the settings.
    std::function<void(float delay)> activateControls, deactivateControls;
    // Game services: sign-in state and actions. Unset, their buttons stay hidden.
    std::function<bool()> isGameServiceAvailable;
    std::function<void()> showLeaderboards, showAchievements, authenticate, signOut;
    // The sign-in pop-up, offered to a signed-out player who asks for the leaderboard or the
    // achievements. Unset, those buttons wait for a sign-in.
    std::function<void(SignInFor)> offerSignIn;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // --- transitions ---
    void ActivateMainMenu(float delay);
    void DeactivateMainMenu(float delay);
    void ActivateSettingsMenu(float delay);
    void DeactivateSettingsMenu(float delay);
    void ActivateInfoMenu(float delay);
    void DeactivateInfoMenu(float delay);
    void ActivateTransparentBackground() { isTransparentBackgroundActive = true; }
    void DeactivateTransparentBackground() { isTransparentBackgroundActive = false; }

    // --- buttons ---
    void OnMainGarageClicked();
    void OnMainSettingsClicked();
    void OnSettingsCloseClicked();
    void OnSettingsControlsClicked();
    void OnControlsCloseClicked();
    void OnMainInfoClicked();
    void OnInfoCloseClicked();
    void OnMainQuitClicked();
    void OnMainMoreGamesClicked();
    void OnMainZemvarClicked();
    void OnMainLeaderboardClicked();
    void OnMainAchievementsClicked();
    void OnMainGPSignInClicked();
    void OnMainGPSignOutClicked();
    void OnMainStatsClicked() {}
    void OnSettingsMusicOnClicked();
    void OnSettingsMusicOffClicked();
    void OnSettingsSoundOnClicked();
    void OnSettingsSoundOffClicked();
    void OnSettingsMusicSliderChange(float value);
    void OnSettingsSoundSliderChange(float value);
    void OnSettingsGraphicsClicked();
    void OnSettingsGraphicsValueChanged(const std::string& value);
    // The graphics button steps High → Medium → Low → High, a click and a value change at once.
    void OnSettingsGraphicsNextClicked();
    void OnSettingsEnglishClicked();
    void OnSettingsTurkishClicked();
    void OnInfoVisitWebClicked();
    void OnInfoVisitFacebookClicked();
    void OnInfoVisitTwitterClicked();
    // The back key, as the frame reads it (public so the back key can be pressed in tests).
    void OnBackKey();

    // Names every button handler for the scene's call-by-name buttons.
    static void RegisterButtonMethods();
    static bool ButtonsReady();
    static bool& PanelFlag(MenuPopupPanel panel);
    engine::GameObject* Panel(MenuPopupPanel panel) const { return panels[static_cast<size_t>(panel)]; }
    float TransparentBackgroundAlpha() const;
    // Shows the game-services buttons the hooks allow, for a player signed in or not.
    void RefreshServiceButtons(bool signedIn);

  private:
    void FindObjects();
    void ReadSettingsIntoWidgets();
    void RefreshMusicButtons();
    void RefreshSoundButtons();
    void RefreshGraphicsImages();
    void RefreshLanguageButtons();
    void RefreshTexts();
    void StepBackgrounds(float dt);
    void StepGarbageCollector(float dt);
    void StepSignInPoll(float dt);
    void OpenQuitBox();
    bool SignedIn() const;
    void OpenServiceScreen(SignInFor what, const std::function<void()>& show);
    void SlideRows(bool in);
    static void SetShown(engine::GameObject* o, bool shown);

    AudioManager* audio = nullptr;
    MessageBoxManager* messageBox = nullptr;
    std::array<engine::GameObject*, kPanelCount> panels{};
    engine::GameObject* panelTransparency = nullptr;
    engine::Sprite* transparentBackground = nullptr;
    engine::GameObject* panelTransparency2 = nullptr;
    engine::Sprite* transparentBackground2 = nullptr;
    std::array<MenuItemTweener*, 3> bottomRows{};
    MenuItemTweener* mainLeft = nullptr;
    MenuPopupTweener* mainLogo = nullptr;
    MenuItemTweener* highScorePanel = nullptr;
    engine::Label* highScoreValue = nullptr;
    engine::Label *bestLabel = nullptr, *coinsLabel = nullptr, *gemsLabel = nullptr;
    MenuPopup settingsPopup, infoPopup;
    engine::Button* leaderboardButton = nullptr;
    engine::Button* achievementsButton = nullptr;
    engine::GameObject* signInButton = nullptr;
    engine::GameObject* signOutButton = nullptr;
    engine::Slider* musicSlider = nullptr;
    engine::Slider* soundSlider = nullptr;
    engine::GameObject *musicOn = nullptr, *musicOff = nullptr, *soundOn = nullptr, *soundOff = nullptr;
    std::array<engine::GameObject*, 3> graphicsImages{}; // High, Medium, Low
    engine::Label* graphicsValue = nullptr;
    engine::GameObject *englishButton = nullptr, *turkishButton = nullptr;
};

} // namespace game
