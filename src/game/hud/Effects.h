#pragma once
// The player's plane's particle effects: fire and smoke on the side that took damage, the nitro
// flame while the autopilot flies, the speed streaks rushing past, and the explosion set of a
// hit and of a death with the burning wreck. Everything is copied from its template on the
// run's first frame and only started and stopped after that. Low graphics shows no nitro, no
// streaks and no hit explosions; the fires and the death's big blasts still show.
#include <string>

#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"
#include "game/core/GraphicsQuality.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class PlaneMover;

class Effects : public engine::Component {
public:
    static constexpr float kHighRateCoeff = 0.65f, kMediumRateCoeff = 0.4f, kLowRateCoeff = 0.15f;
    static constexpr float kDamageScale = 60;       // side damage × this / max health gives d
    static constexpr float kNoFireBelow = 0.01f;    // d at or under this shows no fire
    static constexpr float kStraightFireRate = 2.2f, kTurningRate = 4;
    static constexpr float kStraightSpeedDrop = 5, kTurningSpeedDrop = 3;
    static constexpr float kBurningRate = 300;
    static constexpr float kSpeedStreakFloor = 140, kSpeedStreakRate = 2;

    // Templates, set on the plane.
    std::string nitroTemplate, fireTemplate, explosionTemplate, explosionBig1Template, explosionBig2Template,
        explosionBiggestTemplate, burningFireTemplate;

    engine::GameObject* nitroEffect = nullptr;
    engine::GameObject* nitroEffect2 = nullptr;
    engine::ParticleSystem* nitroEmission = nullptr;
    engine::ParticleSystem* nitroEmission2 = nullptr;
    bool hasSecondNitro = false;
    engine::GameObject* fire1 = nullptr;
    engine::GameObject* fire2 = nullptr;
    engine::ParticleSystem* fire1Emission = nullptr;
    engine::ParticleSystem* fire2Emission = nullptr;
    engine::ParticleSystem* smoke1Emission = nullptr;
    engine::ParticleSystem* smoke2Emission = nullptr;
    engine::GameObject* explosion1 = nullptr;
    engine::GameObject* explosion2 = nullptr;
    engine::GameObject* explosionBig1 = nullptr;
    engine::GameObject* explosionBig2 = nullptr;
    engine::GameObject* explosionBiggest = nullptr;
    engine::GameObject* burningFire = nullptr;
    engine::ParticleSystem* burningFireEmission = nullptr;
    engine::ParticleSystem* burningSmokeEmission = nullptr;
    engine::GameObject* speedEffect = nullptr;
    engine::ParticleSystem* speedEmission = nullptr;
    engine::Transform* speedEffectTrans = nullptr;
    float speedEffectDistance = 200;
    float emissionRateCoeff = kMediumRateCoeff;
    PlaneMover* planeMover = nullptr;
    engine::Transform* trans = nullptr;
    engine::Transform* fire1ParentTrans = nullptr;
    engine::Transform* fire2ParentTrans = nullptr;

    void Start() override;
    void Update() override;

    void ExplodeLeft();
    void ExplodeRight();
    void ExplodeBig1();
    void ExplodeBig2();
    void ExplodeBiggest();
    void BurnFire();
    void StopAllEffects();
    void ClearAllEffects();

    static float EmissionRateCoeff(GraphicsQuality quality);
    // The fire's d for a side: side damage × 60 / max health.
    static float FireLevel(float sideDamage, float maxHealth);
    bool IsNitroPlaying() const;
    bool IsSpeedStreaming() const;
    bool IsBurning() const;

private:
    engine::GameObject* Make(const std::string& path, engine::Transform* parent, bool flipped = false);
    void UpdateFire(engine::GameObject* fire, engine::ParticleSystem* flame, engine::ParticleSystem* smoke,
                    engine::Transform* point, float damage, bool alive);
    void UpdateNitro(bool alive);
    void UpdateSpeedStreaks(bool alive);
    static void Replay(engine::GameObject* effect);
    // Plays a blast of the set and counts it; hit blasts are left out on Low graphics.
    bool PlayBlast(engine::GameObject* blast, bool hidOnLow);
    static void Halt(engine::GameObject* effect, bool clear);
    bool reduced = false; // Low graphics
};

} // namespace game
