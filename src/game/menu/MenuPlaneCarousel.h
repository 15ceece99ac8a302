#pragma once
// The row of plane models in the garage: the plane the camera rests on stands opaque, the others
// fade with their distance from it, and the row drops in when the garage opens from the main
// menu and rises away when the main menu comes back. On "Menu Manager", beside the selector.
#include <vector>

#include "engine/scene/Component.h"
#include "game/menu/MenuState.h"

namespace engine {
class MeshRenderer;
class Transform;
} // namespace engine

namespace game {

class PlaneSelector;

class MenuPlaneCarousel : public engine::Component {
  public:
    static constexpr float kOpaqueWithin = 0.2f; // of the camera's place: the chosen plane
    static constexpr float kFadePerSpacing = 1.5f;
    static constexpr float kRaisedHeight = 5; // the row's height above its place while out
    static constexpr float kMoveInTime = 1.2f;
    static constexpr float kMoveOutTime = 1.0f;

    // The row ("Plane Carousel"), one child per plane in plane order.
    engine::Transform* row = nullptr;
    float height = kRaisedHeight;

    // How opaque a plane `distance` units from the camera's place along the row is.
    static float AlphaAt(float distance);

    void Start() override;
    void Update() override;
    // The tween's step: every plane at this height above its place.
    void UpdateAirplaneTrans(float y);
    bool IsMoving() const;

  private:
    struct Plane {
        engine::Transform* transform = nullptr;
        std::vector<engine::MeshRenderer*> renderers;
    };
    void Move(bool in);
    void Shade(float cameraX);

    PlaneSelector* selector = nullptr;
    std::vector<Plane> planes;
    MenuState oldMenuState = MenuState::MainMenu;
    int tweenId = 0;
};

} // namespace game
