/*
 * Fills the leaderboard page's labels from the platform's best scores. Fill asks for the top
 * entries, finds each label by the name CellName builds, and writes rank, score, date and plane as
 * text. DateText and PlaneText turn the stored time and tag into words in the player's language.
 * Labels must carry exactly the names CellName gives.
 */
#include "game/services/LeaderboardScreen.h"

#include <charconv>
#include <cstdio>

#include "engine/platform/Clock.h"
#include "engine/scene/World.h"
#include "engine/services/GameServicesStandIn.h"
#include "engine/ui/Label.h"
#include "game/localization/LanguageHelper.h"

namespace game {

namespace {

void SetText(engine::World& world, const std::string& name, const std::string& text) {
    // A label missing from the scene is skipped.
    if (auto* label = world.FindComponentIncludingInactive<engine::Label>(name)) label->text = text;
}

std::string TwoDigits(int v) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", v);
    return text;
}

} // namespace

// Row 0, column 3 gives "lblLeaderboardRow0Plane"; row -1, column 1 gives
// "lblLeaderboardHeaderScore". The column must be 0 to 3, as it indexes the array unchecked.
std::string LeaderboardScreen::CellName(int row, int column) {
    static constexpr const char* kColumns[kColumnCount] = {"Rank", "Score", "Date", "Plane"};
    return "lblLeaderboard" + (row < 0 ? std::string("Header") : "Row" + std::to_string(row)) + kColumns[column];
}

std::string LeaderboardScreen::DateText(int64_t utcSeconds) {
    // Shifted to local time before it is split, so a score posted near midnight shows the player's
    // own calendar day.
    const engine::LocalDateTime t = engine::Clock::FromSeconds(engine::Clock::UtcToLocal(utcSeconds));
    return LanguageHelper::FillPlaceholders(LanguageHelper::GetText("ServicesDate"),
                                            {std::to_string(t.year), TwoDigits(t.month), TwoDigits(t.day)});
}

std::string LeaderboardScreen::PlaneText(const std::string& tag) {
    int index = -1;
    const char* end = tag.data() + tag.size();
    auto [ptr, ec] = std::from_chars(tag.data(), end, index);
    // The whole tag must be a plane index. An empty tag fails to parse, "3x" stops before the end,
    // "-1" is negative, and each of them shows as a dash.
    if (ec != std::errc() || ptr != end || index < 0 || index >= LanguageHelper::kPlaneCount) return "-";
    return LanguageHelper::GetPlaneNameText(index);
}

void LeaderboardScreen::Fill(engine::World& world, const engine::GameServicesStandIn& platform,
                             const std::string& leaderboardId) {
    const auto top = platform.TopScores(leaderboardId, kRowCount);
    // Unused rows are written too, with empty text, so nothing stays from an earlier fill. With 3
    // entries, rows 3 to 9 are blanked.
    for (int r = 0; r < kRowCount; ++r) {
        const bool used = r < static_cast<int>(top.size());
        const engine::LeaderboardEntry* e = used ? &top[static_cast<size_t>(r)] : nullptr;
        SetText(world, CellName(r, 0), used ? std::to_string(r + 1) + "." : "");
        SetText(world, CellName(r, 1), used ? LanguageHelper::FormatNumber(e->score) : "");
        SetText(world, CellName(r, 2), used ? DateText(e->postedAt) : "");
        SetText(world, CellName(r, 3), used ? PlaneText(e->tag) : "");
    }
    // Signed out takes precedence over an empty list; otherwise the empty note clears an earlier
    // one.
    std::string note;
    if (!platform.IsSignedIn()) note = LanguageHelper::GetText("LeaderboardSignedOut");
    else if (top.empty()) note = LanguageHelper::GetText("LeaderboardEmpty");
    SetText(world, kNoteName, note);
}

} // namespace game
