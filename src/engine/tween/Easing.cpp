/*
 * Turns linear progress into eased progress by running the chosen tweeny curve from 0 to 1. It
 * keeps no state; TweenManager blends a tween's start and end values by the result.
 */
#include "engine/tween/Easing.h"

#include <tweeny/easing.h>

namespace engine {

float Ease(EaseType type, float t) {
    using E = tweeny::easing;
    // The ends are fixed here, so curves start and stop exactly and input outside the range is
    // held. An exponential ease-in of the form 2^(10(t-1)) would otherwise give about 0.001 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (type) {
    // The result has the type of the end values, so they must be floats; integers would lose the
    // fraction.
    case EaseType::Linear: return E::linear.run(t, 0.0f, 1.0f);
    // At 0.5 this gives 0.25, and the ease-out below gives 0.75.
    case EaseType::EaseInQuad: return E::quadraticIn.run(t, 0.0f, 1.0f);
    case EaseType::EaseOutQuad: return E::quadraticOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInOutQuad: return E::quadraticInOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInCubic: return E::cubicIn.run(t, 0.0f, 1.0f);
    case EaseType::EaseOutCubic: return E::cubicOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInOutCubic: return E::cubicInOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInQuart: return E::quarticIn.run(t, 0.0f, 1.0f);
    case EaseType::EaseOutQuart: return E::quarticOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInOutQuart: return E::quarticInOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInQuint: return E::quinticIn.run(t, 0.0f, 1.0f);
    case EaseType::EaseOutQuint: return E::quinticOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInOutQuint: return E::quinticInOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInSine: return E::sinusoidalIn.run(t, 0.0f, 1.0f);
    case EaseType::EaseOutSine: return E::sinusoidalOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInOutSine: return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInExpo: return E::exponentialIn.run(t, 0.0f, 1.0f);
    case EaseType::EaseOutExpo: return E::exponentialOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInOutExpo: return E::exponentialInOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInCirc: return E::circularIn.run(t, 0.0f, 1.0f);
    case EaseType::EaseOutCirc: return E::circularOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInOutCirc: return E::circularInOut.run(t, 0.0f, 1.0f);
    // Back and elastic curves leave the 0 to 1 range on the way, so callers must not assume a
    // bounded result.
    case EaseType::EaseInBack: return E::backIn.run(t, 0.0f, 1.0f);
    case EaseType::EaseOutBack: return E::backOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInOutBack: return E::backInOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInBounce: return E::bounceIn.run(t, 0.0f, 1.0f);
    case EaseType::EaseOutBounce: return E::bounceOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInOutBounce: return E::bounceInOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInElastic: return E::elasticIn.run(t, 0.0f, 1.0f);
    case EaseType::EaseOutElastic: return E::elasticOut.run(t, 0.0f, 1.0f);
    case EaseType::EaseInOutElastic: return E::elasticInOut.run(t, 0.0f, 1.0f);
    }
    // Reached only by a value that is none of the named types; it moves linearly.
    return t;
}

} // namespace engine
