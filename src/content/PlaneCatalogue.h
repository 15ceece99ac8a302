#pragma once
// The fifteen planes of the garage, cheapest first: propeller planes, then jets, then spacecraft.
// Indexes match the per-plane price tables of game::Utility.
#include <array>

#include "content/PlaneCatalogueEntry.h"

namespace game {
class AirplanePrefs;
}

namespace content {

constexpr int kPlaneCatalogueSize = 15;

const std::array<PlaneCatalogueEntry, kPlaneCatalogueSize>& PlaneCatalogue();
// The entry of a plane index, or null outside the catalogue.
const PlaneCatalogueEntry* FindPlaneEntry(int planeIndex);
// Writes an entry's authored values into a plane's prefs; armor starts fully repaired.
void ApplyPlaneEntry(const PlaneCatalogueEntry& entry, game::AirplanePrefs& prefs);

} // namespace content
