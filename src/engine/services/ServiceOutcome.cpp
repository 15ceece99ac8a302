/*
 * Translates between outcome words and ServiceOutcome values by scanning one table in order.
 * Several words may share a value, so parsing accepts every spelling while naming returns the
 * first one listed: "fill" parses to Success, which is named "success". Matching is exact,
 * including case.
 */
#include "engine/services/ServiceOutcome.h"

#include <array>
#include <utility>

namespace engine {

namespace {
// The first spelling of an outcome is its name; the others read more naturally in ad scripts.
constexpr std::array<std::pair<std::string_view, ServiceOutcome>, 13> kNames{{
    {"success", ServiceOutcome::Success},
    {"cancel", ServiceOutcome::Cancel},
    {"fail", ServiceOutcome::Fail},
    {"pending", ServiceOutcome::Pending},
    {"late", ServiceOutcome::Late},
    {"uninitialised", ServiceOutcome::Uninitialised},
    {"nofill", ServiceOutcome::NoFill},
    {"error", ServiceOutcome::Error},
    {"closed", ServiceOutcome::Closed},
    {"skipped", ServiceOutcome::Skipped},
    {"completed", ServiceOutcome::Success},
    {"fill", ServiceOutcome::Success},
    {"failed", ServiceOutcome::Fail},
}};
} // namespace

std::optional<ServiceOutcome> ParseServiceOutcome(std::string_view word) {
    for (const auto& [name, outcome] : kNames)
        if (name == word) return outcome;
    return std::nullopt;
}

std::string_view ServiceOutcomeName(ServiceOutcome outcome) {
    for (const auto& [name, value] : kNames)
        if (value == outcome) return name;
    // Reached only for a value that no table row holds, such as a number cast to the enum.
    return "success";
}

} // namespace engine
