/*
 * Scales a piece of UI to the width the window leaves it, checked at Start and on each Update. The
 * transform is touched only when the computed scale differs from the applied one.
 */
#include "game/menu/ScreenWidthFit.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "game/core/ScreenManager.h"

namespace game {

float ScreenWidthFit::UiWidth() {
    // Without a usable window size the width is 0, which ScaleFor answers with scale 1.
    if (engine::Application::screenHeight <= 0 || engine::Application::screenWidth <= 0) return 0;
    return ScreenManager::kUiHeight * static_cast<float>(engine::Application::screenWidth) /
           static_cast<float>(engine::Application::screenHeight);
}

float ScreenWidthFit::ScaleFor(float width, float reserved) {
    const float uiWidth = UiWidth();
    if (width <= 0 || uiWidth <= 0) return 1;
    // On a screen 824 units wide with 24 reserved, a 1000-unit piece gets 800 / 1000 = 0.8. The
    // lower limit keeps the scale positive when the reserve exceeds the screen.
    return std::clamp((uiWidth - reserved) / width, 0.1f, 1.0f);
}

void ScreenWidthFit::Attach(engine::Component* piece, float width, float reserved) {
    auto* fit = piece->gameObject()->AddComponent<ScreenWidthFit>();
    fit->contentWidth = width;
    fit->reserved = reserved;
}

void ScreenWidthFit::Start() { Apply(); }

// The window can be resized at any time; the check is a few multiplications.
void ScreenWidthFit::Update() { Apply(); }

void ScreenWidthFit::Apply() {
    const float scale = ScaleFor(contentWidth, reserved);
    if (appliedScale.Differs(scale)) appliedScale.Apply(gameObject()->transform(), scale);
}

} // namespace game
