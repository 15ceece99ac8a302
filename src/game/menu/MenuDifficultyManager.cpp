/*
 * Takes the player from choosing a difficulty to the start of a run. Rank decides which buttons
 * are open, and the choice goes into Globals::gameStats before anything starts. Easy first asks
 * how to steer if that was never answered: the two touch answers save the settings and start the
 * fade, while the tilt answer goes through the message box and its startGame callback. Both ways
 * into a run share the starting flag, so a second click cannot start another.
 */
#include "game/menu/MenuDifficultyManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "game/audio/AudioManager.h"
#include "game/core/Globals.h"
#include "game/core/Utility.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/GUIButton.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuItemTweener.h"
#include "game/menu/MenuItemTweenerWithoutAnchor.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuPopupTweener.h"
#include "game/menu/MessageBoxManager.h"
#include "game/save/SaveManager.h"

namespace game {

// -1 matches none of the difficulties 0 to 3, so nothing is forced open by default.
int MenuDifficultyManager::forcedDifficulty = -1;

// A forced difficulty is open at any rank. The limits differ in kind: Normal and Hard need a rank
// above their constant, so a rank equal to it is still locked, while Nightmare opens at its
// constant. Other numbers count as locked.
bool MenuDifficultyManager::IsUnlocked(int difficulty, int rank) {
    if (difficulty == forcedDifficulty) return true;
    switch (difficulty) {
    case 0:
        return true;
    case 1:
        return rank > kNormalAboveRank;
    case 2:
        return rank > kHardAboveRank;
    case 3:
        return rank >= kNightmareFromRank;
    default:
        return false;
    }
}

// The strings are the keys the handlers are registered under, so a renamed method keeps its old
// key until the string is changed as well.
void MenuDifficultyManager::RegisterButtonMethods() {
    const std::string c = "MenuDifficultyManager";
    GUIButton::Register(c, "OnEasyClicked", &MenuDifficultyManager::OnEasyClicked);
    GUIButton::Register(c, "OnNormalClicked", &MenuDifficultyManager::OnNormalClicked);
    GUIButton::Register(c, "OnHardClicked", &MenuDifficultyManager::OnHardClicked);
    GUIButton::Register(c, "OnNightmareClicked", &MenuDifficultyManager::OnNightmareClicked);
    GUIButton::Register(c, "OnInitialControls1Clicked", &MenuDifficultyManager::OnInitialControls1Clicked);
    GUIButton::Register(c, "OnInitialControls2Clicked", &MenuDifficultyManager::OnInitialControls2Clicked);
    GUIButton::Register(c, "OnInitialControls3Clicked", &MenuDifficultyManager::OnInitialControls3Clicked);
    GUIButton::Register(c, "OnInitialControlsCloseClicked",
                        &MenuDifficultyManager::OnInitialControlsCloseClicked);
    GUIButton::Register(c, "OnDifficultyBackClicked", &MenuDifficultyManager::OnDifficultyBackClicked);
}

void MenuDifficultyManager::Awake() {
    engine::World& world = *gameObject()->world();
    menu = gameObject()->GetComponent<MenuManager>();
    messageBox = gameObject()->GetComponent<MessageBoxManager>();
    audio = AudioManager::Find();
    initialControls =
        MenuPopup(world, MenuPopupPanel::InitialControls, menu, [this] { OnInitialControlsCloseClicked(); });
    if (initialControls.Panel()) initialControls.Panel()->SetActive(false);
    fadePanel = world.FindIncludingInactive("panelTransparencyStartGame");
    fadeSprite = world.FindComponentIncludingInactive<engine::Sprite>("transparentBackgroundStartGame");
    if (fadePanel) fadePanel->SetActive(false);
    // In holders, buttons and rankBadges the index is the difficulty number, so the order Easy,
    // Normal, Hard, Nightmare must be kept.
    holders = {world.FindComponentIncludingInactive<MenuPopupTweener>("btnDifficultyEasyHolder"),
               world.FindComponentIncludingInactive<MenuPopupTweener>("btnDifficultyNormalHolder"),
               world.FindComponentIncludingInactive<MenuPopupTweener>("btnDifficultyHardHolder"),
               world.FindComponentIncludingInactive<MenuPopupTweener>("btnDifficultyNightmareHolder")};
    buttons = {world.FindComponentIncludingInactive<engine::Button>("btnDifficultyEasy"),
               world.FindComponentIncludingInactive<engine::Button>("btnDifficultyNormal"),
               world.FindComponentIncludingInactive<engine::Button>("btnDifficultyHard"),
               world.FindComponentIncludingInactive<engine::Button>("btnDifficultyNightmare")};
    // Easy is never locked and has no badge, hence the null in slot 0.
    rankBadges = {nullptr, world.FindIncludingInactive("panelDifficultyRankNormal"),
                  world.FindIncludingInactive("panelDifficultyRankHard"),
                  world.FindIncludingInactive("panelDifficultyRankNightmare")};
    bottomLeft = world.FindComponentIncludingInactive<MenuItemTweener>("panelDifficultyBottomLeft");
    header = world.FindComponentIncludingInactive<MenuItemTweenerWithoutAnchor>("lblDifficultyHeader");
    tiltAnswer = world.FindComponentIncludingInactive<engine::Button>("btnInitialControls1");
    mixedAnswer = world.FindComponentIncludingInactive<engine::Button>("btnInitialControls3");
    noTiltNote = world.FindIncludingInactive("lblInitialControlsNoTilt");
    // Has to come after the buttons and badges are found, since it writes to both.
    RefreshRankLocks();
    // Tilt steering starts the run from the message box, without the fade but prepared the same.
    if (messageBox)
        messageBox->startGame = [this] {
            // Uses the same flag as StartGameRoutine, so whichever path comes first shuts out the
            // other. prepareRun is optional and runs before the game starts.
            if (starting) return;
            starting = true;
            if (prepareRun) prepareRun();
            Utility::StartGame();
        };
    if (menu) {
        menu->activateDifficulty = [this](float delay) { ActivateDifficultyMenu(delay); };
        menu->onDifficultyBack = [this] { OnDifficultyBackClicked(); };
    }
}

// The resting tilt, averaged over the time in the menu, is the calibration of tilt steering.
void MenuDifficultyManager::FixedUpdate() {
    // Sampling ends once the controls question has been answered. Only a sum and a count are kept:
    // readings of -0.4 and -0.6 leave -1.0 and 2, a mean of -0.5.
    if (Globals::playerActions.everShownInitialControls) return;
    Globals::yCalibrationForInitialControl += engine::Input::acceleration().y;
    Globals::yCalibrationCountForInitialControl += 1;
}

void MenuDifficultyManager::RefreshRankLocks() {
    int rank = Globals::playerStats.rank;
    // Starts at 1 because difficulty 0 is open at every rank.
    for (int d = 1; d < 4; ++d) {
        bool open = IsUnlocked(d, rank);
        if (engine::Button* b = buttons[static_cast<size_t>(d)]) b->isEnabled = open;
        engine::GameObject* badge = rankBadges[static_cast<size_t>(d)];
        if (!badge) continue;
        badge->SetActive(!open);
        // The label is a child named after its badge, so panelDifficultyRankNormal needs a child
        // called panelDifficultyRankNormalLabel. If it is missing, the badge still shows or hides
        // but its text is not written.
        if (engine::Transform* t = badge->transform()->Find((badge->name + "Label").c_str()))
            if (auto* label = t->gameObject()->GetComponent<engine::Label>())
                label->text = LanguageHelper::GetDifficultyUnlockText(kUnlockRanks[static_cast<size_t>(d)]);
    }
    // Remembering the revision lets Update rewrite the badges once per language change instead of
    // on every frame.
    textRevision = engine::Localization::Revision();
}

// The rank badges name a rank, so a language switch rewrites them.
void MenuDifficultyManager::Update() {
    if (textRevision != engine::Localization::Revision()) RefreshRankLocks();
}

void MenuDifficultyManager::ActivateDifficultyMenu(float delay) {
    // The rank may have changed since Awake, so the locks are worked out again before the buttons
    // move in.
    RefreshRankLocks();
    MenuGlobals::BeginTransition(delay);
    MenuGlobals::menuState = MenuState::DifficultyMenu;
    if (bottomLeft) bottomLeft->MoveIn();
    if (header) header->MoveIn();
    for (MenuPopupTweener* h : holders)
        if (h) h->MoveIn();
}

void MenuDifficultyManager::DeactivateDifficultyMenu(float delay) {
    // menuState is not touched here; the caller opens the next menu, as OnDifficultyBackClicked
    // does with the main menu.
    MenuGlobals::BeginTransition(delay);
    if (bottomLeft) bottomLeft->MoveOut();
    if (header) header->MoveOut();
    for (MenuPopupTweener* h : holders)
        if (h) h->MoveOut();
}

void MenuDifficultyManager::OnDifficultyBackClicked() {
    // When set, onBack replaces the normal way back entirely, including the readiness and starting
    // checks below.
    if (onBack) {
        onBack();
        return;
    }
    if (!MenuManager::ButtonsReady() || starting) return;
    DeactivateDifficultyMenu(0);
    // The main menu waits for menuButtonMoveOutTime, which gives this screen's items time to
    // leave.
    if (menu) menu->ActivateMainMenu(MenuGlobals::menuButtonMoveOutTime);
}

// --- choosing ---

void MenuDifficultyManager::Choose(int difficulty) {
    // The lock is tested again at the click and does not rely on the button being disabled. A
    // refused click leaves the selected difficulty unchanged.
    if (starting || !IsUnlocked(difficulty, Globals::playerStats.rank)) return;
    Globals::gameStats.selectedDifficulty = difficulty;
    StartGameRoutine();
}

void MenuDifficultyManager::OnEasyClicked() {
    if (starting) return;
    // Stored before the question is asked, because the answer handlers start the run without
    // setting a difficulty themselves. If the panel is already open, another click changes nothing
    // more.
    Globals::gameStats.selectedDifficulty = 0;
    if (Globals::playerActions.everShownInitialControls)
        StartGameRoutine();
    else if (!IsInitialControlsOpen())
        OpenInitialControls();
}

void MenuDifficultyManager::OnNormalClicked() {
    Choose(1);
}
void MenuDifficultyManager::OnHardClicked() {
    Choose(2);
}
void MenuDifficultyManager::OnNightmareClicked() {
    Choose(3);
}

bool MenuDifficultyManager::IsInitialControlsOpen() const {
    return MenuGlobals::isPanelInitialControlsActive;
}

void MenuDifficultyManager::OpenInitialControls() {
    // The background raised here is taken down again by OnInitialControlsCloseClicked.
    if (menu) menu->ActivateTransparentBackground();
    RefreshTiltAnswers();
    initialControls.Open(0);
}

// Without a tilt sensor the two tilt answers cannot work; they say so instead of being offered.
void MenuDifficultyManager::RefreshTiltAnswers() {
    bool tilt = engine::Application::hasAccelerometer;
    // The touch-only answer is left out because it works on every device.
    for (engine::Button* b : {tiltAnswer, mixedAnswer}) {
        if (!b) continue;
        b->isEnabled = tilt;
        if (auto* face = b->gameObject()->GetComponent<engine::UIWidget>())
            face->alpha = tilt ? 1 : kUnavailableAlpha;
    }
    if (noTiltNote) noTiltNote->SetActive(!tilt);
}

void MenuDifficultyManager::OnInitialControls1Clicked() {
    // This only opens the message box; the run itself starts through the startGame callback set in
    // Awake.
    if (!MenuManager::ButtonsReady() || !messageBox || starting) return;
    messageBox->MoveIn(MessageBoxType::CalibrateAndGo, LanguageHelper::GetText("InitialControlsCalibrate"),
                       LanguageHelper::GetText("Play"), true, true, false);
}

void MenuDifficultyManager::OnInitialControls2Clicked() {
    // Touch for both axes; the third answer below keeps touch for climbing but steers by tilt.
    if (MenuManager::ButtonsReady()) AnswerTouch(false);
}

void MenuDifficultyManager::OnInitialControls3Clicked() {
    if (MenuManager::ButtonsReady()) AnswerTouch(true);
}

// Climbing is set to touch for both answers. Setting everShownInitialControls stops the tilt
// sampling in FixedUpdate and lets later Easy clicks start directly. Everything is saved before
// the run starts.
void MenuDifficultyManager::AnswerTouch(bool tiltSteering) {
    if (starting) return;
    ControlSettings& c = Globals::controlSettings;
    c.verticalControllerMode = ControllerMode::Touch;
    c.horizontalControllerMode = tiltSteering ? ControllerMode::Tilt : ControllerMode::Touch;
    Globals::playerActions.everShownInitialControls = true;
    SaveManager::SaveSettings();
    SaveManager::SavePlayerActions();
    engine::PreferenceStore::Save();
    StartGameRoutine();
}

// Closing is not an answer: everShownInitialControls stays false, so the next click on Easy asks
// again.
void MenuDifficultyManager::OnInitialControlsCloseClicked() {
    if (!MenuManager::ButtonsReady()) return;
    if (menu) menu->DeactivateTransparentBackground();
    initialControls.Close(0);
}

// --- start ---

void MenuDifficultyManager::StartGameRoutine() {
    // The flag is set before prepareRun and the fade, so clicks during the fade are ignored. No
    // method here sets it back to false.
    if (starting) return;
    starting = true;
    if (prepareRun) prepareRun();
    StartCoroutine(StartGame(), "StartGame");
}

engine::Routine MenuDifficultyManager::StartGame() {
    if (fadePanel) fadePanel->SetActive(true);
    if (audio) audio->FadeOutMenuMusic();
    // Alpha grows with frame time, so the fade takes about as long at any frame rate. It is capped
    // at 1, so kFadeDone must not be above 1 or the loop would never end. A missing sprite does
    // not shorten the wait.
    while (startGamePanelAlpha < kFadeDone) {
        startGamePanelAlpha = std::min(1.0f, startGamePanelAlpha + kFadeSpeed * engine::Time::deltaTime());
        if (fadeSprite) fadeSprite->color.a = startGamePanelAlpha;
        co_await engine::NextFrame{};
    }
    // Reached only after the fade, so the change to the game happens behind the covered screen.
    Utility::StartGame();
}

} // namespace game
