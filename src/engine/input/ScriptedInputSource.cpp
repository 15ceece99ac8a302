/*
 * Runs the script for each poll, counting frames even without one.
 */
#include "engine/input/ScriptedInputSource.h"

namespace engine {

void ScriptedInputSource::Poll(InputState& state) {
    if (script) script(state, frame);
    ++frame;
}

} // namespace engine
