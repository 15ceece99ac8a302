#pragma once
// Builds the low-poly model of each catalogue plane from its family, wing layout, engine count
// and colours: propeller planes with spinning props, jets with intakes and glowing nozzles, and
// sleek spacecraft with thrusters. Meshes are built once per plane and shared by every copy.
#include "content/PlaneCatalogueEntry.h"
#include "content/planes/PlaneModel.h"

namespace content {

class PlaneModelBuilder {
public:
    // The model of catalogue plane `index` (clamped into the catalogue).
    static const PlaneModel& Get(int index);
    static PlaneModel Build(const PlaneCatalogueEntry& entry, int index);
};

} // namespace content
