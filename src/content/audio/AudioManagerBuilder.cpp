#include "content/audio/AudioManagerBuilder.h"

#include "content/audio/SoundBank.h"
#include "content/audio/SoundNames.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/AudioManager.h"

namespace content {

namespace {
struct SourceSpec {
    const char* child;
    const char* clip;
    bool loop;
};

// Every child of "Audio Manager", with the clip it holds.
constexpr SourceSpec kSources[] = {
    {"Swoosh1", sound::kSwoosh1, false},
    {"Swoosh2", sound::kSwoosh2, false},
    {"BossKill", sound::kBossKill, false},
    {"LevelUp", sound::kLevelUp, false},
    {"RankUp", sound::kRankUp, false},
    {"Buy1", sound::kBuy, false},
    {"Buy2", sound::kBuy, false},
    {"PlaneAmmoFire1", sound::kPlaneAmmoFire, false},
    {"PlaneAmmoFire2", sound::kPlaneAmmoFire, false},
    {"Repair", sound::kRepair, false},
    {"Speed", sound::kSpeed, false},
    {"HighScore", sound::kHighScore, false},
    {"PowerUpPick", sound::kPowerUpPick, false},
    {"ShieldOff", sound::kShieldOff, false},
    {"FuelPick", sound::kFuelPick, false},
    {"CoinPick", sound::kCoinPick, false},
    {"GemPick", sound::kGemPick, false},
    {"Airplane", sound::kAirplaneEngine, true},
    {"Jet", sound::kJetEngine, true},
    {"Spaceship", sound::kSpaceshipEngine, true},
    {"Helicopter1", sound::kHelicopter, false},
    {"Helicopter2", sound::kHelicopter, false},
    {"Kamikaze1", sound::kKamikaze, false},
    {"Kamikaze2", sound::kKamikaze, false},
    {"Missile1", sound::kMissile, false},
    {"Missile2", sound::kMissile, false},
    {"FlyBy1", sound::kFlyBy, false},
    {"FlyBy2", sound::kFlyBy, false},
    {"FlyBy3", sound::kFlyBy, false},
    {"FlyBy4", sound::kFlyBy, false},
    {"Hit1", sound::kHit, false},
    {"Hit2", sound::kHit, false},
    {"Explosion1", sound::kExplosion, false},
    {"Explosion2", sound::kExplosion, false},
    {"ExplosionBig1", sound::kExplosionBig, false},
    {"ExplosionBig2", sound::kExplosionBig, false},
    {"Fire", sound::kFire, true},
    {"Alarm", sound::kAlarm, true},
    {"Turret", sound::kTurret, true},
    {"Boat", sound::kBoat, true},
    {"HelicopterLoop", sound::kHelicopterLoop, true},
    {"MenuMusic", sound::kMenuMusic, true},
    {"InGameMusic", sound::kRunMusic1, true},
    {"InGameMusic2", sound::kBossMusic, true},
    {"Click", sound::kClick, false},
};


// The scene's own levels where they differ from the manager's defaults. Beds that sound for long
// stretches (the engine, the fire of a damaged plane, helicopters, the boss track) sit lower, so a
// boss fight or a death, where they all run under blasts and hits, stays below the limiter.
void StageLevels(game::AudioManager& m) {
    m.airplaneVolume = 0.55f;
    m.fireVolume = 0.55f;
    m.helicopterVolume = 0.6f;
    m.helicopterLoopVolume = 0.6f;
    m.kamikazeVolume = 0.6f;
    m.explosionVolume = 0.5f;
    m.explosionBigVolume = 0.55f;
    m.hitVolume = 0.5f;
    m.inGameMusic2Volume = 0.45f;
}
} // namespace

engine::GameObject* BuildAudioManager(engine::World& world) {
    if (game::AudioManager* existing = game::AudioManager::Find()) return existing->gameObject();
    SoundBank& bank = SoundBank::Instance();
    // A recording without a device runs on the frame clock, faster than real time: it waits for
    // the music, so what it holds does not depend on how busy the machine was.
    if (engine::Audio::IsRecording() && !engine::Audio::HasDevice()) bank.WaitUntilComplete();
    world.BeginBuild();
    engine::GameObject* root = world.CreateObject(game::AudioManager::kObjectName);
    for (const SourceSpec& spec : kSources) {
        engine::GameObject* child = world.CreateObject(spec.child, root->transform());
        auto* source = child->AddComponent<engine::AudioSource>();
        source->SetClip(bank.Get(spec.clip));
        source->SetLoop(spec.loop);
    }
    auto* manager = root->AddComponent<game::AudioManager>();
    manager->inGameMusicClips = {bank.Get(sound::kRunMusic1), bank.Get(sound::kRunMusic2)};
    StageLevels(*manager);
    world.EndBuild();
    return root;
}

} // namespace content
