#include "game/menu/MenuStartScreen.h"

#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/core/AirplaneManager.h"
#include "game/core/Globals.h"
#include "game/core/Utility.h"
#include "game/menu/MenuGlobals.h"
#include "game/save/SaveManager.h"

namespace game {

void MenuStartScreen::Awake() {
    MenuGlobals::BeginTransition(0);
    MenuGlobals::menuButtonMode = MenuButtonMode::Animating;
}

// The click lock runs on real time, as every menu controller keeps it.
void MenuStartScreen::Update() { MenuGlobals::TickButtonLock(engine::Time::unscaledDeltaTime()); }

void MenuStartScreen::Start() {
    if (AudioManager* audio = AudioManager::Find()) {
        audio->InGameMusicStop();
        audio->MenuMusicPlay();
    }
}

void MenuStartScreen::OnPlayClicked() {
    if (MenuGlobals::menuButtonMode != MenuButtonMode::Ready) return;
    // The chosen plane's values go into the run's record, as the garage's play button does.
    if (engine::GameObject* main = gameObject()->world()->Find("Main Manager"))
        if (auto* planes = main->GetComponent<AirplaneManager>())
            if (AirplanePrefs* prefs = planes->GetPrefs(Globals::selectedPlane.index))
                Globals::selectedPlane.SetFromAirplanePrefs(*prefs);
    SaveManager::SaveSelectedPlaneIndex();
    SaveManager::SaveAllGameData();
    Utility::StartGame();
}

} // namespace game
