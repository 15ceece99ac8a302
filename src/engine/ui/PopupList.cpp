/*
 * Draws a selection box and, while open, a list of equally tall items stacked below or above it.
 * ItemRect defines where each item sits, and both hit-testing and DrawOverlay rely on it, so taps
 * match what is shown. Taps and focus keys both end in Select, the one place that changes the
 * index and calls onChange. The box and the list are drawn by separate methods, so the list can be
 * placed above other widgets.
 */
#include "engine/ui/PopupList.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

namespace {
// Lets value() return a reference even when no item is selected.
const std::string kEmpty;
constexpr float kEdge = Font::kSdfOnEdge / 255.0f;
} // namespace

const std::string& PopupList::value() const {
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(items.size())) return kEmpty;
    return items[static_cast<size_t>(selectedIndex)];
}

void PopupList::Select(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    bool changed = index != selectedIndex;
    // Stored before the callback runs, so onChange already sees the new choice; choosing the same
    // item again does not call it.
    selectedIndex = index;
    if (changed && onChange) onChange(index, items[static_cast<size_t>(index)]);
}

// Takes the first match, and returns true even when that item was already selected.
bool PopupList::Select(const std::string& item) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) {
            Select(static_cast<int>(i));
            return true;
        }
    return false;
}

UIRect PopupList::ItemRect(int index) const {
    const UIRect& r = ScreenRect();
    float h = r.height;
    // y grows upward: for a box at y 100 and height 40, items 0 and 1 start at 60 and 20 below it,
    // or at 140 and 180 above it.
    float y = openUpward ? r.yMax() + h * static_cast<float>(index) : r.y - h * static_cast<float>(index + 1);
    return {r.x, y, r.width, h};
}

int PopupList::ItemAt(const Vector2& p) const {
    if (!isOpen) return -1;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (ItemRect(i).Contains(p)) return i;
    return -1;
}

bool PopupList::OverlayContains(const Vector2& p) const {
    return ItemAt(p) >= 0;
}

void PopupList::OnPress(const Vector2& p) {
    pressedItem = ItemAt(p);
}

void PopupList::OnRelease(const Vector2& p, bool) {
    int item = ItemAt(p);
    // An item is chosen only when press and release hit the same one; sliding to another item or
    // off the list does nothing. The list closes first, so onChange runs with it already closed.
    if (pressedItem >= 0 && item == pressedItem) {
        isOpen = false;
        Select(item);
    } else if (pressedItem < 0 && ScreenRect().Contains(p)) {
        isOpen ? Close() : Open();
    }
    pressedItem = -1;
}

void PopupList::Draw(UIDrawList& list) const {
    const UIRect& r = ScreenRect();
    float a = EffectiveAlpha(), s = EffectiveScale();
    Color t = EffectiveTint();
    auto mul = [&](const Color& c) { return Color(c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * a); };
    UIShape box;
    box.rect = r;
    box.cornerRadius = cornerRadius * s;
    box.color = mul(boxColor);
    box.bottomColor = mul(Color(boxColor.r * 0.92f, boxColor.g * 0.9f, boxColor.b * 0.88f, boxColor.a));
    list.AddShape(box);
    Font& font = Font::Default();
    if (!font.Loaded()) return;
    float pad = 14 * s;
    UIRect inner{r.x + pad, r.y, r.width - 2 * pad, r.height};
    // One layout object serves both the arrow and the value, so each text must be emitted before
    // the next is built.
    text.Build(font, isOpen ? "\xE2\x96\xB2" : "\xE2\x96\xBC", fontSize * s * 0.7f,
               0); // the open/closed arrow
    text.Emit(font, isOpen ? "\xE2\x96\xB2" : "\xE2\x96\xBC", inner, TextAlignment::MiddleRight,
              mul(textColor), list, kEdge);
    // Gives up one font size of width on the right, so a long value stays clear of the arrow.
    inner.width -= fontSize * s;
    text.BuildToFit(font, value(), fontSize * s, fontSize * s * 0.5f, {inner.width, inner.height}, false);
    text.Emit(font, value(), inner, TextAlignment::MiddleLeft, mul(textColor), list, kEdge);
}

void PopupList::DrawOverlay(UIDrawList& list) const {
    if (!isOpen || items.empty()) return;
    float a = EffectiveAlpha(), s = EffectiveScale();
    auto mul = [&](const Color& c) { return Color(c.r, c.g, c.b, c.a * a); };
    UIRect first = ItemRect(0), last = ItemRect(static_cast<int>(items.size()) - 1);
    // The lowest edge belongs to the last item when the list runs down and to the first when it
    // runs up.
    UIRect all{first.x, std::min(first.y, last.y), first.width,
               first.height * static_cast<float>(items.size())};
    UIShape shadow;
    // Shifted 6 scaled units down and added before the background, so it shows beneath the list.
    shadow.rect = {all.x, all.y - 6 * s, all.width, all.height};
    shadow.cornerRadius = cornerRadius * s;
    shadow.softness = 12 * s;
    shadow.color = shadow.bottomColor = Color(0, 0, 0, 0.3f * a);
    list.AddShape(shadow);
    UIShape back;
    back.rect = all;
    back.cornerRadius = cornerRadius * s;
    back.color = back.bottomColor = mul(listColor);
    list.AddShape(back);
    Font& font = Font::Default();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        UIRect r = ItemRect(i);
        if (i == selectedIndex) {
            UIShape hl;
            hl.rect = {r.x + 4 * s, r.y + 3 * s, r.width - 8 * s, r.height - 6 * s};
            hl.cornerRadius = (cornerRadius - 4) * s;
            hl.color = hl.bottomColor = mul(highlightColor);
            list.AddShape(hl);
        }
        // Without a font the background and highlight are still drawn, only the texts are left
        // out.
        if (!font.Loaded()) continue;
        UIRect inner{r.x + 14 * s, r.y, r.width - 28 * s, r.height};
        const std::string& item = items[static_cast<size_t>(i)];
        text.BuildToFit(font, item, fontSize * s, fontSize * s * 0.5f, {inner.width, inner.height}, false);
        text.Emit(font, item, inner, TextAlignment::MiddleLeft, mul(textColor), list, kEdge);
    }
}

} // namespace engine

namespace engine {

bool PopupList::OnFocusKey(int direction) {
    if (!isOpen) return false;
    if (direction == 2 || direction == -2) {
        // Direction -2 is down. With item 1 selected it moves to item 2 in a downward list, but to
        // item 0 in an upward one, where lower indices sit lower. The clamp stops at both ends
        // instead of wrapping round.
        int down = direction < 0 ? 1 : -1; // items run downward from the box, or upward
        int step = openUpward ? -down : down;
        int n = static_cast<int>(items.size());
        int next = std::clamp(selectedIndex + step, 0, n - 1);
        if (next != selectedIndex) Select(next);
    }
    return true; // an open list keeps the keys
}

// Returns true only if there was a list to close; a choice already made with the keys is kept.
bool PopupList::OnFocusBack() {
    if (!isOpen) return false;
    Close();
    return true;
}

} // namespace engine
