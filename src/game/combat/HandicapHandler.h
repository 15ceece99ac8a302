#pragma once
// Puts obstacles and enemies from the pool on the markers of every newly laid terrain piece, as
// many as the run's difficulty pays for, and sends those of the piece left behind back.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class HandicapPoolManager;
class LandscapeManager;

class HandicapHandler : public engine::Component {
  public:
    static constexpr int kSlotCount = 3;
    static constexpr int kSlotCapacity = 64;

    struct PlacedHandicap {
        engine::GameObject* object = nullptr;
        bool hit = false; // the plane touched it while it stood here
    };

    float difficultyCoeff = 1.2f;
    std::array<std::vector<PlacedHandicap>, kSlotCount> handicapList;
    int currentHandicapListIndex = 0;
    int nextHandicapListIndex = 1;
    LandscapeManager* landscapeManager = nullptr;
    HandicapPoolManager* handicapPoolManager = nullptr;

    HandicapHandler();
    void Start() override;

    // Called by the landscape right after it laid a new piece.
    void PutHandicaps();
    void PutHandicapsOn(engine::GameObject* piece);
    // Records that the plane ran into one of the handicaps placed here.
    void MarkHit(const engine::GameObject* handicap);
    int PlacedCount() const;

  private:
    void FindReferences();
    void ClearHandicaps();
    void addHandicap(const std::string& handicapType, engine::Transform* trans,
                     float& availableDifficultyLevel);
    engine::GameObject* NextAvailableHandicap(const std::string& handicapType,
                                              float& availableDifficultyLevel);
};

} // namespace game
