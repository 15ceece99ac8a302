/*
 * Joins the effect, loop and music recipes into one list, copied together on the first call and
 * shared by reference afterwards.
 */
#include "content/audio/SoundRecipes.h"

namespace content {

const std::vector<SoundRecipe>& AllSoundRecipes() {
    static const std::vector<SoundRecipe> all = [] {
        std::vector<SoundRecipe> v(EffectRecipes());
        v.insert(v.end(), LoopRecipes().begin(), LoopRecipes().end());
        v.insert(v.end(), MusicRecipes().begin(), MusicRecipes().end());
        return v;
    }();
    return all;
}

} // namespace content
