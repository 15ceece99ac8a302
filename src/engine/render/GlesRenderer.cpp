/*
 * Draws one frame of a world with OpenGL ES 3: meshes, sky, see-through meshes, effects, then the
 * UI. Render works out the camera's view once, CollectMeshes sorts what is in view into member
 * lists, UploadInstances streams them into one instance buffer, and the draw methods walk those
 * lists in the same order, so collecting, uploading and drawing must stay in step. GPU copies of
 * meshes are kept between frames and swept now and then. Calls need a current GL context. Scene
 * passes may go to an off-screen target, while the UI goes straight to the window at full size.
 */
#include "engine/render/GlesRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/GlShaderSources.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Font.h"
#include "engine/ui/UIBatchOrder.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// Used when the world has no main light. It points down, the way the light travels, and is not of
// unit length, so its users normalise it.
constexpr Vector3 kDefaultLightDir{0.35f, -0.8f, 0.45f};
// The sky is drawn as a grid of 16 by 12 = 192 screen cells, so that parts of it can be left out.
constexpr int kSkyColumns = 16, kSkyRows = 12;
constexpr int kPurgeInterval = 600; // frames between sweeps of meshes nobody draws any more
constexpr float kInvisibleAlpha = Color::kHalfStep;
constexpr int kGlyphsPerFrame = 3;               // about 2 ms of baking in a frame
constexpr float kTrailSoftness = 0.6f, kParticleSoftness = 0.8f;

void SetVec3(int loc, const Vector3& v) {
    glUniform3f(loc, v.x, v.y, v.z);
}
void SetColor3(int loc, const Color& c) {
    glUniform3f(loc, c.r, c.g, c.b);
}

// Items that agree here share a vertex array, an index range and a winding, so one instanced call
// can draw them. DrawInstances reads these fields from the first item alone.
bool SameBatch(const auto& a, const auto& b) {
    return a.mesh == b.mesh && a.part == b.part && a.mirrored == b.mirrored && a.coarse == b.coarse;
}

// Where the fog has covered this share of a colour, a part's fine detail (trunks, undersides) is
// left out: what is left of it is a pixel or two, mostly the fog's colour.
constexpr float kFineDetailFog = 0.6f;

// A particle close to the camera fades out before it fills the screen (and is then not drawn):
// full from kNearFadeFull of its radii in front of the camera, nothing at kNearFadeGone.
constexpr float kNearFadeFull = 3.0f, kNearFadeGone = 1.0f;
// The fade is a smoothstep over the depth counted in radii. With radius 0.5 and depth 1 the ratio
// is 2, halfway between 1 and 3, so the result is 0.5. A depth behind the camera clamps to 0, and
// the tiny minimum radius avoids a division by zero.
float NearFade(float depth, float radius) {
    float k = std::clamp((depth / std::max(radius, 1e-4f) - kNearFadeGone) / (kNearFadeFull - kNearFadeGone), 0.0f, 1.0f);
    return k * k * (3 - 2 * k);
}

// Alpha is left out of the comparison: Render asks this of the clear colour and the fog's, which
// hide distant objects by colour alone.
bool SameColour(const Color& a, const Color& b) {
    constexpr float kStep = Color::kHalfStep; // the same on an 8-bit channel
    return std::fabs(a.r - b.r) < kStep && std::fabs(a.g - b.g) < kStep && std::fabs(a.b - b.b) < kStep;
}

// The planes must be of unit length and face inwards, as Render makes them: then the dot product
// plus w is a distance in world units that can be held against the radius. A sphere that touches a
// plane counts as visible.
bool SphereVisible(const Vector4 planes[6], const Vector3& c, float r) {
    for (int i = 0; i < 6; ++i)
        if (glm::dot(Vector3(planes[i]), c) + planes[i].w < -r) return false;
    return true;
}

// How far the nearest point of a box about `c` with half-sizes `h` is from `eye`.
float BoxDistance(const Vector3& eye, const Vector3& c, const Vector3& h) {
    // Per axis, the part of the offset that lies inside the box is clamped to 0, so an eye inside
    // the box gets 0. An eye 5 units away along x from a box of half-size 2 gets 3.
    return glm::length(glm::max(glm::abs(eye - c) - h, Vector3(0)));
}

// A box about `c` with half-sizes `h` along the world's axes: wholly outside one plane of the
// view, or wholly past `reach` from the eye. Tighter than the sphere around it, which reaches
// past the box's corners: a terrain part's sphere spans its hills too.
bool BoxHidden(const Vector4 planes[6], const Vector3& eye, float reach, const Vector3& c, const Vector3& h) {
    // The right side is the box's half-width along the plane's normal. For a normal of (0.6, 0.8,
    // 0) and half-sizes (10, 1, 10) it is 6 + 0.8 = 6.8, where the sphere around the same box
    // would reach about 14.2.
    for (int i = 0; i < 6; ++i)
        if (glm::dot(Vector3(planes[i]), c) + planes[i].w < -glm::dot(glm::abs(Vector3(planes[i])), h)) return true;
    return BoxDistance(eye, c, h) > reach;
}
} // namespace

// The GPU copy of one mesh, stored under the mesh's address. It owns its GL names, so it must be
// destroyed while the GL context is current.
struct GlesRenderer::GpuMesh {
    // Weak, so the cache does not keep a mesh alive. It also tells a new mesh from a dead one
    // whose address it was given.
    std::weak_ptr<const Mesh> source;
    // The mesh's version at the last upload; a difference makes Upload send the data again.
    uint32_t version = 0;
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0; // corners drawn: indices, or vertices for a mesh without them
    bool indexed = true;
    Vector3 center{0}, extent{0}; // the mesh's bounding box: centre and half-sizes
    float radius = 0;
    std::vector<MeshPart> parts;
    // The frame counter's value when Upload last returned this copy, read by PurgeMeshes.
    long lastUsed = 0;
    ~GpuMesh() {
        if (vao) glDeleteVertexArrays(1, &vao);
        if (vbo) glDeleteBuffers(1, &vbo);
        if (ibo) glDeleteBuffers(1, &ibo);
    }
};

GlesRenderer::GlesRenderer() = default;

// Initialize makes the GL objects and sets ready last, so without ready there are none of these to
// delete. The meshes' buffers go first, through GpuMesh's destructor.
GlesRenderer::~GlesRenderer() {
    if (!ready) return;
    meshes.clear();
    unsigned buffers[] = {instanceBuffer, effectBuffer, effectIndexBuffer, uiBuffer, quadIndices, skyBuffer};
    glDeleteBuffers(6, buffers);
    unsigned vaos[] = {effectVao, uiVao, skyVao};
    glDeleteVertexArrays(3, vaos);
    glDeleteTextures(1, &atlasTexture);
}

// Builds the programs, buffers, vertex arrays and glyph texture once; later calls return at once.
// After a failure ready stays false, so the next Render tries again.
bool GlesRenderer::Initialize() {
    if (ready) return true;
    using namespace GlShaderSources;
    // GLSL requires the version line to come first, so it is put in front here, with the define
    // that picks a variant right after it. The order of the uiPrograms matters: DrawUI picks them
    // by the same numbers, 0 to 4.
    if (!meshProgram.Build("mesh", std::string("#version 300 es\n") + kMeshVertex, kMeshFragment) ||
        !spotMeshProgram.Build("mesh with spots", std::string("#version 300 es\n#define SPOT_LIGHTS\n") + kMeshVertex,
                               kMeshFragment) ||
        !skyProgram.Build("sky", kSkyVertex, kSkyFragment) ||
        !effectProgram.Build("effect", kEffectVertex, kEffectFragment) ||
        !uiPrograms[0].Build("ui plain", kUIVertex,
                             std::string("#version 300 es\n#define UI_PLAIN\n") + kUIFragment) ||
        !uiPrograms[1].Build("ui glyph", kUIVertex,
                             std::string("#version 300 es\n#define UI_GLYPH\n") + kUIFragment) ||
        !uiPrograms[2].Build("ui shape", kUIVertex,
                             std::string("#version 300 es\n#define UI_SHAPE\n") + kUIFragment) ||
        !uiPrograms[3].Build("ui radial", kUIVertex,
                             std::string("#version 300 es\n#define UI_RADIAL\n") + kUIFragment) ||
        !uiPrograms[4].Build("ui fill", kUIVertex,
                             std::string("#version 300 es\n#define UI_FILL\n") + kUIFragment)) {
        Log::Error("the renderer's shaders could not be built; nothing will be drawn");
        return false;
    }
    // The driver's name for its renderer decides whether PrepareTargets may use an off-screen
    // target.
    softwareRasteriser = IsSoftwareRasteriser(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    glGenBuffers(1, &instanceBuffer);
    glGenBuffers(1, &effectBuffer);
    glGenBuffers(1, &effectIndexBuffer);
    glGenBuffers(1, &uiBuffer);
    glGenBuffers(1, &quadIndices);
    glGenBuffers(1, &skyBuffer);
    glGenVertexArrays(1, &skyVao);
    glBindVertexArray(skyVao);
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer);
    glEnableVertexAttribArray(0);
    // A sky vertex is one float, the number of its cell; the six vertices of a cell carry the same
    // number.
    glVertexAttribPointer(0, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
    // Room for a full grid, 16 * 12 * 6 = 1152 vertices, so collecting cells does not reallocate.
    skyCells.reserve(static_cast<size_t>(kSkyColumns) * kSkyRows * 6);

    glGenVertexArrays(1, &effectVao);
    glBindVertexArray(effectVao);
    glBindBuffer(GL_ARRAY_BUFFER, effectBuffer);
    // The index buffer's binding is stored in the bound vertex array. FlushEffects therefore only
    // has to bind effectVao to get this buffer back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, effectIndexBuffer);
    constexpr GLsizei effectStride = sizeof(EffectBatch::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, effectStride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, effectStride,
                          reinterpret_cast<void*>(offsetof(EffectBatch::Vertex, shape)));
    glEnableVertexAttribArray(2);
    // Four bytes, normalised by GL, so the shader sees 0 to 1 for 0 to 255.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, effectStride,
                          reinterpret_cast<void*>(offsetof(EffectBatch::Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, effectStride,
                          reinterpret_cast<void*>(offsetof(EffectBatch::Vertex, fade)));

    glGenVertexArrays(1, &uiVao);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
    const GLsizei stride = sizeof(UIVertex);
    // Float counts of the six attributes, in UIVertex's order. The running offset gives 0, 8, 16,
    // 32, 48 and 64 bytes, so a change of that struct's fields must be matched here.
    const int sizes[6] = {2, 2, 4, 4, 4, 4};
    size_t offset = 0;
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += static_cast<size_t>(sizes[i]) * sizeof(float);
    }
    glBindVertexArray(0);

    glGenTextures(1, &atlasTexture);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    // One byte per texel, with no contents yet: DrawUI sends the whole atlas the first time it
    // draws.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasSize, Font::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 nullptr);
    // The texture has no mipmaps. GL's default minifying filter wants them and would leave the
    // texture incomplete, so a plain linear filter is set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    EnsureQuadIndices(1024);
    // The effects' fade curves are fitted once, here rather than in the first frame that shows one.
    for (float softness : {kTrailSoftness, kParticleSoftness, BlobShadow::kDefaultSoftness})
        EffectBatch::FadeCurve(softness);
    ready = true;
    return true;
}

// Does the start-up work ahead of the first frame: programs and GL objects first, then the default
// font. If the programs fail to build, the font is not touched.
void GlesRenderer::WarmupShaders() {
    if (!Initialize()) return;
    // The glyph atlas fills in over the first frames (see Render); start-up does not wait for it.
    Font::Default();
}

// A width or height of 0 or less makes Render and ReadPixels fall back to the application's screen
// size for that side.
void GlesRenderer::SetViewportSize(int width, int height) {
    viewportWidth = width;
    viewportHeight = height;
}

// Makes sure the shared index buffer covers this many quads, at two triangles each. It at least
// doubles when it grows: with room for 1024, asking for 1100 makes 2048, so a slowly growing UI
// seldom rebuilds it.
void GlesRenderer::EnsureQuadIndices(int quads) {
    if (quads <= quadIndexCapacity) return;
    int n = std::max(quads, quadIndexCapacity * 2);
    std::vector<uint32_t> idx(static_cast<size_t>(n) * 6);
    for (int q = 0; q < n; ++q) {
        uint32_t b = static_cast<uint32_t>(q) * 4;
        uint32_t* o = &idx[static_cast<size_t>(q) * 6];
        // The corners run round the quad and both triangles share the diagonal from the first to
        // the third. Quad 1 gets 4, 5, 6 and 4, 6, 7.
        o[0] = b, o[1] = b + 1, o[2] = b + 2, o[3] = b, o[4] = b + 2, o[5] = b + 3;
    }
    // With a vertex array still bound, the next line would replace that array's index buffer.
    // uiVao keeps pointing at the same buffer name, so it sees the new contents without being set
    // up again.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
                 GL_STATIC_DRAW);
    quadIndexCapacity = n;
}

// Returns the GPU copy of a mesh, sending it if it is new or has changed, or null for a mesh with
// a bad index. The copy is held by its own pointer, so its address stays the same when the map
// grows.
GlesRenderer::GpuMesh* GlesRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    // For a mesh not seen before this makes an empty slot, which is filled below or erased again.
    auto& slot = meshes[mesh.get()];
    // The address alone is not proof of the same mesh, since a freed one may be reused. The weak
    // pointer settles that, and the version catches a mesh edited in place.
    if (slot && slot->source.lock() == mesh && slot->version == mesh->version) {
        slot->lastUsed = frameCounter;
        return slot.get();
    }
    // A mesh with an index past its vertices would make the driver read out of bounds.
    const uint32_t vertexCount = static_cast<uint32_t>(mesh->vertices.size());
    for (uint32_t i : mesh->indices)
        if (i >= vertexCount) {
            Log::Error("a mesh has an index past its vertices; it is not drawn");
            // This also drops an older copy that was sent when the mesh was still good. The slot
            // reference is dead from here on, hence the immediate return.
            meshes.erase(mesh.get());
            return nullptr;
        }
    if (!slot) slot = std::make_unique<GpuMesh>();
    GpuMesh& g = *slot;
    g.source = mesh;
    g.version = mesh->version;
    g.lastUsed = frameCounter;
    // A changed mesh keeps its GL names and only gets new contents.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Vertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    // Normals are three signed bytes, normalised by GL: 127 becomes 1 and -127 becomes -1.
    glVertexAttribPointer(1, 3, GL_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    // Attributes 3 to 11 advance once per instance: four columns of the model matrix, the colour,
    // the parameters and three columns of the normal matrix. Their pointers are set by
    // DrawInstances, as they differ from batch to batch.
    for (GLuint a = 3; a <= 11; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    // Unbound so that a later index buffer binding does not end up in this mesh's vertex array.
    glBindVertexArray(0);
    g.indexCount = static_cast<int>(mesh->CornerCount());
    g.indexed = mesh->Indexed();
    Vector3 lo, hi;
    mesh->Bounds(lo, hi);
    g.center = (lo + hi) * 0.5f;
    // Half the diagonal of the box: a box of 6 by 8 by 0 gives a radius of 5.
    g.radius = glm::length(hi - lo) * 0.5f;
    g.extent = (hi - lo) * 0.5f;
    g.parts = mesh->parts;
    return &g;
}

// Destroys GPU copies whose mesh is gone or has not been asked for lately. A living mesh that is
// swept is simply sent again by the next Upload.
void GlesRenderer::PurgeMeshes() {
    for (auto it = meshes.begin(); it != meshes.end();) {
        // Sweeps come every 600 frames and a copy must be idle for more than 600. One last used in
        // frame 601 survives the sweep at 1200 (599 idle frames) and goes at 1800.
        if (it->second->source.expired() || frameCounter - it->second->lastUsed > kPurgeInterval)
            it = meshes.erase(it);
        else
            ++it;
    }
}

// Looks for the names of known software renderers, case included, anywhere in the string. A null
// name counts as hardware.
bool GlesRenderer::IsSoftwareRasteriser(const char* rendererName) {
    if (!rendererName) return false;
    for (const char* word : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (std::strstr(rendererName, word)) return true;
    return false;
}

// Decides whether this frame's scene goes to an off-screen target and prepares it. It must run
// before Render picks the framebuffer, which depends on useSceneTarget.
void GlesRenderer::PrepareTargets(int width, int height) {
    float scale = std::clamp(QualitySettings::renderScale, 0.25f, 1.0f);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The setting is cut to what the driver supports; a single sample is the same as no
    // multisampling, so it becomes 0.
    int samples = std::min(QualitySettings::antiAliasing, static_cast<int>(maxSamples));
    if (samples < 2) samples = 0;
    // On a processor the off-screen target does not pay. Every sample is shaded and stored, so
    // 4x multisampling costs about 40 % of the frame rate; and stretching a smaller scene onto
    // the window is a textured pass over every pixel (4-5 ms at 1280x720 on two threads), about
    // what the smaller scene saves. A software rasteriser draws straight into the window.
    if (softwareRasteriser && !softwareSceneTarget) scale = 1, samples = 0;
    // Needed only for a smaller scene or for multisampling. The margin below 1 keeps a rounding
    // error in the scale from costing a full extra pass.
    useSceneTarget = scale < 0.999f || samples > 0;
    if (!useSceneTarget) return;
    if (!sceneTarget.Prepare(width, height, scale, samples)) {
        Log::Warning(
            "the off-screen scene target is not supported here; drawing at full size without multisampling");
        // The settings themselves are changed, so the next frame asks for full size and no samples
        // and does not try the target again.
        QualitySettings::renderScale = 1;
        QualitySettings::antiAliasing = 0;
        useSceneTarget = false;
    }
}

// Sets the light, sky, camera and fog values that the mesh, sky and effect programs share.
// glUniform acts on the program in use, so callers must call Use first.
void GlesRenderer::SetCommonUniforms(const GlProgram& p, const FrameView& view, const World& world) {
    Light* light = Light::Main(world);
    Vector3 dir = light ? light->transform()->forward() : glm::normalize(kDefaultLightDir);
    Color lc = light ? light->color : Color(1, 0.96f, 0.88f);
    float k = light ? light->intensity : 1.0f;
    glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(view.viewProj));
    SetVec3(p.Uniform("uLightDir"), dir);
    glUniform3f(p.Uniform("uLightColor"), lc.r * k, lc.g * k, lc.b * k);
    SetColor3(p.Uniform("uAmbient"), RenderSettings::ambientLight);
    // With no sky the fog fades into its own colour: a sky of that colour with no sun.
    const Color& fog = RenderSettings::fogColor;
    SetColor3(p.Uniform("uSkyTop"), view.sky ? RenderSettings::skyTopColor : fog);
    SetColor3(p.Uniform("uSkyHorizon"), view.sky ? RenderSettings::skyHorizonColor : fog);
    // The light's direction is the way it travels, so the sun stands the opposite way.
    SetVec3(p.Uniform("uSunDir"), -dir);
    const float sun = view.sky ? k : 0.0f;
    // The sun is tinted warmer than the light: white at intensity 1 gives (1, 0.95, 0.8).
    // CollectSkyCells repeats these factors and must change along with them.
    glUniform3f(p.Uniform("uSunColor"), lc.r * sun, lc.g * sun * 0.95f, lc.b * sun * 0.8f);
    SetVec3(p.Uniform("uCamPos"), view.position);
    // Render scales its fog culling distance by the same factor, so objects are culled where the
    // drawn fog ends.
    float s = QualitySettings::fogDistanceScale;
    // Without fog the range starts a billion units away, which leaves the shader nothing to fade.
    // Its end still lies past its start, so the range has a width.
    if (RenderSettings::fog)
        glUniform2f(p.Uniform("uFogRange"), RenderSettings::fogStartDistance * s,
                    RenderSettings::fogEndDistance * s);
    else
        glUniform2f(p.Uniform("uFogRange"), 1e9f, 2e9f);
}

// The mesh program for the world's lights: the one with the spots' loop only where there are any.
void GlesRenderer::UseMeshProgram(const FrameView& view, const World& world) {
    std::array<const Light*, Light::kMaxSpots> spots{};
    const int count = Light::Spots(world, spots);
    const GlProgram& p = count > 0 ? spotMeshProgram : meshProgram;
    p.Use();
    SetCommonUniforms(p, view, world);
    if (count > 0) SetSpotUniforms(p, spots, count);
}

// Spots light the vertices inside their cone; the inner part of the cone is fully lit.
void GlesRenderer::SetSpotUniforms(const GlProgram& p, const std::array<const Light*, Light::kMaxSpots>& spots,
                                   int count) {
    glUniform1i(p.Uniform("uSpotCount"), count);
    // Flat arrays of three floats per spot, the layout glUniform3fv takes.
    std::array<float, 3 * Light::kMaxSpots> pos{}, dir{}, color{}, shape{};
    for (int i = 0; i < count; ++i) {
        const Light& s = *spots[static_cast<size_t>(i)];
        const Vector3 at = s.transform()->position(), forward = s.transform()->forward();
        // spotAngle is the full opening in degrees: 60 gives a half angle of 30 degrees, whose
        // cosine is about 0.866.
        const float half = glm::radians(s.spotAngle * 0.5f);
        // One row per array: position, direction, colour times intensity, and shape. The shape
        // holds the cosines of the outer and inner half angles and one over the range, so a range
        // of 20 gives 0.05. The minimum range avoids a division by zero.
        const float values[4][3] = {{at.x, at.y, at.z},
                                    {forward.x, forward.y, forward.z},
                                    {s.color.r * s.intensity, s.color.g * s.intensity, s.color.b * s.intensity},
                                    {std::cos(half), std::cos(half * kSpotInnerShare), 1.0f / std::max(s.range, 0.001f)}};
        for (int k = 0; k < 3; ++k) {
            const size_t j = static_cast<size_t>(3 * i + k);
            pos[j] = values[0][k], dir[j] = values[1][k], color[j] = values[2][k], shape[j] = values[3][k];
        }
    }
    glUniform3fv(p.Uniform("uSpotPos"), count, pos.data());
    glUniform3fv(p.Uniform("uSpotDir"), count, dir.data());
    glUniform3fv(p.Uniform("uSpotColor"), count, color.data());
    glUniform3fv(p.Uniform("uSpotShape"), count, shape.data());
}

// Fills the opaque and transparent lists with what the camera can see, and hands the ground to the
// sky's occlusion test. The opaque list ends up sorted into batches described by groups, the
// transparent one from far to near.
void GlesRenderer::CollectMeshes(World& world, const FrameView& view) {
    opaque.clear();
    transparent.clear();
    skyOcclusion.Clear();
    for (MeshRenderer* r : MeshRenderer::All()) {
        GameObject* o = r->gameObject();
        // Renderers are listed for all worlds, so those of another world are passed over, as are
        // empty, inactive or fully clear ones.
        if (!o || o->world() != &world || !r->mesh || r->mesh->TriangleCount() == 0 || !o->activeInHierarchy() ||
            !r->isActiveAndEnabled() || r->material.color.a <= 0.001f)
            continue;
        Matrix4 model = o->transform()->localToWorldMatrix();
        // Opaque ground, culled or not: what of it could hide the sky is drawn where it is in view.
        if (view.sky && !r->mesh->floor.Empty() && r->material.color.a >= 0.999f)
            skyOcclusion.AddGround(r->mesh->floor, model);
        // Uploading comes before culling, so a mesh out of view still counts as used and is not
        // swept while its renderer is active.
        GpuMesh* g = Upload(r->mesh);
        if (!g) continue;
        // The longest axis of the model matrix, so the sphere still covers the mesh when it is
        // scaled unevenly. A scale of (1, 3, 2) turns a radius of 2 into 6.
        float scale = std::max(
            {glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
        const Material& m = r->material;
        auto& list = m.color.a < 0.999f ? transparent : opaque;
        // A negative determinant means an odd number of flipped axes: a scale of (-1, 1, 1)
        // mirrors, (-1, -1, 1) does not.
        const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
        const Vector4 params(m.emission, m.unlit ? 1.0f : 0.0f, m.fog ? 1.0f : 0.0f, 0);
        // Culled whole, then part by part: what is behind the camera or past the fog is not drawn.
        // What the fog never touches (signage) is not culled by it.
        const float reach = m.fog ? view.fogCull : std::numeric_limits<float>::max();
        // Tests one box and its sphere, and lists it when visible. Part 0 and up is a part of the
        // mesh, -1 is the whole mesh, and -2 only tests and adds nothing. The cheap sphere test
        // comes before the tighter box test.
        auto add = [&](const Vector3& center, const Vector3& extent, float radius, int part) {
            Vector3 c = Vector3(model * Vector4(center, 1));
            float distance = Vec::Distance(c, view.position);
            radius *= scale;
            if (distance - radius > reach || !SphereVisible(view.planes, c, radius)) return false;
            // Half-sizes of the box along the world's axes that encloses the turned one. A box
            // with half-sizes of 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x
            // and z.
            const Vector3 half = glm::abs(Vector3(model[0])) * extent.x + glm::abs(Vector3(model[1])) * extent.y +
                                 glm::abs(Vector3(model[2])) * extent.z;
            if (BoxHidden(view.planes, view.position, reach, c, half)) return false;
            // Measured to the nearest point of the box, so a large part keeps its detail until the
            // whole of it is past fineReach. Without fog on the material the detail stays.
            const bool coarse = part >= 0 && m.fog && BoxDistance(view.position, c, half) > view.fineReach;
            if (part >= -1) list.push_back(DrawItem{g, part, distance, mirrored, coarse, model, m.color, params});
            return true;
        };
        if (g->parts.empty()) {
            add(g->center, g->extent, g->radius, -1);
        } else if (add(g->center, g->extent, g->radius, -2)) {
            // Reached when the whole mesh may be visible. Each part in view becomes an item with
            // its own distance, so a long terrain mesh costs only its visible pieces.
            for (const MeshPart& p : g->parts)
                add(p.center, p.extent, p.radius, static_cast<int>(&p - g->parts.data()));
        }
    }
    // Opaque: batch by mesh, then draw the batches nearest first so depth testing rejects more.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        // The first four keys are those SameBatch compares, so equal items end up side by side;
        // the order of the mesh pointers themselves means nothing. Distance comes last, which puts
        // the nearest item first in its batch.
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.part != b.part) return a.part < b.part;
        if (a.mirrored != b.mirrored) return a.mirrored < b.mirrored;
        if (a.coarse != b.coarse) return a.coarse < b.coarse;
        return a.distance < b.distance;
    });
    groups.clear();
    for (size_t i = 0; i < opaque.size();) {
        size_t j = i + 1;
        while (j < opaque.size() && SameBatch(opaque[j], opaque[i]))
            ++j;
        // A group covers items i up to but not including j. Its first item is its nearest, thanks
        // to the sort above.
        groups.push_back({i, j, opaque[i].distance});
        i = j;
    }
    std::sort(groups.begin(), groups.end(),
              [](const Group& a, const Group& b) { return a.nearest < b.nearest; });
    // Blending depends on order, so see-through items go from far to near and are not gathered by
    // mesh.
    std::sort(transparent.begin(), transparent.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
}

// Writes the instance data of the frame: opaque items in the order of groups, then the transparent
// ones. The draw methods find theirs by counting: after 5 opaque items the first transparent one
// is instance 5. It must run after CollectMeshes.
void GlesRenderer::UploadInstances(const std::vector<DrawItem>&, const std::vector<Group>*) {
    instances.clear();
    auto add = [&](const DrawItem& d) {
        Instance in;
        std::memcpy(in.model, glm::value_ptr(d.model), sizeof in.model);
        in.color = d.color;
        in.params[0] = d.params.x, in.params[1] = d.params.y, in.params[2] = d.params.z,
        in.params[3] = d.params.w;
        // The inverse transpose keeps normals at right angles to a surface under uneven scaling: a
        // scale of (2, 1, 1) gives factors of (0.5, 1, 1). The result is not of unit length.
        glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(d.model)));
        std::memcpy(in.normal, glm::value_ptr(n), sizeof in.normal);
        instances.push_back(in);
    };
    // The groups were sorted by distance after they were formed, so walking the opaque list
    // straight through would give another order than DrawOpaque's.
    for (const Group& g : groups)
        for (size_t i = g.begin; i < g.end; ++i)
            add(opaque[i]);
    for (const DrawItem& d : transparent)
        add(d);
    if (instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    StreamInto(GL_ARRAY_BUFFER, instanceCapacity, instances.data(), instances.size() * sizeof(Instance));
}

// Draws one batch: count items that SameBatch finds equal, whose data lies in a row in the
// instance buffer from instanceOffset on.
void GlesRenderer::DrawInstances(const DrawItem* items, size_t count, size_t instanceOffset) {
    GpuMesh* g = items[0].mesh;
    glBindVertexArray(g->vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Core GL ES 3.0 has no draw call that starts at a given instance, so the instance attributes
    // are pointed at the batch's first one instead.
    size_t base = instanceOffset * sizeof(Instance);
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + c * 4 * sizeof(float)));
    // These offsets are Instance's layout: the matrix takes bytes 0 to 63, the colour starts at
    // 64, the parameters at 80 and the normal matrix at 96.
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(base + 64));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(base + 80));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(9 + c, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + 96 + c * 3 * sizeof(float)));
    // The engine's faces wind clockwise seen from outside, and the z flip into GL's frame leaves
    // the picture (so the winding on screen) unchanged. A mirrored transform turns it around.
    glFrontFace(items[0].mirrored ? GL_CCW : GL_CW);
    int first = 0, indices = g->indexCount;
    // A negative part draws the whole mesh. For a part, the range starts at its first index.
    if (items[0].part >= 0) {
        const MeshPart& part = g->parts[static_cast<size_t>(items[0].part)];
        first = static_cast<int>(part.firstIndex);
        // The coarse version starts at the same index but is shorter, so a part must keep its fine
        // detail at the end of its range.
        indices = static_cast<int>(items[0].coarse ? part.farIndexCount : part.indexCount);
    }
    // With an index buffer bound, the last pointer is a byte offset: first index 300 is 1200 bytes
    // in.
    if (g->indexed)
        glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<size_t>(first) * sizeof(uint32_t)),
                                static_cast<GLsizei>(count));
    else
        glDrawArraysInstanced(GL_TRIANGLES, first, indices, static_cast<GLsizei>(count));
    ++stats.drawCalls;
    stats.triangles += indices / 3 * static_cast<int>(count);
}

// Draws the batches nearest first, with depth writes on. The later passes test against the depth
// it leaves.
void GlesRenderer::DrawOpaque(const FrameView& view, const World& world) {
    if (groups.empty()) return;
    UseMeshProgram(view, world);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Runs along the instance buffer just as UploadInstances filled it, group by group.
    size_t offset = 0;
    for (const Group& g : groups) {
        DrawInstances(&opaque[g.begin], g.end - g.begin, offset);
        offset += g.end - g.begin;
    }
    // Back to GL's default winding, since mesh batches may have left either one.
    glFrontFace(GL_CCW);
}

// The sky's colour toward `dir`, as the sky shader works it out.
Color GlesRenderer::SkyColor(const Vector3& dir, const Vector3& sunDir, const Color& sun) {
    float e = std::clamp(dir.y, 0.0f, 1.0f);
    const Color &h = RenderSettings::skyHorizonColor, &t = RenderSettings::skyTopColor;
    // The square root makes the colour change fastest near the horizon: at a height of 0.25 it is
    // already halfway to the top colour.
    float m = std::sqrt(e);
    Color c(h.r + (t.r - h.r) * m, h.g + (t.g - h.g) * m, h.b + (t.b - h.b) * m, 1);
    float s = std::max(glm::dot(dir, sunDir), 0.0f);
    // The glow is the tenth power of the cosine to the sun, times 0.16. Straight at the sun it is
    // 0.16; at a cosine of 0.9 it is down to about 0.056.
    float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, glow = s8 * s2 * 0.16f;
    return Color(c.r + sun.r * glow, c.g + sun.g * glow, c.b + sun.b * glow, 1);
}

// Lists the sky cells that differ from the clear colour, the horizon's: below the horizon, away
// from the sun, the sky is that colour, so those cells are left to the clear and cost nothing.
void GlesRenderer::CollectSkyCells(const FrameView& view, const World& world) {
    skyCells.clear();
    Light* light = Light::Main(world);
    // Light, default colour and sun factors must match SetCommonUniforms, or cells would be judged
    // by another sky than the one drawn.
    Vector3 sunDir = -(light ? light->transform()->forward() : glm::normalize(kDefaultLightDir));
    Color lc = light ? light->color : Color(1, 0.96f, 0.88f);
    float k = light ? light->intensity : 1.0f;
    Color sun(lc.r * k, lc.g * k * 0.95f, lc.b * k * 0.8f, 1);
    const Color& clear = RenderSettings::skyHorizonColor;
    constexpr float kVisible = 0.25f / 255.0f; // well under one step of the framebuffer
    // 17 by 13 = 221 corners, stored row by row, so the corner above number i is i + 17.
    constexpr int kCorners = (kSkyColumns + 1) * (kSkyRows + 1), kRow = kSkyColumns + 1;
    bool differs[kCorners], above[kCorners];
    for (int y = 0; y <= kSkyRows; ++y)
        for (int x = 0; x <= kSkyColumns; ++x) {
            // The corner on the far plane in clip space, from -1 to 1 with row 0 at the bottom.
            // Column 4 of 16 gives 4 / 16 * 2 - 1 = -0.5.
            Vector4 p(static_cast<float>(x) / kSkyColumns * 2 - 1, static_cast<float>(y) / kSkyRows * 2 - 1, 1, 1);
            Vector4 w = view.invViewProj * p;
            // Dividing by w undoes the perspective and gives a point in the world; less the eye,
            // it is the direction of view.
            const Vector3 dir = Vec::Normalized(Vector3(w) / w.w - view.position);
            Color c = SkyColor(dir, sunDir, sun);
            const int i = y * kRow + x;
            differs[i] = std::fabs(c.r - clear.r) > kVisible || std::fabs(c.g - clear.g) > kVisible ||
                         std::fabs(c.b - clear.b) > kVisible;
            above[i] = dir.y > 0;
        }
    // What the ground hides is left out, where the ground is drawn: nearer than the fog's end and
    // the far plane. Up each column from the bottom, the first cell wholly above the horizon that
    // shows sky has the sky over the hills above it, and those are drawn without asking.
    const float reach = std::min(view.fogCull, view.farClip) * 0.99f;
    // The ground was added by CollectMeshes. The eye is set before the first question
    // SkyCellHidden asks.
    skyOcclusion.SetEye(view.position, view.nearClip);
    // One flag per column, set once a cell with open sky is found; the cells above it then skip
    // the costly hiding test.
    bool open[kSkyColumns] = {};
    for (int y = 0; y < kSkyRows; ++y)
        for (int x = 0; x < kSkyColumns; ++x) {
            const int i = y * kRow + x;
            // All four corners have the clear colour, so the cell is left to the clear.
            if (!differs[i] && !differs[i + 1] && !differs[i + kRow] && !differs[i + kRow + 1]) continue;
            if (!open[x] && SkyCellHidden(view, x, y, reach)) continue;
            open[x] = open[x] || (above[i] && above[i + 1] && above[i + kRow] && above[i + kRow + 1]);
            // Six vertices, two triangles, with the same cell number: row 2, column 3 gives 2 * 16
            // + 3 = 35.
            for (int v = 0; v < 6; ++v)
                skyCells.push_back(static_cast<float>(y * kSkyColumns + x));
        }
}

// A cell is hidden when it is as a whole, or else when each quarter of it is: each tries heights
// and walls of its own, which fit the ground better. The top first, where sky shows soonest.
bool GlesRenderer::SkyCellHidden(const FrameView& view, int x, int y, float reach) const {
    constexpr int kSplit = 2;
    // The direction to a point of the cell in half-cell steps, from 0 to 2 each way. It is not
    // normalised. For cell 0 and step 1, u is 0.5 / 16 * 2 - 1 = -0.9375.
    auto dir = [&](int sx, int sy) {
        const float u = (static_cast<float>(x) + static_cast<float>(sx) / kSplit) / kSkyColumns * 2 - 1;
        const float v = (static_cast<float>(y) + static_cast<float>(sy) / kSplit) / kSkyRows * 2 - 1;
        const Vector4 w = view.invViewProj * Vector4(u, v, 1, 1);
        return Vector3(w) / w.w - view.position;
    };
    // The corners go round the cell from the bottom left; the quarters below use the same order.
    const Vector3 whole[4] = {dir(0, 0), dir(kSplit, 0), dir(kSplit, kSplit), dir(0, kSplit)};
    if (skyOcclusion.Hides(whole, reach)) return true;
    for (int sy = kSplit - 1; sy >= 0; --sy)
        for (int sx = 0; sx < kSplit; ++sx) {
            const Vector3 corners[4] = {dir(sx, sy), dir(sx + 1, sy), dir(sx + 1, sy + 1), dir(sx, sy + 1)};
            if (!skyOcclusion.Hides(corners, reach)) return false;
        }
    return true;
}

// Runs after the opaque meshes, whose depth keeps covered pixels from being shaded, and before the
// see-through ones, which blend over the sky.
void GlesRenderer::DrawSky(const FrameView& view, const World& world) {
    if (!view.sky) return;
    CollectSkyCells(view, world);
    if (skyCells.empty()) return;
    skyProgram.Use();
    SetCommonUniforms(skyProgram, view, world);
    glUniformMatrix4fv(skyProgram.Uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(view.invViewProj));
    // Behind everything: only pixels no geometry covered are filled.
    glEnable(GL_DEPTH_TEST);
    // The depth buffer was cleared to 1. A fragment at the far depth of 1 passes this test but
    // would fail GL_LESS.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUniform2f(skyProgram.Uniform("uGrid"), static_cast<float>(kSkyColumns), static_cast<float>(kSkyRows));
    glBindVertexArray(skyVao);
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer);
    // Asking for fresh storage with no data lets the driver keep the old one for a frame still
    // being drawn, rather than wait. The size is that of a full grid, which skyCells cannot
    // exceed.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(float) * kSkyColumns * kSkyRows * 6), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(skyCells.size() * sizeof(float)), skyCells.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(skyCells.size()));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(skyCells.size() / 3);
    // Restores the depth state that the opaque pass set.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

void GlesRenderer::DrawTransparent(const FrameView& view, const World& world) {
    if (transparent.empty()) return;
    UseMeshProgram(view, world);
    glEnable(GL_DEPTH_TEST);
    // Depth is tested but not written, so one see-through surface does not hide another drawn
    // after it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own, so an opaque target stays opaque: alpha 0.5 over 1 gives 0.5 +
    // 1 * 0.5 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    // The see-through instances come right after the opaque ones in the buffer.
    size_t offset = opaque.size();
    for (size_t i = 0; i < transparent.size();) {
        size_t j = i + 1;
        // Only neighbours are joined, to keep the order from far to near. Two of one mesh with
        // another between them take three draws.
        while (j < transparent.size() && SameBatch(transparent[j], transparent[i]))
            ++j;
        DrawInstances(&transparent[i], j - i, offset + i);
        i = j;
    }
    glFrontFace(GL_CCW);
    glDepthMask(GL_TRUE);
}

// Grows a stream buffer to hold `bytes` (doubling, so growth stops early) and fills its start.
void GlesRenderer::StreamInto(unsigned target, size_t& capacity, const void* data, size_t bytes) {
    // Works on the buffer bound to target, and capacity must be that buffer's own. Growing throws
    // the old contents away, which is fine as each call fills from the start. With a capacity of
    // 1000, 1100 bytes make it 2000.
    if (bytes > capacity) {
        capacity = std::max(bytes, capacity * 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

// Draws a whole batch in one call, in the order its shapes were added. An empty batch costs
// nothing.
void GlesRenderer::FlushEffects(const EffectBatch& batch, bool additive, const FrameView& view,
                                const World& world) {
    if (batch.Empty()) return;
    effectProgram.Use();
    SetCommonUniforms(effectProgram, view, world);
    glUniform1f(effectProgram.Uniform("uAdditive"), additive ? 1.0f : 0.0f);
    // Must come before the indices are streamed, because they go into the index buffer that this
    // vertex array holds.
    glBindVertexArray(effectVao);
    glBindBuffer(GL_ARRAY_BUFFER, effectBuffer);
    StreamInto(GL_ARRAY_BUFFER, effectCapacity, batch.Vertices().data(),
               batch.Vertices().size() * sizeof(EffectBatch::Vertex));
    StreamInto(GL_ELEMENT_ARRAY_BUFFER, effectIndexCapacity, batch.Indices().data(),
               batch.Indices().size() * sizeof(uint32_t));
    glEnable(GL_BLEND);
    // Adding gives the same sum in any order. The other mode takes the source colour as it is, so
    // it expects colour already multiplied by alpha.
    if (additive)
        glBlendFunc(GL_ONE, GL_ONE);
    else
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.Indices().size()), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += batch.TriangleCount();
    glDepthMask(GL_TRUE);
}

// Gathers shadows, trails and particles into two batches and draws each once. Within the blended
// batch the order of adding is the order of drawing. The additive batch goes last, over the
// blended one.
void GlesRenderer::DrawEffects(World& world, const FrameView& view) {
    blended.Clear();
    additive.Clear();
    // Blob shadows first: they lie on the ground under everything else.
    if (QualitySettings::shadows)
        for (BlobShadow* s : BlobShadow::All()) {
            GameObject* o = s->gameObject();
            if (!o || o->world() != &world || !o->activeInHierarchy() || !s->isActiveAndEnabled()) continue;
            Vector3 c, ax, az;
            float alpha;
            if (!s->Footprint(c, ax, az, alpha)) continue;
            // The longer of the two axes serves as the radius of a sphere around the disc.
            if (!SphereVisible(view.planes, c, std::max(glm::length(ax), glm::length(az)))) continue;
            blended.AddDisc(c, ax, az, Color(0.08f, 0.07f, 0.1f, alpha), s->softness);
        }
    float now = Time::time();
    for (TrailRenderer* t : TrailRenderer::All()) {
        GameObject* o = t->gameObject();
        if (!o || o->world() != &world || !o->activeInHierarchy() || !t->isActiveAndEnabled() ||
            t->PointCount() < 1)
            continue;
        EffectBatch& out = t->additive ? additive : blended;
        int n = t->PointCount();
        Vector3 head = o->transform()->position();
        // Index n, one past the stored points, is the object's present position, so the ribbon
        // reaches the object.
        auto pointAt = [&](int i) { return i < n ? t->Point(i).position : head; };
        // Age as a share of the trail's time, from 0 to 1: half a second old in a trail of 2
        // seconds is 0.25. The head has age 0, and the minimum time avoids a division by zero.
        auto ageAt = [&](int i) {
            return i < n ? std::clamp((now - t->Point(i).time) / std::max(t->time, 0.01f), 0.0f, 1.0f) : 0.0f;
        };
        // With n stored points there are n segments, the last one ending at the head.
        for (int i = 0; i < n; ++i) {
            Vector3 a = pointAt(i), b = pointAt(i + 1);
            Vector3 seg = b - a;
            // A segment shorter than a thousandth of a unit has no useful direction to build a
            // side from.
            if (Vec::SqrMagnitude(seg) < 1e-6f) continue;
            Vector3 toCam = view.position - (a + b) * 0.5f;
            // At right angles to both the segment and the line to the camera, so the ribbon turns
            // its flat side to the viewer.
            Vector3 side = Vec::Normalized(glm::cross(seg, toCam));
            float ta = ageAt(i), tb = ageAt(i + 1);
            // Half widths, as the corners lie to both sides of the line. Age 0 at the head takes
            // the start width.
            float wa = Mathf::Lerp(t->startWidth, t->endWidth, ta) * 0.5f;
            float wb = Mathf::Lerp(t->startWidth, t->endWidth, tb) * 0.5f;
            // One colour for the whole segment: red, green and blue from its older end, alpha from
            // the middle. Fading from 1 to 0 with ages 0.5 and 0.3 gives an alpha of 0.6.
            Color ca = Color(Mathf::Lerp(t->startColor.r, t->endColor.r, ta),
                             Mathf::Lerp(t->startColor.g, t->endColor.g, ta),
                             Mathf::Lerp(t->startColor.b, t->endColor.b, ta),
                             Mathf::Lerp(t->startColor.a, t->endColor.a, (ta + tb) * 0.5f));
            Vector3 q[4] = {a - side * wa, b - side * wb, b + side * wb, a + side * wa};
            out.AddRibbon(q, ca, kTrailSoftness);
        }
    }
    // Particles: blended systems far to near; additive ones in any order.
    effectOrder.clear();
    for (ParticleSystem* p : ParticleSystem::All()) {
        GameObject* o = p->gameObject();
        if (!o || o->world() != &world || !o->activeInHierarchy() || !p->isActiveAndEnabled() ||
            p->ParticleCount() == 0)
            continue;
        // Sorted by the system's object, not by particle, so particles within a system keep their
        // stored order.
        effectOrder.push_back({Vec::Distance(o->transform()->position(), view.position), p});
    }
    std::sort(effectOrder.begin(), effectOrder.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& entry : effectOrder) {
        const auto* p = static_cast<const ParticleSystem*>(entry.second);
        EffectBatch& out = p->blend == ParticleBlend::Additive ? additive : blended;
        const Particle* parts = p->Particles();
        for (int i = 0; i < p->ParticleCount(); ++i) {
            const Particle& q = parts[i];
            Vector3 c = p->WorldPosition(q);
            Color color = p->ColorAt(q.age / q.lifetime);
            float h = p->SizeAt(q) * 0.5f;
            // Depth is measured along the view direction, not as a distance. For particles behind
            // the camera it is negative, which fades them to 0 and drops them below.
            color.a *= NearFade(glm::dot(c - view.position, view.forward), h);
            if (color.a < kInvisibleAlpha) continue;
            // Built from the camera's right and up, so the disc faces the view.
            out.AddDisc(c, view.right * h, view.up * h, color, kParticleSoftness);
        }
    }
    FlushEffects(blended, false, view, world);
    FlushEffects(additive, true, view, world);
}

// Draws the UI over the finished frame. It brings the glyph texture up to date first, sorts the
// quads into runs by program, then draws one call per run.
void GlesRenderer::DrawUI(World& world) {
    uiList.Clear();
    UISystem::BuildDrawList(world, uiList);
    int quads = uiList.QuadCount();
    if (quads == 0) return;
    Font& font = Font::Default();
    int firstRow = 0, rows = 0;
    bool dirty = font.TakeDirtyRows(firstRow, rows);
    if (!atlasUploaded) { // a fresh texture: the font may hold glyphs another renderer uploaded
        firstRow = 0, rows = Font::kAtlasSize, dirty = true;
        atlasUploaded = true;
    }
    if (!font.AtlasPixels().empty() && dirty) {
        glBindTexture(GL_TEXTURE_2D, atlasTexture);
        // Rows are one byte per texel. GL assumes rows padded to 4 bytes by default, which would
        // misread widths not divisible by 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Whole rows are sent, so the data starts firstRow times the atlas width into the pixels.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, Font::kAtlasSize, rows, GL_RED, GL_UNSIGNED_BYTE,
                        font.AtlasPixels().data() + static_cast<size_t>(firstRow) * Font::kAtlasSize);
    }
    // Called before uiVao is bound, because growing the index buffer unbinds the vertex array.
    EnsureQuadIndices(quads);
    // Each kind of quad has its own small program; the quads are put in as few runs of one kind
    // as the picture allows.
    uiKinds.resize(static_cast<size_t>(quads));
    const auto& verts = uiList.Vertices();
    for (int q = 0; q < quads; ++q) {
        // A quad has four vertices in a row; its first one speaks for the whole quad.
        const UIVertex& v = verts[static_cast<size_t>(q) * 4];
        // The mode travels as a float, so half is added to round it rather than cut it.
        auto mode = static_cast<UIShapeMode>(static_cast<int>(v.shape.x + 0.5f));
        // Plain quads and glyphs are excluded whatever their extra holds; a shape is partial when
        // extra.y is below 1 by more than rounding.
        bool partial = mode != UIShapeMode::Plain && mode != UIShapeMode::Glyph && v.extra.y < 0.9999f;
        // These numbers index uiPrograms: 0 plain, 1 glyph, 2 whole shape, 3 radial, 4 other
        // partial fills. Of the partial shapes, extra.z rounding to 2 means radial.
        uiKinds[static_cast<size_t>(q)] = mode == UIShapeMode::Plain   ? 0
                                          : mode == UIShapeMode::Glyph ? 1
                                          : !partial                   ? 2
                                          : static_cast<int>(v.extra.z + 0.5f) == 2 ? 3
                                                                                    : 4;
    }
    Vector2 ui = UISystem::UISize();
    uiOrder.Build(verts, uiKinds, UIRect{0, 0, ui.x, ui.y});
    // Uniform values belong to a program, so each one needs its own copy before the runs switch
    // between them.
    for (GlProgram& p : uiPrograms) {
        p.Use();
        glUniform2f(p.Uniform("uUISize"), ui.x, ui.y);
        glUniform1i(p.Uniform("uAtlas"), 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer);
    const auto& ordered = uiOrder.Vertices();
    StreamInto(GL_ARRAY_BUFFER, uiCapacity, ordered.data(), ordered.size() * sizeof(UIVertex));
    // Order alone decides what covers what, so depth is off.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const UIBatchOrder::Run& run : uiOrder.Runs()) {
        uiPrograms[run.kind].Use();
        // The run's place in the index buffer, in bytes: a run of 3 quads from quad 10 on starts
        // at 10 * 6 * 4 = 240 and draws 18 indices.
        glDrawElements(GL_TRIANGLES, run.count * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(run.first) * 6 * sizeof(uint32_t)));
        ++stats.drawCalls;
    }
    stats.triangles += uiOrder.QuadCount() * 2;
}

// Adds the time since the last mark to a pass. glFinish waits until the GPU is done, so the time
// is the pass's own; as that slows the frame, it happens only when timing is on.
void GlesRenderer::EndPass(RenderPass pass) {
    if (!passTiming) return;
    glFinish();
    auto now = std::chrono::steady_clock::now();
    stats.passMs[static_cast<int>(pass)] += std::chrono::duration<float, std::milli>(now - passStart).count();
    passStart = now;
}

// Draws one frame. The counters are reset first, so they read zero when the renderer cannot start.
void GlesRenderer::Render(World& world) {
    stats = RenderStats{};
    if (!ready && !Initialize()) return;
    if (passTiming) {
        glFinish(); // what came before the frame is not its own
        passStart = std::chrono::steady_clock::now();
    }
    ++frameCounter;
    // Swept before the lists are collected, so no item of this frame points at a copy that is
    // gone.
    if (frameCounter % kPurgeInterval == 0) PurgeMeshes();
    // Bakes a few glyphs per frame until the font reports that none are pending, which spreads the
    // cost.
    if (!glyphsDone) glyphsDone = Font::Default().BakePending(kGlyphsPerFrame);
    int width = viewportWidth > 0 ? viewportWidth : Application::screenWidth;
    int height = viewportHeight > 0 ? viewportHeight : Application::screenHeight;
    // At least one pixel each way, so the aspect ratio has no division by zero.
    width = std::max(1, width), height = std::max(1, height);

    Camera* cam = Camera::MainOf(world);
    PrepareTargets(width, height);
    // Without a camera there is no scene, and the clear goes straight to the window.
    bool offscreen = useSceneTarget && cam;
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? sceneTarget.Framebuffer() : 0);
    int sw = offscreen ? sceneTarget.Width() : width, sh = offscreen ? sceneTarget.Height() : height;
    glViewport(0, 0, sw, sh);
    // glClear obeys the write masks, so both must be on or the last frame's depth or colour would
    // stay.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Under a sky the clear is the horizon's colour, which is what lets CollectSkyCells leave
    // cells out. Without a camera a dark plain colour stands behind the UI.
    Color clear = cam ? (cam->clearFlags == CameraClearFlags::SolidColor ? cam->backgroundColor
                                                                         : RenderSettings::skyHorizonColor)
                      : Color::Hex(0x20242c);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    EndPass(RenderPass::Clear);

    if (cam) {
        FrameView view;
        Transform* t = cam->transform();
        view.position = t->position();
        Quaternion rot = t->rotation();
        view.right = rot * Vec::Right;
        view.up = rot * Vec::Up;
        view.forward = rot * Vec::Forward;
        view.sky = cam->clearFlags == CameraClearFlags::Skybox;
        view.nearClip = cam->nearClipPlane;
        view.farClip = cam->farClipPlane;
        // Past the fog's end everything takes the colour behind it (the sky, or a plain clear in
        // the fog's colour, as the game's Low graphics have): such objects are culled whole,
        // rather than pulling the far plane in, which would clip every triangle crossing it.
        const bool fogHidesFar = RenderSettings::fog && (view.sky || SameColour(clear, RenderSettings::fogColor));
        view.fogCull = fogHidesFar ? RenderSettings::fogEndDistance * QualitySettings::fogDistanceScale
                                   : std::numeric_limits<float>::max();
        const float fogStart = RenderSettings::fogStartDistance * QualitySettings::fogDistanceScale;
        // Detail ends 60 % of the way through the fog: with fog from 20 to 120 that is 20 + 100 *
        // 0.6 = 80.
        view.fineReach = fogHidesFar ? fogStart + (view.fogCull - fogStart) * kFineDetailFog
                                     : std::numeric_limits<float>::max();
        // The aspect comes from the target drawn into, which may be smaller than the window.
        view.viewProj = cam->ViewProjection(static_cast<float>(sw) / static_cast<float>(sh));
        view.invViewProj = glm::inverse(view.viewProj);
        Matrix4 m = glm::transpose(view.viewProj); // rows as columns
        Vector4 rows[4] = {m[0], m[1], m[2], m[3]};
        // A point is in view when its clip x, y and z lie between -w and w. Each inequality, such
        // as x + w >= 0, is the sum or difference of two rows and gives a plane facing inwards.
        Vector4 planes[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
        // Dividing by the normal's length turns plane values into world distances, which the
        // sphere test compares with a radius.
        for (int i = 0; i < 6; ++i)
            view.planes[i] = planes[i] / glm::length(Vector3(planes[i]));

        // The order matters: collect, upload, then draw. Opaque meshes lay down the depth, the sky
        // fills what is left, and see-through meshes and effects blend over both.
        CollectMeshes(world, view);
        UploadInstances(opaque, &groups);
        EndPass(RenderPass::Cull);
        DrawOpaque(view, world);
        EndPass(RenderPass::Opaque);
        DrawSky(view, world);
        EndPass(RenderPass::Sky);
        DrawTransparent(view, world);
        EndPass(RenderPass::Transparent);
        DrawEffects(world, view);
        EndPass(RenderPass::Effects);
    }

    // The scene is put into the window before the UI is drawn, so the UI keeps full sharpness at a
    // lower render scale.
    if (offscreen) {
        sceneTarget.Present(width, height);
        EndPass(RenderPass::Resolve);
    }
    // The scene's viewport may have been smaller, so it is set back to the window's size.
    glViewport(0, 0, width, height);
    DrawUI(world);
    glBindVertexArray(0);
    EndPass(RenderPass::UI);
}

// Copies the window's picture as RGBA bytes, top row first. On failure it returns false and leaves
// rgba untouched, though width and height may already be set.
bool GlesRenderer::ReadPixels(int& width, int& height, std::string& rgba) {
    if (!ready) return false;
    width = viewportWidth > 0 ? viewportWidth : Application::screenWidth;
    height = viewportHeight > 0 ? viewportHeight : Application::screenHeight;
    if (width <= 0 || height <= 0) return false;
    // Clears errors left by earlier calls, so the check after the read speaks of this read alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    std::string raw(static_cast<size_t>(width) * height * 4, '\0');
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (glGetError() != GL_NO_ERROR) return false;
    rgba.resize(raw.size());
    size_t row = static_cast<size_t>(width) * 4;
    // GL's first row is the bottom one, so rows are copied in reverse: at a height of 720, row 0
    // takes row 719.
    for (int y = 0; y < height; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * row], &raw[static_cast<size_t>(height - 1 - y) * row],
                    row);
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = static_cast<char>(255); // the window is opaque
    return true;
}

} // namespace engine
