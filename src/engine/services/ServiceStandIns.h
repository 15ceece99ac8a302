#pragma once
// The answer each local service stand-in gives, chosen per service by name: from the command
// line (--service store=cancel), a UI script (service store cancel) or a test. A service never
// named answers with success.
#include <map>
#include <string>
#include <string_view>

#include "engine/services/ServiceOutcome.h"

namespace engine {

class ServiceStandIns {
  public:
    static constexpr std::string_view kStore = "store";
    static constexpr std::string_view kAds = "ads";
    static constexpr std::string_view kVideo = "video";
    static constexpr std::string_view kGameServices = "games";

    static bool IsKnownService(std::string_view name);
    static void SetOutcome(std::string_view service, ServiceOutcome outcome);
    static ServiceOutcome OutcomeOf(std::string_view service);
    // "NAME=OUTCOME"; false with `error` set for an unknown service or outcome.
    static bool ParseAssignment(std::string_view text, std::string& error);
    // Checks and applies one service and outcome word; the UI script and the flag share it.
    static bool Apply(std::string_view service, std::string_view outcome, std::string& error);
    static void Reset();

  private:
    static std::map<std::string, ServiceOutcome, std::less<>> outcomes;
};

} // namespace engine
