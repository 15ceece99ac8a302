#pragma once
// Puts the endless landscape into the game scene: the terrain catalogue on "Game Manager", every
// piece, and "Landscape Manager" with the scenario manager, the handicap and item placers and the
// landscape manager; and sets the sky and fog so the track ahead fades out before it ends.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content {

class LandscapeBuilder {
public:
    // Two pieces are laid at a time, so the track ends between 300 and 600 units ahead.
    static constexpr float kFogStart = 90.0f;
    static constexpr float kFogEnd = 360.0f;

    static void Build(engine::World& world, engine::GameObject* gameManager);
    static void ApplyLook();
};

} // namespace content
