#pragma once
// Puts a draw list's quads into as few runs of one kind (one shader each) as the picture allows:
// a quad is drawn ahead of an earlier one only where the two share no pixel, so every pixel is
// blended in the same order as before. On a software rasteriser each switch of program costs
// about as much as a small panel's pixels. Quads wholly outside the view (screens parked off to
// one side) are left out.
#include <vector>

#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIRect.h"

namespace engine {

class UIBatchOrder {
  public:
    struct Run {
        int first, count, kind; // quads, in Vertices()
    };

    // kinds[q] is the kind of quad q of `quads` (four vertices each); `view` is the visible area.
    void Build(const std::vector<UIVertex>& quads, const std::vector<int>& kinds, const UIRect& view);
    int QuadCount() const { return static_cast<int>(vertices.size() / 4); }
    const std::vector<UIVertex>& Vertices() const { return vertices; }
    const std::vector<Run>& Runs() const { return runs; }

  private:
    struct Bounds {
        float x0, y0, x1, y1;
        bool Overlaps(const Bounds& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
        void Grow(const Bounds& o);
    };
    int LowestBatch(int quad) const;
    int BatchFor(int quad, int lowest);

    std::vector<Bounds> bounds, batchBounds;
    std::vector<int> kept; // the quads in view, in list order
    std::vector<int> batchOf, batchKind, batchHead, nextInBatch, batchCount;
    std::vector<UIVertex> vertices;
    std::vector<Run> runs;
    const std::vector<int>* kindOf = nullptr;
};

} // namespace engine
