#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UIDrawList.h"

using namespace engine;

namespace {

UIShape Panel(float radius, float border) {
    UIShape s;
    s.rect = {100, 200, 300, 120};
    s.cornerRadius = radius;
    s.borderWidth = border;
    s.color = s.bottomColor = Color(0.2f, 0.3f, 0.4f, 0.6f);
    s.borderColor = Color(1, 1, 1, 0.2f);
    return s;
}

std::vector<UIShapeMode> Modes(const UIDrawList& list) {
    std::vector<UIShapeMode> m;
    for (size_t q = 0; q < list.Vertices().size(); q += 4)
        m.push_back(static_cast<UIShapeMode>(static_cast<int>(list.Vertices()[q].shape.x + 0.5f)));
    return m;
}

// A border and its fill are one quad only where the fill's edge is exactly the border's edge
// moved in by the border width; anywhere else they stay two quads, border first.
TEST(UIDrawList, BorderAndFillShareAQuadOnlyWhereTheirEdgesAreOffsets) {
    using M = UIShapeMode;
    struct Case {
        const char* name;
        UIShape shape;
        std::vector<M> modes;
    };
    std::vector<Case> cases = {
        {"rounded panel", Panel(20, 2), {M::Bordered}},
        {"circle", Panel(1e6f, 3), {M::Bordered}},
        {"square corners", Panel(0, 2), {M::Plain, M::Plain}},
        {"corners rounder inside than the offset allows", Panel(1, 2), {M::RoundedRect, M::Plain}},
        {"no border", Panel(20, 0), {M::RoundedRect}},
    };
    UIShape soft = Panel(20, 2);
    soft.softness = 4;
    cases.push_back({"soft edge", soft, {M::RoundedRect, M::RoundedRect}});
    UIShape ring = Panel(20, 2);
    ring.ring = true;
    cases.push_back({"ring", ring, {M::Ring, M::Ring}});
    UIShape partial = Panel(20, 2);
    partial.fillAmount = 0.5f;
    cases.push_back({"partly filled", partial, {M::RoundedRect, M::RoundedRect}});
    UIShape thick = Panel(60, 60);
    cases.push_back({"border as wide as the shape: no fill left", thick, {M::RoundedRect}});
    UIShape clearFill = Panel(20, 2);
    clearFill.color.a = clearFill.bottomColor.a = 0;
    cases.push_back({"clear fill, visible border", clearFill, {M::Bordered}});
    UIShape invisible = clearFill;
    invisible.borderColor.a = 0;
    cases.push_back({"nothing visible", invisible, {}});
    for (const Case& c : cases) {
        UIDrawList list;
        list.AddShape(c.shape);
        EXPECT_EQ(Modes(list), c.modes) << c.name;
    }
}

// The merged quad spans the border, the fill's gradient spans the fill: the colours at the
// merged quad's corners carry the same gradient on, so it meets the fill's top and bottom colours
// where the fill's own quad would have had them.
TEST(UIDrawList, ABorderedGradientKeepsItsColoursWhereTheFillHadThem) {
    UIShape s = Panel(20, 4);
    s.color = Color(1, 0.5f, 0, 1);
    s.bottomColor = Color(0, 0.25f, 1, 0.5f);
    UIDrawList list;
    list.AddShape(s);
    ASSERT_EQ(Modes(list), std::vector<UIShapeMode>{UIShapeMode::Bordered});
    const UIVertex &low = list.Vertices()[0], &high = list.Vertices()[3];
    float pad = 1; // the edge's room, as for every rounded shape
    float innerLow = s.rect.y + s.borderWidth - pad, innerHigh = s.rect.yMax() - s.borderWidth + pad;
    auto at = [&](float y) {
        float t = (y - low.position.y) / (high.position.y - low.position.y);
        return Color(
            low.color.r + (high.color.r - low.color.r) * t, low.color.g + (high.color.g - low.color.g) * t,
            low.color.b + (high.color.b - low.color.b) * t, low.color.a + (high.color.a - low.color.a) * t);
    };
    for (auto [y, want] : {std::pair{innerLow, s.bottomColor}, std::pair{innerHigh, s.color}}) {
        Color got = at(y);
        EXPECT_NEAR(got.r, want.r, 1e-5f);
        EXPECT_NEAR(got.g, want.g, 1e-5f);
        EXPECT_NEAR(got.b, want.b, 1e-5f);
        EXPECT_NEAR(got.a, want.a, 1e-5f);
    }
    EXPECT_FLOAT_EQ(low.extra.x, 4) << "border width";
    EXPECT_FLOAT_EQ(low.border.a, 0.2f);
}

} // namespace
