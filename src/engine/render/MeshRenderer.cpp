/*
 * Keeps the shared list of renderers; removal fills the gap with the last entry, so order isn't
 * kept.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine {

std::vector<MeshRenderer*> MeshRenderer::all;

MeshRenderer::MeshRenderer() {
    all.push_back(this);
}

MeshRenderer::~MeshRenderer() {
    auto it = std::find(all.begin(), all.end(), this);
    if (it != all.end()) {
        *it = all.back();
        all.pop_back();
    }
}

} // namespace engine
