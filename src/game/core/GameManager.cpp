/*
 * Runs one flight from plane creation to game over, with Globals as the state shared with the rest
 * of the game. Awake creates the plane and resets the run, Start looks up the collaborators, and
 * Update then advances the clock and difficulty before it scores a living plane or handles a dead
 * one. The alive flag is compared with its value from the previous frame, which turns death and
 * revival into one-time events, while the delayed blasts keep running on timers for as long as the
 * plane is dead. Most collaborators are optional and checked for null before use.
 */
#include "game/core/GameManager.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/core/Globals.h"
#include "game/core/Utility.h"
#include "game/flight/PlaneMover.h"
#include "game/hud/Effects.h"
#include "game/hud/EventDisplayer.h"
#include "game/hud/PresentationTally.h"
#include "game/hud/InGameMenuManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/missions/DeathMissions.h"
#include "game/missions/InGameMissionController.h"
#include "game/world/LandscapeManager.h"
#include "game/save/SaveManager.h"
#include "game/services/PopupAddManager.h"

namespace game {

void GameManager::Awake() {
    engine::World* world = gameObject()->world();
    std::string templateName = "Airplane" + std::to_string(Globals::selectedPlane.index);
    plane = world->Instantiate(templateName, engine::Vector3(0, kPlaneStartHeight, 0), engine::Quat::Identity());
    // The name check avoids a second attempt when Airplane0 itself was the missing template. The
    // plane can still be null after this, so later uses check it.
    if (!plane && templateName != "Airplane0") {
        engine::Log::Warning("plane template " + templateName + " is missing; flying Airplane0 instead");
        plane = world->Instantiate("Airplane0", engine::Vector3(0, kPlaneStartHeight, 0), engine::Quat::Identity());
    }
    if (plane && Globals::graphicsQuality == GraphicsQuality::Low) {
        if (auto* shadow = plane->GetComponent<engine::BlobShadow>()) shadow->SetEnabled(false);
        for (const char* trail : {"Trail1", "Trail2"})
            if (engine::Transform* t = plane->transform()->Find(trail)) t->gameObject()->SetActive(false);
    }
    if (plane) effects = plane->GetComponent<Effects>();
    audioManager = AudioManager::Find();
    Globals::ResetGame();
    Utility::ResumeGame();
    Globals::gameState = GameState::Playing;
    // This static is outside the plane and statistics records that ResetGame handles; left alone,
    // it could carry the last run's collision into this run's death missions.
    Globals::lastCollidedHandicap = HandicapType::None;
    engine::Application::sleepTimeout = engine::Application::kNeverSleep;
    Globals::gamesPlayed += 1;
    PlayerStats::Add(Globals::playerActions.gamesPlayedAfterLastAd, 1);
    SaveManager::SavePlayerActions();
}

void GameManager::Start() {
    engine::World* world = gameObject()->world();
    // No camera of the scene is enabled yet while it is being created: the sky goes here.
    if (Globals::graphicsQuality == GraphicsQuality::Low) ClearCameraToSolidColour();
    if (engine::GameObject* main = world->Find("Main Manager")) missionManager = main->GetComponent<MissionManager>();
    if (engine::GameObject* land = world->Find("Landscape Manager"))
        landscapeManager = land->GetComponent<LandscapeManager>();
    if (plane) planeMover = plane->GetComponent<PlaneMover>();
    eventDisplayer = GetComponent<EventDisplayer>();
    if (planeMover && eventDisplayer)
        planeMover->showInfoEvent = [shown = eventDisplayer](const std::string& text) {
            shown->DisplayEvent(text, EventDisplayType::InfoEvent);
        };
    StartCoroutine(PopupAdCacher(), "PopupAdCacher");
}

engine::Routine GameManager::PopupAdCacher() {
    co_await engine::WaitForSeconds{kAdCacheDelay};
    PopupAddManager::CacheAdmobInterstitial();
}

// At Low the main camera draws no sky: it clears to the fog's colour, which the far terrain
// fades into, so the horizon shows no seam.
void GameManager::ClearCameraToSolidColour() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // Copied once at run start, so a later change of fog colour would not reach the background.
    camera->backgroundColor = engine::RenderSettings::fogColor;
}

// Before Start has found the flight model, or when the plane has none, the selected plane's
// initial speed stands in.
float GameManager::PlaneSpeed() const {
    return planeMover ? planeMover->speed : static_cast<float>(Globals::selectedPlane.initialSpeed);
}

void GameManager::Update() {
    GameStats& stats = Globals::gameStats;
    stats.elapsedTime += engine::Time::deltaTime();
    // One step is added per full 10 seconds: at 25 s, 25 / 10 = 2.5 truncates to 2 above the
    // starting difficulty.
    stats.difficulty = Utility::GetStartDifficultyByDifficulty() +
                       static_cast<int>(std::trunc(stats.elapsedTime / kDifficultyStepSeconds));
    if (Globals::selectedPlane.isAlive && Globals::gameState == GameState::Playing) {
        UpdateScore();
        HintGunsOutsideBossFights();
    }
    // Called in every frame of death, not just the first, because the delayed blasts are timed in
    // there.
    if (!Globals::selectedPlane.isAlive) HandleDeath();
    else if (!oldIsAlive && effects) {
        // Alive again after a revive: the wreck's fire and blasts go.
        effects->StopAllEffects();
        effects->ClearAllEffects();
    }
    // Must come after the comparisons above, or neither a death nor a revival would ever be
    // noticed.
    oldIsAlive = Globals::selectedPlane.isAlive;
}

void GameManager::HintGunsOutsideBossFights() {
    // Space (or a controller's A) outside a boss fight does nothing, which reads as broken:
    // say once in a while where the guns work.
    const float now = Globals::gameStats.elapsedTime;
    if (Globals::gameStats.isInBossMode || !engine::Input::GetKeyDown(engine::Key::Space) || !eventDisplayer) return;
    // The flag lets the first press through even when the run is younger than the 15-second
    // interval.
    if (gunsHintShown && now - gunsHintTime < kGunsHintInterval) return;
    gunsHintShown = true;
    gunsHintTime = now;
    eventDisplayer->DisplayEvent(LanguageHelper::GetText("GunsOnlyInBossFights"), EventDisplayType::InfoEvent);
}

// The score has two parts. Flying score accumulates frame by frame, so a shield mode affects only
// the time it is active. Pickups and bosses are recomputed from their totals with the plain
// coefficient, so shields never change them. With coeff 2 and speed 100, half a second adds 0.5 *
// 2 * (100 / 50) = 2; 3 gems, 10 coins and one boss give 2 * (60 + 10 + 150) = 440.
void GameManager::UpdateScore() {
    GameStats& stats = Globals::gameStats;
    float multiplier = static_cast<float>(Globals::playerStats.scoreMultiplier);
    // The booster adds to the multiplier instead of scaling it: 3 becomes 8.
    if (stats.startedWithScoreBooster) multiplier += kScoreBoosterBonus;
    float coeff = Utility::GetScoreCoeffByDifficulty() * multiplier;
    float flightCoeff = coeff;
    if (Globals::selectedPlane.shieldMode == ShieldMode::DoubleScore) flightCoeff = coeff * 2.0f;
    else if (Globals::selectedPlane.shieldMode == ShieldMode::HalfScore) flightCoeff = coeff * 0.5f;
    additionalScore += engine::Time::deltaTime() * flightCoeff * (PlaneSpeed() / kSpeedScoreDivisor);
    stats.score = additionalScore + coeff * (kGemScore * static_cast<float>(stats.pickedGem) +
                                             static_cast<float>(stats.pickedCoin) +
                                             kBossScore * static_cast<float>(stats.killedBossCount));
}

// The blast is counted even when the plane has no Effects component to show it.
void GameManager::PlayExplosion(void (Effects::*play)()) {
    ++explosions;
    PresentationTally::deathExplosions += 1;
    if (effects) (effects->*play)();
}

void GameManager::HandleDeath() {
    bool reduced = Globals::graphicsQuality == GraphicsQuality::Low;
    // Runs once per death: oldIsAlive is cleared inside, so the following frames go straight to
    // the timers.
    if (oldIsAlive) {
        ++deaths;
        // A plane that dies with a practically empty tank skips the immediate blasts, fire and
        // sounds; the timed blasts below still apply.
        if (Globals::selectedPlane.currentFuel > kEmptyTankFuel) {
            PlayExplosion(&Effects::ExplodeBiggest);
            if (!reduced) {
                PlayExplosion(&Effects::ExplodeLeft);
                PlayExplosion(&Effects::ExplodeRight);
                PlayExplosion(&Effects::ExplodeBig1);
                if (effects) effects->BurnFire();
            }
            if (audioManager) {
                audioManager->ExplosionPlay();
                audioManager->ExplosionBigPlay();
            }
        }
        HandleDeathMissions();
        oldIsAlive = false;
        Globals::gameState = GameState::Over;
        if (auto* menu = GetComponent<InGameMenuManager>()) menu->OnGameOver();
    }
    float dt = engine::Time::deltaTime();
    // These timers advance only while the plane is dead. Each fires on reaching its delay and is
    // then set to a negative value, which makes the next wait longer: the first blast comes after
    // 0.3 s, then about every 5.3 s, since it must climb from -5 back to 0.3.
    explosionBig1Timer += dt;
    explosionBig2Timer += dt;
    explosionBiggestTimer += dt;
    if (explosionBig1Timer >= kBig1Delay) {
        if (!reduced) PlayExplosion(&Effects::ExplodeBig1);
        explosionBig1Timer = kBig1Rearm;
    }
    if (explosionBig2Timer >= kBig2Delay) {
        if (!reduced) PlayExplosion(&Effects::ExplodeBig2);
        explosionBig2Timer = kBig2Rearm;
    }
    // Plays at Low quality too. Rearming at -10000 puts a repeat more than two and a half hours of
    // death time away, so in practice it happens once.
    if (explosionBiggestTimer >= kBiggestDelay) {
        explosionBiggestTimer = kBiggestRearm;
        PlayExplosion(&Effects::ExplodeBiggest);
        if (audioManager) audioManager->ExplosionBigPlay();
    }
}

// Gathers the circumstances of the death and lets DeathMissions settle them against the mission
// manager. The callback announces a mission through the mission controller if there is one,
// otherwise as a plain event banner. Without a landscape manager, the terrain direction keeps its
// default.
void GameManager::HandleDeathMissions() {
    if (!missionManager) return;
    DeathCircumstances death;
    death.flyDistance = Globals::gameStats.flyDistance;
    death.lastCollidedHandicap = Globals::lastCollidedHandicap;
    if (landscapeManager) death.terrainDirection = landscapeManager->currentTerrainDirection;
    auto* tracker = GetComponent<InGameMissionController>();
    EventDisplayer* banners = eventDisplayer;
    DeathMissions::Settle(*missionManager, death, [tracker, banners](const Mission& m) {
        if (tracker) tracker->ShowMissionBanner(m);
        else if (banners)
            banners->DisplayEvent(LanguageHelper::GetMissionText(m.missionType, m.targetCount),
                                  EventDisplayType::MissionEvent);
    });
}

} // namespace game
