/*
 * Keeps pointers to child sound sources together with base volumes, pool positions and timers, and
 * offers play, stop and setting calls on them. The sources belong to the child objects and are not
 * freed here. Loudness is a product of the base volume, the player's setting and, for some loops,
 * a level that changes during play. Callers get the manager from Find and must allow for null.
 */
#pragma once
// Plays every sound of the game from the child sources of "Audio Manager": one-shots, small
// pools for quick repeats, loops whose loudness follows the game, and the three music tracks.
// Applies the effects and music volumes and mute switches; kept across scene changes.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "game/audio/AirplaneType.h"
#include "game/core/Pair.h"

namespace game {

// One instance is current at a time, as Awake destroys a second one, so reach it through Find and
// do not create another.
class AudioManager : public engine::Component {
  public:
    using AirplaneType = game::AirplaneType;
    using Source = engine::AudioSource;
    using SourceVolume = Pair<Source*, float>;

    // Find looks the object up by this name, so the scene must use exactly the same one.
    static constexpr const char* kObjectName = "Audio Manager";
    static constexpr float kRandomPitchMin = 0.7f;
    static constexpr float kRandomPitchMax = 1.3f;
    static constexpr float kFlyByPitchMin = 0.4f;
    static constexpr float kFlyByPitchMax = 1.0f;
    // Slightly more than two gaps, so a burst can hold two or three fly-bys, and fewer at slow
    // frame rates.
    static constexpr float kFlyByBurstSeconds = 0.41f;
    static constexpr float kFlyByGapSeconds = 0.2f;
    static constexpr float kFlyByIdleTimer = 10.0f;
    static constexpr float kCoinRunSeconds = 1.0f;
    static constexpr float kCoinRetriggerSeconds = 0.07f;
    static constexpr float kCoinPitchStep = 0.015f;
    static constexpr float kCoinPitchMin = 0.7f;
    static constexpr float kCoinPitchMax = 1.3f;
    static constexpr float kFuelFullMargin = 1.0f;
    static constexpr float kFuelFullPitch = 1.2f;
    static constexpr float kFuelPitch = 0.8f;
    static constexpr float kBoatPitch = 1.8f;
    static constexpr float kLoopFadePerSecond = 2.0f;
    static constexpr float kMenuFadePerSecond = 2.0f;
    // The fade ends at or below this volume, so its last step may leave a trace of sound level and
    // not exactly zero.
    static constexpr float kMenuFadeFloor = 0.02f;

    // --- base volumes: each source's own loudness ---
    float swoosh1Volume = 0.5f, swoosh2Volume = 0.6f, bossKillVolume = 1.0f, levelUpVolume = 1.0f,
          rankUpVolume = 1.0f, buyVolume = 0.8f, planeAmmoFireVolume = 0.5f, repairVolume = 0.7f,
          speedVolume = 0.4f, highScoreVolume = 0.8f, powerUpPickVolume = 0.8f, shieldOffVolume = 1.0f,
          fuelPickVolume = 0.6f, coinPickVolume = 0.6f, gemPickVolume = 1.0f, airplaneVolume = 0.8f,
          jetVolume = 0.45f, spaceshipVolume = 0.45f, helicopterVolume = 1.0f, kamikazeVolume = 0.8f,
          missileVolume = 0.45f, flyByVolume = 0.5f, hitVolume = 0.6f, explosionVolume = 0.9f,
          explosionBigVolume = 0.9f, fireVolume = 1.0f, alarmVolume = 0.8f, turretVolume = 0.4f,
          boatVolume = 0.35f, helicopterLoopVolume = 1.0f, menuMusicVolume = 1.0f, inGameMusicVolume = 0.4f,
          inGameMusic2Volume = 1.0f, clickVolume = 0.5f;

    // --- sources, found by child name at creation ---
    Source *swoosh1Source = nullptr, *swoosh2Source = nullptr, *bossKillSource = nullptr,
           *levelUpSource = nullptr, *rankUpSource = nullptr, *repairSource = nullptr, *speedSource = nullptr,
           *highScoreSource = nullptr, *powerUpPickSource = nullptr, *shieldOffSource = nullptr,
           *fuelPickSource = nullptr, *coinPickSource = nullptr, *gemPickSource = nullptr,
           *airplaneSource = nullptr, *jetSource = nullptr, *spaceshipSource = nullptr, *fireSource = nullptr,
           *alarmSource = nullptr, *turretSource = nullptr, *boatSource = nullptr,
           *helicopterLoopSource = nullptr, *menuMusicSource = nullptr, *inGameMusicSource = nullptr,
           *inGameMusic2Source = nullptr, *clickSource = nullptr;
    std::vector<Source*> buySourceList, planeAmmoFireSourceList, helicopterSourceList, kamikazeSourceList,
        missileSourceList, flyBySourceList, hitSourceList, explosionSourceList, explosionBigSourceList;

    // Pairs of source and base loudness, built in Awake. The list a source is in decides whose
    // volume and mute it follows.
    std::vector<SourceVolume> sfxList, musicList;
    // Tracks from which InGameMusicPlay picks at random; shared ownership keeps a clip alive while
    // it is listed. If empty, the source plays the clip it already has.
    std::vector<std::shared_ptr<const engine::AudioClip>> inGameMusicClips;

    // --- settings (persisted) and state ---
    float sfxVolume = 1.0f, musicVolume = 1.0f;
    bool sfxMute = false, musicMute = false;
    // Change it through SetAirplaneType, which also hands over a sounding engine.
    AirplaneType airplaneType = AirplaneType::Biplane;
    // The member each pool uses next. Next clamps it into range, so it needs no reset when a pool
    // changes size.
    int buySourceIndex = 0, planeAmmoFireSourceIndex = 0, helicopterSourceIndex = 0, kamikazeSourceIndex = 0,
        missileSourceIndex = 0, flyBySourceIndex = 0, hitSourceIndex = 0, explosionSourceIndex = 0,
        explosionBigSourceIndex = 0;
    // Seconds of game time, advanced in Update. flyByTotalTimer starts past the burst length so
    // that no fly-by sounds before the first FlyByPlay.
    float elapsedTimeSinceLastCoinPick = 0, elapsedTimeSinceLastFlyBy = 0, flyByTotalTimer = kFlyByIdleTimer;
    // Each loop has a pair: the plain name gathers the highest request of the frame, the old one
    // carries the fading level to the next.
    float turretCoeff = 0, oldturretCoeff = 0, boatCoeff = 0, oldboatCoeff = 0, helicopterLoopCoeff = 0,
          oldhelicopterLoopCoeff = 0;
    // Working value of FadeOutMenu, reloaded from the source whenever a fade starts.
    float menuMusicFadeOutVolume = 0;

    // First catalogue index of a family; a plane inserted before it means shifting the number.
    static constexpr int kFirstJetPlane = 9;
    static constexpr int kFirstSpaceshipPlane = 12;

    // The live manager, or null before "Audio Manager" exists.
    static AudioManager* Find();
    // The engine family of a plane by its catalogue index.
    static AirplaneType EngineFamilyForPlane(int planeIndex);

    // --- properties ---
    float SfxVolume() const { return sfxVolume; }
    void SetSfxVolume(float value);
    float MusicVolume() const { return musicVolume; }
    void SetMusicVolume(float value);
    bool SfxMute() const { return sfxMute; }
    void SetSfxMute(bool value);
    bool MusicMute() const { return musicMute; }
    void SetMusicMute(bool value);

    // --- one-shots ---
    void Swoosh1Play();
    void Swoosh2Play();
    void BossKillPlay();
    void BossKillStop();
    void LevelUpPlay();
    void LevelUpStop();
    void RankUpPlay();
    void RankUpStop();
    void RepairPlay();
    void RepairStop();
    void SpeedPlay();
    void SpeedStop();
    void ShieldOffPlay();
    void ShieldOffStop();
    void HighScorePlay();
    void HighScoreStop();
    void PowerUpPickPlay();
    void PowerUpPickStop();
    void FuelPickPlay();
    void FuelPickStop();
    void CoinPickPlay();
    void CoinPickStop();
    void GemPickPlay();
    void GemPickStop();
    void ClickPlay();

    // --- pools ---
    void BuyPlay();
    void BuyStop();
    void PlaneAmmoFirePlay();
    void PlaneAmmoFireStop();
    void HelicopterPlay();
    void HelicopterStop();
    void KamikazePlay();
    void KamikazeStop();
    void MissilePlay();
    void MissileStop();
    void FlyByPlay();
    void FlyByStop();
    void HitPlay();
    void HitStop();
    void ExplosionPlay();
    void ExplosionStop();
    void ExplosionBigPlay();
    void ExplosionBigStop();

    // --- engine ---
    void AirplanePlay();
    void AirplaneStop();
    void AirplaneSetPitch(float pitch);
    void SetAirplaneType(AirplaneType at);
    // Null if the current family's child was not found; the play, stop and pitch calls check for
    // that.
    Source* EngineSource() const;

    // --- loops ---
    void FireSetIntensity(float intensity);
    void FirePlay();
    void FireStop();
    void AlarmSetIntensity(float intensity);
    void AlarmPlay();
    void AlarmStop();
    // A request counts for one Update and then fades, so a steady loop needs this call every
    // frame.
    void TurretAddCoeff(float coeff);
    void TurretPlay();
    void TurretStop();
    void BoatAddCoeff(float coeff);
    void BoatPlay();
    void BoatStop();
    void HelicopterLoopAddCoeff(float coeff);
    void HelicopterLoopPlay();
    void HelicopterLoopStop();
    void StartLoopSfx();
    // The flags work separately: StopAll(true, false) leaves the music running.
    void StopAll(bool stopSfx, bool stopMusic);

    // --- music ---
    void MenuMusicPlay();
    void MenuMusicStop();
    // Lowers the volume only; the source goes on playing until MenuMusicStop.
    void FadeOutMenuMusic();
    void InGameMusicPlay();
    void InGameMusicStop();
    void InGameMusic2Play();
    void InGameMusic2Stop();

    ~AudioManager() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine FadeOutMenu();
    void FindSources();
    void BuildLists();
    void ApplySfxVolumes();
    void ApplyMusicVolumes();
    void ApplyMutes();
    void Release();
    Source* Child(const char* name) const;
    void ChildList(std::vector<Source*>& list, const char* prefix, int count) const;
    void UpdateFlyBy(float dt);
    // Reads request and resets it to 0, and replaces level with the faded value, so both must be
    // fields of the same loop.
    void UpdateCoeffLoop(Source* source, float& request, float& level, float baseVolume, float dt);

    // Set by the first Awake and cleared only by that same instance.
    static AudioManager* live;
};

} // namespace game
