/*
 * Asks SDL for low priority and ignores whether it succeeded.
 */
#include "engine/platform/ThreadPriority.h"

#include <SDL.h>

namespace engine {

void ThreadPriority::LowerCurrent() {
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
}

} // namespace engine
