#include "game/audio/AudioSettings.h"

namespace game {

AudioSettings AudioSettings::live;

} // namespace game
