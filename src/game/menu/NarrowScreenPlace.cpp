/*
 * Switches a widget between a wide and a narrow position according to the UI width, rescaling it
 * too.
 */
#include "game/menu/NarrowScreenPlace.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIWidget.h"
#include "game/menu/ScreenWidthFit.h"

namespace game {

void NarrowScreenPlace::Start() { Apply(); }

// The window can be resized at any time; the check is a few multiplications.
void NarrowScreenPlace::Update() { Apply(); }

void NarrowScreenPlace::Apply() {
    auto* widget = gameObject()->GetComponent<engine::UIWidget>();
    if (!widget) return;
    // Remembered once, before the first move; read later, it could be narrowPosition.
    if (!placed) {
        widePosition = widget->position();
        placed = true;
    }
    const float uiWidth = ScreenWidthFit::UiWidth();
    // A width of zero or less counts as wide.
    const bool nowNarrow = uiWidth > 0 && uiWidth < minUiWidth;
    const float scale = nowNarrow ? std::min(narrowScale, ScreenWidthFit::ScaleFor(contentWidth, reserved)) : 1.0f;
    // While neither side nor scale changes, the widget is left untouched.
    if (nowNarrow == narrow && !appliedScale.Differs(scale)) return;
    narrow = nowNarrow;
    widget->SetPosition(narrow ? narrowPosition : widePosition);
    appliedScale.Apply(gameObject()->transform(), scale);
}

} // namespace game
