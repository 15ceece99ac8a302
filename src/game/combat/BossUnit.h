#pragma once
// What the boss gunboat and the boss helicopter share: health set at activation from the run's
// difficulty and kills, hits from the plane's shells with alternating hit blasts, and the three
// death blasts, each played once.
#include <string>

#include "engine/scene/Component.h"
#include "game/combat/PlaneLocator.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class AudioManager;
class BossManager;
class FollowCamera;
class PlaneMover;

class BossUnit : public engine::Component {
public:
    static constexpr float kDeadHealth = 0.1f;
    static constexpr float kSecondBlastTime = 1.8f;
    static constexpr const char* kPlaneAmmoTag = "AirplaneAmmo";

    float startHealth = 100;
    float currentHealth = 100;
    bool initialized = false;
    engine::Transform* bossTrans = nullptr;
    engine::Transform* planeObjTrans = nullptr;
    std::string explosionTemplate, explosionBig1Template, explosionBig2Template, explosionBiggestTemplate;
    engine::GameObject* explosion1 = nullptr;
    engine::GameObject* explosion2 = nullptr;
    engine::GameObject* explosionBig1 = nullptr;
    engine::GameObject* explosionBig2 = nullptr;
    engine::GameObject* explosionBiggest = nullptr;
    engine::Transform* explosion1Trans = nullptr;
    engine::Transform* explosion2Trans = nullptr;
    int explosionId = 0;
    float elapsedTimeSinceDeath = 0;
    bool explosionBig1Completed = false, explosionBig2Completed = false, explosionBiggestCompleted = false;
    PlaneMover* planeMover = nullptr;
    FollowCamera* followCamera = nullptr;
    BossManager* bossManager = nullptr;
    AudioManager* audioManager = nullptr;

    void OnTriggerEnter(engine::GameObject* other) override;
    virtual bool IsDying() const = 0;

protected:
    // The boss went to zero health: start dying.
    virtual void OnKilled() = 0;
    // Finds the plane, its flight model and camera, and the boss manager; false while the
    // plane is not there.
    bool FindPlane();
    // Health for this appearance, explosion flags cleared, solid again.
    void ResetForFight();
    // A wreck drifting past the plane is no longer something to hit.
    void SetSolid(bool solid);
    // Own copies of the blast templates: hit blasts on the boss, the big ones where given.
    void MakeExplosions(engine::Transform* big1Parent, engine::Transform* big2Parent);
    void StopExplosions();
    // Plays each death blast once: the first at once, the second after a while, the last
    // when `finalReached`.
    void PlayDeathBlasts(float t, bool finalReached);

private:
    engine::GameObject* MakeCopy(const std::string& path, engine::Transform* parent);
    PlaneLocator plane;
};

} // namespace game
