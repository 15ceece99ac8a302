#include "game/hud/HudCounter.h"

#include "engine/ui/Label.h"
#include "game/localization/LanguageHelper.h"

namespace game {

namespace {
constexpr long long kSingularDistance = 1; // the one whole-mile count shown with the singular
}

void HudCounter::Write(std::string& out, Kind kind, long long value) {
    out.clear();
    switch (kind) {
    case Kind::Number: LanguageHelper::WriteNumber(out, value); break;
    case Kind::Distance:
        // The same words as the language helper's distance text, without building a new string.
        LanguageHelper::WriteNumber(out, value);
        out.push_back(' ');
        out += LanguageHelper::GetText(value == kSingularDistance ? "mile" : "miles");
        break;
    case Kind::Multiplier:
        LanguageHelper::WriteNumber(out, value);
        out.push_back('X');
        break;
    }
}

bool HudCounter::Set(long long value) {
    if (!label || value == shown) return false;
    shown = value;
    Write(label->text, kind, value);
    int length = static_cast<int>(label->text.size());
    if (length == lastLength) return false;
    lastLength = length;
    return true;
}

} // namespace game
