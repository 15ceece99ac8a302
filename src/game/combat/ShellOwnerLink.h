#pragma once
// Put on every pooled turret shell by its pool: when the shell itself goes away (the process
// ends and the world is torn down), the turret flying it forgets it instead of touching it.
#include "engine/scene/Component.h"

namespace game {

class HandicapPoolManager;

class ShellOwnerLink : public engine::Component {
  public:
    HandicapPoolManager* pool = nullptr;
    void OnDestroy() override;
};

} // namespace game
