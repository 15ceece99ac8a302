#pragma once
// One number on the run's HUD: the label's text is rewritten, in the grouped format of the
// current language, only when the number changes, into the label's own string (no allocation
// once its capacity has grown). Reports when the text's length changed, so a backing can follow.
#include <climits>
#include <string>

namespace engine {
class Label;
}

namespace game {

class HudCounter {
public:
    enum class Kind { Number, Distance, Multiplier };

    engine::Label* label = nullptr;
    Kind kind = Kind::Number;
    long long shown = LLONG_MIN; // nothing written yet
    int lastLength = -1;

    // Writes `value` if it differs from what is shown; true when the text's length changed.
    bool Set(long long value);
    // Forgets what is shown, so the next Set writes (a language switch, a revived run).
    void Invalidate() { shown = LLONG_MIN; }

    // The texts themselves, into a reused string: "12,345", "3 miles", "2X".
    static void Write(std::string& out, Kind kind, long long value);
};

} // namespace game
