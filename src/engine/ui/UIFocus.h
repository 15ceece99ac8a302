#pragma once
// Keyboard and controller focus for every screen: the arrows (and a controller's pad or stick)
// move a focus ring to the nearest widget that can act in that direction, Tab and Shift+Tab step
// through them in reading order, Enter, Space and the controller's A press the focused one, and
// Esc or B goes back through a screen's cancel button. Only widgets that are visible, enabled and
// not covered (a message box's backdrop covers the screen under it) can take the focus, so a box
// keeps it inside itself and gives it back when it closes. The ring shows from the first key and
// hides on the next touch or click, so mouse and touch players never see it.
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class World;
class UIWidget;
class UIDrawList;

class UIFocus {
  public:
    // Reads this frame's keys; UISystem calls it after laying out and routing touches.
    static void Process(World& world, const std::vector<UIWidget*>& ordered);
    // The ring around the focused widget, on top of everything.
    static void Draw(UIDrawList& list);

    static UIWidget* Focused() { return ringShown ? focused : nullptr; }
    // Gives the focus to a widget (a screen that opens with a choice already in mind).
    static void SetFocus(UIWidget* widget);
    // Whether the widget could take the focus now (visible, enabled, uncovered, on screen).
    static bool CanTake(World& world, const UIWidget* widget);

    static void Forget(const UIWidget* widget);
    static void Clear();
    // While a game has the arrows and Space (steering and firing in flight), they leave the
    // screen's buttons alone; Tab and Enter still reach them.
    static void SetGameKeys(bool taken) { gameKeys = taken; }
    static bool GameKeys() { return gameKeys; }

  private:
    enum class Move { None, Left, Right, Up, Down, Next, Previous };
    static void CollectCandidates(World& world, const std::vector<UIWidget*>& ordered);
    static UIWidget* FirstChoice();
    // Where a screen wants the ring: its first setting (`UIWidget::firstFocus`), else its main
    // button (`Button::isDefault`), the topmost of each.
    static UIWidget* MainChoice();
    static UIWidget* Toward(const UIWidget* from, Move move);
    static UIWidget* Step(const UIWidget* from, bool forward);
    static bool IsCandidate(const UIWidget* widget);
    static Move MoveThisFrame();
    static bool HandleBack(World& world, const std::vector<UIWidget*>& ordered);
    static void HandleSubmit();
    static void HandleMove(Move move);
    static bool Pressed(Key key);

    static std::vector<UIWidget*> candidates;
    static UIWidget* focused;
    static UIWidget* covered; // the focus before a box covered it, given back when it closes
    static bool ringShown;
    static bool placedByPlayer; // the ring stands where the player moved it, not where a screen put it
    static bool gameKeys;
};

} // namespace engine
