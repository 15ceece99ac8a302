#include "engine/scene/Component.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return owner->transform(); }

void Component::SetEnabled(bool value) {
    if (isEnabled == value) return;
    isEnabled = value;
    owner->world()->Refresh(this);
}

void Component::StartCoroutine(Routine routine, const char* name) {
    if (!enableCalled || routine.Done()) return; // like the engines we stand in for: inactive objects run none
    routine.Resume();
    if (routine.Done()) return;
    if (routines.capacity() == 0) routines.reserve(4);
    routines.push_back({std::move(routine), name ? name : "", false});
}

// A routine may stop itself or its siblings while it runs; its frame is then freed only after
// it has suspended, when the tick is over.
void Component::StopCoroutine(const char* name) {
    for (auto& r : routines)
        if (std::strcmp(r.name, name) == 0) r.stopped = true;
    if (!tickingRoutines) EraseFinishedRoutines();
}

void Component::StopAllCoroutines() {
    for (auto& r : routines) r.stopped = true;
    if (!tickingRoutines) EraseFinishedRoutines();
}

bool Component::IsRunning(const char* name) const {
    return std::any_of(routines.begin(), routines.end(), [&](const NamedRoutine& r) {
        return !r.stopped && !r.routine.Done() && std::strcmp(r.name, name) == 0;
    });
}

void Component::EraseFinishedRoutines() {
    std::erase_if(routines, [](const NamedRoutine& r) { return r.stopped || r.routine.Done(); });
}

void Component::TickRoutines() {
    tickingRoutines = true;
    // Index loop: a routine may start another one, which appends.
    for (size_t i = 0; i < routines.size(); ++i) {
        if (!enableCalled) break;
        if (!routines[i].stopped && routines[i].routine.Ready()) routines[i].routine.Resume();
    }
    tickingRoutines = false;
    EraseFinishedRoutines();
}

} // namespace engine
