#pragma once
// The OpenGL ES 3.0 backend. Each frame: the main camera's view of every active MeshRenderer,
// culled to the view, opaque meshes batched by mesh with per-instance data and drawn roughly
// front to back, the sky gradient in one full-screen pass behind them, blended meshes back to
// front, blob shadows, trails and particles, then the UI in one draw. The engine's left-handed
// frame becomes GL's right-handed one here only. Needs a current GL context.
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/EffectBatch.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneTarget.h"
#include "engine/render/SkyOcclusion.h"
#include "engine/ui/UIBatchOrder.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Mesh;
class MeshRenderer;
class Camera;

class GlesRenderer : public Renderer {
  public:
    GlesRenderer();
    ~GlesRenderer() override;

    // Compiles every program, makes the buffers and bakes the glyph atlas; false (with a log
    // line) when the context cannot run them.
    bool Initialize();
    bool Ready() const { return ready; }
    void WarmupShaders() override;
    void Render(World& world) override;
    // Reads the frame just drawn (call before the window swaps), top row first, RGBA.
    bool ReadPixels(int& width, int& height, std::string& rgba) override;
    // The drawable's size in pixels; defaults to Application::screenWidth/Height.
    void SetViewportSize(int width, int height);
    // A renderer that draws on the processor (Mesa's llvmpipe or softpipe, SwiftShader) draws the
    // scene at full size without multisampling, whatever QualitySettings asks, unless this is
    // set, as tests of the off-screen path do.
    void SetSoftwareSceneTarget(bool allowed) { softwareSceneTarget = allowed; }
    bool SoftwareRasteriser() const { return softwareRasteriser; }
    static bool IsSoftwareRasteriser(const char* rendererName);

  private:
    struct GpuMesh;
    struct Instance {
        float model[16];
        Color color;
        float params[4];
        float normal[9];
    };
    struct DrawItem {
        GpuMesh* mesh;
        int part; // -1: the whole mesh
        float distance;
        bool mirrored;
        bool coarse; // a part far in the fog: its coarse shape alone
        Matrix4 model;
        Color color;
        Vector4 params;
    };
    struct Group {
        size_t begin, end;
        float nearest;
    };
    struct FrameView {
        Matrix4 viewProj, invViewProj;
        Vector3 position, right, up, forward;
        Vector4 planes[6];
        bool sky;
        float fogCull;
        float nearClip, farClip;
        float fineReach; // parts wholly farther are drawn without their fine detail
    };

    GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh);
    void PrepareTargets(int width, int height);
    void SetCommonUniforms(const GlProgram& program, const FrameView& view, const World& world);
    void UseMeshProgram(const FrameView& view, const World& world);
    void SetSpotUniforms(const GlProgram& program, const std::array<const Light*, Light::kMaxSpots>& spots, int count);
    static constexpr float kSpotInnerShare = 0.55f; // of the cone's half-angle, fully lit
    void CollectMeshes(World& world, const FrameView& view);
    void DrawOpaque(const FrameView& view, const World& world);
    void DrawTransparent(const FrameView& view, const World& world);
    void DrawSky(const FrameView& view, const World& world);
    void CollectSkyCells(const FrameView& view, const World& world);
    bool SkyCellHidden(const FrameView& view, int x, int y, float reach) const;
    static Color SkyColor(const Vector3& dir, const Vector3& sunDir, const Color& sun);
    void DrawEffects(World& world, const FrameView& view);
    void DrawUI(World& world);
    void DrawInstances(const DrawItem* items, size_t count, size_t instanceOffset);
    void UploadInstances(const std::vector<DrawItem>& items, const std::vector<Group>* groups);
    void FlushEffects(const EffectBatch& batch, bool additive, const FrameView& view, const World& world);
    void EnsureQuadIndices(int quads);
    static void StreamInto(unsigned target, size_t& capacity, const void* data, size_t bytes);
    void PurgeMeshes();
    // With pass timing on: waits for the driver and books the time since the last mark to `pass`.
    void EndPass(RenderPass pass);

    bool ready = false;
    int viewportWidth = 0, viewportHeight = 0;
    GlProgram meshProgram, spotMeshProgram, skyProgram, effectProgram;
    GlProgram uiPrograms[5]; // plain, glyph, whole shape, radial fill, linear fill
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes;
    unsigned instanceBuffer = 0, effectBuffer = 0, effectIndexBuffer = 0, effectVao = 0, uiBuffer = 0, uiVao = 0, quadIndices = 0;
    unsigned atlasTexture = 0, skyVao = 0, skyBuffer = 0;
    std::vector<float> skyCells; // the cell of each sky vertex drawn
    SkyOcclusion skyOcclusion;   // the ground laid this frame, to leave out the sky it hides
    size_t instanceCapacity = 0, effectCapacity = 0, effectIndexCapacity = 0, uiCapacity = 0;
    int quadIndexCapacity = 0;
    SceneTarget sceneTarget; // for render scales below 1 and multisampling
    bool useSceneTarget = false;
    bool softwareRasteriser = false, softwareSceneTarget = false;
    long frameCounter = 0;
    std::chrono::steady_clock::time_point passStart;
    bool glyphsDone = false;
    bool atlasUploaded = false;

    std::vector<DrawItem> opaque, transparent;
    std::vector<Group> groups;
    std::vector<Instance> instances;
    EffectBatch blended, additive;
    std::vector<std::pair<float, const void*>> effectOrder;
    std::vector<int> uiKinds;
    UIBatchOrder uiOrder;
    UIDrawList uiList;
};

} // namespace engine
