#pragma once
// Meshes of the collectibles, built once and shared by every pooled copy. Each reads at speed
// by its shape as well as its colour: a spinning gold disc, a faceted green gem, a red jerry
// can, and a distinct icon for each power-up and power-down.
#include <memory>

#include "engine/render/Mesh.h"

namespace content {

using SharedMesh = std::shared_ptr<const engine::Mesh>;

SharedMesh CoinMesh();
SharedMesh GemMesh();
SharedMesh FuelCanMesh();
// A flat glowing star that spins behind an item, tinted by its material.
SharedMesh BackMesh();
// The ring that turns around a power item.
SharedMesh PowerHaloMesh();
SharedMesh InvulnerabilityMesh(); // a white shield
SharedMesh AutoPilotMesh();       // green double chevron
SharedMesh MagnetMesh();          // cyan horseshoe magnet
SharedMesh DoubleScoreMesh();     // two gold stars
SharedMesh HalfScoreMesh();       // a red half disc
SharedMesh DrunkMesh();           // a tipped bottle
SharedMesh SkullMesh();           // a white skull
SharedMesh RepelMesh();           // orange arrows pointing apart
// The pick-up flash: a burst of rays.
SharedMesh FlashMesh();

} // namespace content
