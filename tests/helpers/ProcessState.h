#pragma once
// The game keeps its records process-wide, as on the phone: Globals, MenuGlobals, the clock, the
// random generator, input, the preference store, the screen, quality and render settings, the
// text tables' language, the tallies. Every test starts from the state the process had before
// its first test: a listener puts all of it back before each test, so no fixture resets its own
// part and tests pass in any order within one process.
//
// Call ResetProcessState() yourself only where a test plays a second launch of the game within
// itself and wants it to start as a new process would.
namespace testhelpers {

void ResetProcessState();

} // namespace testhelpers
