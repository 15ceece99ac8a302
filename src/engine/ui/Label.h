#pragma once
// UTF-8 text in the widget's rectangle: colour, font size, alignment, word wrapping and
// shrinking to fit, with an optional outline or drop shadow for text over the 3D scene.
#include <string>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class Label : public UIWidget {
  public:
    std::string text;
    Color color = Color::White();
    float fontSize = 28; // UI units from ascent to descent
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;        // break lines at the widget's width
    bool autoShrink = false; // shrink the font until the text fits the rectangle
    float minFontSize = 12;
    float lineSpacing = 1.15f;
    bool bold = false;
    float outlineWidth = 0; // UI units; 0 for none
    Color outlineColor = Color::Hex(0x1a1420, 0.85f);
    bool shadow = false;
    Color shadowColor = Color::Hex(0x000000, 0.45f);
    Vector2 shadowOffset{2, -2};

    // The size the text is drawn at after shrinking, and the size of its block; valid after layout.
    float PrintedFontSize() const;
    Vector2 PrintedSize() const;
    int LineCount() const;

    void Draw(UIDrawList& list) const override;

  private:
    void Refresh() const;
    mutable TextLayout layout;
    mutable TextLayout scaledLayout; // reused while the widget is scaled by an animation
    mutable std::string builtText;
    mutable float builtSize = -1, builtWidth = -1, builtHeight = -1;
    mutable bool builtWrap = false, builtShrink = false;
};

} // namespace engine
