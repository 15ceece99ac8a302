/*
 * Finds the game's sound sources by child name, sets their volumes from a base loudness times the
 * player's setting, and plays them on request. Awake must run first: it fills the source pointers,
 * then the volume lists, and only then applies the settings. Until then the play calls meet null
 * pointers or empty pools and make no sound. One-shots and pools act at once, while fly-bys and
 * the loudness of the turret, boat and helicopter loops are only requested and take effect in
 * Update. The setters write both the manager and AudioSettings::live, from which the next manager
 * starts.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioSettings.h"
#include "game/core/Globals.h"

namespace game {

AudioManager* AudioManager::live = nullptr;

namespace {
using Source = AudioManager::Source;

// Both helpers accept null, so a child missing from the scene costs a logged warning and one
// silent sound, not a crash.
void Play(Source* s) {
    if (s) s->Play();
}
void Stop(Source* s) {
    if (s) s->Stop();
}
void StopPool(const std::vector<Source*>& pool) {
    for (Source* s : pool) Stop(s);
}
// Hands out the pool's members in turn, so a quick repeat gets another source instead of cutting
// off the last one. With two members the index runs 0, 1, 0. An empty pool gives null, which the
// callers accept.
Source* Next(const std::vector<Source*>& pool, int& index) {
    if (pool.empty()) return nullptr;
    index = std::clamp(index, 0, static_cast<int>(pool.size()) - 1);
    Source* s = pool[index];
    index = (index + 1) % static_cast<int>(pool.size());
    return s;
}
float RandomPitch() { return engine::Random::Range(AudioManager::kRandomPitchMin, AudioManager::kRandomPitchMax); }

// Settings come from the store; a damaged value falls back instead of reaching the mixer.
float SanitizeVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
} // namespace

AudioManager* AudioManager::Find() {
    // The search by name is needed because live is set only in Awake, which an inactive object may
    // not have had yet. Such a manager has no sources, but settings sent to it reach
    // AudioSettings::live, and Awake picks them up from there.
    if (live) return live;
    engine::World* world = engine::World::Current();
    engine::GameObject* object = world ? world->FindIncludingInactive(kObjectName) : nullptr;
    return object ? object->GetComponent<AudioManager>() : nullptr;
}

AudioManager::AirplaneType AudioManager::EngineFamilyForPlane(int planeIndex) {
    // Tested from the highest threshold down: 12 and above are spaceships, 9 to 11 jets, and the
    // rest, negative indices included, biplanes. In the other order plane 12 would already match
    // the jet test.
    if (planeIndex >= kFirstSpaceshipPlane) return AirplaneType::Spaceship;
    if (planeIndex >= kFirstJetPlane) return AirplaneType::Jet;
    return AirplaneType::Biplane;
}

// --- creation ---

void AudioManager::Awake() {
    if (live && live != this) {
        // One manager per process: a second "Audio Manager" (the main scene built again) goes.
        engine::Log::Warning("audio: a second Audio Manager was created; keeping the first");
        // The newcomer's own teardown goes through Release, which finds that live is another
        // object and leaves the pointer and the click hook alone.
        gameObject()->world()->Destroy(gameObject());
        return;
    }
    live = this;
    gameObject()->world()->DontDestroyOnLoad(gameObject());
    // The order matters: BuildLists takes the pointers that FindSources sets, and the Apply
    // methods walk only those lists. Applied earlier, the settings would reach no source.
    FindSources();
    BuildLists();
    // The settings may have been loaded before this manager existed: take them from the record.
    const AudioSettings& saved = AudioSettings::live;
    // A stored 1.7 becomes 1 and -0.2 becomes 0. NaN becomes 1 through the finite test, since
    // clamp alone would let it through.
    sfxVolume = SanitizeVolume(saved.sfxVolume);
    musicVolume = SanitizeVolume(saved.musicVolume);
    sfxMute = saved.sfxMute;
    musicMute = saved.musicMute;
    ApplySfxVolumes();
    ApplyMusicVolumes();
    ApplyMutes();
    // Every button that takes a press is heard, on every screen of both scenes.
    engine::Button::onAnyClick = [](engine::Button&) {
        // The hook captures nothing and reads the static pointer at click time, so it does not
        // hold on to a manager that may be gone.
        if (live) live->ClickPlay();
    };
}

void AudioManager::OnDestroy() { Release(); }

// Destructors always run, so the live pointer never dangles.
AudioManager::~AudioManager() { Release(); }

// Can run twice in one teardown, from OnDestroy and from the destructor; the first pass clears
// live, so the second stops at the check.
void AudioManager::Release() {
    if (live != this) return;
    live = nullptr;
    engine::Button::onAnyClick = nullptr;
}

Source* AudioManager::Child(const char* name) const {
    engine::Transform* t = transform()->Find(name);
    Source* s = t ? t->gameObject()->GetComponent<Source>() : nullptr;
    if (!s) engine::Log::Warning(std::string("audio: no sound source \"") + name + "\" under Audio Manager");
    return s;
}

// Numbers start at 1: prefix "Buy" with count 2 looks for "Buy1" and "Buy2". A missing one is
// skipped, so the pool gets shorter but never holds null.
void AudioManager::ChildList(std::vector<Source*>& list, const char* prefix, int count) const {
    list.clear();
    for (int i = 1; i <= count; ++i)
        if (Source* s = Child((std::string(prefix) + std::to_string(i)).c_str())) list.push_back(s);
}

void AudioManager::FindSources() {
    swoosh1Source = Child("Swoosh1");
    swoosh2Source = Child("Swoosh2");
    bossKillSource = Child("BossKill");
    levelUpSource = Child("LevelUp");
    rankUpSource = Child("RankUp");
    ChildList(buySourceList, "Buy", 2);
    ChildList(planeAmmoFireSourceList, "PlaneAmmoFire", 2);
    repairSource = Child("Repair");
    speedSource = Child("Speed");
    highScoreSource = Child("HighScore");
    powerUpPickSource = Child("PowerUpPick");
    shieldOffSource = Child("ShieldOff");
    fuelPickSource = Child("FuelPick");
    coinPickSource = Child("CoinPick");
    gemPickSource = Child("GemPick");
    airplaneSource = Child("Airplane");
    jetSource = Child("Jet");
    spaceshipSource = Child("Spaceship");
    ChildList(helicopterSourceList, "Helicopter", 2);
    ChildList(kamikazeSourceList, "Kamikaze", 2);
    ChildList(missileSourceList, "Missile", 2);
    ChildList(flyBySourceList, "FlyBy", 4);
    ChildList(hitSourceList, "Hit", 2);
    ChildList(explosionSourceList, "Explosion", 2);
    ChildList(explosionBigSourceList, "ExplosionBig", 2);
    fireSource = Child("Fire");
    alarmSource = Child("Alarm");
    turretSource = Child("Turret");
    boatSource = Child("Boat");
    helicopterLoopSource = Child("HelicopterLoop");
    menuMusicSource = Child("MenuMusic");
    inGameMusicSource = Child("InGameMusic");
    inGameMusic2Source = Child("InGameMusic2");
    clickSource = Child("Click");
}

// Pairs the found sources with their base loudness, effects in one list and music in the other, so
// that a volume or mute change is one loop. The base is copied here: changing a field such as
// coinPickVolume later does not alter the list until this runs again. A new source needs a line
// here, or the settings will not reach it.
void AudioManager::BuildLists() {
    sfxList.clear();
    musicList.clear();
    auto add = [](std::vector<SourceVolume>& list, Source* s, float base) {
        if (s) list.emplace_back(s, base);
    };
    auto addPool = [&](const std::vector<Source*>& pool, float base) {
        for (Source* s : pool) add(sfxList, s, base);
    };
    add(sfxList, swoosh1Source, swoosh1Volume);
    add(sfxList, swoosh2Source, swoosh2Volume);
    add(sfxList, bossKillSource, bossKillVolume);
    add(sfxList, levelUpSource, levelUpVolume);
    add(sfxList, rankUpSource, rankUpVolume);
    addPool(buySourceList, buyVolume);
    addPool(planeAmmoFireSourceList, planeAmmoFireVolume);
    add(sfxList, repairSource, repairVolume);
    add(sfxList, speedSource, speedVolume);
    add(sfxList, highScoreSource, highScoreVolume);
    add(sfxList, powerUpPickSource, powerUpPickVolume);
    add(sfxList, shieldOffSource, shieldOffVolume);
    add(sfxList, fuelPickSource, fuelPickVolume);
    add(sfxList, coinPickSource, coinPickVolume);
    add(sfxList, gemPickSource, gemPickVolume);
    add(sfxList, airplaneSource, airplaneVolume);
    add(sfxList, jetSource, jetVolume);
    add(sfxList, spaceshipSource, spaceshipVolume);
    addPool(helicopterSourceList, helicopterVolume);
    addPool(kamikazeSourceList, kamikazeVolume);
    addPool(missileSourceList, missileVolume);
    addPool(flyBySourceList, flyByVolume);
    addPool(hitSourceList, hitVolume);
    addPool(explosionSourceList, explosionVolume);
    addPool(explosionBigSourceList, explosionBigVolume);
    add(sfxList, fireSource, fireVolume);
    add(sfxList, alarmSource, alarmVolume);
    add(sfxList, turretSource, turretVolume);
    add(sfxList, boatSource, boatVolume);
    add(sfxList, helicopterLoopSource, helicopterLoopVolume);
    add(sfxList, clickSource, clickVolume);
    add(musicList, menuMusicSource, menuMusicVolume);
    add(musicList, inGameMusicSource, inGameMusicVolume);
    add(musicList, inGameMusic2Source, inGameMusic2Volume);
}

// --- settings ---

void AudioManager::ApplySfxVolumes() {
    // Computed from the base each time and not from the current volume, so repeated changes do not
    // drift: a base of 0.6 at setting 0.5 gives 0.3, and back at setting 1 gives 0.6.
    for (const SourceVolume& p : sfxList) p.First->SetVolume(p.Second * sfxVolume);
}

void AudioManager::ApplyMusicVolumes() {
    for (const SourceVolume& p : musicList) p.First->SetVolume(p.Second * musicVolume);
}

void AudioManager::ApplyMutes() {
    // Mute is a flag beside the volume, so turning it off brings a sound back at its level without
    // recomputing anything.
    for (const SourceVolume& p : sfxList) p.First->SetMute(sfxMute);
    for (const SourceVolume& p : musicList) p.First->SetMute(musicMute);
}

// The setters keep the settings record in step, so it holds the player's choice at all times.
void AudioManager::SetSfxVolume(float value) {
    sfxVolume = AudioSettings::live.sfxVolume = SanitizeVolume(value);
    ApplySfxVolumes();
}

void AudioManager::SetMusicVolume(float value) {
    musicVolume = AudioSettings::live.musicVolume = SanitizeVolume(value);
    StopCoroutine("FadeOutMenu"); // a set volume is the final word, also over a fade
    ApplyMusicVolumes();
}

void AudioManager::SetSfxMute(bool value) {
    sfxMute = AudioSettings::live.sfxMute = value;
    for (const SourceVolume& p : sfxList) p.First->SetMute(value);
}

void AudioManager::SetMusicMute(bool value) {
    musicMute = AudioSettings::live.musicMute = value;
    for (const SourceVolume& p : musicList) p.First->SetMute(value);
}

// --- one-shots ---

void AudioManager::Swoosh1Play() { Play(swoosh1Source); }
void AudioManager::Swoosh2Play() { Play(swoosh2Source); }
void AudioManager::BossKillPlay() { Play(bossKillSource); }
void AudioManager::BossKillStop() { Stop(bossKillSource); }
void AudioManager::LevelUpPlay() { Play(levelUpSource); }
void AudioManager::LevelUpStop() { Stop(levelUpSource); }
void AudioManager::RankUpPlay() { Play(rankUpSource); }
void AudioManager::RankUpStop() { Stop(rankUpSource); }
void AudioManager::RepairPlay() { Play(repairSource); }
void AudioManager::RepairStop() { Stop(repairSource); }
void AudioManager::SpeedPlay() { Play(speedSource); }
void AudioManager::SpeedStop() { Stop(speedSource); }
void AudioManager::ShieldOffPlay() { Play(shieldOffSource); }
void AudioManager::ShieldOffStop() { Stop(shieldOffSource); }
void AudioManager::HighScorePlay() { Play(highScoreSource); }
void AudioManager::HighScoreStop() { Stop(highScoreSource); }
void AudioManager::PowerUpPickPlay() { Play(powerUpPickSource); }
void AudioManager::PowerUpPickStop() { Stop(powerUpPickSource); }
void AudioManager::GemPickPlay() { Play(gemPickSource); }
void AudioManager::GemPickStop() { Stop(gemPickSource); }
void AudioManager::ClickPlay() { Play(clickSource); }

void AudioManager::FuelPickPlay() {
    if (!fuelPickSource) return;
    const SelectedPlane& plane = Globals::selectedPlane;
    // With a tank of 100, a pickup at 99 or more sounds at pitch 1.2 and one at 98 at 0.8.
    bool full = plane.currentFuel >= plane.maxFuel - kFuelFullMargin;
    fuelPickSource->SetPitch(full ? kFuelFullPitch : kFuelPitch);
    fuelPickSource->Play();
}
void AudioManager::FuelPickStop() { Stop(fuelPickSource); }

void AudioManager::CoinPickPlay() {
    if (!coinPickSource) return;
    // A quick row of coins climbs a scale; after a pause it starts low again.
    float pitch = elapsedTimeSinceLastCoinPick < kCoinRunSeconds
                      ? std::min(coinPickSource->pitch() + kCoinPitchStep, kCoinPitchMax)
                      : kCoinPitchMin;
    // The pitch is kept on the source, so it climbs even for coins whose sound is held back below.
    // From 0.7, 40 steps of 0.015 reach the cap of 1.3.
    coinPickSource->SetPitch(pitch);
    // Coins closer than 0.07 s together share one sound. The clock restarts only when one plays;
    // if skipped coins restarted it too, a steady stream of one coin every 0.05 s would stay
    // silent.
    if (elapsedTimeSinceLastCoinPick > kCoinRetriggerSeconds) {
        elapsedTimeSinceLastCoinPick = 0;
        coinPickSource->Play();
    }
}
void AudioManager::CoinPickStop() { Stop(coinPickSource); }

// --- pools ---

void AudioManager::BuyPlay() { Play(Next(buySourceList, buySourceIndex)); }
void AudioManager::BuyStop() { StopPool(buySourceList); }
void AudioManager::PlaneAmmoFirePlay() { Play(Next(planeAmmoFireSourceList, planeAmmoFireSourceIndex)); }
void AudioManager::PlaneAmmoFireStop() { StopPool(planeAmmoFireSourceList); }

namespace {
// Enemy approach sounds: a member still sounding is left alone.
void PlayIfIdleWithRandomPitch(Source* s) {
    // Next has already moved the index on, so a call that meets a busy member makes no sound and
    // the following call tries the next member.
    if (!s || s->isPlaying()) return;
    s->SetPitch(RandomPitch());
    s->Play();
}
// Blasts: always heard, restarting the member if need be.
void PlayWithRandomPitch(Source* s) {
    if (!s) return;
    s->SetPitch(RandomPitch());
    s->Play();
}
} // namespace

void AudioManager::HelicopterPlay() { PlayIfIdleWithRandomPitch(Next(helicopterSourceList, helicopterSourceIndex)); }
void AudioManager::HelicopterStop() { StopPool(helicopterSourceList); }
void AudioManager::KamikazePlay() { PlayIfIdleWithRandomPitch(Next(kamikazeSourceList, kamikazeSourceIndex)); }
void AudioManager::KamikazeStop() { StopPool(kamikazeSourceList); }
void AudioManager::HitPlay() { PlayIfIdleWithRandomPitch(Next(hitSourceList, hitSourceIndex)); }
void AudioManager::HitStop() { StopPool(hitSourceList); }
void AudioManager::MissilePlay() { PlayWithRandomPitch(Next(missileSourceList, missileSourceIndex)); }
void AudioManager::MissileStop() { StopPool(missileSourceList); }
void AudioManager::ExplosionPlay() { PlayWithRandomPitch(Next(explosionSourceList, explosionSourceIndex)); }
void AudioManager::ExplosionStop() { StopPool(explosionSourceList); }
void AudioManager::ExplosionBigPlay() { PlayWithRandomPitch(Next(explosionBigSourceList, explosionBigSourceIndex)); }
void AudioManager::ExplosionBigStop() { StopPool(explosionBigSourceList); }

// Makes no sound itself: zeroing the timer opens a window of 0.41 s in which UpdateFlyBy starts
// the sounds. A call during a burst restarts the window and so lengthens the burst.
void AudioManager::FlyByPlay() { flyByTotalTimer = 0; }

void AudioManager::FlyByStop() {
    // Closes the window as well as stopping the pool; otherwise the next Update could start
    // another fly-by.
    flyByTotalTimer = kFlyByIdleTimer;
    StopPool(flyBySourceList);
}

void AudioManager::UpdateFlyBy(float dt) {
    elapsedTimeSinceLastFlyBy += dt;
    flyByTotalTimer += dt;
    // Inside the window a sound starts whenever more than 0.2 s have passed since the last. After
    // a long quiet, frames of 0.06 s give one at 0.06 and one at 0.30; the next would fall at
    // 0.54, past the window. The gap clock also runs between bursts, so a burst after a pause
    // starts on the first Update.
    if (flyByTotalTimer < kFlyByBurstSeconds && elapsedTimeSinceLastFlyBy > kFlyByGapSeconds) {
        elapsedTimeSinceLastFlyBy = 0;
        if (Source* s = Next(flyBySourceList, flyBySourceIndex)) {
            s->SetPitch(engine::Random::Range(kFlyByPitchMin, kFlyByPitchMax));
            s->Play();
        }
    }
}

// --- engine ---

Source* AudioManager::EngineSource() const {
    switch (airplaneType) {
    case AirplaneType::Jet:
        return jetSource;
    case AirplaneType::Spaceship:
        return spaceshipSource;
    case AirplaneType::Biplane:
        break;
    }
    return airplaneSource;
}

void AudioManager::AirplanePlay() { Play(EngineSource()); }
void AudioManager::AirplaneStop() { Stop(EngineSource()); }

void AudioManager::AirplaneSetPitch(float pitch) {
    if (Source* s = EngineSource()) s->SetPitch(pitch);
}

void AudioManager::SetAirplaneType(AirplaneType at) {
    // Whatever engine is sounding hands over to the new family's.
    Source* current = EngineSource();
    bool wasPlaying = current && current->isPlaying();
    // Uses the pointer saved before the type changes: afterwards EngineSource names the new
    // family, and nothing would stop the old engine. Pitch is not carried over; the new source
    // keeps its own until AirplaneSetPitch is called.
    Stop(current);
    airplaneType = at;
    if (wasPlaying) AirplanePlay();
}

// --- loops ---

void AudioManager::FireSetIntensity(float intensity) {
    // Sets the volume outright instead of scaling the current one, so calls do not compound: base
    // 1.0, setting 0.5 and intensity 0.6 give 0.3 however often this runs.
    if (fireSource) fireSource->SetVolume(fireVolume * sfxVolume * intensity);
}
void AudioManager::FirePlay() { Play(fireSource); }
void AudioManager::FireStop() { Stop(fireSource); }

void AudioManager::AlarmSetIntensity(float intensity) {
    if (alarmSource) alarmSource->SetVolume(alarmVolume * sfxVolume * intensity);
}
void AudioManager::AlarmPlay() { Play(alarmSource); }
void AudioManager::AlarmStop() { Stop(alarmSource); }

namespace {
// Keeps the largest request and caps it at 1: after 0.3, 0.7 and 0.5 it holds 0.7. Several turrets
// therefore sound as loud as the loudest one, not as their sum.
void Raise(float& request, float coeff) { request = std::min(1.0f, std::max(request, coeff)); }
} // namespace

void AudioManager::TurretAddCoeff(float coeff) { Raise(turretCoeff, coeff); }
void AudioManager::TurretPlay() { Play(turretSource); }
void AudioManager::TurretStop() {
    // Clears the request and the fading level together; a leftover level would be heard if the
    // loop were played again at once.
    turretCoeff = oldturretCoeff = 0;
    Stop(turretSource);
}

void AudioManager::BoatAddCoeff(float coeff) { Raise(boatCoeff, coeff); }
void AudioManager::BoatPlay() {
    if (!boatSource) return;
    boatSource->SetPitch(kBoatPitch);
    boatSource->Play();
}
void AudioManager::BoatStop() {
    boatCoeff = oldboatCoeff = 0;
    Stop(boatSource);
}

void AudioManager::HelicopterLoopAddCoeff(float coeff) { Raise(helicopterLoopCoeff, coeff); }
void AudioManager::HelicopterLoopPlay() { Play(helicopterLoopSource); }
void AudioManager::HelicopterLoopStop() {
    helicopterLoopCoeff = oldhelicopterLoopCoeff = 0;
    Stop(helicopterLoopSource);
}

// The loudest requester of the frame sets the level; without requests it falls to silence in
// half a second.
void AudioManager::UpdateCoeffLoop(Source* source, float& request, float& level, float baseVolume, float dt) {
    // The level carries over from the last frame and a request can only lift it. With level 0.5,
    // request 0.8, base 0.4 and setting 1 the source plays at 0.32, and after a frame of 0.02 s
    // the level is 0.76.
    float c = std::max(level, request);
    request = c;
    if (source) source->SetVolume(c * baseVolume * sfxVolume);
    level = std::max(0.0f, c - kLoopFadePerSecond * dt);
    request = 0;
}

// Starts the loops once and leaves their loudness to others: Update takes turret, boat and
// helicopter to volume 0 while nothing asks for them, and fire and alarm follow their SetIntensity
// calls.
void AudioManager::StartLoopSfx() {
    AirplanePlay();
    FirePlay();
    AlarmPlay();
    TurretPlay();
    BoatPlay();
    HelicopterLoopPlay();
}

void AudioManager::StopAll(bool stopSfx, bool stopMusic) {
    if (stopSfx) {
        for (Source* s : {bossKillSource, levelUpSource, rankUpSource, powerUpPickSource, shieldOffSource,
                          repairSource, speedSource})
            Stop(s);
        BuyStop();
        PlaneAmmoFireStop();
        for (Source* s : {fuelPickSource, coinPickSource, gemPickSource}) Stop(s);
        // Stopping the current family's engine is enough, since SetAirplaneType stops the earlier
        // one when it switches.
        AirplaneStop();
        HelicopterStop();
        KamikazeStop();
        MissileStop();
        // Goes through the method and not the pool alone, because the burst window has to close
        // too. The turret, boat and helicopter loop stops below likewise clear their levels.
        FlyByStop();
        HitStop();
        ExplosionStop();
        ExplosionBigStop();
        FireStop();
        AlarmStop();
        TurretStop();
        BoatStop();
        HelicopterLoopStop();
    }
    if (stopMusic) {
        MenuMusicStop();
        InGameMusicStop();
        InGameMusic2Stop();
    }
}

// --- music ---

void AudioManager::MenuMusicPlay() { Play(menuMusicSource); }
void AudioManager::MenuMusicStop() { Stop(menuMusicSource); }

void AudioManager::FadeOutMenuMusic() {
    StopCoroutine("FadeOutMenu"); // a second start would fade twice as fast
    StartCoroutine(FadeOutMenu(), "FadeOutMenu");
}

// Runs on game time, in step with the start-game fade of the screen it accompanies.
engine::Routine AudioManager::FadeOutMenu() {
    if (!menuMusicSource) co_return;
    // Starts from the current volume, music setting included, so the length varies: from 1.0 at
    // 2.0 per second it takes about half a second, from 0.4 about 0.2 s. At 0.02 or less the loop
    // does not run.
    menuMusicFadeOutVolume = menuMusicSource->volume();
    while (menuMusicFadeOutVolume > kMenuFadeFloor) {
        menuMusicFadeOutVolume = std::max(0.0f, menuMusicFadeOutVolume - kMenuFadePerSecond * engine::Time::deltaTime());
        menuMusicSource->SetVolume(menuMusicFadeOutVolume);
        // One step per frame; without this wait the whole fade would finish within a single frame.
        co_await engine::NextFrame{};
    }
}

void AudioManager::InGameMusicPlay() {
    if (!inGameMusicSource) return;
    inGameMusicSource->Stop();
    if (!inGameMusicClips.empty()) {
        int pick = engine::Random::Range(0, static_cast<int>(inGameMusicClips.size()));
        inGameMusicSource->SetClip(inGameMusicClips[pick]);
    }
    inGameMusicSource->Play();
}
void AudioManager::InGameMusicStop() { Stop(inGameMusicSource); }
void AudioManager::InGameMusic2Play() { Play(inGameMusic2Source); }
void AudioManager::InGameMusic2Stop() { Stop(inGameMusic2Source); }

// --- every frame, on game time ---

void AudioManager::Update() {
    const float dt = engine::Time::deltaTime();
    // With a dt of 0 the timers and loop levels stand still. Loop requests made before this Update
    // are heard in the same frame, later ones in the next.
    elapsedTimeSinceLastCoinPick += dt;
    UpdateFlyBy(dt);
    UpdateCoeffLoop(turretSource, turretCoeff, oldturretCoeff, turretVolume, dt);
    UpdateCoeffLoop(boatSource, boatCoeff, oldboatCoeff, boatVolume, dt);
    UpdateCoeffLoop(helicopterLoopSource, helicopterLoopCoeff, oldhelicopterLoopCoeff, helicopterLoopVolume, dt);
}

} // namespace game
