/*
 * Fills the achievements page from two sources: the platform says whether and when each
 * achievement was unlocked, the player's stats give the progress of the rest. Tile works out how
 * one entry reads without touching the scene, and Fill writes that into widgets found by name plus
 * index, counting the unlocked ones for the header line. Nothing is kept between calls, so later
 * changes show only after another Fill.
 */
#include "game/services/AchievementsScreen.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/services/GameServicesStandIn.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/core/PlayerStats.h"
#include "game/localization/LanguageHelper.h"
#include "game/services/GameAchievements.h"
#include "game/services/LeaderboardScreen.h"

namespace game {

namespace {

constexpr const char* kTick = "\xE2\x9C\x93";
constexpr engine::Color kLockedTop = engine::Color::Hex(0x9a94a0), kLockedBottom = engine::Color::Hex(0x6b6570);
constexpr engine::Color kOpenTop = engine::Color::Hex(0xffd34d), kOpenBottom = engine::Color::Hex(0xf2813a);
constexpr engine::Color kOpenTile = engine::Color::Hex(0xfff1c4), kLockedTile = engine::Color::Hex(0xf1ebe3);

// Inactive objects must be included: Fill hides the bar of an unlocked tile and has to find it
// again next time.
template <typename T> T* Find(engine::World& world, const std::string& name) {
    return world.FindComponentIncludingInactive<T>(name);
}

// A missing label is skipped, so a page without it still fills.
void SetText(engine::World& world, const std::string& name, const std::string& text) {
    if (auto* label = Find<engine::Label>(world, name)) label->text = text;
}

} // namespace

// An unlock date decides alone; the stats are not consulted then, even if they lie below the
// threshold.
AchievementsScreen::TileState AchievementsScreen::Tile(const GameAchievement& achievement,
                                                       std::optional<int64_t> unlockedAt, const PlayerStats& stats) {
    TileState tile;
    if (unlockedAt) {
        tile.unlocked = true;
        tile.mark = kTick;
        tile.progress = 1;
        tile.progressText =
            LanguageHelper::FillPlaceholders(LanguageHelper::GetText("AchievementUnlocked"),
                                             {LeaderboardScreen::DateText(*unlockedAt)});
        return tile;
    }
    // Clamped so the bar and text never pass the goal: 7000 towards 5000 reads as 5000. The
    // threshold must be above zero, as it is the divisor below.
    const long long value = std::clamp(
        GameAchievements::CounterValue(achievement.counter, stats.localMaxScore, stats), 0LL, achievement.threshold);
    tile.progress = static_cast<float>(static_cast<double>(value) / static_cast<double>(achievement.threshold));
    // The cast cuts decimals off, so 1999 of 2000 shows 99 and not 100 while the tile is locked.
    tile.mark = LanguageHelper::FormatPercent(static_cast<int>(tile.progress * 100));
    tile.progressText = LanguageHelper::FillPlaceholders(
        LanguageHelper::GetText("AchievementProgress"),
        {LanguageHelper::FormatNumber(value), LanguageHelper::FormatNumber(achievement.threshold)});
    return tile;
}

// Sets both looks of each tile explicitly, so a refill leaves nothing over from the previous
// state.
void AchievementsScreen::Fill(engine::World& world, const engine::GameServicesStandIn& platform,
                              const PlayerStats& stats) {
    int unlocked = 0;
    for (int i = 0; i < kTileCount; ++i) {
        // The position in All() picks the widgets, entry 0 filling "lblAchievementName0"; the list
        // needs at least kTileCount entries.
        const GameAchievement& a = GameAchievements::All()[static_cast<size_t>(i)];
        const TileState tile = Tile(a, platform.UnlockedAt(std::string(a.id)), stats);
        unlocked += tile.unlocked ? 1 : 0;
        const std::string n = std::to_string(i);
        SetText(world, "lblAchievementName" + n, LanguageHelper::GetText(a.nameKey));
        // The description's text key is the name key with "_Desc" added.
        SetText(world, "lblAchievementDesc" + n, LanguageHelper::GetText(std::string(a.nameKey) + "_Desc"));
        SetText(world, "lblAchievementMark" + n, tile.mark);
        SetText(world, "lblAchievementProgress" + n, tile.progressText);
        if (auto* bar = Find<engine::ProgressBar>(world, "barAchievement" + n)) {
            bar->value = tile.progress;
            bar->gameObject()->SetActive(!tile.unlocked);
        }
        if (auto* disc = Find<engine::Sprite>(world, "imgAchievementMark" + n)) {
            disc->color = tile.unlocked ? kOpenTop : kLockedTop;
            disc->bottomColor = tile.unlocked ? kOpenBottom : kLockedBottom;
        }
        if (auto* card = Find<engine::Sprite>(world, "panelAchievement" + n))
            card->color = tile.unlocked ? kOpenTile : kLockedTile;
    }
    SetText(world, kCountName,
            LanguageHelper::FillPlaceholders(LanguageHelper::GetText("AchievementsCount"),
                                             {std::to_string(unlocked), std::to_string(kTileCount)}));
}

} // namespace game
