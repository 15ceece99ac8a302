/*
 * Holds the scene's look as static values, with a way back to the defaults they start from.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

Color RenderSettings::ambientLight = Color::Hex(0x6a7890);
bool RenderSettings::fog = true;
Color RenderSettings::fogColor = Color::Hex(0xcfe3ee);
float RenderSettings::fogStartDistance = 150.0f;
float RenderSettings::fogEndDistance = 600.0f;
Color RenderSettings::skyTopColor = Color::Hex(0x4a90d0);
Color RenderSettings::skyHorizonColor = Color::Hex(0xcfe3ee);

// Repeats the initialisers above by hand, so a default changed there must be changed here too.
void RenderSettings::Reset() {
    ambientLight = Color::Hex(0x6a7890);
    fog = true;
    fogColor = Color::Hex(0xcfe3ee);
    fogStartDistance = 150.0f;
    fogEndDistance = 600.0f;
    skyTopColor = Color::Hex(0x4a90d0);
    skyHorizonColor = Color::Hex(0xcfe3ee);
}

} // namespace engine
