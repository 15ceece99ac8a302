#pragma once
// The kinds of banner the event display shows; the values are the game's own.
namespace game {

enum class EventDisplayType { MissionEvent = 0, InfoEvent = 1, DailyEvent = 2 };

} // namespace game
