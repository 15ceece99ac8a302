/*
 * Flies the plane in two layers: a track point, startPositon, that advances along lookDirection,
 * and a strafe and climb offset that steering changes around it. FixedUpdate settles speed, sounds
 * and turn tutorials; Update steers, decides or continues a corner, steps the track and places the
 * transform, in that order, because later steps read what earlier ones wrote. During a corner a
 * quarter arc replaces the straight step until the turn time runs out. Death, read from
 * Globals::selectedPlane, cuts both to a short branch in which the plane slows and sinks.
 * ResetToTerrainEntry restarts the track from a given entry.
 */
#include "game/flight/PlaneMover.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/core/Globals.h"
#include "game/flight/CornerTally.h"
#include "game/flight/InGameInputManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/menu/MessageBoxManager.h"
#include "game/save/SaveManager.h"
#include "game/world/LandscapeManager.h"
#include "game/world/TerrainBounds.h"

namespace game {

namespace {
using engine::Vector3;
using engine::Mathf::Clamp01;

// Spherical interpolation of unit directions; the turn's heading sweeps at a steady rate.
Vector3 SlerpDirection(const Vector3& from, const Vector3& to, float t) {
    // The last step of a turn usually runs past its total time, so t can exceed 1; clamping makes
    // the heading end exactly on the target.
    t = Clamp01(t);
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    float cosAngle = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    float angle = std::acos(cosAngle);
    // Nearly equal directions would divide by a sine close to zero. Opposite ones would too, but a
    // turn asks for a quarter circle, where s is 1 and t = 0.5 weighs both ends by 0.707.
    if (angle < 1e-5f) return engine::Vec::Normalized(to);
    float s = std::sin(angle);
    Vector3 v = from * (std::sin((1 - t) * angle) / s) + to * (std::sin(t * angle) / s);
    return engine::Vec::Normalized(v);
}

Vector3 Horizontal(const Vector3& v) { return {v.x, 0, v.z}; }
} // namespace

void PlaneMover::Awake() { startPositon = transform()->position(); }

// Each lookup may leave its pointer null, so the users of these pointers check them first.
void PlaneMover::FindReferences() {
    engine::World* world = gameObject()->world();
    if (engine::GameObject* o = world->Find("Input Manager")) inputManager = o->GetComponent<InGameInputManager>();
    if (engine::GameObject* o = world->Find("Landscape Manager"))
        landscapeManager = o->GetComponent<LandscapeManager>();
    if (engine::GameObject* o = world->Find("Audio Manager")) audioManager = o->GetComponent<AudioManager>();
    if (engine::GameObject* o = world->Find("Game Manager")) messageBoxManager = o->GetComponent<MessageBoxManager>();
    // The plane's own: helicopters carry a "Propeller" too, and a plane on show is not alone.
    auto findPropeller = [&](const char* name) -> engine::GameObject* {
        engine::Transform* t = transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    };
    propeller = findPropeller("Propeller");
    propeller2 = findPropeller("Propeller2");
}

void PlaneMover::Start() {
    // Must come before CollectBlinkRenderers, which reads the propeller pointers set here.
    FindReferences();
    CollectBlinkRenderers();
    startPositon = transform()->position();
    const int index = Globals::selectedPlane.index;
    if (audioManager) {
        // Tested from the highest index down: 12 and up is a spaceship, 9 to 11 a jet, anything
        // lower a biplane.
        AirplaneType family = index >= kFirstSpaceshipIndex ? AirplaneType::Spaceship
                              : index >= kFirstJetIndex     ? AirplaneType::Jet
                                                            : AirplaneType::Biplane;
        audioManager->SetAirplaneType(family);
        audioManager->InGameMusicPlay();
        audioManager->FireSetIntensity(0);
        audioManager->AlarmSetIntensity(0);
        audioManager->StartLoopSfx();
    }
    trivialSpeed = speed = static_cast<float>(Globals::selectedPlane.initialSpeed);
    // Seeded from the piece under the plane, while CheckTurnTutorials compares the piece laid
    // ahead, so a corner already waiting ahead at the start still counts as a change.
    if (landscapeManager) oldTerrainDirection = landscapeManager->currentTerrainDirection;
}

// The plane body and its propellers blink together during the revive grace.
void PlaneMover::CollectBlinkRenderers() {
    blinkRenderers.clear();
    gameObject()->GetComponentsInChildren<engine::MeshRenderer>(blinkRenderers, true);
    for (engine::GameObject* p : {propeller, propeller2}) {
        if (!p) continue;
        auto* r = p->GetComponent<engine::MeshRenderer>();
        // A propeller may already be among the child renderers; the search keeps it from being
        // listed twice.
        if (r && std::find(blinkRenderers.begin(), blinkRenderers.end(), r) == blinkRenderers.end())
            blinkRenderers.push_back(r);
    }
}

void PlaneMover::SetBlinkRenderersEnabled(bool on) {
    blinkVisible = on;
    for (engine::MeshRenderer* r : blinkRenderers) r->SetEnabled(on);
}

bool PlaneMover::IsDrunk() const { return Globals::selectedPlane.shieldMode == ShieldMode::Drunk; }

bool PlaneMover::HasAutoPilot() const { return Globals::selectedPlane.shieldMode == ShieldMode::AutoPilot; }

float PlaneMover::HorizontalInput() const { return inputManager ? inputManager->horizontalTilt : 0.0f; }

float PlaneMover::VerticalInput() const { return inputManager ? inputManager->verticalTilt : 0.0f; }

// --- physics step: speed, engine sound, alarms, turn tutorials ---

void PlaneMover::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    const SelectedPlane& plane = Globals::selectedPlane;
    if (!plane.isAlive) {
        // The engine note falls by 1 per second down to 0.4, so from a level flight's 0.7 it takes
        // 0.3 seconds.
        planeAudioPitch = std::max(kDeadPitchFloor, planeAudioPitch - dt);
        if (audioManager) {
            audioManager->AirplaneSetPitch(planeAudioPitch);
            audioManager->AlarmSetIntensity(0);
        }
        return;
    }
    // Speed is held during a turn, because totalTurnTime was worked out from the speed at the
    // decision and the arc is timed by it.
    if (horizontalMoveDirection == HorizontalMoveDirection::None) {
        trivialSpeed += kCruiseGainPerSecond * dt;
        float target = trivialSpeed;
        // At a cruise speed of 400 the autopilot aims for 500, its minimum; at 480 it aims for
        // 530. Once the shield is wearing off, the target drops back to cruise speed.
        if (HasAutoPilot() && !plane.isShieldWearingOff)
            target = std::max(trivialSpeed + kAutoPilotSpeedBonus, kAutoPilotMinSpeed);
        // With the default acceleration of 100, speed rises by 100 a second and falls by 500 a
        // second; min and max stop either from overshooting the target.
        if (target > speed) speed = std::min(target, speed + speedAcceleration * dt);
        else speed = std::max(target, speed - kSlowDownFactor * speedAcceleration * dt);
    }
    // Banking lowers the note: 0.7 when level, about 0.51 at the 37.5 degrees a corner asks for
    // with the default maxRotation.
    planeAudioPitch = kEnginePitchBase - kEnginePitchPerBankDegree * std::fabs(rollRot);
    if (audioManager) {
        audioManager->AirplaneSetPitch(planeAudioPitch);
        // A maximum of zero counts as full, which avoids the division and keeps the fire silent.
        float health = plane.maxHealth > 0 ? plane.currentHealth / plane.maxHealth : 1.0f;
        audioManager->FireSetIntensity(1 - health);
        float fuel = plane.maxFuel > 0 ? plane.currentFuel / plane.maxFuel : 1.0f;
        // Rises from 0 at a quarter tank to 1 when empty; 10% fuel gives 0.15 * 4 = 0.6. The 4 is
        // the inverse of kAlarmFuelFraction, so change them together.
        audioManager->AlarmSetIntensity(fuel < kAlarmFuelFraction ? (kAlarmFuelFraction - fuel) * 4 : 0.0f);
    }
    CheckTurnTutorials();
}

void PlaneMover::CheckTurnTutorials() {
    TutorialManager& tutorials = Globals::tutorialManager;
    if (!landscapeManager || (tutorials.shownTurnLeftTutorial && tutorials.shownTurnRightTutorial)) return;
    // The piece laid ahead, not the one entered: at the entry the turn is already being decided,
    // so a tutorial opened then comes too late to follow. Laid ahead, it leaves the whole
    // straight to move across after OK.
    const TerrainDirection current = landscapeManager->lastTerrainDirection;
    // Only a change of direction counts, so a corner piece is looked at once and not on every
    // physics step it stays ahead.
    if (current != oldTerrainDirection) {
        if (current == TerrainDirection::Left && !tutorials.shownTurnLeftTutorial) {
            ShowTutorial(LanguageHelper::GetTurnLeftTutorialText());
            tutorials.shownTurnLeftTutorial = true;
            SaveManager::SaveTutorialManager();
        } else if (current == TerrainDirection::Right && !tutorials.shownTurnRightTutorial) {
            ShowTutorial(LanguageHelper::GetTurnRightTutorialText());
            tutorials.shownTurnRightTutorial = true;
            SaveManager::SaveTutorialManager();
        }
    }
    oldTerrainDirection = current;
}

void PlaneMover::ShowTutorial(const std::string& text) {
    if (messageBoxManager)
        messageBoxManager->MoveIn(MessageBoxType::Tutorial, text, LanguageHelper::GetMessageBoxOKText(), false, true,
                                  false);
}

// --- every frame: steering, corners, the track, fuel and distance ---

void PlaneMover::Update() {
    const float dt = engine::Time::deltaTime();
    // A dead plane ignores steering, burns no fuel and counts no distance, but the track still
    // steps so it slides to a stop: from speed 150 that takes just under 2 seconds.
    if (!Globals::selectedPlane.isAlive) {
        speed = std::max(0.0f, speed - kDeadDeceleration * dt);
        startElevateDist = std::max(kDeadMinHeight, startElevateDist - kDeadSinkRate * dt);
        StepTrack(dt);
        PlacePlane();
        return;
    }
    UpdateGrace(dt);
    UpdateStrafe(dt);
    UpdateControlInput();
    // Must follow UpdateStrafe: DecideTurn reads the new strafeDist, and a turn overwrites the
    // targetRotation that strafing set. UpdateRotation then eases towards whichever value is left.
    UpdateCorners();
    UpdateRotation(targetRotation);
    StepTrack(dt);
    PlacePlane();
    BurnFuel(dt);
    CheckStatusTutorials();
    CountDistance(dt);
    // Comes last because it tests the transform that PlacePlane has just set.
    CheckOffTrack();
}

void PlaneMover::UpdateGrace(float dt) {
    GameStats& stats = Globals::gameStats;
    if (!stats.isNewlyReseted) return;
    resetTimer += dt;
    // The blink may be in its hidden half when the grace ends, so the renderers are switched on
    // explicitly. Clearing the flag also ends the automatic corner choice in DecideTurn.
    if (resetTimer > kGracePeriod) {
        resetTimer = resetBlinkTimer = 0;
        stats.isNewlyReseted = false;
        SetBlinkRenderersEnabled(true);
        return;
    }
    resetBlinkTimer += dt;
    if (resetBlinkTimer > kGraceBlinkInterval) {
        SetBlinkRenderersEnabled(!blinkVisible);
        resetBlinkTimer = 0;
    }
}

void PlaneMover::UpdateStrafe(float dt) {
    float input = HorizontalInput();
    if (IsDrunk()) input = -input;
    // Sideways speed in units per second: maneuverability 100 at full input gives 100 / 20 + 12.5
    // = 17.5, and below a bank of -31.5 degrees.
    float a = input * (Globals::selectedPlane.maneuverability / kStrafeManeuverDivisor + kStrafeBaseSpeed);
    // Only movement further outward is blocked, so the plane can always steer back. The zero also
    // levels the bank at the edge. The test precedes the step, so strafeDist may end up to one
    // frame's movement past the limit.
    if ((a > 0 && strafeDist >= maxStrafeDistance) || (a < 0 && strafeDist <= -maxStrafeDistance)) a = 0;
    targetRotation = kStrafeBankFactor * a;
    strafeDist += a * dt;
}

void PlaneMover::UpdateControlInput() {
    const float dt = engine::Time::deltaTime();
    const float maneuver = Globals::selectedPlane.maneuverability;
    float input = VerticalInput();
    if (IsDrunk()) input = -input;
    const float target = input * maxElevateDistance;
    // Closes a share of the remaining gap each frame: maneuverability 175 gives a rate of 2.8, so
    // 5.6% of the gap in a 0.02 second frame. The clamp keeps a long frame from overshooting the
    // target.
    elevateDist += (target - elevateDist) * Clamp01((maneuver / kElevateManeuverDivisor + kElevateBaseRate) * dt);
    // Pitch follows the climb still to be made, so the nose levels by itself as the height is
    // reached. A full climb from the middle aims at about -5.5 * 3.8 = -20.9 degrees.
    pitchRot += Clamp01(kPitchRate * dt) * ((elevateDist - target) * kPitchPerUnit - pitchRot);
}

void PlaneMover::UpdateRotation(float target) {
    // Damping 9 closes 18% of the bank error in a 0.02 second frame; the clamp again prevents
    // overshoot.
    rollRot += (target - rollRot) * Clamp01(rotationDamping * engine::Time::deltaTime());
}

void PlaneMover::UpdateCorners() {
    // After a missed corner no further turn starts or is decided until ResetToTerrainEntry clears
    // the flag.
    if (turnPointPassed) return;
    if (horizontalMoveDirection == HorizontalMoveDirection::Left) return TurnLeft();
    if (horizontalMoveDirection == HorizontalMoveDirection::Right) return TurnRight();
    // Default quarter arc, about 235.6 units for radius 150; DecideTurn replaces both values with
    // ones for the radius it fits.
    turnDistance = turnRadius * engine::Mathf::PI / 2;
    totalTurnTime = speed > 0 ? turnDistance / speed : 0;
    DecideTurn();
}

void PlaneMover::DecideTurn() {
    if (!landscapeManager) return;
    const TerrainDirection terrain = landscapeManager->currentTerrainDirection;
    if (terrain != TerrainDirection::Left && terrain != TerrainDirection::Right) return;
    const Vector3 center = landscapeManager->currentTerrainCenter;
    const Vector3 position = transform()->position();
    if (engine::Vec::Distance(position, center) > turnRadius) return;
    // A centre behind the plane belongs to a corner already flown. Without this test it could be
    // decided again while that piece is still the current one.
    if (glm::dot(lookDirection, center - position) <= 0) return;

    // During the grace or on autopilot the corner's own side is taken. Otherwise strafeDist alone
    // chooses and is not compared with the terrain, so the plane can turn the wrong way; at an
    // offset of 2, inside the threshold of 3, it does not turn at all.
    HorizontalMoveDirection side = HorizontalMoveDirection::None;
    if (Globals::gameStats.isNewlyReseted || HasAutoPilot())
        side = terrain == TerrainDirection::Right ? HorizontalMoveDirection::Right : HorizontalMoveDirection::Left;
    else if (strafeDist < -turnStrafeTreshold) side = HorizontalMoveDirection::Left;
    else if (strafeDist > turnStrafeTreshold) side = HorizontalMoveDirection::Right;
    // CornerWarning compares this with the current piece to stop warning of a corner once it is
    // decided.
    decidedTerrain = landscapeManager->currentTerrain;
    CornerTally::Count(terrain, side);
    if (side == HorizontalMoveDirection::None) {
        turnPointPassed = true; // straight on, into the terrain
        return;
    }
    // The arc is sized to end on the exit's centre line even when the decision came a frame
    // late, so the track never drifts off the pieces corner after corner.
    float ahead = glm::dot(Horizontal(center - startPositon), lookDirection);
    // Measured from the track point, not the strafed plane: with the centre 147 units ahead the
    // radius is 147 and the arc about 230.9. The clamp keeps the radius between 75 and 150 with
    // the default turnRadius.
    turnArcRadius = std::clamp(ahead, turnRadius * 0.5f, turnRadius);
    turnDistance = turnArcRadius * engine::Mathf::PI / 2;
    totalTurnTime = speed > 0 ? turnDistance / speed : 0;
    currentTurnTime = 0;
    // Called at once so the first step on the arc falls in the same frame as the decision.
    if (side == HorizontalMoveDirection::Right) TurnRight();
    else TurnLeft();
}

void PlaneMover::TurnLeft() { Turn(HorizontalMoveDirection::Left); }

void PlaneMover::TurnRight() { Turn(HorizontalMoveDirection::Right); }

// Runs once per frame for as long as the turn lasts: the first call fixes the arc, later ones
// advance along it, and the call after the time is used up ends it.
void PlaneMover::Turn(HorizontalMoveDirection direction) {
    const bool left = direction == HorizontalMoveDirection::Left;
    // A turn under way cannot be switched to the other side.
    if (horizontalMoveDirection != HorizontalMoveDirection::None && horizontalMoveDirection != direction) return;
    if (horizontalMoveDirection == HorizontalMoveDirection::None) {
        horizontalMoveDirection = direction;
        // Captured once, because lookDirection and strafeDirection both sweep round during the
        // turn. strafeDirection points right, so its negative is the exit heading and the pivot's
        // side for a left turn.
        startLookDirection = lookDirection;
        targetTurnDirection = left ? -strafeDirection : strafeDirection;
        // The radius is still 0 when TurnLeft or TurnRight is called without DecideTurn having
        // fitted one.
        if (turnArcRadius <= 0) turnArcRadius = turnRadius;
        turnPivot = startPositon + (left ? -strafeDirection : strafeDirection) * turnArcRadius;
    }
    if (currentTurnTime < totalTurnTime) {
        currentTurnTime += engine::Time::deltaTime();
        const float t = totalTurnTime > 0 ? currentTurnTime / totalTurnTime : 1.0f;
        lookDirection = SlerpDirection(startLookDirection, targetTurnDirection, t);
        // The track follows the quarter arc itself; stepping along the heading would cut inside.
        const Vector3 side = engine::Vec::Normalized(glm::cross(upDirection, lookDirection));
        // The track lies on the far side of the pivot from the turn. Going left from the origin
        // along +z with radius 150, the pivot is at x = -150, and the arc ends at x = -150, z =
        // 150, heading along -x.
        const Vector3 onArc = turnPivot + (left ? side : -side) * turnArcRadius;
        startPositon = {onArc.x, startPositon.y, onArc.z};
        turningOnArc = true;
    } else {
        FinishTurn();
    }
    // Replaces the strafe bank for this frame; positive is left, the same sign that strafing left
    // gives.
    targetRotation = (left ? kTurnBankFactor : -kTurnBankFactor) * maxRotation;
}

void PlaneMover::FinishTurn() {
    // Takes the exact target so that rounding does not build up over many corners. It must be read
    // before the reset to forward below.
    lookDirection = targetTurnDirection;
    horizontalMoveDirection = HorizontalMoveDirection::None;
    currentTurnTime = 0;
    targetTurnDirection = startLookDirection = engine::Vec::Forward;
    turnArcRadius = 0;
}

void PlaneMover::StepTrack(float dt) {
    Vector3 s = glm::cross(upDirection, lookDirection);
    float length = engine::Vec::Magnitude(s);
    // Unit vector to the right of the heading, refreshed even on arc frames because steering
    // offsets and the next turn's pivot depend on it. A heading parallel to up has no right side
    // and gives zero instead of a division by nearly zero.
    strafeDirection = length > kParallelEpsilon ? s / length : Vector3(0);
    // A frame spent on the arc has already moved the track.
    if (turningOnArc) turningOnArc = false;
    else startPositon += lookDirection * speed * dt;
}

void PlaneMover::PlacePlane() {
    // Height comes from startElevateDist, which sinks after death, and not from startPositon.y.
    Vector3 p(startPositon.x + strafeDist * strafeDirection.x, startElevateDist + elevateDist,
              startPositon.z + strafeDist * strafeDirection.z);
    transform()->SetPosition(p);
    engine::Quaternion q = engine::Quat::LookRotation(lookDirection, engine::Vec::Up);
    // Multiplied on the right, so pitch and bank act about the plane's own axes after it has been
    // turned to its heading.
    q = q * engine::Quat::Euler(pitchRot, 0, rollRot);
    transform()->SetRotation(q);
}

void PlaneMover::BurnFuel(float dt) {
    SelectedPlane& plane = Globals::selectedPlane;
    if (plane.shieldMode == ShieldMode::Invulnerable) return;
    const float difficulty = static_cast<float>(Globals::gameStats.selectedDifficulty);
    // A difficulty value of 1 gives 4 * 0.25 + 0.05 = 1.05, which at speed 150 asks DropFuel for
    // about 1.58 a second. Since speed is a factor, the cost per distance is the same at any
    // speed.
    const float rate = (difficulty + kFuelDifficultyOffset) * kFuelDifficultyScale + kFuelBase;
    const float autoPilot = HasAutoPilot() ? kAutoPilotFuelFactor : 1.0f;
    plane.DropFuel(rate * autoPilot * speed * dt / kFuelSpeedDivisor);
}

void PlaneMover::CheckStatusTutorials() {
    TutorialManager& tutorials = Globals::tutorialManager;
    const SelectedPlane& plane = Globals::selectedPlane;
    if (plane.currentFuel < kLowFuelFraction * plane.maxFuel && !tutorials.shownLowFuelTutorial) {
        ShowTutorial(LanguageHelper::GetLowFuelTutorialText());
        tutorials.shownLowFuelTutorial = true;
        SaveManager::SaveTutorialManager();
    }
    if (plane.currentHealth < kLowHealthFraction * plane.maxHealth && !tutorials.shownLowHitPointTutorial) {
        ShowTutorial(LanguageHelper::GetLowHitPointTutorialText());
        tutorials.shownLowHitPointTutorial = true;
        SaveManager::SaveTutorialManager();
    }
    // The comparison is strict, so a plane whose maximum and current armor are both zero does not
    // raise this tutorial.
    if (plane.currentArmor < kLowArmorFraction * plane.maxArmor && !tutorials.shownLowArmorTutorial) {
        ShowTutorial(LanguageHelper::GetLowArmorTutorialText());
        tutorials.shownLowArmorTutorial = true;
        SaveManager::SaveTutorialManager();
    }
}

void PlaneMover::CountDistance(float dt) {
    GameStats& stats = Globals::gameStats;
    const float d = speed * dt / kUnitsPerMile;
    stats.flyDistance += d;
    // elevateDist is the steering offset around the track height, within about 5.5 either way by
    // default; between -3.5 and 3.5 neither counter grows.
    if (elevateDist >= kHighAltitude) stats.highAltitudeFlyDistance += d;
    else if (elevateDist <= kLowAltitude) stats.lowAltitudeFlyDistance += d;
    if (IsDrunk()) stats.drunkFlyDistance += d;
    if (stats.flyDistance >= nextDistanceDisplayTarget) {
        if (showInfoEvent) showInfoEvent(LanguageHelper::GetDistanceText(stats.flyDistance));
        nextDistanceDisplayTarget += kDistanceDisplayStep;
    }
}

// Reading a piece's size walks its mesh: done once per piece, not every frame.
float PlaneMover::HalfSideOf(engine::GameObject* piece) {
    // The piece must not be null: unused slots hold null and would match with a half of 0.
    // CheckOffTrack tests for that first.
    for (const PieceSize& p : pieceSizes)
        if (p.piece == piece) return p.half;
    // Slots are reused in a ring, so a fifth piece replaces the one stored longest ago.
    PieceSize& slot = pieceSizes[nextPieceSize];
    nextPieceSize = (nextPieceSize + 1) % static_cast<int>(pieceSizes.size());
    slot = {piece, TerrainBounds::HalfExtents(piece).z};
    return slot.half;
}

// Backstop for a missed or wrong-way corner: once the plane is past the edges of both pieces in
// use it is over no terrain at all, and it has crashed into the land it flew at.
void PlaneMover::CheckOffTrack() {
    if (!landscapeManager || !landscapeManager->IsReady()) return;
    const Vector3 p = transform()->position();
    auto inside = [&](engine::GameObject* piece, const Vector3& center, const Vector3& enter) {
        if (!piece) return false;
        // A square around the centre, measured along the piece's own entry axis and across it: a
        // half of 150 accepts up to 170 each way.
        const float half = HalfSideOf(piece) + kOffTrackMargin;
        const Vector3 side = glm::cross(upDirection, enter);
        const Vector3 d = Horizontal(p - center);
        return std::fabs(glm::dot(d, enter)) <= half && std::fabs(glm::dot(d, side)) <= half;
    };
    const LandscapeManager& l = *landscapeManager;
    if (inside(l.currentTerrain, l.currentTerrainCenter, l.currentTerrainEnterDirection)) return;
    if (inside(l.lastTerrain, l.lastTerrainCenter, l.lastTerrainEnterDirection)) return;
    SelectedPlane& plane = Globals::selectedPlane;
    // From the next frame Update takes its dead branch; with speed already 0 the plane only sinks
    // where it is.
    plane.isAlive = false;
    speed = 0;
    Globals::lastCollidedHandicap = HandicapType::Terrain;
}

void PlaneMover::ResetToTerrainEntry(const Vector3& enterPosition, const Vector3& enterDirection) {
    startPositon = {enterPosition.x, kTrackHeight, enterPosition.z};
    lookDirection = engine::Vec::Normalized(Horizontal(enterDirection));
    // PlacePlane needs a real heading to build a rotation, so one that comes out near zero becomes
    // forward.
    if (engine::Vec::SqrMagnitude(lookDirection) < kParallelEpsilon) lookDirection = engine::Vec::Forward;
    strafeDist = elevateDist = rollRot = pitchRot = targetRotation = 0;
    turnPointPassed = false;
    decidedTerrain = nullptr; // the corner is met again
    // Keeps the cruise speed gained so far and drops any autopilot bonus.
    speed = trivialSpeed;
    startElevateDist = kTrackHeight;
    horizontalMoveDirection = HorizontalMoveDirection::None;
    currentTurnTime = 0;
    turnArcRadius = 0;
    turningOnArc = false;
    resetTimer = resetBlinkTimer = 0;
    // A zero step moves nothing but recomputes strafeDirection for the new heading; turningOnArc
    // is already cleared, so the next frame steps normally.
    StepTrack(0);
    PlacePlane();
}

} // namespace game
