#pragma once
// Every collectible of the game, made once per process on "Main Manager" and parked when free:
// fuel cans, coins, gems, power-ups, power-downs, the coloured backs behind them and the pick-up
// flashes.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/combat/PoolParking.h"
#include "game/core/IPoolManager.h"

namespace game {

class ItemPoolManager : public engine::Component, public IPoolManager {
  public:
    static constexpr int kFuelCount = 11;
    static constexpr int kCoinCount = 191;
    static constexpr int kGemCount = 3;
    static constexpr int kCopiesPerPowerTemplate = 2;
    static constexpr int kBackYellowCount = 8;
    static constexpr int kBackRedCount = 3;
    static constexpr int kBackGreenCount = 3;
    static constexpr int kPickEffectCount = 4;

    std::string fuelTemplate, coinTemplate, gemTemplate;
    std::vector<std::string> powerUpTemplateList, powerDownTemplateList;
    std::string backYellowTemplate, backRedTemplate, backGreenTemplate;
    std::string pickEffectTemplate;

    std::vector<engine::GameObject*> fuelPool, coinPool, gemPool, powerUpPool, powerDownPool;
    std::vector<engine::GameObject*> backYellowPool, backRedPool, backGreenPool;
    std::vector<engine::GameObject*> pickEffectPool;
    int fuelPoolIndex = 0, coinPoolIndex = 0, gemPoolIndex = 0;
    int backYellowPoolIndex = 0, backRedPoolIndex = 0, backGreenPoolIndex = 0;
    int pickEffectPoolIndex = 0;

    void InitializePool() override;
    void ResetPool() override;
    bool IsInitialized() const { return initialized; }
    // Every pooled object, for counting what is parked.
    void AllObjects(std::vector<engine::GameObject*>& out) const;

  private:
    void Fill(std::vector<engine::GameObject*>& pool, const std::string& templatePath, int count) {
        PoolParking::FillParked(*gameObject()->world(), pool, templatePath, count);
    }
    bool initialized = false;
};

} // namespace game
