/*
 * Checks that sorting quads into runs of one kind saves runs without changing what ends up on top.
 * Each test builds a list of quads, turns it into vertices and kinds, passes both to Build and
 * reads the order back from the vertices. That works because every quad carries its list index in
 * the red channel. One test compares exact runs for small hand-made screens, the other checks
 * general rules on random ones.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/ui/UIBatchOrder.h"

using namespace engine;

namespace {

// The random quads start below 1000 and are at most 300 long, so they end inside this view and
// none is left out. The vertex count check in the random test relies on that.
const UIRect kView{0, 0, 1400, 1400};

struct Quad {
    float x, y, w, h;
    int kind;
};

// Four vertices per quad, low corner first; the quad's number rides in its colour so the order
// drawn can be read back.
std::vector<UIVertex> Vertices(const std::vector<Quad>& quads) {
    std::vector<UIVertex> v;
    for (size_t i = 0; i < quads.size(); ++i) {
        const Quad& q = quads[i];
        // Small whole numbers are exact in a float, so casting red back to an integer returns the
        // same index.
        Color id(static_cast<float>(i), 0, 0, 1);
        for (Vector2 p : {Vector2(q.x, q.y), Vector2(q.x + q.w, q.y), Vector2(q.x + q.w, q.y + q.h),
                          Vector2(q.x, q.y + q.h)})
            v.push_back({p, {0, 0}, id, {}, {}, {}});
    }
    return v;
}

std::vector<int> Kinds(const std::vector<Quad>& quads) {
    std::vector<int> k;
    for (const Quad& q : quads)
        k.push_back(q.kind);
    return k;
}

// The runs as text, e.g. "2:0,1 1:2,3": kind, then the quads in the order drawn.
std::string Describe(const UIBatchOrder& order) {
    std::string s;
    for (const auto& run : order.Runs()) {
        if (!s.empty()) s.append(" ");
        s.append(std::to_string(run.kind)).append(":");
        // Runs count in quads, not vertices, so the index is multiplied by 4 to reach a quad's
        // first corner.
        for (int q = run.first; q < run.first + run.count; ++q) {
            if (q > run.first) s.append(",");
            s.append(std::to_string(static_cast<int>(order.Vertices()[static_cast<size_t>(q) * 4].color.r)));
        }
    }
    return s;
}

bool Overlap(const Quad& a, const Quad& b) {
    // The comparisons are strict, so touching is not overlapping: a quad from 0 to 50 and one
    // starting at 50 fail 50 < 50.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(UIBatchOrder, MergesRunsOnlyWherePixelsAreNotShared) {
    const int shape = 2, glyph = 1, plain = 0;
    struct Case {
        const char* name;
        std::vector<Quad> quads;
        const char* runs;
    } cases[] = {
        {"two panels apart, each with its text: one run of panels, one of text",
         {{0, 0, 100, 40, shape},
          {10, 10, 20, 20, glyph},
          {200, 0, 100, 40, shape},
          {210, 10, 20, 20, glyph}},
         "2:0,2 1:1,3"},
        {"a card laid over text stays above it",
         {{0, 0, 100, 40, shape}, {10, 10, 20, 20, glyph}, {15, 5, 50, 50, shape}, {20, 20, 10, 10, glyph}},
         "2:0 1:1 2:2 1:3"},
        {"quads of one kind keep their order when they overlap",
         {{0, 0, 50, 50, shape}, {10, 10, 50, 50, shape}, {20, 20, 50, 50, shape}},
         "2:0,1,2"},
        {"quads that only touch at an edge share no pixel",
         {{0, 0, 50, 50, glyph}, {50, 0, 50, 50, shape}, {0, 50, 50, 50, glyph}},
         "1:0,2 2:1"},
        {"a later quad joins the earliest run of its kind it may",
         {{0, 0, 10, 10, plain}, {100, 0, 10, 10, glyph}, {0, 0, 10, 10, shape}, {200, 0, 10, 10, plain}},
         "0:0,3 1:1 2:2"},
        {"quads wholly outside the view are left out",
         {{-60, 0, 50, 50, shape},
          {1400, 0, 50, 50, shape},
          {0, 1390, 50, 50, glyph},
          {0, -50, 10, 50, plain}},
         "1:2"},
        {"nothing to draw", {}, ""},
    };
    // One object serves all cases, so Build must also drop what the case before left in it.
    UIBatchOrder order;
    for (const Case& c : cases) {
        order.Build(Vertices(c.quads), Kinds(c.quads), kView);
        EXPECT_EQ(Describe(order), c.runs) << c.name;
    }
}

// Any screen: every quad drawn once, each run of one kind, no more runs than in list order, and
// every pair of quads that share pixels drawn in their first order.
TEST(UIBatchOrder, KeepsTheOrderOfEveryOverlappingPairOnRandomScreens) {
    // The fixed seed makes a failing screen come up again on the next run with the same standard
    // library.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(0, 1000), size(1, 300);
    std::uniform_int_distribution<int> kind(0, 3);
    UIBatchOrder order;
    for (int screen = 0; screen < 50; ++screen) {
        // Screen 0 has no quads, which covers the empty list; the last one has 49 * 4 = 196.
        std::vector<Quad> quads(static_cast<size_t>(screen * 4));
        for (Quad& q : quads)
            q = {pos(rng), pos(rng), size(rng), size(rng), kind(rng)};
        order.Build(Vertices(quads), Kinds(quads), kView);
        std::vector<int> drawnAt(quads.size(), -1);
        int listRuns = 0;
        // A run starts at the first quad and wherever the kind changes, so kinds 2 1 1 2 count as
        // 3. Testing i == 0 first keeps i - 1 from wrapping around.
        for (size_t i = 0; i < quads.size(); ++i)
            listRuns += i == 0 || quads[i].kind != quads[i - 1].kind;
        ASSERT_LE(static_cast<int>(order.Runs().size()), listRuns);
        ASSERT_EQ(order.Vertices().size(), quads.size() * 4);
        for (const auto& run : order.Runs())
            for (int q = run.first; q < run.first + run.count; ++q) {
                auto id = static_cast<size_t>(order.Vertices()[static_cast<size_t>(q) * 4].color.r);
                ASSERT_EQ(quads[id].kind, run.kind) << "screen " << screen;
                ASSERT_EQ(drawnAt[id], -1) << "quad " << id << " drawn twice";
                drawnAt[id] = q;
            }
        for (size_t a = 0; a < quads.size(); ++a)
            for (size_t b = a + 1; b < quads.size(); ++b) {
                // Only pairs that share pixels are bound to list order; the others may swap, which
                // is what lets runs merge.
                if (!Overlap(quads[a], quads[b])) continue;
                ASSERT_LT(drawnAt[a], drawnAt[b]) << "screen " << screen << ": quads " << a << " and " << b;
            }
    }
}

} // namespace
