#pragma once
// The player's flight model: flies the plane along its track, offsets it within the strafe and
// climb box, banks and pitches it, takes corners on the side the player chose, burns fuel,
// counts the distance flown and raises the flight tutorials.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/flight/HorizontalMoveDirection.h"
#include "game/world/TerrainDirection.h"

namespace engine {
class GameObject;
class MeshRenderer;
} // namespace engine

namespace game {

class AudioManager;
class InGameInputManager;
class LandscapeManager;
class MessageBoxManager;

class PlaneMover : public engine::Component {
public:
    static constexpr float kDefaultSpeed = 150;
    static constexpr float kCruiseGainPerSecond = 0.3f;
    static constexpr float kAutoPilotSpeedBonus = 50;
    static constexpr float kAutoPilotMinSpeed = 500;
    static constexpr float kSlowDownFactor = 5;
    static constexpr float kDeadPitchFloor = 0.4f;
    static constexpr float kEnginePitchBase = 0.7f;
    static constexpr float kEnginePitchPerBankDegree = 0.005f;
    static constexpr float kAlarmFuelFraction = 0.25f;
    static constexpr float kDeadDeceleration = 80;
    static constexpr float kDeadSinkRate = 3;
    static constexpr float kDeadMinHeight = 0.5f;
    static constexpr float kGracePeriod = 5;
    static constexpr float kGraceBlinkInterval = 0.1f;
    static constexpr float kStrafeManeuverDivisor = 20;
    static constexpr float kStrafeBaseSpeed = 12.5f;
    static constexpr float kStrafeBankFactor = -1.8f;
    static constexpr float kElevateManeuverDivisor = 175;
    static constexpr float kElevateBaseRate = 1.8f;
    static constexpr float kPitchRate = 7.5f;
    static constexpr float kPitchPerUnit = 3.8f;
    static constexpr float kTurnBankFactor = 1.5f;
    static constexpr float kParallelEpsilon = 0.00001f;
    static constexpr float kFuelDifficultyOffset = 3;
    static constexpr float kFuelDifficultyScale = 0.25f;
    static constexpr float kFuelBase = 0.05f;
    static constexpr float kAutoPilotFuelFactor = 0.5f;
    static constexpr float kFuelSpeedDivisor = 100;
    static constexpr float kLowFuelFraction = 0.3f;
    static constexpr float kLowHealthFraction = 0.4f;
    static constexpr float kLowArmorFraction = 0.5f;
    static constexpr float kUnitsPerMile = 1000;
    static constexpr float kHighAltitude = 3.5f;
    static constexpr float kLowAltitude = -3.5f;
    static constexpr float kDistanceDisplayStep = 5;
    static constexpr float kTrackHeight = 10;
    // Beyond this much past the edges of the pieces laid under it, the plane has flown off the
    // terrain (a corner missed or taken the wrong way) and crashes into it.
    static constexpr float kOffTrackMargin = 20;
    // Engine families by plane index: propeller planes first, then jets, then spacecraft.
    static constexpr int kFirstJetIndex = 9;
    static constexpr int kFirstSpaceshipIndex = 12;

    float resetTimer = 0;
    float resetBlinkTimer = 0;
    float trivialSpeed = kDefaultSpeed;
    float speed = kDefaultSpeed;
    float speedAcceleration = 100;
    engine::Vector3 lookDirection{0, 0, 1};
    engine::Vector3 strafeDirection{1, 0, 0};
    engine::Vector3 upDirection{0, 1, 0};
    float maxElevateDistance = 5.5f;
    float maxStrafeDistance = 10;
    float maxRotation = 25;
    float strafeDist = 0;
    float elevateDist = 0;
    float rollRot = 0;
    float pitchRot = 0;
    float targetRotation = 0;
    float rotationDamping = 9;
    float totalTurnTime = 0.8f;
    float currentTurnTime = 0;
    engine::Vector3 targetTurnDirection{0, 0, 1};
    engine::Vector3 startLookDirection{0, 0, 1};
    engine::Vector3 startPositon{0, kTrackHeight, 0};
    float startElevateDist = kTrackHeight;
    HorizontalMoveDirection horizontalMoveDirection = HorizontalMoveDirection::None;
    bool turnPointPassed = false;
    float turnDistance = 0;
    float turnRadius = 150;
    float turnStrafeTreshold = 3;
    float planeAudioPitch = 1;
    float nextDistanceDisplayTarget = kDistanceDisplayStep; // miles
    engine::GameObject* propeller = nullptr;
    engine::GameObject* propeller2 = nullptr;
    TerrainDirection oldTerrainDirection = TerrainDirection::Straight;
    // The corner piece whose turn was last decided, so a warning of it can end there.
    const engine::GameObject* decidedTerrain = nullptr;
    InGameInputManager* inputManager = nullptr;
    LandscapeManager* landscapeManager = nullptr;
    AudioManager* audioManager = nullptr;
    MessageBoxManager* messageBoxManager = nullptr;
    // The event display's info banner; set by whoever shows banners in this scene.
    std::function<void(const std::string&)> showInfoEvent;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void UpdateControlInput();
    void TurnLeft();
    void TurnRight();
    void UpdateRotation(float target);

    // Puts the track back at the entry of the piece under the plane, as a revive does.
    void ResetToTerrainEntry(const engine::Vector3& enterPosition, const engine::Vector3& enterDirection);
    // Steering values this frame, from the input manager or zero without one.
    float HorizontalInput() const;
    float VerticalInput() const;

private:
    void FindReferences();
    void CollectBlinkRenderers();
    void SetBlinkRenderersEnabled(bool on);
    void UpdateGrace(float dt);
    void UpdateStrafe(float dt);
    void UpdateCorners();
    void DecideTurn();
    void Turn(HorizontalMoveDirection direction);
    void FinishTurn();
    void StepTrack(float dt);
    void PlacePlane();
    void BurnFuel(float dt);
    void CheckStatusTutorials();
    void CountDistance(float dt);
    void CheckOffTrack();
    float HalfSideOf(engine::GameObject* piece);
    void CheckTurnTutorials();
    void ShowTutorial(const std::string& text);
    bool IsDrunk() const;
    bool HasAutoPilot() const;

    struct PieceSize {
        engine::GameObject* piece = nullptr;
        float half = 0;
    };
    std::array<PieceSize, 4> pieceSizes{};
    int nextPieceSize = 0;
    std::vector<engine::MeshRenderer*> blinkRenderers;
    bool blinkVisible = true;
    // The quarter arc of the turn in progress: its centre and radius.
    engine::Vector3 turnPivot{0};
    float turnArcRadius = 0;
    bool turningOnArc = false; // this frame's track step was taken on the arc
};

} // namespace game
