#pragma once
// Every clip the game plays, as a recipe: effects, loops and music.
#include <vector>

#include "content/audio/SoundRecipe.h"

namespace content {

const std::vector<SoundRecipe>& EffectRecipes();
const std::vector<SoundRecipe>& LoopRecipes();
const std::vector<SoundRecipe>& MusicRecipes();
// All of the above, effects first.
const std::vector<SoundRecipe>& AllSoundRecipes();

} // namespace content
