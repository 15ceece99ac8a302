#include "engine/render/GlLimits.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <initializer_list>

namespace engine {

namespace {
// The smallest of the limits the context named; a query that gave nothing limits nothing.
int Smallest(int cap, std::initializer_list<GLint> limits) {
    int side = cap;
    for (GLint limit : limits)
        if (limit > 0) side = std::min(side, static_cast<int>(limit));
    return side;
}
} // namespace

int GlLimits::LargestTargetSide(int cap) {
    GLint renderbuffer = 0, texture = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    return Smallest(cap, {renderbuffer, texture});
}

int GlLimits::LargestDrawableSide(int cap) {
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    return Smallest(LargestTargetSide(cap), {viewport[0], viewport[1]});
}

} // namespace engine
