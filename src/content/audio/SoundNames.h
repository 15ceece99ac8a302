/*
 * Gives code and sound bank one shared spelling for each clip. A recipe carries the text as its
 * name, SoundBank keys its map by it, and Get() looks it up there. Two recipes with the same text
 * would share one map entry, so the texts must stay distinct.
 */
#pragma once
// Names of the synthesized clips, as the sound bank knows them.
namespace content::sound {

// `inline` lets many source files include these definitions without clashing at link time.
inline constexpr const char* kSwoosh1 = "Swoosh1";
inline constexpr const char* kSwoosh2 = "Swoosh2";
inline constexpr const char* kBossKill = "BossKill";
inline constexpr const char* kLevelUp = "LevelUp";
inline constexpr const char* kRankUp = "RankUp";
inline constexpr const char* kBuy = "Buy";
inline constexpr const char* kPlaneAmmoFire = "PlaneAmmoFire";
inline constexpr const char* kRepair = "Repair";
inline constexpr const char* kSpeed = "Speed";
inline constexpr const char* kHighScore = "HighScore";
inline constexpr const char* kPowerUpPick = "PowerUpPick";
inline constexpr const char* kShieldOff = "ShieldOff";
inline constexpr const char* kFuelPick = "FuelPick";
inline constexpr const char* kCoinPick = "CoinPick";
inline constexpr const char* kGemPick = "GemPick";
inline constexpr const char* kHelicopter = "Helicopter";
inline constexpr const char* kKamikaze = "Kamikaze";
inline constexpr const char* kMissile = "Missile";
inline constexpr const char* kFlyBy = "FlyBy";
inline constexpr const char* kHit = "Hit";
inline constexpr const char* kExplosion = "Explosion";
inline constexpr const char* kExplosionBig = "ExplosionBig";
inline constexpr const char* kClick = "Click";

inline constexpr const char* kAirplaneEngine = "AirplaneEngine";
inline constexpr const char* kJetEngine = "JetEngine";
inline constexpr const char* kSpaceshipEngine = "SpaceshipEngine";
inline constexpr const char* kFire = "Fire";
inline constexpr const char* kAlarm = "Alarm";
inline constexpr const char* kTurret = "Turret";
inline constexpr const char* kBoat = "Boat";
inline constexpr const char* kHelicopterLoop = "HelicopterLoop";

// MusicRecipes() gives these four to its tracks. SoundBank also matches them by text, so another
// recipe bearing one of these names would count as music and be drawn after the effects.
inline constexpr const char* kMenuMusic = "MenuMusic";
inline constexpr const char* kRunMusic1 = "RunMusic1";
inline constexpr const char* kRunMusic2 = "RunMusic2";
inline constexpr const char* kBossMusic = "BossMusic";

} // namespace content::sound
