#pragma once
// A gun turret: while the plane is within reach it fires pooled shells at the point the plane
// will reach, flies them, and keeps only a few seconds' worth in the air.
#include <vector>

#include "engine/scene/Component.h"
#include "game/combat/Ammo.h"
#include "game/combat/PlaneLocator.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class HandicapPoolManager;
class AudioManager;

class TurretLauncher : public engine::Component {
  public:
    static constexpr float kLeadFactor = 1.01f;
    static constexpr float kAudioRangeSquared = 300000.0f;
    static constexpr float kFlyBySqrDistance = 50.0f;
    static constexpr int kMaxQueue = 64;

    float launchDistance = 1000.0f;
    float launchInterval = 0.2f;
    float speed = 200.0f;
    float ammoCountCoeff = 3.0f;
    bool ceaseFire = false;
    bool initialized = false;
    float elapsedTime = 0;
    std::vector<Ammo> activeAmmoList; // oldest first
    PlaneLocator plane;
    engine::Transform* parentTrans = nullptr;
    engine::Transform* referenceTrans = nullptr;
    engine::GameObject* muzzleEffect = nullptr;
    HandicapPoolManager* handicapPoolManager = nullptr;
    AudioManager* audioManager = nullptr;

    TurretLauncher();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shells kept in flight before the oldest is retired.
    int ShellCap() const;
    // Another turret took this shell over: stop driving it, without parking it.
    void DropShell(engine::GameObject* shell);
    bool Owns(const engine::GameObject* shell) const;

  private:
    void Initialize();
    void ParkAllShells();
    void Fire(float referenceDistance);
    void MoveShells(float dt);
};

} // namespace game
