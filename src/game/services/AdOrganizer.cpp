/*
 * Runs the ad timer on fixed steps and keeps the gap at 120 seconds or more: asking for 60 gives
 * 120.
 */
#include "game/services/AdOrganizer.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace game {

void AdOrganizer::Awake() { gameObject()->world()->DontDestroyOnLoad(gameObject()); }

void AdOrganizer::FixedUpdate() { adTimer += engine::Time::deltaTime(); }

void AdOrganizer::SetTimeBetweenAds(float durationInSeconds) {
    timeBetweenAds = std::max(durationInSeconds, kMinTimeBetweenAds);
}

} // namespace game
