#pragma once
// What the message box's main button does; stored as a 32-bit integer.
namespace game {

enum class MessageBoxType : int {
    Info = 0,            // OK closes
    Quit = 1,            // OK ends the application
    PopupIAPRequest = 2, // OK starts the offered purchase; the box stays as the waiting box
    PopupIAPResult = 3,  // OK and close report the result, then close
    CalibrateAndGo = 4,  // OK takes tilt steering with the sampled calibration and starts a run
    Tutorial = 5,        // OK and close end the tutorial pause
};

} // namespace game
