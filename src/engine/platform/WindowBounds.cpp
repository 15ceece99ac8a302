#include "engine/platform/WindowBounds.h"

#include <algorithm>
#include <cmath>

namespace engine {

WindowBounds::WindowBounds(int minW, int minH, int maxW, int maxH)
    : minWidth(std::max(1, minW)), minHeight(std::max(1, minH)), maxWidth(std::max(minWidth, maxW)),
      maxHeight(std::max(minHeight, maxH)) {}

float WindowBounds::ClampAspect(float aspect) const {
    const float narrowest = static_cast<float>(minWidth) / static_cast<float>(maxHeight);
    const float widest = static_cast<float>(maxWidth) / static_cast<float>(minHeight);
    if (!std::isfinite(aspect) || aspect <= 0) return static_cast<float>(minWidth) / static_cast<float>(minHeight);
    return std::clamp(aspect, narrowest, widest);
}

WindowSize WindowBounds::Clamp(WindowSize s) const {
    return {std::clamp(s.width, minWidth, maxWidth), std::clamp(s.height, minHeight, maxHeight)};
}

WindowSize WindowBounds::Fit(WindowSize requested, float aspect, bool widthLeads) const {
    const float a = ClampAspect(aspect);
    const WindowSize r = Clamp(requested);
    // The leading edge, then the other from the shape; if that breaks a bound, the other edge
    // is held at that bound and the leading one follows.
    double w = widthLeads ? r.width : r.height * a;
    w = std::clamp(w, static_cast<double>(minWidth), static_cast<double>(maxWidth));
    double h = w / a;
    if (h > maxHeight) h = maxHeight, w = h * a;
    if (h < minHeight) h = minHeight, w = h * a;
    WindowSize out{static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    return Clamp(out);
}

} // namespace engine
