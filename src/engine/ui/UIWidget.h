#pragma once
// Base of every UI widget: a rectangle anchored to its parent widget (or to the screen), with a
// pivot, a position, a size, a depth that orders siblings, and an alpha that multiplies into
// every widget below it. The position is the object's local position (x, y) and the object's
// local scale scales the widget and its children about the pivot, so position and scale tweens
// animate widgets. UI space is 768 units high, origin bottom-left, y up. The parent is the
// nearest ancestor object with a widget; plain objects in between only group (their transforms
// are not applied). The first widget on an object owns its rectangle; others on the same object
// (a Sprite beside a Button) share it.
#include "engine/math/Mathf.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIRect.h"

namespace engine {

class UIDrawList;

// clang-format off
enum class AnchorPreset {
    BottomLeft, Bottom, BottomRight,
    Left, Center, Right,
    TopLeft, Top, TopRight,
    StretchBottom, StretchMiddle, StretchTop, // full width at one height
    StretchLeft, StretchCenter, StretchRight, // full height at one side
    Stretch                                   // fills the parent
};
// clang-format on

class UIWidget : public Component {
  public:
    UIWidget();
    ~UIWidget() override;

    // Anchors are fractions of the parent rectangle; where min equals max on an axis, `size`
    // is the size on that axis, otherwise it is added to the anchored span (0 fills it exactly,
    // -20 leaves a margin of 10 on each side).
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 size{100, 100};
    int depth = 0;   // siblings draw in depth order; the later one is on top
    float alpha = 1; // multiplies this widget and everything below it
    // Whether a press on this widget stops here (buttons do; a modal backdrop may).
    bool blocksInput = false;

    // Sets anchors and pivot together; the pivot follows the anchor so a position of (0, 0)
    // puts the widget flush in that corner or edge.
    void SetAnchor(AnchorPreset preset);
    Vector2 position() const;
    void SetPosition(const Vector2& p);
    float width() const { return size.x; }
    float height() const { return size.y; }
    void SetWidth(float w) { size.x = w; }
    void SetHeight(float h) { size.y = h; }
    void SetSize(float w, float h) { size = {w, h}; }

    // Filled by the layout pass each frame.
    const UIRect& ScreenRect() const { return screenRect; } // UI units, after parent scales
    float EffectiveAlpha() const { return effectiveAlpha; }
    Color EffectiveTint() const { return effectiveTint; }
    float EffectiveScale() const { return effectiveScale; }
    int DrawOrder() const { return drawOrder; }
    UIWidget* ParentWidget() const { return parentWidget; }
    bool Visible() const;

    // Drawing, in UI units, at the laid-out rectangle.
    virtual void Draw(UIDrawList& /*list*/) const {}
    // Whether this widget takes presses at all (buttons, sliders, lists, blockers).
    virtual bool TakesInput() const { return blocksInput; }
    // Press handling, with the point in UI units. Only the topmost widget under a new press
    // receives it, and keeps it until release.
    virtual void OnPress(const Vector2& /*point*/) {}
    virtual void OnDrag(const Vector2& /*point*/) {}
    virtual void OnRelease(const Vector2& /*point*/, bool /*inside*/) {}
    virtual void OnPressCanceled() {}
    // Tint and scale this widget adds for itself and its children (a pressed button darkens).
    virtual Color OwnTint() const { return Color::White(); }
    virtual float OwnPressScale() const { return 1; }
    // Widgets whose content floats above everything (an open pop-up list) say so here.
    virtual bool HasOverlay() const { return false; }
    virtual void DrawOverlay(UIDrawList& /*list*/) const {}
    virtual bool OverlayContains(const Vector2& /*point*/) const { return false; }
    // A new press went to another widget (an open list closes).
    virtual void OnPressElsewhere() {}

    // Keyboard and controller focus. A widget that can act takes the focus ring while it is
    // visible and not covered; `focusable` lets a screen keep one out (a button the steering keys
    // must never reach during play).
    bool focusable = true;
    // The ring starts here when its screen opens, ahead of the screen's main button (a settings
    // card starts on its first setting, while Enter with no ring still presses its Close).
    bool firstFocus = false;
    virtual bool CanFocus() const { return false; }
    // Enter, Space or the controller's A on the focused widget.
    virtual void OnSubmit() {}
    // Left/right (-1/+1) or up/down (-2/+2) on the focused widget; true when it used the key
    // (a slider steps, an open list moves its choice), false to let the focus move on.
    virtual bool OnFocusKey(int /*direction*/) { return false; }
    // Esc or the controller's B on the focused widget; true when it used the key (an open list
    // closes).
    virtual bool OnFocusBack() { return false; }

    // Runs the UI pass once per frame (layout and presses), then WidgetUpdate.
    void Update() final;
    virtual void WidgetUpdate() {}

  private:
    friend class UISystem;
    UIRect screenRect;
    UIRect localRect;                        // in the parent's unscaled space
    Vector2 mapOffset{0, 0}, mapScale{1, 1}; // this widget's space to the screen
    UIWidget* primary = nullptr;             // the first widget on the same object owns the rectangle
    long sequence = 0;                       // creation order, to break depth ties
    float effectiveAlpha = 1;
    float inheritedAlpha = 1;
    Color effectiveTint = Color::White();
    float effectiveScale = 1;
    int drawOrder = 0;
    UIWidget* parentWidget = nullptr;
    int registryIndex = -1;
};

} // namespace engine
