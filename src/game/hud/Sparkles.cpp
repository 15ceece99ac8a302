/*
 * Throws the child labels outward in a ring and fades them. Awake collects them and switches the
 * object off, Play restarts the clock and switches it on, and Update places every star from the
 * elapsed time alone until the burst ends.
 */
#include "game/hud/Sparkles.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIWidget.h"

namespace game {

void Sparkles::Awake() {
    gameObject()->GetComponentsInChildren(stars, true);
    gameObject()->SetActive(false);
}

void Sparkles::Play(const engine::UIWidget* target) {
    if (target) {
        engine::Vector2 c = target->ScreenRect().center();
        transform()->SetLocalPosition({c.x, c.y, 0});
    }
    // A call during a burst starts it over.
    elapsed = 0;
    playing = true;
    ++plays;
    gameObject()->SetActive(true);
}

void Sparkles::Update() {
    if (!playing) return;
    elapsed += engine::Time::unscaledDeltaTime();
    // Capped at 1 so a long frame still ends exactly at full reach and alpha 0.
    const float t = std::min(1.0f, elapsed / duration);
    // Halfway, out is 1 - 0.125 = 0.875: even stars stand at 131.25 of 150 units, alpha 0.75.
    const float out = 1 - (1 - t) * (1 - t) * (1 - t); // fast out, settling
    const int n = static_cast<int>(stars.size());
    for (int i = 0; i < n; ++i) {
        // Alternate stars fly shorter, so the burst reads as a ring of two sizes.
        float angle = engine::Mathf::PI * 2 * static_cast<float>(i) / static_cast<float>(std::max(1, n));
        float reach = spread * (i % 2 ? 0.6f : 1.0f) * out;
        engine::Transform* s = stars[static_cast<size_t>(i)]->transform();
        s->SetLocalPosition({std::cos(angle) * reach, std::sin(angle) * reach, 0});
        float scale = 0.5f + out * (i % 2 ? 0.6f : 1.0f);
        s->SetLocalScale({scale, scale, 1});
        stars[static_cast<size_t>(i)]->alpha = 1 - t * t;
    }
    if (t >= 1) {
        playing = false;
        gameObject()->SetActive(false);
    }
}

} // namespace game
