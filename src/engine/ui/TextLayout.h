#pragma once
// Breaks UTF-8 text into lines at a font size and width, and places its glyphs in a rectangle
// with an alignment. Shared by labels and every widget that shows text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Font;
class UIDrawList;

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextLine {
    size_t begin = 0, end = 0; // byte range, without the breaking space or newline
    float width = 0;
};

class TextLayout {
  public:
    // maxWidth 0 or below: no wrapping (only newlines break).
    void Build(Font& font, std::string_view text, float fontSize, float maxWidth, float lineSpacing = 1.15f);
    // Largest size from `fontSize` down to `minSize` at which the text fits `box`.
    float BuildToFit(Font& font, std::string_view text, float fontSize, float minSize, const Vector2& box,
                     bool wrap, float lineSpacing = 1.15f);

    const std::vector<TextLine>& Lines() const { return lines; }
    float Width() const { return width; }
    float Height() const; // of all lines
    float FontSize() const { return size; }

    // Appends glyph quads. `threshold` below the edge value thickens (outline, bold).
    void Emit(Font& font, std::string_view text, const UIRect& rect, TextAlignment alignment,
              const Color& color, UIDrawList& list, float threshold, const Vector2& offset = {0, 0}) const;

  private:
    std::vector<TextLine> lines;
    float width = 0;
    float size = 0;
    float spacing = 1.15f;
};

} // namespace engine
