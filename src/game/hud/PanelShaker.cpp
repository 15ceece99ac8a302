#include "game/hud/PanelShaker.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void PanelShaker::Start() { originPosition = transform()->localPosition(); }

void PanelShaker::Shake() { shakeIntensity = kShakeIntensity; }

engine::Vector3 PanelShaker::InsideUnitSphere() {
    auto next = [this] {
        rng ^= rng << 13;
        rng ^= rng >> 17;
        rng ^= rng << 5;
        return static_cast<float>(rng & 0xFFFFFF) / static_cast<float>(0xFFFFFF) * 2 - 1;
    };
    for (;;) {
        // One draw a statement, z first as before: argument order is the compiler's choice.
        const float z = next();
        const float y = next();
        const float x = next();
        const engine::Vector3 p(x, y, z);
        if (engine::Vec::SqrMagnitude(p) <= 1) return p;
    }
}

void PanelShaker::Update() {
    if (shakeIntensity < 0) return;
    // Real time: a shake also plays over a paused run.
    shakeIntensity -= shakeDecay * engine::Time::unscaledDeltaTime();
    if (shakeIntensity < 0) {
        transform()->SetLocalPosition(originPosition);
        return;
    }
    engine::Vector3 offset = InsideUnitSphere() * (shakeIntensity * kUiUnitsPerWorldUnit);
    transform()->SetLocalPosition(originPosition + engine::Vector3(offset.x, offset.y, 0));
}

} // namespace game
