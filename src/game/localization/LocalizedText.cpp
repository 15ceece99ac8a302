/*
 * Compares a stored revision with the localization's own each frame and calls the virtual Refresh
 * when they differ.
 */
#include "game/localization/LocalizedText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "game/localization/LanguageHelper.h"

namespace game {

void LocalizedText::Awake() {
    label = gameObject()->GetComponent<engine::Label>();
    Refresh();
}

void LocalizedText::Update() {
    if (revision != engine::Localization::Revision()) Refresh();
}

void LocalizedText::Refresh() {
    // Stored even when no text is written, otherwise Update would call again every frame.
    revision = engine::Localization::Revision();
    if (label && !key.empty()) label->text = LanguageHelper::GetText(key);
}

} // namespace game
