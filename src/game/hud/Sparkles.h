#pragma once
// A burst of sparkles on the screen: star glyphs that fly out from a point, turning and fading,
// to crown a new best or an award. The stars are the object's children, made with the screen;
// playing only moves them. Runs on real time, so it also plays over a paused run.
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class UIWidget;
} // namespace engine

namespace game {

class Sparkles : public engine::Component {
public:
    float duration = 0.9f;
    float spread = 150; // UI units the stars fly out

    void Awake() override;
    void Update() override;
    // Plays the burst at the middle of `target` on the screen (the burst's own place when null).
    void Play(const engine::UIWidget* target = nullptr);
    bool IsPlaying() const { return playing; }
    int PlayCount() const { return plays; }

private:
    std::vector<engine::Label*> stars;
    float elapsed = 0;
    bool playing = false;
    int plays = 0;
};

} // namespace game
