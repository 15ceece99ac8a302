#pragma once
// Fills every newly laid terrain piece with collectibles from its "Items" markers, spaces fuel,
// gems and power items out in time, and every frame spins, pulls or pushes and collects what the
// plane touches. Placed items are held in a ring of three slots, one per laid piece.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/combat/PlacedItem.h"
#include "game/combat/PlaneLocator.h"
#include "game/core/ShieldMode.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class ItemPoolManager;
class LandscapeManager;
class AudioManager;
class MessageBoxManager;

class ItemHandler : public engine::Component {
  public:
    static constexpr int kSlotCount = 3;
    static constexpr int kFuelRowLength = 5;
    static constexpr float kFuelRowCentre = 2.5f;
    static constexpr float kPickHeightWindow = 4.0f; // |dy| below this
    static constexpr float kPickDistance = 5.0f;     // fuel, gems, power items
    static constexpr float kCoinPickSqrDistance = 25.0f;
    static constexpr float kMagnetRange = 90.0f;
    static constexpr float kMagnetMinimumSpeed = 100.0f; // units per second
    static constexpr float kRepelRange = 9.0f;
    static constexpr float kFuelRespawnBase = 15.0f;
    static constexpr float kFuelRespawnPerDifficulty = 0.5f;
    static constexpr float kFuelPerCan = 10.0f;
    static constexpr int kGemRespawnMin = 40, kGemRespawnFirstMaxExclusive = 80, kGemRespawnMaxBase = 49;
    static constexpr int kGemRespawnPerFinderUpgrade = 3;
    static constexpr int kPowerRespawnMin = 10, kPowerRespawnFirstMaxExclusive = 15,
                         kPowerRespawnMaxBase = 14;
    static constexpr int kCoinRowMin = 12, kCoinRowMaxExclusive = 16;
    static constexpr float kGemBackSpacingFactor = 4.0f;
    static constexpr float kReferenceRetryInterval = 1.0f;

    float elevationDist = 5.3f;
    float strafeDist = 9.2f;
    float rotateSpeed = 120.0f;
    engine::Vector3 rotateAxis{0, 1, 0};
    float backRotateSpeed = 80.0f;
    engine::Vector3 backRotateAxis{0, 0, 1};
    engine::Transform* planeObjTrans = nullptr;
    float magnetForceCoeff = 60000.0f;
    float backSpacing = -0.5f;
    float fuelRespawnTime = 15.0f;
    float fuelRespawnElapsedTime = 0;
    float fuelSpacing = 35.0f;
    float coinSpacing = 18.0f;
    float gemRespawnTime = 30.0f;
    float gemRespawnElapsedTime = 0;
    float powerUpRespawnTime = 18.0f;
    float powerUpRespawnElapsedTime = 0;

    // One slot per laid piece; an item and its back travel together.
    std::array<std::vector<PlacedItem>, kSlotCount> fuelList, coinList, gemList, powerUpList;
    int currentFuelListIndex = 0, currentCoinListIndex = 0, currentGemListIndex = 0,
        currentPowerUpListIndex = 0;
    int nextFuelListIndex = 1, nextCoinListIndex = 1, nextGemListIndex = 1, nextPowerUpListIndex = 1;
    engine::Vector3 upDir{0, 1, 0};
    std::array<engine::Vector3, 3> selectedPositionList{};
    int selectedPositionCount = 0;

    LandscapeManager* landscapeManager = nullptr;
    ItemPoolManager* itemPoolManager = nullptr;
    AudioManager* audioManager = nullptr;
    MessageBoxManager* messageBoxManager = nullptr;
    engine::Transform* camTrans = nullptr;
    PlaneLocator plane;
    float referenceRetryTimer = 0;

    ItemHandler();
    void Start() override;
    void Update() override;

    // Called by the landscape for its newest piece, after the handicaps.
    void PutItems();
    // The same for a given piece, entry heading and right-hand side of its exit.
    void PutItemsOn(engine::GameObject* piece, const engine::Vector3& enterDirection,
                    const engine::Vector3& rightDirection);

    // Offset of a keypad cell from its marker.
    engine::Vector3 CellOffset(char digit, const engine::Vector3& right) const;
    // Fills selectedPositionList with the cells of a coin marker for the given number of rows.
    void ChooseCoinCells(std::string_view digits, int rows, std::array<char, 3>& cells, int& count) const;
    static ShieldMode ModeForTag(std::string_view tag, bool& isPowerUp);
    int PlacedCount() const;

  private:
    void FindReferences();
    void ClearSlot(std::vector<PlacedItem>& slot);
    void PlaceFromMarkers(engine::GameObject* piece, const engine::Vector3& enterDirection,
                          const engine::Vector3& rightDirection);
    void AddFuelRow(const engine::Vector3& p, const engine::Quaternion& rotation, const engine::Vector3& d);
    void AddCoinRow(const engine::Vector3& p, const engine::Quaternion& rotation, const engine::Vector3& d);
    void AddGem(const engine::Vector3& p, const engine::Quaternion& rotation, const engine::Vector3& d);
    void AddPowerItem(const engine::Vector3& p, const engine::Quaternion& rotation, const engine::Vector3& d);
    void UpdateFuel(const engine::Vector3& q, float dt);
    void UpdateCoins(const engine::Vector3& q, float dt);
    void UpdateGems(const engine::Vector3& q, float dt);
    void UpdatePowerItems(const engine::Vector3& q, float dt);
    void CollectPowerItem(engine::GameObject* item);
    void PlayPickEffect(const engine::Vector3& position);
    bool IsPlaneAvailable();
    char RandomCell(std::string_view digits) const;
    // The one-time tutorial box; the flag is set only once the box was shown.
    void ShowTutorial(bool& shownFlag, const std::string& (*text)());
};

} // namespace game
