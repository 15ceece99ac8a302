/*
 * Ties a widget's lifetime to the UI registry, turns anchor presets into layout values and lets
 * whichever widget updates first in a frame start the shared UI pass. UISystem fills in the
 * laid-out state, and Visible combines its alpha with the object's current activity.
 */
#include "engine/ui/UIWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UISystem.h"

namespace engine {

UIWidget::UIWidget() {
    UISystem::Register(this);
}
UIWidget::~UIWidget() {
    UISystem::Unregister(this);
}

void UIWidget::SetAnchor(AnchorPreset preset) {
    auto set = [&](float minX, float minY, float maxX, float maxY, float px, float py) {
        anchorMin = {minX, minY};
        anchorMax = {maxX, maxY};
        pivot = {px, py};
    };
    switch (preset) {
    case AnchorPreset::BottomLeft:
        set(0, 0, 0, 0, 0, 0);
        break;
    case AnchorPreset::Bottom:
        set(0.5f, 0, 0.5f, 0, 0.5f, 0);
        break;
    case AnchorPreset::BottomRight:
        set(1, 0, 1, 0, 1, 0);
        break;
    case AnchorPreset::Left:
        set(0, 0.5f, 0, 0.5f, 0, 0.5f);
        break;
    case AnchorPreset::Center:
        set(0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
        break;
    case AnchorPreset::Right:
        set(1, 0.5f, 1, 0.5f, 1, 0.5f);
        break;
    case AnchorPreset::TopLeft:
        set(0, 1, 0, 1, 0, 1);
        break;
    case AnchorPreset::Top:
        set(0.5f, 1, 0.5f, 1, 0.5f, 1);
        break;
    case AnchorPreset::TopRight:
        set(1, 1, 1, 1, 1, 1);
        break;
    case AnchorPreset::StretchBottom:
        set(0, 0, 1, 0, 0.5f, 0);
        break;
    case AnchorPreset::StretchMiddle:
        set(0, 0.5f, 1, 0.5f, 0.5f, 0.5f);
        break;
    case AnchorPreset::StretchTop:
        set(0, 1, 1, 1, 0.5f, 1);
        break;
    case AnchorPreset::StretchLeft:
        set(0, 0, 0, 1, 0, 0.5f);
        break;
    case AnchorPreset::StretchCenter:
        set(0.5f, 0, 0.5f, 1, 0.5f, 0.5f);
        break;
    case AnchorPreset::StretchRight:
        set(1, 0, 1, 1, 1, 0.5f);
        break;
    case AnchorPreset::Stretch:
        set(0, 0, 1, 1, 0.5f, 0.5f);
        break;
    }
    // A stretched axis fills its span exactly unless a margin is set afterwards.
    if (anchorMin.x != anchorMax.x) size.x = 0;
    // Example: StretchTop spans only x, so size.x becomes 0 and the height set earlier is kept.
    if (anchorMin.y != anchorMax.y) size.y = 0;
}

Vector2 UIWidget::position() const {
    const Vector3& p = gameObject()->transform()->localPosition();
    return {p.x, p.y};
}

void UIWidget::SetPosition(const Vector2& p) {
    Transform* t = gameObject()->transform();
    // Layout ignores z, so the value already there is carried over.
    t->SetLocalPosition({p.x, p.y, t->localPosition().z});
}

bool UIWidget::Visible() const {
    // The alpha comes from the last layout and includes the parents' fading, so a change to alpha
    // counts only after the next one. The small threshold treats a nearly finished fade as hidden,
    // which also stops presses.
    return gameObject() && gameObject()->activeInHierarchy() && enabled() && effectiveAlpha > 0.001f;
}

void UIWidget::Update() {
    // Comes first so that WidgetUpdate sees this frame's rectangles and presses, whichever widget
    // happens to update first.
    if (World* w = gameObject()->world()) UISystem::Process(*w);
    WidgetUpdate();
}

} // namespace engine
