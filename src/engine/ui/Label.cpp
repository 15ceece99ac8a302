/*
 * Lays out a text once and draws it as up to three layers of distance-field glyphs. Refresh
 * compares the current text, font size, rectangle and wrapping flags with the values of the last
 * build and rebuilds the cached layout when one differs. The size queries and Draw call it first,
 * so they can be used in any order. Draw then emits that layout, or a scaled copy of it.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Font.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

namespace {
constexpr float kEdge = Font::kSdfOnEdge / 255.0f;
constexpr float kBoldShift = 0.06f;
// Distance-field units per UI unit at a font size: the field spans kSdfPadding atlas pixels.
float ThresholdFor(float widthUnits, float fontSize) {
    // An outline of 2 units at font size 20 is 4 atlas pixels, which gives 4 * 0.706 / 5, about
    // 0.56.
    float atlasPixels = widthUnits * Font::kBaseSize / std::max(fontSize, 1.0f);
    return atlasPixels * (Font::kSdfOnEdge / 255.0f) / Font::kSdfPadding;
}
} // namespace

void Label::Refresh() const {
    // Layout in the widget's own units; the parent scale is applied when drawing.
    float scale = EffectiveScale() > 0 ? EffectiveScale() : 1;
    float w = ScreenRect().width / scale, h = ScreenRect().height / scale;
    if (builtText == text && builtSize == fontSize && builtWidth == w && builtHeight == h &&
        builtWrap == wrap && builtShrink == autoShrink)
        return;
    builtText = text;
    builtSize = fontSize;
    builtWidth = w;
    builtHeight = h;
    builtWrap = wrap;
    builtShrink = autoShrink;
    Font& font = Font::Default();
    if (autoShrink && w > 0 && h > 0)
        layout.BuildToFit(font, text, fontSize, minFontSize, {w, h}, wrap, lineSpacing);
    else
        layout.Build(font, text, fontSize, wrap && w > 0 ? w : 0, lineSpacing);
}

float Label::PrintedFontSize() const {
    Refresh();
    return layout.FontSize();
}

Vector2 Label::PrintedSize() const {
    Refresh();
    return {layout.Width(), layout.Height()};
}

int Label::LineCount() const {
    Refresh();
    return static_cast<int>(layout.Lines().size());
}

void Label::Draw(UIDrawList& list) const {
    if (text.empty()) return;
    Refresh();
    Font& font = Font::Default();
    if (!font.Loaded()) return;
    float scale = EffectiveScale() > 0 ? EffectiveScale() : 1;
    // Draw the unscaled layout into a scaled copy: rebuild at the scaled size so glyphs stay sharp.
    const TextLayout* use = &layout;
    if (scale != 1) {
        // Starts from the already shrunk size, so the fit is not searched for again. The extra
        // half unit gives rounding some room, so a line that just fitted is not wrapped.
        scaledLayout.Build(font, text, layout.FontSize() * scale,
                           wrap && builtWidth > 0 ? builtWidth * scale + 0.5f : 0, lineSpacing);
        use = &scaledLayout;
    }
    Color tint = EffectiveTint();
    float a = EffectiveAlpha();
    auto tinted = [&](const Color& c) {
        return Color(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * a);
    };
    // Field values drop with distance from the outline, so a lower edge makes thicker strokes.
    float edge = kEdge - (bold ? kBoldShift : 0);
    float size = use->FontSize();
    // Shadow, outline and face go into the list in this order, so that the face ends up on top.
    if (shadow)
        use->Emit(font, text, ScreenRect(), alignment, tinted(shadowColor), list, edge - 0.04f,
                  shadowOffset * scale);
    if (outlineWidth > 0)
        use->Emit(font, text, ScreenRect(), alignment, tinted(outlineColor), list,
                  std::max(0.05f, edge - ThresholdFor(outlineWidth * scale, size)));
    use->Emit(font, text, ScreenRect(), alignment, tinted(color), list, edge);
}

} // namespace engine
