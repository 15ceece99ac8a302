#pragma once
// A marker inside a terrain piece that puts itself on the piece's track line: its local z becomes
// the piece's half depth, keeping its local x and y.
#include "engine/scene/Component.h"

namespace game {

class TerrainCenterPositioner : public engine::Component {
public:
    // Runs when the marker first becomes active, which is before its piece is filled.
    void Awake() override { Position(); }
    void Position();
};

} // namespace game
