#include "engine/ui/UIBatchOrder.h"

#include <algorithm>

namespace engine {

void UIBatchOrder::Bounds::Grow(const Bounds& o) {
    x0 = std::min(x0, o.x0), y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1), y1 = std::max(y1, o.y1);
}

// The first batch the quad may join: after the last batch holding a quad it overlaps, or in that
// batch itself when it is of the quad's kind. Batches above the highest overlapping one cannot
// matter, so the search stops there.
int UIBatchOrder::LowestBatch(int quad) const {
    const Bounds& b = bounds[static_cast<size_t>(quad)];
    int kind = (*kindOf)[static_cast<size_t>(quad)];
    for (int batch = static_cast<int>(batchKind.size()) - 1; batch >= 0; --batch) {
        if (!batchBounds[static_cast<size_t>(batch)].Overlaps(b)) continue;
        for (int q = batchHead[static_cast<size_t>(batch)]; q >= 0; q = nextInBatch[static_cast<size_t>(q)])
            if (bounds[static_cast<size_t>(q)].Overlaps(b))
                return batchKind[static_cast<size_t>(batch)] == kind ? batch : batch + 1;
    }
    return 0;
}

int UIBatchOrder::BatchFor(int quad, int lowest) {
    int kind = (*kindOf)[static_cast<size_t>(quad)];
    int count = static_cast<int>(batchKind.size());
    for (int batch = lowest; batch < count; ++batch)
        if (batchKind[static_cast<size_t>(batch)] == kind) return batch;
    batchKind.push_back(kind);
    batchBounds.push_back(bounds[static_cast<size_t>(quad)]);
    batchHead.push_back(-1);
    batchCount.push_back(0);
    return count;
}

void UIBatchOrder::Build(const std::vector<UIVertex>& quads, const std::vector<int>& kinds,
                         const UIRect& view) {
    int n = static_cast<int>(std::min(quads.size() / 4, kinds.size()));
    kindOf = &kinds;
    bounds.resize(static_cast<size_t>(n));
    batchOf.resize(static_cast<size_t>(n));
    nextInBatch.resize(static_cast<size_t>(n));
    kept.clear();
    batchBounds.clear(), batchKind.clear(), batchHead.clear(), batchCount.clear();
    const Bounds seen{view.x, view.y, view.xMax(), view.yMax()};
    for (int q = 0; q < n; ++q) {
        // Corners run from the low corner (first) to the high one (third).
        const Vector2 &lo = quads[static_cast<size_t>(q) * 4].position,
                      &hi = quads[static_cast<size_t>(q) * 4 + 2].position;
        auto i = static_cast<size_t>(q);
        bounds[i] = {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
        if (!bounds[i].Overlaps(seen)) continue;
        kept.push_back(q);
        auto b = static_cast<size_t>(BatchFor(q, LowestBatch(q)));
        batchOf[i] = static_cast<int>(b);
        nextInBatch[i] = batchHead[b];
        batchHead[b] = q;
        batchBounds[b].Grow(bounds[i]);
        ++batchCount[b];
    }
    // Batches in order, each batch's quads in their own order.
    runs.clear();
    int first = 0;
    for (size_t b = 0; b < batchKind.size(); ++b) {
        runs.push_back({first, batchCount[b], batchKind[b]});
        batchHead[b] = first; // from here on: the next free place in the batch's run
        first += batchCount[b];
    }
    vertices.resize(kept.size() * 4);
    for (int q : kept) {
        int to = batchHead[static_cast<size_t>(batchOf[static_cast<size_t>(q)])]++;
        std::copy_n(quads.begin() + static_cast<long>(q) * 4, 4,
                    vertices.begin() + static_cast<long>(to) * 4);
    }
}

} // namespace engine
