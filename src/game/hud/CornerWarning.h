#pragma once
// Tells the player which way the next corner goes, from the moment its piece is laid ahead until
// its turn is decided: a pulsing chevron on that side of the HUD, and chevron boards that stand at
// the corner piece's entry, drawn through the fog. The turn itself is still decided by the plane's
// side at the entry; this only makes it readable in time.
#include <string>

#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"
#include "game/world/TerrainDirection.h"

namespace engine {
class GameObject;
class Panel;
} // namespace engine

namespace game {

class LandscapeManager;
class PlaneMover;

class CornerWarning : public engine::Component {
public:
    static inline const std::string kLeftName = "panelCornerWarningLeft";
    static inline const std::string kRightName = "panelCornerWarningRight";
    static inline const std::string kMarksName = "Corner Marks";
    static constexpr float kPulseHz = 2.2f;
    static constexpr float kPulseLow = 0.55f; // the chevron's alpha at the dip of a pulse

    // The corner to warn of and where its piece is entered.
    struct Ahead {
        TerrainDirection direction = TerrainDirection::Straight;
        engine::Vector3 enter{0};
        engine::Vector3 heading{0, 0, 1};
    };
    // The corner under the plane until its turn is decided, else the corner laid ahead, else none.
    static Ahead Find(const LandscapeManager& landscape, const PlaneMover& mover);

    void Start() override;
    void LateUpdate() override;
    // What the HUD shows now.
    TerrainDirection Shown() const { return shown; }

private:
    bool FindReferences();
    void ShowChevron(engine::Panel* panel, bool on, float alpha);
    void PlaceMarks(const Ahead& ahead);

    LandscapeManager* landscape = nullptr;
    PlaneMover* mover = nullptr;
    engine::Panel* left = nullptr;
    engine::Panel* right = nullptr;
    engine::GameObject* marks = nullptr;
    TerrainDirection shown = TerrainDirection::Straight;
    float shownFor = 0; // real seconds the chevron has been up, for its pulse
};

} // namespace game
