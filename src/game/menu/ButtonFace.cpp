/*
 * Switches a button's sprite between the two colours it woke with and fixed greys. SetEnabled
 * changes the button, then passes the new state to the face on the same object, if it has one.
 */
#include "game/menu/ButtonFace.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

namespace game {

void ButtonFace::Awake() {
    // Read before Show runs, because Show overwrites both colours on the sprite.
    if (auto* face = GetComponent<engine::Sprite>()) {
        top = face->color;
        bottom = face->bottomColor;
    }
    if (auto* button = GetComponent<engine::Button>()) Show(button->isEnabled);
}

void ButtonFace::SetEnabled(engine::Button* button, bool enabled) {
    if (!button || button->isEnabled == enabled) return;
    button->isEnabled = enabled;
    if (auto* face = button->gameObject()->GetComponent<ButtonFace>()) face->Show(enabled);
}

void ButtonFace::Show(bool enabled) {
    auto* face = GetComponent<engine::Sprite>();
    if (!face) return;
    face->color = enabled ? top : engine::Color(kGreyTop, kGreyTop, kGreyTop, top.a);
    face->bottomColor = enabled ? bottom : engine::Color(kGreyBottom, kGreyBottom, kGreyBottom, bottom.a);
}

} // namespace game
