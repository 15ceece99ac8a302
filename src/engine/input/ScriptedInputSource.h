#pragma once
// An input source driven by code: tests and the bot set what the player does each frame.
#include <functional>

#include "engine/input/Input.h"

namespace engine {

class ScriptedInputSource : public InputSource {
public:
    using Script = std::function<void(InputState&, long frame)>;
    explicit ScriptedInputSource(Script script = {}) : script(std::move(script)) {}
    void SetScript(Script s) { script = std::move(s); }
    void Poll(InputState& state) override;
    long Frame() const { return frame; }

private:
    Script script;
    long frame = 0;
};

} // namespace engine
