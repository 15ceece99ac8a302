#include "game/core/HintManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/localization/LanguageHelper.h"
#include "game/save/SaveManager.h"

namespace game {

namespace {
const char* const kHintPanelName = "panelHints";
const char* const kHintImagePrefix = "imgHint";
const char* const kHintLabelName = "lblHint";
const char* const kHintTitleName = "lblHintTitle";
} // namespace

void HintManager::SetLastHintIndex(int lastIndex) {
    if (hintCount <= 0) {
        currentHintIndex = 0;
        return;
    }
    // Widened so that a damaged stored value at the int limit cannot overflow; the modulo is
    // never negative, so any stored value gives a valid hint.
    const long long next = static_cast<long long>(lastIndex) + 1;
    long long index = next % hintCount;
    if (index < 0) index += hintCount;
    if (index == kSkippedHint) index = kSkippedHint + 1;
    if (index >= hintCount) index = 0;
    currentHintIndex = static_cast<int>(index);
    // Stored at once as the last hint shown, so the next launch moves on from it.
    SaveManager::SaveLastHintIndex(currentHintIndex);
}

void HintManager::InitializeHints() {
    currentHintImage = nullptr;
    hintLabel = nullptr;
    hintPanel = hintTitle = nullptr;
    engine::World* world = engine::World::Current();
    if (!world) return;
    engine::GameObject* panel = world->FindIncludingInactive(kHintPanelName);
    if (!panel) {
        engine::Log::Warning("loading screen has no \"panelHints\"; no hint is shown");
        return;
    }
    // Hint pictures start hidden, so inactive objects count too.
    const std::string imageName = kHintImagePrefix + std::to_string(currentHintIndex);
    currentHintImage = world->FindIncludingInactive(imageName);
    hintLabel = world->FindIncludingInactive(kHintLabelName);
    for (engine::Transform* child : panel->transform()->Children())
        child->gameObject()->SetActive(false);
    hintPanel = panel;
    hintTitle = world->FindIncludingInactive(kHintTitleName);
    hintPanel->SetActive(false);
    if (hintTitle) hintTitle->SetActive(false);
}

void HintManager::ActivateCurrentHint() {
    if (currentHintImage) currentHintImage->SetActive(true);
    if (!hintLabel) return;
    if (hintPanel) hintPanel->SetActive(true);
    if (hintTitle) hintTitle->SetActive(true);
    hintLabel->SetActive(true);
    if (auto* label = hintLabel->GetComponent<engine::Label>())
        label->text = LanguageHelper::GetHintText(currentHintIndex);
}

} // namespace game
