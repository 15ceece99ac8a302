#pragma once
// The object-pool contract: create every pooled object once, park them all between scenes.
namespace game {

class IPoolManager {
public:
    virtual ~IPoolManager() = default;
    virtual void InitializePool() = 0;
    virtual void ResetPool() = 0;
};

} // namespace game
