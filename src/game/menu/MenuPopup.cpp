/*
 * Opens and closes one menu panel by pairing its shared open flag with its tweener. The
 * constructor looks up the tweener by panel name and registers the back-key handler.
 */
#include "game/menu/MenuPopup.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/menu/MenuGlobals.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuPopupTweener.h"

namespace game {

MenuPopup::MenuPopup(engine::World& world, MenuPopupPanel which, MenuManager* menu, std::function<void()> onBack)
    : which(which) {
    const auto i = static_cast<size_t>(which);
    tweener = world.FindComponentIncludingInactive<MenuPopupTweener>(MenuManager::kPanelNames[i]);
    if (menu) menu->panelCloseHandlers[i] = std::move(onBack);
}

void MenuPopup::Open(float delay) const {
    // Count marks a default-built pop-up with no panel, so it has no flag to raise.
    if (which == MenuPopupPanel::Count) return;
    MenuGlobals::BeginTransition(delay);
    // The flag is raised even when no tweener was found, so IsOpen still answers true.
    MenuManager::PanelFlag(which) = true;
    if (!tweener) return;
    if (!tweener->gameObject()->activeSelf()) tweener->gameObject()->SetActive(true);
    tweener->MoveIn();
}

void MenuPopup::Close(float delay) const {
    if (which == MenuPopupPanel::Count) return;
    MenuGlobals::BeginTransition(delay);
    MenuManager::PanelFlag(which) = false;
    MenuGlobals::menuGarbageCollectorTimer = 0;
    // The panel is not switched off here, which lets the shrink play.
    if (tweener) tweener->MoveOut();
}

bool MenuPopup::IsOpen() const { return which != MenuPopupPanel::Count && MenuManager::PanelFlag(which); }

engine::GameObject* MenuPopup::Panel() const { return tweener ? tweener->gameObject() : nullptr; }

} // namespace game
