/*
 * Start and each Update work out the card's scale from the current window size. Only when that
 * scale differs from the applied one are the transform and then the widget's height changed.
 * Attach hands over the laid-out size and home height; a card left without a height keeps scale 1.
 */
#include "game/menu/PopupCardFit.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIWidget.h"
#include "game/core/ScreenManager.h"
#include "game/menu/ScreenWidthFit.h"

namespace game {

float PopupCardFit::ScaleFor(engine::Vector2 size) {
    if (size.y <= 0) return 1;
    const float freeHeight = ScreenManager::kUiHeight - kTopStrip - 2 * kMargin;
    // The tighter of height and width wins, so the card keeps its proportions.
    return std::clamp(std::min(freeHeight / size.y, ScreenWidthFit::ScaleFor(size.x, 2 * kMargin)), 0.1f, 1.0f);
}

float PopupCardFit::CentreFor(float scaledHeight, float homeY) {
    // Heights grow upwards from the screen's centre, so the top edge sits half the scaled height
    // above this value.
    const float highest = ScreenManager::kUiHeight / 2 - kTopStrip - kMargin - scaledHeight / 2;
    return std::min(homeY, highest);
}

void PopupCardFit::Attach(engine::Component* card, engine::Vector2 size, float homeY) {
    auto* fit = card->gameObject()->AddComponent<PopupCardFit>();
    fit->contentSize = size;
    fit->homeY = homeY;
}

void PopupCardFit::Start() { Apply(); }

// The window can be resized at any time; the check is a few multiplications.
void PopupCardFit::Update() { Apply(); }

void PopupCardFit::Apply() {
    const float scale = ScaleFor(contentSize);
    if (!appliedScale.Differs(scale)) return;
    appliedScale.Apply(gameObject()->transform(), scale);
    if (auto* widget = GetComponent<engine::UIWidget>()) {
        const engine::Vector2 p = widget->position();
        widget->SetPosition({p.x, CentreFor(contentSize.y * scale, homeY)});
    }
}

} // namespace game
