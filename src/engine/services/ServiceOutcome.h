#pragma once
// How a stand-in for a platform service answers. The real services do all of these, so every
// screen that talks to one has to cope with each of them.
#include <optional>
#include <string_view>

namespace engine {

enum class ServiceOutcome : int {
    Success = 0,       // answers at once and does what was asked
    Cancel = 1,        // the player backs out of the platform's own sheet
    Fail = 2,          // the platform refuses (payment declined, no fill, network)
    Pending = 3,       // the request is taken but never answered in this process
    Late = 4,          // succeeds, but only after a few seconds
    Uninitialised = 5, // the service never comes up
    NoFill = 6,        // an ad load answers with no ad to show
    Error = 7,         // an ad load answers with an error
    Closed = 8,        // the player closes an ad before it has ended
    Skipped = 9,       // the player skips a video; it ends without its reward
};

// The script and command-line spelling of an outcome; nullopt for an unknown word.
std::optional<ServiceOutcome> ParseServiceOutcome(std::string_view word);
std::string_view ServiceOutcomeName(ServiceOutcome outcome);

} // namespace engine
