#pragma once
// Places the main camera behind the plane on its track every frame: a steady view that widens
// with speed, sways while drunk, rises over the wreck when the plane dies and always shakes a
// little (more at speed, after a hit and at a boss's last blast). Over a wreck it stays where
// it stood at the death, on the track, so it never ends up inside the terrain.
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

class PlaneMover;

class FollowCamera : public engine::Component {
public:
    static constexpr float kBaseHeight = 10;
    static constexpr float kAliveHeight = 2;
    static constexpr float kAliveLookAt = 50;
    static constexpr float kDeadRiseRate = 25;
    static constexpr float kDeadTopHeight = 70;
    static constexpr float kDeadLookAtRate = 2;
    static constexpr float kDeadLookAtMin = 40;
    static constexpr float kBaseFov = 60;
    static constexpr float kMaxFov = 95;
    static constexpr float kFovBaseSpeed = 150;
    static constexpr float kFovSpeedPerDegree = 10;
    static constexpr float kDrunkFov = 90;
    static constexpr float kDrunkSwayRate = 1.5f;
    static constexpr float kFollowEase = 0.8f;
    static constexpr float kShakeSpeedDivisor = 40000;
    static constexpr float kShakeSpeedOffset = 0.003f;
    static constexpr float kMinShake = 0.00001f;
    static constexpr float kShakeKick = 0.03f;

    float lookAtDistance = kAliveLookAt;
    float targetFollowDistance = 12;
    float currentFollowDistance = -1;
    float heightDistance = kAliveHeight;
    float shakeSmoothTimeCoeff = 40;
    float shakeDecay = 0.06f;
    float shakeIntensity = 0;
    engine::Vector3 originPosition{0};
    engine::Quaternion originRotation{1, 0, 0, 0};
    float sinTimer = 0;
    PlaneMover* planeMover = nullptr;
    float oldShakeX = 0, oldShakeY = 0, oldShakeZ = 0, oldShakeW = 0;
    engine::Transform* cameraTrans = nullptr;
    engine::Transform* parentTrans = nullptr;
    // Where the camera stood on the track when the plane died: it rises from there and no
    // further, so a wreck sliding on into a hillside never drags the view into the ground.
    bool hasDeathSpot = false;
    float deathSpotX = 0, deathSpotZ = 0;

    void Start() override;
    void LateUpdate() override;
    void ShakeCamera() { shakeIntensity = kShakeKick; }

    // Field of view for a speed, before the drunk sway.
    static float FieldOfViewForSpeed(float speed);
    engine::Camera* MainCamera() const { return camera; }

private:
    void UpdateViewDistances(float dt);
    float UpdateFieldOfView(float dt);
    void Shake(float dt);

    engine::Camera* camera = nullptr;
};

} // namespace game
