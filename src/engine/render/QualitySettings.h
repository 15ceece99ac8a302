#pragma once
// The rendering-quality preset and what it changes in what is drawn.
namespace engine {

class QualitySettings {
public:
    static constexpr int kLevelCount = 3; // 0 low, 1 balanced, 2 high
    static void SetQualityLevel(int level);
    static int GetQualityLevel() { return level; }
    static float particleScale;  // multiplies particle counts
    static bool shadows;         // blob shadows drawn
    static float fogDistanceScale;
    static float renderScale;    // fraction of the window's pixels rendered

private:
    static int level;
};

} // namespace engine
