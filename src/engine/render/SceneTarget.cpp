/*
 * Builds the GL objects for drawing a scene off screen and later moves the picture to the window.
 * Prepare works out the size and, when it or the sample count differs from what is held, releases
 * the old objects and has Make build new ones. The scene is then drawn into Framebuffer(), and
 * Present follows. A non-zero texture name tells Present to finish with the stretching draw.
 */
#include "engine/render/SceneTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/render/GlLimits.h"

namespace engine {

namespace {
constexpr int kNoLimit = 1 << 30; // a context that names no limit leaves the size as it is
// A screen-covering triangle, its corners from the vertex index; the texture coordinates run
// 0..1 over the screen.
const char* const kStretchVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";
const char* const kStretchFragment = R"(#version 300 es
precision highp float; // a wide window's texture coordinates need more than half floats
uniform sampler2D uScene;
in vec2 vUv;
out vec4 outColor;
void main() {
    outColor = texture(uScene, vUv);
}
)";
} // namespace

// The vertex array goes here and not in Release, since it does not depend on the size and is kept
// across remakes.
SceneTarget::~SceneTarget() {
    Release();
    if (vao) glDeleteVertexArrays(1, &vao);
}

// Also cleans up after a Make that failed halfway: names still 0 are ignored by the delete calls.
// Renderbuffers are only generated after a framebuffer, so the one test covers both.
void SceneTarget::Release() {
    if (textureFbo || multisampleFbo) {
        unsigned fbos[] = {textureFbo, multisampleFbo};
        glDeleteFramebuffers(2, fbos);
        unsigned rbs[] = {depth, multisampleColor, multisampleDepth};
        glDeleteRenderbuffers(3, rbs);
    }
    if (texture) glDeleteTextures(1, &texture);
    textureFbo = multisampleFbo = depth = multisampleColor = multisampleDepth = texture = 0;
    width = height = 0;
    // Not 0, which is a valid sample count meaning no multisampling.
    samples = -1;
}

bool SceneTarget::Prepare(int windowWidth, int windowHeight, float scale, int sampleCount) {
    // Never larger than the context's renderbuffers and textures allow, shrunk as a whole so the
    // shape holds.
    const int side = GlLimits::LargestTargetSide(kNoLimit);
    // With a limit of 4096, an 8192 x 4096 window at scale 1 gets scale 0.5 and a 4096 x 2048
    // target.
    const int longest = std::max(windowWidth, windowHeight);
    if (static_cast<float>(longest) * scale > static_cast<float>(side))
        scale = static_cast<float>(side) / static_cast<float>(longest);
    // At least one pixel, since a small window times a small scale can round to 0.
    const int w = std::clamp(static_cast<int>(std::lround(static_cast<float>(windowWidth) * scale)), 1, side);
    const int h = std::clamp(static_cast<int>(std::lround(static_cast<float>(windowHeight) * scale)), 1, side);
    if (w == width && h == height && sampleCount == samples) return true;
    Release();
    const bool ok = Make(w, h, sampleCount, w != windowWidth || h != windowHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    // After a failure the held size is 0 x 0, which no request matches, so the next call tries
    // again.
    if (!ok) {
        Release();
        return false;
    }
    width = w, height = h, samples = sampleCount;
    return true;
}

// Builds up to two framebuffers: a multisampled one when count is above 0, and a textured one when
// stretched. With neither, nothing is generated and Framebuffer() stays 0, the window itself. On
// failure the partial objects are left for Prepare to release.
bool SceneTarget::Make(int w, int h, int count, bool stretched) {
    if (!stretch.Id() && !stretch.Build("scene stretch", kStretchVertex, kStretchFragment)) return false;
    if (!vao) glGenVertexArrays(1, &vao);
    bool ok = true;
    if (count > 0) {
        glGenFramebuffers(1, &multisampleFbo);
        glGenRenderbuffers(1, &multisampleColor);
        glGenRenderbuffers(1, &multisampleDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, multisampleColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, multisampleDepth);
        // Colour and depth must have the same sample count, or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_DEPTH_COMPONENT24, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampleFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampleColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, multisampleDepth);
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    // Multisampled at the window's size, the scene resolves straight into the window.
    if (!stretched) return ok;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, w, h);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamped so that filtering at the border does not blend in the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &textureFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, textureFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // With multisampling the depth test happens in the other framebuffer, and this one only
    // receives resolved colour.
    if (count == 0) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    return ok && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void SceneTarget::Present(int windowWidth, int windowHeight) {
    // The scissor would clip both the blit and the draw below.
    glDisable(GL_SCISSOR_TEST);
    const bool stretched = texture != 0;
    if (samples > 0) {
        // Resolved at its own size: into the texture to be stretched, or into the window.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampleFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, stretched ? textureFbo : 0);
        // OpenGL ES 3.0 requires equal source and destination rectangles when resolving samples,
        // so any scaling is left to the draw.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    if (!stretched) return;
    // The scene's depth is not needed any more; the window's colour is all drawn over.
    const GLenum depthOnly[] = {GL_DEPTH_ATTACHMENT};
    // Must come after the blit; with multisampling this is the multisampled framebuffer, whose
    // colour has been read by then.
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, depthOnly);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The window's framebuffer takes these names in place of attachment points.
    const GLenum window[] = {GL_COLOR, GL_DEPTH, GL_STENCIL};
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 3, window);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    stretch.Use();
    glUniform1i(stretch.Uniform("uScene"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao);
    // No vertex buffer is read: indices 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), and the
    // overhang is clipped.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

} // namespace engine
