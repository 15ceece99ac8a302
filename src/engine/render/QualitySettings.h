#pragma once
// The rendering-quality preset and what it changes in what is drawn.
//
// Presets (SetQualityLevel fills the fields below; they may be changed one by one afterwards):
//   0 "Fast":     render scale 0.75, particles x0.5, no blob shadows, fog 25 % nearer, no MSAA
//   1 "Balanced": render scale 1, particles x1, blob shadows, fog as authored, no MSAA
//   2 "Best":     as Balanced, with 4x multisampling
// A software rasteriser draws the scene at full size without multisampling whatever the preset:
// there the off-screen target costs more than it saves (see GlesRenderer).
// The game's own levels (GraphicsQuality High, Medium and Low) all select preset 1 and a frame
// rate; Low then switches off the plane's blob shadow and trails and clears the camera to a plain
// colour itself, and High and Medium differ only in how many effect particles the game emits.
namespace engine {

class QualitySettings {
  public:
    static constexpr int kLevelCount = 3;
    static constexpr int kFast = 0, kBalanced = 1, kBest = 2;
    static void SetQualityLevel(int level);
    static int GetQualityLevel() { return level; }
    static float particleScale;    // multiplies particle counts and rates
    static bool shadows;           // blob shadows drawn
    static float fogDistanceScale; // multiplies the fog's start and end (and so how far is drawn)
    static float renderScale;      // fraction of the window's pixels the 3D scene is rendered at
    static int antiAliasing;       // multisample count for the 3D scene: 0, 2 or 4

  private:
    static int level;
};

} // namespace engine
