#pragma once
// Work that may wait (drawing sounds ahead of need) runs below the frame loop's priority, so it
// takes only what the game leaves.
namespace engine {

class ThreadPriority {
  public:
    // Lowers the calling thread's priority; where the system refuses, it runs on as it was.
    static void LowerCurrent();
};

} // namespace engine
