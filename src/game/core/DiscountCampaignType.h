#pragma once
// Which discount set a running campaign applies in the store.
namespace game {

enum class DiscountCampaignType : int { DiscountSet3 = 0, DiscountSet4 = 1, DiscountSet5 = 2 };

} // namespace game
