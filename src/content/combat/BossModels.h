#pragma once
// Meshes of the two bosses and the plane's own shells, built once and shared. The gunboat's
// origin is on the waterline with its bow along +z; the helicopter's origin is its centre with
// its nose along +z.
#include "content/combat/HandicapModels.h"

namespace content {

SharedMesh BossBoatMesh();        // a dark grey gunboat with a red boot stripe, bridge, funnel and mast
SharedMesh BossTurretMountMesh(); // the armoured ring a turret turns on
SharedMesh BossTurretHeadMesh();  // a twin-barrelled turret head, barrels along +z
SharedMesh BossHeliMesh();        // a black gunship: tandem canopy, stub wings with pods, tail fin
SharedMesh BossRotorMesh();       // its five-bladed main rotor, turning about y
SharedMesh BossTailRotorMesh();   // the tail rotor, turning about x
SharedMesh PlaneShellMesh();      // a pale blue-white tracer, nose along +z

} // namespace content
