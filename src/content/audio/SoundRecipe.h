#pragma once
// How one clip is made: its name, length, how it loops and the function that draws it.
#include "content/audio/SoundBuffer.h"

namespace content {

// A one-shot is faded in and out at its edges. A loop is drawn so that its end runs on into its
// start: whole cycles, event tails wrapped round, filters run round the loop twice.
struct SoundRecipe {
    const char* name;
    float seconds;
    bool loop;
    float peak; // level the clip is set to; the sources' base volumes balance the rest
    void (*draw)(SoundBuffer& out);
};

} // namespace content
