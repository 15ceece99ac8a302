#include "game/combat/ShellOwnerLink.h"

#include "game/combat/HandicapPoolManager.h"

namespace game {

void ShellOwnerLink::OnDestroy() {
    // The pool lives on "Main Manager", made before any pooled copy and so torn down after.
    if (pool) pool->ForgetTurretAmmo(gameObject());
}

} // namespace game
