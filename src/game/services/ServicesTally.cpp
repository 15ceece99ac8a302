/*
 * Puts the ad counts kept by NxAdmobManager and the purchase count kept by NxIAPManager into the
 * run summary under "services", replacing a block already stored there.
 */
#include "game/services/ServicesTally.h"

#include <nlohmann/json.hpp>

#include "game/services/NxAdmobManager.h"
#include "game/services/NxIAPManager.h"

namespace game {

void ServicesTally::AppendSummary(nlohmann::ordered_json& summary) {
    const AdTally& ads = NxAdmobManager::Tally();
    summary["services"] = {
        {"ads", {{"interstitials", ads.interstitialsShown}, {"banners", ads.bannersShown}}},
        {"videos", {{"shown", ads.videosShown}, {"rewarded", ads.videosRewarded}}},
        {"purchases", NxIAPManager::purchasesCompleted},
    };
}

} // namespace game
