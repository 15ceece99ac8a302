#pragma once
// A state-variable filter (trapezoidal form): stable while its cutoff sweeps, and it gives low,
// band and high pass from one pass.
#include <algorithm>
#include <cmath>

namespace content {

class SvFilter {
public:
    struct Output {
        float low, band, high;
    };

    void Set(float cutoffHz, float resonance, int sampleRate) {
        float fc = std::clamp(cutoffHz, 10.0f, 0.45f * static_cast<float>(sampleRate));
        float g = std::tan(3.14159265f * fc / static_cast<float>(sampleRate));
        k = 1.0f / std::max(resonance, 0.1f);
        a1 = 1.0f / (1.0f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }

    Output Process(float x) {
        float v3 = x - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        return Output{v2, v1, x - k * v1 - v2};
    }
    float Low(float x) { return Process(x).low; }
    float Band(float x) { return Process(x).band; }
    float High(float x) { return Process(x).high; }

private:
    float k = 1.0f, a1 = 0, a2 = 0, a3 = 0;
    float ic1 = 0, ic2 = 0;
};

} // namespace content
