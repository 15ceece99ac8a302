#pragma once
// Meshes of the obstacles and enemies, built once and shared by every pooled copy. A handicap's
// origin is its marker: a point on the track at flight height, with the ground kGroundDepth
// below it. Fixed obstacles leave part of the plane's reach open so each can be dodged.
#include <memory>

#include "engine/render/Mesh.h"

namespace content {

using SharedMesh = std::shared_ptr<const engine::Mesh>;

constexpr float kGroundDepth = 10.0f;

SharedMesh RockMesh();        // a mossy boulder rising from the ground to just above the track
SharedMesh WallMesh();        // a brick wall: fly over it
SharedMesh BridgeMesh();      // a steel bridge: fly under its deck
SharedMesh TurretBaseMesh();  // sandbagged mount on the ground
SharedMesh TurretHeadMesh();  // the turning gun head, barrel along +z
SharedMesh ShellMesh();       // a glowing tracer round
SharedMesh LauncherMesh();    // a missile rack on the ground
SharedMesh MissileMesh();     // white body, red nose, fins; nose along +z
SharedMesh KamikazeMesh();    // a small dark-red plane, nose along +z
SharedMesh ExclamationMesh(); // the yellow warning mark above a kamikaze
SharedMesh HelicopterMesh();  // olive body, glass nose, tail and skids; nose along +z
SharedMesh RotorMesh();       // the main rotor, turning about y
SharedMesh YachtMesh();       // a fast white yacht; bow along +z, waterline kGroundDepth below
SharedMesh BlastMesh();       // the fireball of an explosion

} // namespace content
