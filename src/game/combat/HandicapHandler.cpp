/*
 * Stocks each newly laid terrain piece with pooled copies and takes them back later.
 * PutHandicapsOn empties the next slot of a three-slot ring, walks the piece's markers while a
 * difficulty budget lasts, and records every copy it activates in the current slot. MarkHit flags
 * those entries, and the flag decides whether a copy counts as dodged when its slot is emptied.
 */
#include "game/combat/HandicapHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/combat/CombatTally.h"
#include "game/combat/HandicapPoolManager.h"
#include "game/combat/PoolParking.h"
#include "game/core/Globals.h"
#include "game/core/ObjectProperties.h"
#include "game/world/LandscapeManager.h"

namespace game {

HandicapHandler::HandicapHandler() {
    for (auto& slot : handicapList)
        slot.reserve(kSlotCapacity);
}

void HandicapHandler::FindReferences() {
    if (handicapPoolManager) return;
    if (engine::GameObject* main = gameObject()->world()->FindIncludingInactive("Main Manager"))
        handicapPoolManager = main->GetComponent<HandicapPoolManager>();
}

void HandicapHandler::Start() {
    FindReferences();
}

void HandicapHandler::PutHandicaps() {
    if (!landscapeManager) landscapeManager = GetComponent<LandscapeManager>();
    if (landscapeManager) PutHandicapsOn(landscapeManager->lastTerrain);
}

void HandicapHandler::ClearHandicaps() {
    for (PlacedHandicap& h : handicapList[nextHandicapListIndex]) {
        if (!h.hit) CombatTally::handicapsDodged += 1;
        PoolParking::Park(h.object);
    }
    handicapList[nextHandicapListIndex].clear();
}

void HandicapHandler::PutHandicapsOn(engine::GameObject* piece) {
    FindReferences();
    // Clearing runs one slot ahead of filling. With current 0, slot 1 is emptied and slot 0
    // filled; two pieces later slot 0 is emptied, so copies outlive the laying of one further
    // piece. A null piece still turns the ring.
    nextHandicapListIndex = (currentHandicapListIndex + 1) % kSlotCount;
    ClearHandicaps();
    // A difficulty of 5 with the default coefficient of 1.2 gives a budget of 6 for the whole
    // piece.
    float budget = difficultyCoeff * static_cast<float>(Globals::gameStats.difficulty);
    engine::Transform* markers = nullptr;
    if (piece)
        for (engine::Transform* child : piece->transform()->Children())
            if (child->gameObject()->name == "HandicapPositions") {
                markers = child;
                break;
            }
    if (markers && handicapPoolManager && markers->childCount() > 0 && budget > 0)
        for (engine::Transform* marker : markers->Children()) {
            // The budget is passed by reference and shrinks with each copy placed, so earlier
            // markers get first call on it.
            addHandicap(marker->gameObject()->tag, marker, budget);
            if (budget <= 0) break;
        }
    currentHandicapListIndex = nextHandicapListIndex;
}

void HandicapHandler::addHandicap(const std::string& handicapType, engine::Transform* trans,
                                  float& availableDifficultyLevel) {
    engine::GameObject* handicap = NextAvailableHandicap(handicapType, availableDifficultyLevel);
    if (!handicap) return;
    // The pose is set before activation, so the copy never becomes active at its old place.
    handicap->transform()->SetPosition(trans->position());
    handicap->transform()->SetRotation(trans->rotation());
    handicap->SetActive(true);
    handicapList[currentHandicapListIndex].push_back({handicap, false});
    CombatTally::handicapsPlaced += 1;
}

engine::GameObject* HandicapHandler::NextAvailableHandicap(const std::string& handicapType,
                                                           float& availableDifficultyLevel) {
    std::vector<engine::GameObject*>* list = handicapPoolManager->GetHandicapList(handicapType);
    if (!list) return nullptr;
    // The first free copy that fits the budget wins; a dearer one is passed over, not the end of
    // the search. With 6 left, a copy priced 8 is skipped and one priced 4 is taken, leaving 2. A
    // copy without ObjectProperties costs nothing.
    for (engine::GameObject* copy : *list) {
        if (!PoolParking::IsFree(copy)) continue;
        auto* props = copy->GetComponent<ObjectProperties>();
        float price = props ? static_cast<float>(props->difficultyLevel) : 0.0f;
        if (price > availableDifficultyLevel) continue;
        availableDifficultyLevel -= price;
        return copy;
    }
    return nullptr;
}

void HandicapHandler::MarkHit(const engine::GameObject* handicap) {
    for (auto& slot : handicapList)
        for (PlacedHandicap& h : slot)
            if (h.object == handicap) h.hit = true;
}

int HandicapHandler::PlacedCount() const {
    int count = 0;
    // A copy parked before its slot is cleared keeps its entry, so the parked ones are left out
    // here.
    for (const auto& slot : handicapList)
        for (const PlacedHandicap& h : slot)
            count += !PoolParking::IsFree(h.object);
    return count;
}

} // namespace game
