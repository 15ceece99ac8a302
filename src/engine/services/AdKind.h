#pragma once
// The three kinds of ad an advertising network serves.
namespace engine {

enum class AdKind : int { Banner = 0, Interstitial = 1, Rewarded = 2 };
inline constexpr int kAdKindCount = 3;

} // namespace engine
