/*
 * Splits text into lines stored as byte ranges with widths, then turns those ranges into glyph
 * quads. Build or BuildToFit must run before Emit, and Emit needs the same text and font, because
 * the layout keeps offsets rather than characters. Size and line spacing are remembered from the
 * last build and drive both the height and the baselines.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/Utf8.h"

namespace engine {

void TextLayout::Build(Font& font, std::string_view text, float fontSize, float maxWidth, float lineSpacing) {
    lines.clear();
    width = 0;
    size = fontSize;
    spacing = lineSpacing;
    size_t lineStart = 0, i = 0;
    float lineWidth = 0;
    size_t lastSpace = std::string_view::npos; // byte index of the last space on this line
    float widthAtSpace = 0;
    // Ends the current line at `end` and starts the next at `next`; the bytes between them, a
    // space or newline, belong to neither. Callers reset lineWidth themselves.
    auto push = [&](size_t end, float w, size_t next) {
        lines.push_back({lineStart, end, w});
        width = std::max(width, w);
        lineStart = next;
        lastSpace = std::string_view::npos;
    };
    while (i < text.size()) {
        size_t at = i;
        uint32_t cp = Utf8::Next(text, i);
        if (cp == '\n') {
            push(at, lineWidth, i);
            lineWidth = 0;
            continue;
        }
        float adv = font.Advance(cp, fontSize);
        // A line must already hold a character before it can wrap, so a glyph wider than maxWidth
        // still makes progress. Spaces may hang past the edge.
        if (maxWidth > 0 && lineWidth + adv > maxWidth && at > lineStart && cp != ' ') {
            if (lastSpace != std::string_view::npos) {
                // Break at the last space; the rest of the line carries over.
                push(lastSpace, widthAtSpace, lastSpace + 1);
                // At 10 units a glyph and maxWidth 100, "hello world" overflows at 'd': "hello" is
                // pushed with width 50, then "worl" is measured again as 40.
                lineWidth = 0;
                for (size_t k = lineStart; k < at;)
                    lineWidth += font.Advance(Utf8::Next(text, k), fontSize);
            } else {
                push(at, lineWidth, at); // one long word: break inside it
                lineWidth = 0;
            }
        }
        if (cp == ' ') {
            lastSpace = at;
            widthAtSpace = lineWidth;
        }
        lineWidth += adv;
    }
    // Runs for empty text too, giving one line of zero width; a trailing newline likewise leaves
    // an empty last line.
    push(text.size(), lineWidth, text.size());
}

float TextLayout::BuildToFit(Font& font, std::string_view text, float fontSize, float minSize,
                             const Vector2& box, bool wrap, float lineSpacing) {
    // Each trial rebuilds the layout, so the last size tried is the one left in place for Emit,
    // even when nothing fits.
    auto fits = [&](float s) {
        Build(font, text, s, wrap ? box.x : 0, lineSpacing);
        return width <= box.x + 0.01f && Height() <= box.y + 0.01f;
    };
    minSize = std::min(minSize, fontSize);
    if (fits(fontSize) || box.x <= 0 || box.y <= 0) return size;
    // Shrink in small steps so the chosen size is stable from frame to frame.
    float s = fontSize;
    while (s > minSize) {
        // Steps are 5% but at least 0.5, so 20 goes to 19, then 18.05; the clamp makes minSize the
        // final try.
        s = std::max(minSize, s - std::max(0.5f, s * 0.05f));
        if (fits(s)) return s;
    }
    return size;
}

float TextLayout::Height() const {
    if (lines.empty()) return 0;
    // Spacing counts only between lines: three lines of size 20 at 1.15 give 20 + 2 * 23 = 66.
    return size + (static_cast<float>(lines.size()) - 1) * size * spacing;
}

void TextLayout::Emit(Font& font, std::string_view text, const UIRect& rect, TextAlignment alignment,
                      const Color& color, UIDrawList& list, float threshold, const Vector2& offset) const {
    if (lines.empty() || color.a <= 0) return;
    // Relies on the enum's order, three columns per row: MiddleRight is 5, so column 2, row 1.
    int a = static_cast<int>(alignment);
    int column = a % 3, row = a / 3; // row 0 is the top
    float blockHeight = Height();
    float top = row == 0   ? rect.yMax()
                : row == 1 ? rect.y + (rect.height + blockHeight) * 0.5f
                           : rect.y + blockHeight;
    float k = size / Font::kBaseSize;
    // Centre the ink of a line in its box: place the baseline by the font's ascent share.
    float ascentShare = font.Ascent(1) / (font.Ascent(1) - font.Descent(1));
    for (size_t n = 0; n < lines.size(); ++n) {
        const TextLine& line = lines[n];
        float x = column == 0   ? rect.x
                  : column == 1 ? rect.x + (rect.width - line.width) * 0.5f
                                : rect.xMax() - line.width;
        float baseline = top - static_cast<float>(n) * size * spacing - size * ascentShare;
        for (size_t i = line.begin; i < line.end;) {
            uint32_t cp = Utf8::Next(text, i);
            uint32_t drawn = font.HasGlyph(cp) ? cp : '?';
            float adv = font.Advance(drawn, size);
            if (drawn != ' ' && font.EnsureBaked(drawn)) {
                const Glyph& g = font.GetGlyph(drawn);
                if (g.x1 > g.x0) {
                    UIRect r{x + g.x0 * k + offset.x, baseline + g.y0 * k + offset.y, (g.x1 - g.x0) * k,
                             (g.y1 - g.y0) * k};
                    list.AddGlyph(r, g.u0, g.v0, g.u1, g.v1, color, threshold);
                }
            }
            x += adv;
        }
    }
}

} // namespace engine
