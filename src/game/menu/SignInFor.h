#pragma once
// What a signed-out player asked for when the sign-in pop-up was offered: it opens once the
// sign-in succeeds.
namespace game {

enum class SignInFor : int { Nothing, Leaderboard, Achievements };

} // namespace game
