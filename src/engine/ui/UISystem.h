#pragma once
// The UI pass over one world: lays out every widget, routes touches and the mouse to the
// topmost widget under them, and lets tests and the bot press widgets by name. Everything here
// works headless; the GL renderer only draws what BuildDrawList produces.
#include <array>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/UIRect.h"

namespace engine {

class World;
class UIWidget;
class UIDrawList;

class UISystem {
  public:
    static constexpr float kUIHeight = 768;

    // UI space size for the current screen (Application::screenWidth/Height).
    static Vector2 UISize();
    static float PixelsPerUnit();
    static Vector2 ScreenToUI(const Vector2& pixels);
    static Vector2 UIToScreen(const Vector2& ui);

    // Runs layout and routes this frame's touches; does the work once per frame, so any caller
    // may ask first. Widgets call it from their Update.
    static void Process(World& world);
    // Recomputes every widget's rectangle, alpha and draw order.
    static void Layout(World& world);
    // Appends every visible widget, in draw order, then overlays (open lists) on top.
    static void BuildDrawList(World& world, UIDrawList& list);

    // The topmost widget taking input at a point in UI units, or null.
    static UIWidget* HitTest(World& world, const Vector2& uiPoint);
    // Whether a touch that is down began on a widget, so game input can ignore it.
    static bool TouchTaken(World& world, int fingerId);
    static bool AnyTouchTaken(World& world);

    // Presses and releases at a UI point, as a tap would; returns the widget that took it.
    static UIWidget* TapAt(World& world, const Vector2& uiPoint);
    // Taps the centre of the active widget on the object with this name. False when there is no
    // such object, it is hidden, covered, or cannot be pressed.
    static bool Click(World& world, const std::string& objectName);
    // Where to put a finger (in pixels, bottom-left origin) to press that object, for scripted
    // touches; false when it is not on screen.
    static bool ScreenPointOf(World& world, const std::string& objectName, Vector2& pixels);

    // Drops all press state (a scene change, a focus loss).
    static void CancelPresses();
    // Forgets which world and frame were processed (a new world in tests).
    static void Reset();

  private:
    friend class UIWidget;
    static void Register(UIWidget* widget);
    static void Unregister(UIWidget* widget);
    static void CollectWidgets(World& world);
    static void LayoutWidget(UIWidget* widget);
    static void RouteTouches(World& world);
    static bool HiddenByAncestors(const UIWidget* widget);

    struct Pointer {
        bool down = false;
        int fingerId = -1;
        UIWidget* target = nullptr;
        bool taken = false;
    };

    static std::vector<UIWidget*> registry;
    static std::vector<UIWidget*> ordered; // this frame, in draw order
    static std::vector<UIWidget*> scratch;
    static std::array<Pointer, InputState::kMaxTouches> pointers;
    static const World* processedWorld;
    static long processedFrame;
};

} // namespace engine
