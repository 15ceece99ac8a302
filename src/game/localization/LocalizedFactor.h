#pragma once
// Keeps a label on a factor ("×1.6") written with the current language's decimal sign, and
// writes it again whenever the language changes.
#include "game/localization/LocalizedText.h"

namespace game {

class LocalizedFactor : public LocalizedText {
  public:
    double value = 1;

    void Refresh() override;
};

} // namespace game
