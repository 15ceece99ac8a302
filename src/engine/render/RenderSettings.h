#pragma once
// Scene-wide look: ambient light, linear fog and the sky gradient it fades into.
#include "engine/math/Mathf.h"

namespace engine {

struct RenderSettings {
    static Color ambientLight;
    static bool fog;
    static Color fogColor;
    static float fogStartDistance;
    static float fogEndDistance;
    static Color skyTopColor;
    static Color skyHorizonColor;
    static void Reset();
};

} // namespace engine
