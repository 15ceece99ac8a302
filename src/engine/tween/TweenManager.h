#pragma once
// Value, position, scale and colour tweens with a delay, an easing curve, ping-pong and start,
// update and completion callbacks. A tween started while the time scale is 0.9 or below runs on
// real time, so menus keep moving while a run is paused. Tweens live in a recycled pool.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;

enum class LoopType { None, Loop, PingPong };
enum class TweenKind { Value, Position, LocalPosition, Scale, Color };

struct Tween {
    int id = 0;
    bool active = false;
    GameObject* owner = nullptr;
    TweenKind kind = TweenKind::Value;
    std::string name;
    Vector4 from{0}, to{0};
    float delay = 0;
    float duration = 1;
    EaseType ease = EaseType::EaseOutExpo;
    LoopType loop = LoopType::None;
    bool realTime = false;
    // Filled by the manager.
    float elapsed = 0;
    bool startCalled = false;
    bool reversed = false;
    bool fromAtStart = false; // moves read their start when the delay is over
    std::function<void()> onStart;
    std::function<void(float)> onUpdate;           // value tweens
    std::function<void(const Color&)> onUpdateColor; // colour tweens
    std::function<void()> onComplete;
};

class TweenManager {
public:
    TweenManager();
    // Each returns the new tween, ready to be adjusted before the next tick.
    Tween& Value(GameObject* owner, float from, float to, float duration);
    Tween& MoveTo(GameObject* target, const Vector3& to, float duration, bool local = false);
    Tween& MoveFrom(GameObject* target, const Vector3& from, float duration, bool local = false);
    Tween& ScaleTo(GameObject* target, const Vector3& to, float duration);
    Tween& ColorTo(GameObject* owner, const Color& from, const Color& to, float duration);

    void Stop(int id);
    void StopAll(GameObject* owner);
    void StopByName(GameObject* owner, const std::string& name);
    void StopUnowned();
    bool IsRunning(int id) const;
    int ActiveCount() const;
    void Tick();

private:
    Tween& Allocate(GameObject* owner, TweenKind kind, float duration);
    void Apply(Tween& t, float eased);

    std::vector<Tween> pool;
    int nextId = 1;
};

} // namespace engine
