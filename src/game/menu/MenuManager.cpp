/*
 * Runs the main menu: it wires up the scene's widgets, slides panels in and out, and answers
 * buttons and the back key. Awake finds the objects by name and fills them, Start brings the main
 * menu in, and Update then advances the button lock, the fades, the panel sweep and the sign-in
 * poll. Handlers that change screens first check ButtonsReady, then close one screen and open the
 * next. Open panels and the current menu are shared state in MenuGlobals. The garage, difficulty
 * and controls screens and the game services are reached through callbacks, which are tested
 * before use because they may be unset.
 */
#include "game/menu/MenuManager.h"

#include "config/BuildConfig.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/audio/AudioManager.h"
#include "game/core/Globals.h"
#include "game/core/ScreenManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/GUIButton.h"
#include "game/menu/MenuCampaignManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuItemTweener.h"
#include "game/menu/MenuPopupTweener.h"
#include "game/menu/MessageBoxManager.h"
#include "game/save/SaveManager.h"
#include "game/services/NxAdmobManager.h"

namespace game {

// The order must match the values of MenuPopupPanel, because an index into this array is cast to
// that enum when the panel's flag or close handler is looked up.
const std::array<const char*, MenuManager::kPanelCount> MenuManager::kPanelNames = {
    "panelIAP",         "panelCalibration", "panelControls",  "panelInitialControls", "panelGooglePlayPopup",
    "panelRateUsPopup", "panelLevelAward",  "panelRankAward", "panelSettings",        "panelStarterKit",
    "panelInfo",        "panelPopupMenu"};

namespace {
// Both arrays are indexed by the numeric value of GraphicsQuality, as graphicsImages is. These
// names must also match the strings compared in OnSettingsGraphicsValueChanged, while the second
// array holds the translation keys.
const char* kQualityNames[] = {"High", "Medium", "Low"};
const char* kQualityKeys[] = {"GraphicsHigh", "GraphicsMedium", "GraphicsLow"};

} // namespace

bool MenuManager::ButtonsReady() {
    return MenuGlobals::menuButtonMode == MenuButtonMode::Ready;
}

// Returns a reference into MenuGlobals, so the caller sees the live flag and could also set it. A
// panel without a case of its own falls to the pop-up menu's flag, so a new panel needs a case
// here.
bool& MenuManager::PanelFlag(MenuPopupPanel panel) {
    switch (panel) {
    case MenuPopupPanel::Store:
        return MenuGlobals::isPanelStoreActive;
    case MenuPopupPanel::Calibration:
        return MenuGlobals::isPanelCalibrationsActive;
    case MenuPopupPanel::Controls:
        return MenuGlobals::isPanelControlsActive;
    case MenuPopupPanel::InitialControls:
        return MenuGlobals::isPanelInitialControlsActive;
    case MenuPopupPanel::GooglePlayPopup:
        return MenuGlobals::isPanelGooglePlayPopupActive;
    case MenuPopupPanel::RateUsPopup:
        return MenuGlobals::isPanelRateUsPopupActive;
    case MenuPopupPanel::LevelAward:
        return MenuGlobals::isPanelLevelAwardActive;
    case MenuPopupPanel::RankAward:
        return MenuGlobals::isPanelRankAwardActive;
    case MenuPopupPanel::Settings:
        return MenuGlobals::isPanelSettingsActive;
    case MenuPopupPanel::StarterKit:
        return MenuGlobals::isPanelStarterKitActive;
    case MenuPopupPanel::Info:
        return MenuGlobals::isPanelInfoActive;
    default:
        return MenuGlobals::isPanelPopupMenuActive;
    }
}

// Handlers are registered under plain strings, so the compiler does not notice when a name here
// and the name a button asks for drift apart. Keep the two in step when renaming a method.
void MenuManager::RegisterButtonMethods() {
    const std::string c = "MenuManager";
    GUIButton::Register(c, "OnMainGarageClicked", &MenuManager::OnMainGarageClicked);
    GUIButton::Register(c, "OnMainSettingsClicked", &MenuManager::OnMainSettingsClicked);
    GUIButton::Register(c, "OnSettingsCloseClicked", &MenuManager::OnSettingsCloseClicked);
    GUIButton::Register(c, "OnSettingsControlsClicked", &MenuManager::OnSettingsControlsClicked);
    GUIButton::Register(c, "OnControlsCloseClicked", &MenuManager::OnControlsCloseClicked);
    GUIButton::Register(c, "OnMainInfoClicked", &MenuManager::OnMainInfoClicked);
    GUIButton::Register(c, "OnInfoCloseClicked", &MenuManager::OnInfoCloseClicked);
    GUIButton::Register(c, "OnMainQuitClicked", &MenuManager::OnMainQuitClicked);
    GUIButton::Register(c, "OnMainMoreGamesClicked", &MenuManager::OnMainMoreGamesClicked);
    GUIButton::Register(c, "OnMainZemvarClicked", &MenuManager::OnMainZemvarClicked);
    GUIButton::Register(c, "OnMainLeaderboardClicked", &MenuManager::OnMainLeaderboardClicked);
    GUIButton::Register(c, "OnMainAchievementsClicked", &MenuManager::OnMainAchievementsClicked);
    GUIButton::Register(c, "OnMainGPSignInClicked", &MenuManager::OnMainGPSignInClicked);
    GUIButton::Register(c, "OnMainGPSignOutClicked", &MenuManager::OnMainGPSignOutClicked);
    GUIButton::Register(c, "OnSettingsMusicOnClicked", &MenuManager::OnSettingsMusicOnClicked);
    GUIButton::Register(c, "OnSettingsMusicOffClicked", &MenuManager::OnSettingsMusicOffClicked);
    GUIButton::Register(c, "OnSettingsSoundOnClicked", &MenuManager::OnSettingsSoundOnClicked);
    GUIButton::Register(c, "OnSettingsSoundOffClicked", &MenuManager::OnSettingsSoundOffClicked);
    GUIButton::Register(c, "OnSettingsGraphicsNextClicked", &MenuManager::OnSettingsGraphicsNextClicked);
    GUIButton::Register(c, "OnSettingsEnglishClicked", &MenuManager::OnSettingsEnglishClicked);
    GUIButton::Register(c, "OnSettingsTurkishClicked", &MenuManager::OnSettingsTurkishClicked);
    GUIButton::Register(c, "OnInfoVisitWebClicked", &MenuManager::OnInfoVisitWebClicked);
    GUIButton::Register(c, "OnInfoVisitFacebookClicked", &MenuManager::OnInfoVisitFacebookClicked);
    GUIButton::Register(c, "OnInfoVisitTwitterClicked", &MenuManager::OnInfoVisitTwitterClicked);
}

// --- creation ---

void MenuManager::Awake() {
    Globals::screenManager.InitializeScreen();
    // Gives the first Update a starting point, so that its time step covers only the time since
    // Awake and not the whole time since the app started.
    lastRealTime = engine::Time::realtimeSinceStartup();
    // FindObjects has to come first: the two calls after it write to the widgets and buttons it
    // looks up.
    FindObjects();
    ReadSettingsIntoWidgets();
    // The buttons begin in the signed-out layout, and StepSignInPoll redraws them once it sees the
    // state change.
    RefreshServiceButtons(false);
    MenuGlobals::menuAnimationTimer = 0;
    // ButtonsReady is true only in Ready mode, so handlers that test it ignore presses from here
    // until the mode changes.
    MenuGlobals::menuButtonMode = MenuButtonMode::Animating;
    if (audio) {
        audio->InGameMusicStop();
        audio->InGameMusic2Stop();
    }
    engine::Application::sleepTimeout = kScreenSleepTimeout;
    MenuGlobals::ResetMenuGarbageCollector();
}

// Inactive objects are searched too, because many of these panels and buttons are hidden at times.
// The code that uses the stored pointers tests them for null, so a scene without one of the
// objects loses just that part.
void MenuManager::FindObjects() {
    engine::World& world = *gameObject()->world();
    audio = AudioManager::Find();
    messageBox = gameObject()->GetComponent<MessageBoxManager>();
    for (int i = 0; i < kPanelCount; ++i)
        panels[static_cast<size_t>(i)] = world.FindIncludingInactive(kPanelNames[static_cast<size_t>(i)]);
    panelTransparency = world.FindIncludingInactive("panelTransparency");
    transparentBackground = world.FindComponentIncludingInactive<engine::Sprite>("transparentBackground");
    panelTransparency2 = world.FindIncludingInactive("panelTransparency2");
    transparentBackground2 = world.FindComponentIncludingInactive<engine::Sprite>("transparentBackground2");
    bottomRows = {world.FindComponentIncludingInactive<MenuItemTweener>("panelMainBottom"),
                  world.FindComponentIncludingInactive<MenuItemTweener>("panelMainBottomLeft"),
                  world.FindComponentIncludingInactive<MenuItemTweener>("panelMainBottomRight")};
    mainLeft = world.FindComponentIncludingInactive<MenuItemTweener>("panelMainLeft");
    mainLogo = world.FindComponentIncludingInactive<MenuPopupTweener>("imgMainLogo");
    highScorePanel = world.FindComponentIncludingInactive<MenuItemTweener>("panelHighScore");
    highScoreValue = world.FindComponentIncludingInactive<engine::Label>("lblHighScoreValue");
    bestLabel = world.FindComponentIncludingInactive<engine::Label>("lblMenuBest");
    coinsLabel = world.FindComponentIncludingInactive<engine::Label>("panelCoinsValue");
    gemsLabel = world.FindComponentIncludingInactive<engine::Label>("panelGemsValue");
    // The handler passed in is the close button's own, so a close made through it also saves the
    // settings and brings the main menu back.
    settingsPopup = MenuPopup(world, MenuPopupPanel::Settings, this, [this] { OnSettingsCloseClicked(); });
    infoPopup = MenuPopup(world, MenuPopupPanel::Info, this, [this] { OnInfoCloseClicked(); });
    leaderboardButton = world.FindComponentIncludingInactive<engine::Button>("btnMainLeaderboard");
    achievementsButton = world.FindComponentIncludingInactive<engine::Button>("btnMainAchievements");
    signInButton = world.FindIncludingInactive("btnMainGPSignIn");
    signOutButton = world.FindIncludingInactive("btnMainGPSignOut");
    musicSlider = world.FindComponentIncludingInactive<engine::Slider>("sldSettingsMusic");
    soundSlider = world.FindComponentIncludingInactive<engine::Slider>("sldSettingsSound");
    musicOn = world.FindIncludingInactive("btnSettingsMusicOn");
    musicOff = world.FindIncludingInactive("btnSettingsMusicOff");
    soundOn = world.FindIncludingInactive("btnSettingsSoundOn");
    soundOff = world.FindIncludingInactive("btnSettingsSoundOff");
    graphicsImages = {world.FindIncludingInactive("imgSettingsGraphicsHigh"),
                      world.FindIncludingInactive("imgSettingsGraphicsMedium"),
                      world.FindIncludingInactive("imgSettingsGraphicsLow")};
    graphicsValue = world.FindComponentIncludingInactive<engine::Label>("lblSettingsGraphicsValue");
    englishButton = world.FindIncludingInactive("btnSettingsEnglish");
    turkishButton = world.FindIncludingInactive("btnSettingsTurkish");
    // The sliders act at once through these callbacks and, unlike the mute buttons, do not wait
    // for ButtonsReady.
    if (musicSlider) musicSlider->onChange = [this](float v) { OnSettingsMusicSliderChange(v); };
    if (soundSlider) soundSlider->onChange = [this](float v) { OnSettingsSoundSliderChange(v); };
}

// Called from Awake and again whenever settings opens from the main menu, so the widgets show the
// audio manager's present values and not those of the last visit.
void MenuManager::ReadSettingsIntoWidgets() {
    RefreshTexts();
    if (audio) {
        if (musicSlider) musicSlider->value = audio->MusicVolume();
        if (soundSlider) soundSlider->value = audio->SfxVolume();
    }
    RefreshMusicButtons();
    RefreshSoundButtons();
}

void MenuManager::Start() {
    ActivateMainMenu(0);
    MenuGlobals::activeGaragePanel = GaragePanel::None;
    // Only these three panels are forced shut here. Others that are active while their flag is
    // down are left to StepGarbageCollector.
    for (MenuPopupPanel p : {MenuPopupPanel::Settings, MenuPopupPanel::StarterKit, MenuPopupPanel::Info})
        SetShown(Panel(p), false);
    if (audio) audio->MenuMusicPlay();
}

// Accepts null, and skips SetActive when the object is already in the wanted state. That lets
// StepBackgrounds call it on every frame without switching the panel again each time.
void MenuManager::SetShown(engine::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// --- transitions ---

void MenuManager::SlideRows(bool in) {
    for (MenuItemTweener* row : bottomRows)
        if (row) in ? row->MoveIn() : row->MoveOut();
    if (mainLogo) in ? mainLogo->MoveIn() : mainLogo->MoveOut();
}

void MenuManager::ActivateMainMenu(float delay) {
    // The transition is begun before the rows move, because a sliding item reads the shared
    // MenuGlobals delay once, at the moment its slide starts.
    MenuGlobals::BeginTransition(delay);
    MenuGlobals::menuState = MenuState::MainMenu;
    SlideRows(true);
}

void MenuManager::DeactivateMainMenu(float delay) {
    MenuGlobals::BeginTransition(delay);
    SlideRows(false);
}

// Despite its name, panelMainLeft travels with the settings card and not with the main menu rows,
// so opening and closing the card must both move it.
void MenuManager::ActivateSettingsMenu(float delay) {
    settingsPopup.Open(delay);
    if (mainLeft) mainLeft->MoveIn();
}

void MenuManager::DeactivateSettingsMenu(float delay) {
    settingsPopup.Close(delay);
    if (mainLeft) mainLeft->MoveOut();
}

void MenuManager::ActivateInfoMenu(float delay) { infoPopup.Open(delay); }

void MenuManager::DeactivateInfoMenu(float delay) { infoPopup.Close(delay); }

// --- every frame ---

void MenuManager::Update() {
    // The button lock, the fades and the panel sweep are timed by the real clock, while the
    // sign-in poll uses the engine's deltaTime.
    float now = engine::Time::realtimeSinceStartup();
    float dt = now - lastRealTime;
    // The lock is advanced before the back key is looked at, so OnBackKey works with this frame's
    // button mode and not the last one's.
    MenuGlobals::TickButtonLock(dt);
    StepBackgrounds(dt);
    StepGarbageCollector(dt);
    if (engine::Input::GetKeyDown(engine::Key::Escape)) OnBackKey();
    StepSignInPoll(engine::Time::deltaTime());
    oldMenuState = MenuGlobals::menuState;
    lastRealTime = now;
}

// After every handler of the frame, so a panel opened this frame already keeps the next
// frame's back press.
void MenuManager::LateUpdate() {
    // The argument is false while an ad or the message box is up, since in those cases the back
    // key belongs to them and not to the menu.
    MenuGlobals::HoldBackWhileLocked(!NxAdmobManager::IsShowingAd() && !(messageBox && messageBox->IsActive()));
}

// The hold on the back key is kept in MenuGlobals and not in this object, so it has to be given
// back when the menu goes away.
void MenuManager::OnDestroy() { MenuGlobals::ReleaseBackKey(); }

float MenuManager::TransparentBackgroundAlpha() const {
    return transparentBackground ? transparentBackground->color.a : 0;
}

void MenuManager::StepBackgrounds(float dt) {
    if (transparentBackground && panelTransparency) {
        float a = transparentBackground->color.a;
        a = isTransparentBackgroundActive ? std::min(kBackgroundAlpha, a + dt) : std::max(0.0f, a - dt);
        if (a <= kHiddenAlpha) {
            SetShown(panelTransparency, false);
        } else {
            SetShown(panelTransparency, true);
            transparentBackground->color.a = a;
        }
    }
    if (isTransparentBackground2FadingOut && transparentBackground2 && panelTransparency2) {
        float a = std::max(0.0f, transparentBackground2->color.a - dt);
        transparentBackground2->color.a = a;
        if (a <= kHiddenAlpha) {
            SetShown(panelTransparency2, false);
            isTransparentBackground2FadingOut = false;
            // The panel is hidden by now, so restoring the alpha is not visible. It lets the
            // second background appear at full strength the next time it is shown.
            transparentBackground2->color.a = kBackgroundAlpha;
        }
    }
}

// Switches off panels that are still active though their flag is down, such as one that has
// already slid out of view. The flags decide: nothing here turns a panel on or changes a flag. The
// sweep runs once the summed real time exceeds kGarbageCollectorPeriod.
void MenuManager::StepGarbageCollector(float dt) {
    MenuGlobals::menuGarbageCollectorTimer += dt;
    if (MenuGlobals::menuGarbageCollectorTimer <= kGarbageCollectorPeriod) return;
    for (int i = 0; i < kPanelCount; ++i) {
        engine::GameObject* p = panels[static_cast<size_t>(i)];
        if (p && p->activeSelf() && !PanelFlag(static_cast<MenuPopupPanel>(i))) p->SetActive(false);
    }
    MenuGlobals::menuGarbageCollectorTimer = 0;
}

// One press closes one thing, tried from the top layer down: ad, message box, the first flagged
// panel in enum order, then the current menu. Changing the order of these tests would let a press
// reach something that is covered.
void MenuManager::OnBackKey() {
    if (NxAdmobManager::IsShowingAd()) return; // the ad's own close button takes the back key
    if (messageBox && messageBox->IsActive()) {
        // A box that may not be closed still swallows the press, so nothing beneath it reacts.
        if (messageBox->CanBeClosed()) messageBox->OnMessageBoxCloseClicked();
        return;
    }
    // The box may have used this same press earlier in the frame and be inactive by now. Without
    // this test the one press would also act on the panel or menu beneath.
    if (MessageBoxManager::BackKeyTakenThisFrame()) return;
    for (int i = 0; i < kPanelCount; ++i) {
        if (!PanelFlag(static_cast<MenuPopupPanel>(i))) continue;
        // A flagged panel without a close handler still uses up the press, because the return
        // follows either way.
        if (const auto& close = panelCloseHandlers[static_cast<size_t>(i)]) close();
        return;
    }
    // Reached only when no panel is flagged. The settings and info cards can be open while
    // menuState is still MainMenu, so testing the state first would open the quit box over them.
    switch (MenuGlobals::menuState) {
    case MenuState::GarageMenu:
        if (onGarageBack) onGarageBack();
        break;
    case MenuState::DifficultyMenu:
        if (onDifficultyBack) onDifficultyBack();
        break;
    case MenuState::MainMenu:
        if (ButtonsReady()) OpenQuitBox();
        break;
    }
}

// Shared by the back key and the quit button. Both check ButtonsReady before calling, as this
// method does not.
void MenuManager::OpenQuitBox() {
    if (!messageBox) return;
    // The free-game offer needs an interstitial ad; without one it is not offered.
    bool freeGame = !Globals::playerStats.hasPermanentRemoveAds && messageBox->hasCachedInterstitial &&
                    messageBox->hasCachedInterstitial();
    messageBox->MoveIn(MessageBoxType::Quit, LanguageHelper::GetText("QuitMessage"),
                       LanguageHelper::GetText("Quit"), true, true, freeGame);
}

// The authenticate and signOut callbacks give no result that is used here, so the outcome is found
// by asking at intervals. The buttons are redrawn only when the answer differs from the previous
// one.
void MenuManager::StepSignInPoll(float dt) {
    gpSignInCheckTimer += dt;
    if (gpSignInCheckTimer <= kSignInCheckPeriod) return;
    gpSignInCheckTimer = 0;
    bool signedIn = SignedIn();
    if (signedIn != oldGPSingIn) RefreshServiceButtons(signedIn);
    oldGPSingIn = signedIn;
}

// The callback carries two facts: whether it is set tells if there is a game service at all, and
// what it returns tells if the player is signed in. An unset callback therefore counts as signed
// out.
bool MenuManager::SignedIn() const { return isGameServiceAvailable && isGameServiceAvailable(); }

// Without a game-services wrapper the sign-in and its screens are not offered at all. Signed
// out, the leaderboard and achievements offer the sign-in pop-up where there is one.
void MenuManager::RefreshServiceButtons(bool signedIn) {
    bool services = static_cast<bool>(isGameServiceAvailable);
    const bool pressable = signedIn || static_cast<bool>(offerSignIn);
    if (leaderboardButton) {
        SetShown(leaderboardButton->gameObject(), services && showLeaderboards);
        leaderboardButton->isEnabled = pressable;
    }
    if (achievementsButton) {
        SetShown(achievementsButton->gameObject(), services && showAchievements);
        achievementsButton->isEnabled = pressable;
    }
    // The two conditions use signedIn with opposite sense, so sign-in and sign-out are never both
    // shown.
    SetShown(signInButton, services && authenticate && !signedIn);
    SetShown(signOutButton, services && signOut && signedIn);
}

// --- main menu buttons ---

void MenuManager::OnMainGarageClicked() {
    if (!ButtonsReady()) return;
    // The score panel comes in only when the garage is the next screen, not when the menu goes
    // straight to difficulty.
    if (Globals::playerStats.localMaxScore > kHighScoreShownAbove && highScorePanel && activateGarage) {
        if (highScoreValue)
            highScoreValue->text = LanguageHelper::FormatNumber(Globals::playerStats.localMaxScore);
        // A slide copies the shared delay when it starts, so this value has to be set just before
        // MoveIn. The transition begun afterwards with a delay of 0 does not change the panel's
        // own wait.
        MenuGlobals::menuButtonGlobalDelay = kHighScoreInDelay;
        highScorePanel->MoveIn();
    }
    DeactivateMainMenu(0);
    NxAdmobManager::HideBanner(); // the banner belongs to the main menu only
    if (auto* campaign = GetComponent<MenuCampaignManager>()) campaign->StartHideBannerLater();
    // The next screen is given the move-out time as its delay, so that it follows the departing
    // rows. Difficulty is the fallback when no garage callback is set.
    if (activateGarage)
        activateGarage(MenuGlobals::menuButtonMoveOutTime);
    else if (activateDifficulty)
        activateDifficulty(MenuGlobals::menuButtonMoveOutTime);
}

void MenuManager::OnMainSettingsClicked() {
    if (!ButtonsReady()) return;
    ReadSettingsIntoWidgets();
    // Both calls use a delay of 0, so the card arrives while the rows leave. The steps to the
    // garage, controls and info wait for the move-out time instead.
    DeactivateMainMenu(0);
    ActivateSettingsMenu(0);
}

void MenuManager::OnSettingsCloseClicked() {
    if (!ButtonsReady()) return;
    // The mute, volume, quality and language handlers make no save call of their own, so their
    // changes are saved here, when the card closes.
    SaveManager::SaveSettings();
    SaveManager::SaveLanguage();
    SaveManager::SaveAllGameData();
    // The dark background is dropped because the main menu comes next. The handlers that go on
    // from settings to controls or info make no such call, since another card follows.
    DeactivateTransparentBackground();
    DeactivateSettingsMenu(0);
    ActivateMainMenu(0);
}

void MenuManager::OnSettingsControlsClicked() {
    // The callback is tested before the settings card is closed, otherwise the player would be
    // left with no card on the screen.
    if (!ButtonsReady() || !activateControls) return;
    DeactivateSettingsMenu(0);
    activateControls(MenuGlobals::menuButtonMoveOutTime);
}

void MenuManager::OnControlsCloseClicked() {
    if (!ButtonsReady()) return;
    SaveManager::SaveSettings();
    SaveManager::SaveAllGameData();
    if (deactivateControls) deactivateControls(0);
    // Controls opened from the settings card, so closing them goes back there, as About does.
    ActivateSettingsMenu(MenuGlobals::menuButtonMoveOutTime);
}

// Despite its name this belongs to the settings card: it closes that card, and OnInfoCloseClicked
// leads back to it.
void MenuManager::OnMainInfoClicked() {
    if (!ButtonsReady()) return;
    DeactivateSettingsMenu(0);
    ActivateInfoMenu(MenuGlobals::menuButtonMoveOutTime);
}

void MenuManager::OnInfoCloseClicked() {
    if (!ButtonsReady()) return;
    DeactivateInfoMenu(0);
    ActivateSettingsMenu(MenuGlobals::menuButtonMoveOutTime);
}

void MenuManager::OnMainQuitClicked() {
    if (ButtonsReady()) OpenQuitBox();
}

void MenuManager::OnMainMoreGamesClicked() {
    if (!ButtonsReady()) return;
    Globals::playerActions.lastPlayCountWhenMoreAppsClicked = Globals::playerStats.lifetimePlayCount;
    // Saved before the link opens, because opening it can send the app to the background, where
    // the system may end it.
    SaveManager::SavePlayerActions();
    engine::Application::OpenURL(std::string(buildconfig::links::developerPage));
}

void MenuManager::OnMainZemvarClicked() {
    if (ButtonsReady()) engine::Application::OpenURL(std::string(buildconfig::links::otherGame));
}

// A signed-out player gets the sign-in offer, which is told what was asked for. If there is no
// offer, show is called directly, but RefreshServiceButtons disables the buttons in that case, so
// a press normally gets that far only when signed in.
void MenuManager::OpenServiceScreen(SignInFor what, const std::function<void()>& show) {
    if (!ButtonsReady() || !show) return;
    if (!SignedIn() && offerSignIn)
        offerSignIn(what);
    else
        show();
}

void MenuManager::OnMainLeaderboardClicked() { OpenServiceScreen(SignInFor::Leaderboard, showLeaderboards); }

void MenuManager::OnMainAchievementsClicked() { OpenServiceScreen(SignInFor::Achievements, showAchievements); }

void MenuManager::OnMainGPSignInClicked() {
    if (!ButtonsReady()) return;
    // The choice is stored before the service is called, so it is kept whatever comes of the call.
    // Signing out stores the opposite value in the same way.
    Globals::playerActions.tryToConnectGPGSAtStart = true;
    SaveManager::SavePlayerActions();
    if (authenticate) authenticate();
}

void MenuManager::OnMainGPSignOutClicked() {
    if (!ButtonsReady()) return;
    Globals::playerActions.tryToConnectGPGSAtStart = false;
    SaveManager::SavePlayerActions();
    if (signOut) signOut();
}

// --- settings ---

void MenuManager::RefreshMusicButtons() {
    // Without an audio manager the state counts as not muted, so the On button and the slider are
    // shown. RefreshSoundButtons follows the same rule.
    bool muted = audio && audio->MusicMute();
    SetShown(musicOn, !muted);
    SetShown(musicOff, muted);
    if (musicSlider) SetShown(musicSlider->gameObject(), !muted);
}

void MenuManager::RefreshSoundButtons() {
    bool muted = audio && audio->SfxMute();
    SetShown(soundOn, !muted);
    SetShown(soundOff, muted);
    if (soundSlider) SetShown(soundSlider->gameObject(), !muted);
}

// The button names the present state, not the action: On is visible while music plays, so pressing
// it mutes. The Off button and the sound pair work the same way.
void MenuManager::OnSettingsMusicOnClicked() {
    if (!ButtonsReady() || !audio) return;
    audio->SetMusicMute(true);
    RefreshMusicButtons();
}

void MenuManager::OnSettingsMusicOffClicked() {
    if (!ButtonsReady() || !audio) return;
    audio->SetMusicMute(false);
    RefreshMusicButtons();
}

void MenuManager::OnSettingsSoundOnClicked() {
    if (!ButtonsReady() || !audio) return;
    audio->SetSfxMute(true);
    RefreshSoundButtons();
}

void MenuManager::OnSettingsSoundOffClicked() {
    if (!ButtonsReady() || !audio) return;
    audio->SetSfxMute(false);
    RefreshSoundButtons();
}

void MenuManager::OnSettingsMusicSliderChange(float value) {
    if (audio) audio->SetMusicVolume(value);
}

void MenuManager::OnSettingsSoundSliderChange(float value) {
    if (audio) audio->SetSfxVolume(value);
}

// Marks the next value change as the player's own. OnSettingsGraphicsValueChanged ignores a change
// that arrives without this mark.
void MenuManager::OnSettingsGraphicsClicked() {
    graphicsClickedByUser = true;
}

void MenuManager::OnSettingsGraphicsValueChanged(const std::string& value) {
    if (!graphicsClickedByUser) return;
    // Text that is neither "Medium" nor "High" counts as Low.
    GraphicsQuality q = value == "Medium" ? GraphicsQuality::Medium
                        : value == "High" ? GraphicsQuality::High
                                          : GraphicsQuality::Low;
    if (q != Globals::graphicsQuality) {
        // The new quality is stored first, because RefreshGraphicsImages reads it back from
        // Globals.
        Globals::graphicsQuality = q;
        RefreshGraphicsImages();
        Globals::AdjustGraphicsQuality();
    }
    // The mark is used up even when the quality stayed the same, so each change needs a new click.
    graphicsClickedByUser = false;
}

void MenuManager::OnSettingsGraphicsNextClicked() {
    if (!ButtonsReady()) return;
    // Steps through the names in a circle: from index 2, "Low", (2 + 1) % 3 = 0 leads back to
    // "High".
    int next = (static_cast<int>(Globals::graphicsQuality) + 1) % 3;
    // The mark must be set before the value is passed on, or the change would be ignored.
    OnSettingsGraphicsClicked();
    OnSettingsGraphicsValueChanged(kQualityNames[next]);
}

void MenuManager::RefreshGraphicsImages() {
    int q = static_cast<int>(Globals::graphicsQuality);
    for (int i = 0; i < 3; ++i)
        SetShown(graphicsImages[static_cast<size_t>(i)], i == q);
    // A quality outside 0 to 2 lights none of the images and takes the first text, which keeps the
    // index inside the array.
    if (graphicsValue) graphicsValue->text = LanguageHelper::GetText(kQualityKeys[q >= 0 && q < 3 ? q : 0]);
}

// The button shows the language in use; pressing it switches to the other one.
void MenuManager::OnSettingsEnglishClicked() {
    LanguageHelper::SetLanguage(LanguageHelper::kTurkish);
    RefreshTexts();
}

void MenuManager::OnSettingsTurkishClicked() {
    LanguageHelper::SetLanguage(LanguageHelper::kEnglish);
    RefreshTexts();
}

// Texts made of a key and a number are rewritten here; the fixed ones follow by themselves.
void MenuManager::RefreshTexts() {
    // Awake comes through here too, by way of ReadSettingsIntoWidgets, so the first texts and each
    // language switch are produced by the same code.
    RefreshLanguageButtons();
    RefreshGraphicsImages();
    const PlayerStats& stats = Globals::playerStats;
    if (bestLabel)
        bestLabel->text =
            LanguageHelper::GetText("HighScore") + ": " + LanguageHelper::FormatNumber(stats.localMaxScore);
    if (coinsLabel) coinsLabel->text = LanguageHelper::FormatNumber(stats.totalCoins);
    if (gemsLabel) gemsLabel->text = LanguageHelper::FormatNumber(stats.totalGems);
    if (highScoreValue) highScoreValue->text = LanguageHelper::FormatNumber(stats.localMaxScore);
}

// Any language other than Turkish shows the English button, so one of the two is always the one
// chosen.
void MenuManager::RefreshLanguageButtons() {
    bool turkish = LanguageHelper::GetLanguage() == LanguageHelper::kTurkish;
    SetShown(turkishButton, turkish);
    SetShown(englishButton, !turkish);
}

void MenuManager::OnInfoVisitWebClicked() {
    // The three link handlers do not test ButtonsReady. They start no menu transition, so a press
    // during a slide does not disturb it.
    engine::Application::OpenURL(std::string(buildconfig::links::website));
}

void MenuManager::OnInfoVisitFacebookClicked() {
    engine::Application::OpenURL(std::string(buildconfig::links::facebook));
}

void MenuManager::OnInfoVisitTwitterClicked() {
    engine::Application::OpenURL(std::string(buildconfig::links::twitter));
}

} // namespace game
