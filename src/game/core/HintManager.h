#pragma once
// Rotation of the loading-screen hints: one hint per launch, each start moves on by one.
namespace engine {
class GameObject;
}

namespace game {

struct HintManager {
    static constexpr int kHintCount = 14;
    static constexpr int kNoHint = -1;
    // This hint is never shown; the rotation jumps over it.
    static constexpr int kSkippedHint = 5;

    int hintCount = kHintCount;
    engine::GameObject* currentHintImage = nullptr;
    engine::GameObject* hintLabel = nullptr; // the "lblHint" object
    // The card and its "Tip" title: shown only with a hint in them, never as an empty box.
    engine::GameObject* hintPanel = nullptr;
    engine::GameObject* hintTitle = nullptr;
    int currentHintIndex = kNoHint;

    int GetCurrentHintIndex() const { return currentHintIndex; }
    // Moves to the hint after lastIndex; a missing (-1) or damaged stored value starts at hint 0.
    void SetLastHintIndex(int lastIndex);
    // Finds the hint panel of the loading screen and hides all its children.
    void InitializeHints();
    void ActivateCurrentHint();
};

} // namespace game
