#pragma once
// A grouping widget: it fills its parent unless told otherwise, draws nothing itself, and its
// alpha fades everything below it (fading a whole screen in or out).
#include "engine/ui/UIWidget.h"

namespace engine {

class Panel : public UIWidget {
  public:
    Panel() { SetAnchor(AnchorPreset::Stretch); }
};

} // namespace engine
