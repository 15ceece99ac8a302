#pragma once
// One of the menu's pop-up panels, as its owner opens and closes it. Opening starts a transition
// (the buttons wait for its tween), raises the panel's open flag, switches the panel on and grows
// it in; closing starts a transition, clears the flag, restarts the clean-up's wait and shrinks
// the panel out. While it is open the back key presses the handler given here.
#include <functional>

#include "game/menu/MenuPopupPanel.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace game {

class MenuManager;
class MenuPopupTweener;

class MenuPopup {
  public:
    MenuPopup() = default;
    // Finds the panel by its name among the menu's pop-up panels; `onBack` is what the back key
    // presses while it is open (its own close handler). Without a menu there is no back key.
    MenuPopup(engine::World& world, MenuPopupPanel which, MenuManager* menu, std::function<void()> onBack);

    void Open(float delay) const;
    void Close(float delay) const;
    bool IsOpen() const;
    MenuPopupTweener* Tweener() const { return tweener; }
    engine::GameObject* Panel() const;

  private:
    MenuPopupPanel which = MenuPopupPanel::Count;
    MenuPopupTweener* tweener = nullptr;
};

} // namespace game
