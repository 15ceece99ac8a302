#pragma once
// A box showing the chosen item; a tap opens the list of items above everything else, a tap on
// an item chooses it and closes the list, and a tap anywhere else just closes it.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class PopupList : public UIWidget {
  public:
    PopupList() { blocksInput = true; }

    std::vector<std::string> items;
    int selectedIndex = 0;
    float fontSize = 26;
    Color textColor = Color::Hex(0x2a2230);
    Color boxColor = Color::Hex(0xfff6e6);
    Color listColor = Color::Hex(0xfffaf2);
    Color highlightColor = Color::Hex(0xffc857);
    float cornerRadius = 12;
    bool openUpward = false;
    std::function<void(int index, const std::string& value)> onChange;

    const std::string& value() const;
    // Chooses an item by index (ignored when out of range) and tells `onChange`.
    void Select(int index);
    bool Select(const std::string& item);
    void Open() { isOpen = !items.empty(); }
    void Close() { isOpen = false; }
    bool IsOpen() const { return isOpen; }
    // The item rectangle of an open list, in UI units.
    UIRect ItemRect(int index) const;

    bool TakesInput() const override { return true; }
    void OnPress(const Vector2& point) override;
    void OnRelease(const Vector2& point, bool inside) override;
    void OnPressElsewhere() override { isOpen = false; }
    void OnDisable() override { isOpen = false; }
    bool HasOverlay() const override { return isOpen; }
    bool OverlayContains(const Vector2& point) const override;
    void Draw(UIDrawList& list) const override;
    // Enter opens the list or closes it on the current choice; while open, up and down choose.
    bool CanFocus() const override { return !items.empty(); }
    void OnSubmit() override { isOpen ? Close() : Open(); }
    bool OnFocusKey(int direction) override;
    bool OnFocusBack() override;
    void DrawOverlay(UIDrawList& list) const override;

  private:
    int ItemAt(const Vector2& point) const;
    bool isOpen = false;
    int pressedItem = -1;
    mutable TextLayout text;
};

} // namespace engine
