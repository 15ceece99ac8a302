#pragma once
// Which offer the main menu's campaign button shows this step: the starter kit for new players
// who lack its plane and remove-ads, else the discount on the store's packs on the 5th, 15th and
// 25th of the month. Both need the store to have answered.
#include "game/core/DiscountCampaignType.h"

namespace game {

struct CampaignChoice {
    bool starterKit = false;
    bool discount = false;
    DiscountCampaignType discountType = DiscountCampaignType::DiscountSet3;

    bool Any() const { return starterKit || discount; }
    bool operator==(const CampaignChoice&) const = default;
};

} // namespace game
