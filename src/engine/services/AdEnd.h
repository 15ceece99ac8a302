#pragma once
// How a full-screen ad on screen came to an end.
namespace engine {

enum class AdEnd : int {
    Completed = 0,   // shown to its end (a video's reward is earned), then closed
    ClosedEarly = 1, // the player closed it before its end
    Skipped = 2,     // the player skipped the video
    ShowFailed = 3,  // it could not be shown at all
};

} // namespace engine
