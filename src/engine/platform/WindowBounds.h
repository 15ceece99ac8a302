#pragma once
// The sizes a window may take: at least what the game's layout needs, at most what the GL
// context can draw into (its largest renderbuffer, texture and viewport). A shape kept on resize
// is itself kept within what those bounds allow, so no request can ask the driver for more.
namespace engine {

struct WindowSize {
    int width = 0, height = 0;
};

class WindowBounds {
public:
    WindowBounds(int minWidth, int minHeight, int maxWidth, int maxHeight);

    // The narrowest and widest shapes (width / height) that fit the bounds.
    float ClampAspect(float aspect) const;
    // `requested` clamped into the bounds.
    WindowSize Clamp(WindowSize requested) const;
    // The size nearest `requested` with shape `aspect` (clamped first) that fits the bounds;
    // `widthLeads` says which edge the caller keeps where it can.
    WindowSize Fit(WindowSize requested, float aspect, bool widthLeads) const;

    int MaxWidth() const { return maxWidth; }
    int MaxHeight() const { return maxHeight; }

private:
    int minWidth, minHeight, maxWidth, maxHeight;
};

} // namespace engine
