#include "engine/services/ServiceStandIns.h"

#include <array>

namespace engine {

std::map<std::string, ServiceOutcome, std::less<>> ServiceStandIns::outcomes;

bool ServiceStandIns::IsKnownService(std::string_view name) {
    constexpr std::array<std::string_view, 4> kServices{kStore, kAds, kVideo, kGameServices};
    for (std::string_view known : kServices)
        if (known == name) return true;
    return false;
}

// Replaces any earlier outcome and does not check the name; Apply does that for text input.
void ServiceStandIns::SetOutcome(std::string_view service, ServiceOutcome outcome) {
    outcomes[std::string(service)] = outcome;
}

ServiceOutcome ServiceStandIns::OutcomeOf(std::string_view service) {
    // The map's std::less<> lets find take the string_view directly, without building a string.
    auto it = outcomes.find(service);
    return it == outcomes.end() ? ServiceOutcome::Success : it->second;
}

bool ServiceStandIns::Apply(std::string_view service, std::string_view outcome, std::string& error) {
    if (!IsKnownService(service)) {
        error = "unknown service '" + std::string(service) + "' (store, ads, video, games)";
        return false;
    }
    auto parsed = ParseServiceOutcome(outcome);
    if (!parsed) {
        error = "unknown outcome '" + std::string(outcome) +
                "' (success, cancel, fail, pending, late, uninitialised, "
                "completed, fill, failed, nofill, error, closed, skipped)";
        return false;
    }
    SetOutcome(service, *parsed);
    return true;
}

bool ServiceStandIns::ParseAssignment(std::string_view text, std::string& error) {
    const auto eq = text.find('=');
    if (eq == std::string_view::npos) {
        error = "expected NAME=OUTCOME, got '" + std::string(text) + "'";
        return false;
    }
    // Splits at the first '=': "store=cancel" gives "store" and "cancel", while "store=a=b" is
    // refused because "a=b" is no outcome.
    return Apply(text.substr(0, eq), text.substr(eq + 1), error);
}

void ServiceStandIns::Reset() { outcomes.clear(); }

} // namespace engine
