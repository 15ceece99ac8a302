#include "engine/services/ServiceOutcome.h"

#include <array>
#include <utility>

namespace engine {

namespace {
constexpr std::array<std::pair<std::string_view, ServiceOutcome>, 6> kNames{{
    {"success", ServiceOutcome::Success},
    {"cancel", ServiceOutcome::Cancel},
    {"fail", ServiceOutcome::Fail},
    {"pending", ServiceOutcome::Pending},
    {"late", ServiceOutcome::Late},
    {"uninitialised", ServiceOutcome::Uninitialised},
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
    return "success";
}

} // namespace engine
