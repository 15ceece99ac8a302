#pragma once
// The catalogue of terrain pieces that live in the game scene: straight pieces (transitions
// among them), left corners and right corners. Sets every piece up once: rest orientation,
// item markers on the track line, and parked out of sight until the landscape lays it.
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class TerrainManager : public engine::Component {
public:
    static constexpr float kRestYaw = 90.0f;
    static constexpr float kItemMarkerHeight = 10.0f;
    static constexpr engine::Vector3 kParkingPosition{0, 10000, 0};

    std::vector<engine::GameObject*> goStraightTerrains;
    std::vector<engine::GameObject*> turnLeftTerrains;
    std::vector<engine::GameObject*> turnRightTerrains;

    void Awake() override { SetUp(); }
    // Runs the set-up once; whoever needs the catalogue first may call it.
    void SetUp();
    bool IsSetUp() const { return setUp; }
    int PieceCount() const;

    // Puts a piece back out of sight: inactive, at the parking position, in rest orientation.
    static void Park(engine::GameObject* piece);

private:
    void SetUpPiece(engine::GameObject* piece);
    bool setUp = false;
};

} // namespace game
