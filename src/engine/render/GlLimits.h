#pragma once
// What the current GL context can draw into, asked of the context itself: the window is kept
// within it, and so is the scene's off-screen target.
namespace engine {

class GlLimits {
  public:
    // The largest side a colour texture and a renderbuffer may have; `cap` where the context
    // names no limit.
    static int LargestTargetSide(int cap);
    // The same, within the viewport's limits too: the largest window the context draws into.
    static int LargestDrawableSide(int cap);
};

} // namespace engine
