#pragma once
// Choosing a plane in the garage: the camera slides along the row of plane models. A drag moves
// it, a quick flick moves one plane, and on release it snaps to a plane. The previous and next
// buttons (keyboard and controller focus reach them) move one plane at a time.
#include <array>

#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"

namespace engine {
class Light;
class Transform;
} // namespace engine

namespace game {

class PlaneSelector : public engine::Component {
  public:
    static constexpr float kReturnTime = 0.4f;
    static constexpr float kFlickTime = 0.4f;
    static constexpr float kTouchDelay = 0.1f;
    static constexpr float kOverscroll = 2;
    static constexpr float kDragAreaRight = 0.7f;
    static constexpr float kDragAreaBottom = 0.15f;
    static constexpr float kDragAreaTop = 0.85f;
    static constexpr float kRestTolerance = 0.05f; // camera this close to a slot rests on its plane

    float spotLightCoeff = 20;
    float dragCoeff = 0.000018f;
    float planeChangeDistanceThreshold = 30;
    bool cameraShouldReturn = false;
    bool cameraReturning = false;
    bool cameraDragged = false;
    float cameraActivateTimer = 0;
    engine::Vector2 screenTouchStartPoint{0, 0};
    engine::Vector2 screenTouchLastPosition{0, 0};
    float screenTouchElapsedTime = 0;
    float screenTouchDistance = 0;
    // The camera's place along the row; the row itself is moved against it.
    float cameraX = 0;
    float spotLightIntensity = 0;
    // The row of plane models (null in scenes without one).
    engine::Transform* row = nullptr;
    engine::Vector3 rowOrigin{0, 0, 0};
    // "Spotlight" and "Spotlight2": bright while the camera rests on a plane, dark half-way.
    std::array<engine::Light*, 2> spotlights{};

    static float SlotX(int index);
    // Distance from the camera to the nearest plane slot.
    static float NearestSlotDistance(float x);
    // The plane a released camera snaps to, from where it rests and how the finger moved.
    static int SnapIndex(float x, int index, float elapsed, float distance, float lastX, float startX,
                         float threshold);

    void Start() override;
    void Update() override;
    void SelectNext() { MoveTo(SelectedIndex() + 1); }
    void SelectPrevious() { MoveTo(SelectedIndex() - 1); }
    void MoveTo(int index);
    void OnReturnComplete();
    bool RestsOnPlane() const { return !cameraReturning && !cameraDragged && NearestSlotDistance(cameraX) < kRestTolerance; }

  private:
    static int SelectedIndex();
    static int PlaneCount();
    void ReturnCamera(bool allowChange);
    void StepReturn(float dt);
    void Drag(float dt);
    void ApplyCamera();

    float returnFrom = 0, returnTo = 0, returnTimer = 0;
};

} // namespace game
