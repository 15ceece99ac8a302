#pragma once
// The "services" block of a run summary: ads and videos shown, videos rewarded, purchases.
#include <nlohmann/json_fwd.hpp>

namespace game {

class ServicesTally {
  public:
    static void AppendSummary(nlohmann::ordered_json& summary);
};

} // namespace game
