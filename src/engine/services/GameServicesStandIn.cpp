/*
 * Plays the platform's account side: records live in memory, and an accepted score or new unlock
 * rewrites its whole file. Open loads both files; Authenticate then arms a timer that Update runs
 * down until FinishSignIn settles signedIn, which SubmitScore and UnlockAchievement require. Each
 * file has a damaged flag that ties loading to saving: a line that fails to parse sets it, and
 * Save then puts the old file aside before overwriting it.
 */
#include "engine/services/GameServicesStandIn.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/services/ServiceRecordFile.h"
#include "engine/services/ServiceStandIns.h"

namespace engine {

namespace {

// Empty fields are kept, so "a\t\tb" gives three words and a line ending in a tab gives a last
// empty one. The loaders rely on this when they check the exact field count.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        words.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return words;
        start = tab + 1;
    }
}

// The whole text must be the number: "12x" stops before the end and fails, as do an empty text and
// a value too large for T.
template <typename T> bool ParseWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Strict order for sorting: a higher score comes first, and among equals the earlier post, so 500
// posted at 10 precedes 500 posted at 20.
bool Better(const LeaderboardEntry& a, const LeaderboardEntry& b) {
    return a.score != b.score ? a.score > b.score : a.postedAt < b.postedAt;
}

// Reads a record file line by line; false when any part of it could not be read.
template <typename Parse> bool ReadRecords(const std::string& path, Parse parse) {
    std::vector<std::string> lines;
    const auto result = ServiceRecordFile::ReadLines(path, lines);
    bool whole = result != ServiceRecordFile::ReadResult::Damaged;
    // The parse call stands left of && so that it runs for every line; the other way round, the
    // first bad line would stop the rest from loading. A missing file counts as whole.
    for (const std::string& line : lines) whole = parse(SplitTabs(line)) && whole;
    if (!whole) Log::Warning("game services: " + path + " is damaged; its readable lines are kept");
    return whole;
}

} // namespace

// Allows 1 to 128 characters from a fixed set. Tabs and line breaks are outside it, which keeps an
// id or tag from breaking the tab-separated, one-record-per-line files.
bool GameServicesStandIn::IsSafeWord(const std::string& text) {
    if (text.empty() || text.size() > 128) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

int64_t GameServicesStandIn::NowUtc() { return Clock::LocalToUtc(Clock::NowLocalSeconds()); }

std::string GameServicesStandIn::PathOf(const char* file) const { return folder + "/" + file; }

void GameServicesStandIn::Open(const std::string& dir) {
    // The loaders append to the lists, so whatever an earlier folder left must be cleared first.
    Close();
    folder = dir;
    if (folder.empty()) return;
    LoadScores();
    LoadUnlocks();
}

// A sign-in still running is dropped here without its callback being called.
void GameServicesStandIn::Close() {
    folder.clear();
    scores.clear();
    unlocks.clear();
    scoresDamaged = unlocksDamaged = false;
    signedIn = signingIn = false;
    signInDone = nullptr;
    timer = 0;
    screen = GameServicesScreen::None;
    shownLeaderboard.clear();
    submitted = 0;
}

void GameServicesStandIn::LoadScores() {
    scoresDamaged = !ReadRecords(PathOf(kScoresFile), [this](const std::vector<std::string>& w) {
        ScoreRecord r;
        // A score line is id, score, time and tag. Only the tag may be empty, but its tab must
        // still be there to make four fields.
        if (w.size() != 4 || !IsSafeWord(w[0]) || !ParseWhole(w[1], r.entry.score) ||
            !ParseWhole(w[2], r.entry.postedAt) || (!w[3].empty() && !IsSafeWord(w[3])))
            return false;
        r.leaderboardId = w[0];
        r.entry.tag = w[3];
        scores.push_back(r);
        return true;
    });
}

void GameServicesStandIn::LoadUnlocks() {
    unlocksDamaged = !ReadRecords(PathOf(kAchievementsFile), [this](const std::vector<std::string>& w) {
        UnlockRecord r;
        if (w.size() != 2 || !IsSafeWord(w[0]) || !ParseWhole(w[1], r.unlockedAt)) return false;
        r.achievementId = w[0];
        // For an id listed twice the first line wins; the repeat is dropped without marking the
        // file as damaged.
        if (!UnlockedAt(r.achievementId)) unlocks.push_back(r);
        return true;
    });
}

bool GameServicesStandIn::Save(const char* file, const std::string& text, bool& damaged) {
    if (folder.empty()) return false; // opened without a folder: the records live in memory only
    const std::string path = PathOf(file);
    // The flag is the caller's own, passed by reference. It is cleared only once the old file is
    // kept, so later saves make no further copies, while a failed attempt leaves the file
    // untouched and is tried again at the next save.
    if (damaged) {
        if (!ServiceRecordFile::KeepDamaged(path)) {
            Log::Error("game services: could not keep a copy of the damaged " + path + "; it is not overwritten");
            return false;
        }
        damaged = false;
    }
    if (ServiceRecordFile::WriteWhole(path, text)) return true;
    Log::Error("game services: could not write " + path + "; the change holds until the game closes");
    return false;
}

bool GameServicesStandIn::SaveScores() {
    std::string text;
    for (const ScoreRecord& r : scores)
        text += r.leaderboardId + "\t" + std::to_string(r.entry.score) + "\t" + std::to_string(r.entry.postedAt) +
                "\t" + r.entry.tag + "\n";
    return Save(kScoresFile, text, scoresDamaged);
}

bool GameServicesStandIn::SaveUnlocks() {
    std::string text;
    for (const UnlockRecord& r : unlocks) text += r.achievementId + "\t" + std::to_string(r.unlockedAt) + "\n";
    return Save(kAchievementsFile, text, unlocksDamaged);
}

// --- sign-in ---

bool GameServicesStandIn::Authenticate(SignInDone done) {
    if (signingIn) return false;
    // The outcome is read once, here; changing the service's outcome later does not alter a
    // sign-in already running.
    outcome = ServiceStandIns::OutcomeOf(ServiceStandIns::kGameServices);
    signingIn = true;
    signInDone = std::move(done);
    timer = kSignInSeconds;
    // A late answer takes 0.5 + 3.0 = 3.5 seconds in all and still succeeds.
    if (outcome == ServiceOutcome::Late) timer += kLateSeconds;
    if (outcome == ServiceOutcome::Uninitialised) timer = 0; // no service: refused at once
    return true;
}

void GameServicesStandIn::SignOut() {
    signedIn = false;
    screen = GameServicesScreen::None;
}

void GameServicesStandIn::Update(float realDeltaTime) {
    // A pending sign-in never reaches the timer, so signingIn stays true and Authenticate keeps
    // returning false until Close.
    if (!signingIn || outcome == ServiceOutcome::Pending) return;
    timer -= realDeltaTime;
    if (timer <= 0) FinishSignIn();
}

void GameServicesStandIn::FinishSignIn() {
    // Both flags are settled before the callback runs, so it sees the final state. Any outcome
    // other than Success or Late leaves the player signed out.
    signingIn = false;
    signedIn = outcome == ServiceOutcome::Success || outcome == ServiceOutcome::Late;
    // Taken out first: the callback may start another sign-in.
    SignInDone done = std::move(signInDone);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly.
    signInDone = nullptr;
    if (done) done(signedIn);
}

// --- scores and achievements ---

bool GameServicesStandIn::SubmitScore(const std::string& leaderboardId, long long score, const std::string& tag) {
    if (!signedIn || !IsSafeWord(leaderboardId) || (!tag.empty() && !IsSafeWord(tag))) return false;
    scores.push_back({leaderboardId, {score, NowUtc(), tag}});
    ++submitted;
    // The platform keeps the best of each leaderboard; the rest drop off.
    std::stable_sort(scores.begin(), scores.end(), [](const ScoreRecord& a, const ScoreRecord& b) {
        // Groups the records by leaderboard, best first within each, which the trimming below
        // depends on.
        return a.leaderboardId != b.leaderboardId ? a.leaderboardId < b.leaderboardId : Better(a.entry, b.entry);
    });
    size_t kept = 0;
    // Counts this leaderboard's records in sorted order and removes those after the first
    // kKeptScores: with 101 entries the 101st, the worst, goes. That may be the score just posted,
    // and the call can still return true.
    std::erase_if(scores, [&](const ScoreRecord& r) {
        if (r.leaderboardId != leaderboardId) return false;
        return ++kept > kKeptScores;
    });
    return SaveScores();
}

bool GameServicesStandIn::UnlockAchievement(const std::string& achievementId) {
    if (!signedIn || !IsSafeWord(achievementId)) return false;
    if (UnlockedAt(achievementId)) return true; // a repeated unlock changes nothing
    unlocks.push_back({achievementId, NowUtc()});
    return SaveUnlocks();
}

std::vector<LeaderboardEntry> GameServicesStandIn::TopScores(const std::string& leaderboardId, size_t count) const {
    std::vector<LeaderboardEntry> top;
    for (const ScoreRecord& r : scores)
        if (r.leaderboardId == leaderboardId) top.push_back(r.entry);
    // Records loaded from the file stay in file order until the next submit sorts them, so the
    // copy is sorted here before it is cut to count.
    std::stable_sort(top.begin(), top.end(), Better);
    if (top.size() > count) top.resize(count);
    return top;
}

std::optional<int64_t> GameServicesStandIn::UnlockedAt(const std::string& achievementId) const {
    for (const UnlockRecord& r : unlocks)
        if (r.achievementId == achievementId) return r.unlockedAt;
    return std::nullopt;
}

// --- screens ---

void GameServicesStandIn::ShowLeaderboard(const std::string& leaderboardId) {
    shownLeaderboard = leaderboardId;
    screen = GameServicesScreen::Leaderboard;
}

void GameServicesStandIn::ShowAchievements() {
    if (signedIn) screen = GameServicesScreen::Achievements;
}

void GameServicesStandIn::CloseScreen() { screen = GameServicesScreen::None; }

} // namespace engine
