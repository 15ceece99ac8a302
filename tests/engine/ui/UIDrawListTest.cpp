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

// Where an opaque shape is drawn next, the one under it (a drop shadow) leaves out what the
// opaque one covers: the parts tile the quad less that rect, each corner keeps its offset from the
// shape's centre, and a shape that is not wholly opaque covers nothing.
TEST(UIDrawList, ShapesLeaveOutWhatAnOpaqueShapeDrawnNextCovers) {
    struct Case {
        const char* name;
        UIShape caster;
        float halfWidth, halfHeight; // of the box left out, 0 for none
    };
    UIShape rounded = Panel(20, 0);
    rounded.color = rounded.bottomColor = Color(1, 1, 1, 1);
    UIShape bordered = rounded;
    bordered.borderWidth = 4;
    UIShape circle = rounded;
    circle.rect = {100, 200, 80, 80};
    circle.cornerRadius = 1e6f;
    UIShape translucent = rounded;
    translucent.bottomColor.a = 0.9f;
    UIShape ring = rounded;
    ring.ring = true;
    UIShape partial = rounded;
    partial.fillAmount = 0.5f;
    UIShape small = circle;
    small.rect = {0, 0, 10, 10};
    const float k = 1 - 0.70710678f, edge = 4;
    const Case cases[] = {
        {"rounded rectangle", rounded, 150 - 20 * k - edge, 60 - 20 * k - edge},
        {"inside the border", bordered, 146 - 16 * k - edge, 56 - 16 * k - edge},
        {"circle: the square inside it", circle, 40 - 40 * k - edge, 40 - 40 * k - edge},
        {"translucent", translucent, 0, 0},
        {"ring", ring, 0, 0},
        {"partly filled", partial, 0, 0},
        {"smaller than its edge", small, 0, 0},
    };
    for (const Case& c : cases) {
        UIRect box = UIDrawList::OpaqueInside(c.caster, edge);
        EXPECT_NEAR(box.width * 0.5f, c.halfWidth, 1e-3f) << c.name;
        EXPECT_NEAR(box.height * 0.5f, c.halfHeight, 1e-3f) << c.name;
        if (c.halfWidth > 0) {
            EXPECT_NEAR(box.center().x, c.caster.rect.center().x, 1e-3f) << c.name;
            EXPECT_NEAR(box.center().y, c.caster.rect.center().y, 1e-3f) << c.name;
        }
    }

    UIShape shadow = rounded;
    shadow.rect.y -= 5;
    shadow.softness = 10;
    shadow.color = Color(0, 0, 0, 0.3f);
    shadow.bottomColor = Color(0, 0, 0, 0.1f);
    UIDrawList whole, cut;
    whole.AddShape(shadow);
    shadow.covered = UIDrawList::OpaqueInside(rounded, edge);
    cut.AddShape(shadow);
    ASSERT_EQ(whole.QuadCount(), 1);
    ASSERT_EQ(cut.QuadCount(), 4);
    const auto& w = whole.Vertices();
    Vector2 centre = shadow.rect.center();
    auto area = [](const UIVertex* q) {
        return (q[2].position.x - q[0].position.x) * (q[2].position.y - q[0].position.y);
    };
    float parts = 0;
    for (int q = 0; q < cut.QuadCount(); ++q) {
        const UIVertex* v = &cut.Vertices()[static_cast<size_t>(q) * 4];
        parts += area(v);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(v[i].local.x, v[i].position.x - centre.x, 1e-3f);
            EXPECT_NEAR(v[i].local.y, v[i].position.y - centre.y, 1e-3f);
            // The gradient is the whole quad's, read at this corner's height.
            float t = (v[i].position.y - w[0].position.y) / (w[3].position.y - w[0].position.y);
            EXPECT_NEAR(v[i].color.a, w[0].color.a + (w[3].color.a - w[0].color.a) * t, 1e-5f);
        }
        for (int o = 0; o < q; ++o) {
            const UIVertex* u = &cut.Vertices()[static_cast<size_t>(o) * 4];
            bool apart = v[2].position.x <= u[0].position.x || u[2].position.x <= v[0].position.x ||
                         v[2].position.y <= u[0].position.y || u[2].position.y <= v[0].position.y;
            EXPECT_TRUE(apart) << "parts " << o << " and " << q << " overlap";
        }
    }
    EXPECT_NEAR(parts, area(w.data()) - shadow.covered.width * shadow.covered.height, 1e-1f);
}

} // namespace
