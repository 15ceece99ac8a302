/*
 * Writes a number with a multiplication sign before it; the inherited Update calls this Refresh
 * when the localization revision moves.
 */
#include "game/localization/LocalizedFactor.h"

#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "game/localization/LanguageHelper.h"

namespace game {

namespace {
constexpr const char* kTimes = "\xC3\x97"; // the multiplication sign
}

void LocalizedFactor::Refresh() {
    revision = engine::Localization::Revision();
    if (label) label->text = kTimes + LanguageHelper::FormatDecimal(value);
}

} // namespace game
