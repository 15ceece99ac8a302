#include "content/terrain/CornerMarks.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/hud/CornerWarning.h"

namespace content {

namespace {
// Across the track (+x is the way of the bend), up, and along it from the piece's entry.
constexpr float kHalfSpan = 17;      // the posts stand clear of the widest strafe and the wings
constexpr float kBeamY = 25;         // the beam's centre, over the highest the plane flies
constexpr float kBeamHeight = 10;
constexpr float kBeamDepth = 1.2f;
constexpr float kPostBottom = -14;   // into the ground whatever its height there
constexpr float kPostWidth = 1.3f;
constexpr float kChevronSpacing = 8;
constexpr float kChevronScale = 1.45f;
// Far off, depth is coarse: the chevrons stand well clear of the beam so it never covers them.
constexpr float kChevronGap = 2;
constexpr int kChevrons = 4;
const engine::Color kBeam = engine::Color::Hex(0x1d2230);
const engine::Color kChevron = engine::Color::Hex(0xffd23f);
const engine::Color kPost = engine::Color::Hex(0xe0443a);
const engine::Color kPostBand = engine::Color::Hex(0xfff6e6);

std::shared_ptr<engine::Mesh> BuildMesh() {
    engine::MeshBuilder b;
    // The beam's ends sit inside the posts, so no two faces lie in one plane.
    b.SetColor(kBeam).AddBox({2 * kHalfSpan - kPostWidth, kBeamHeight, kBeamDepth}, {0, kBeamY, 0});
    // Posts in red and white bands, like the kerbs of a bend.
    const float postTop = kBeamY + kBeamHeight * 0.5f;
    const float band = 3;
    for (float x : {-kHalfSpan, kHalfSpan})
        for (float y = kPostBottom; y < postTop; y += band) {
            const float h = std::min(band, postTop - y);
            b.SetColor(static_cast<int>((y - kPostBottom) / band) % 2 ? kPostBand : kPost)
                .AddBox({kPostWidth, h, kPostWidth}, {x, y + h * 0.5f, 0});
        }
    // Chevrons on the face the plane comes up to (-z), pointing +x.
    std::vector<engine::Vector2> chevron = {{-1.4f, 2.6f}, {0.6f, 2.6f}, {2.6f, 0},
                                            {0.6f, -2.6f}, {-1.4f, -2.6f}, {0.6f, 0}};
    for (auto& p : chevron) p *= kChevronScale;
    b.SetColor(kChevron);
    for (int i = 0; i < kChevrons; ++i) {
        const float x = (static_cast<float>(i) - (kChevrons - 1) * 0.5f) * kChevronSpacing;
        b.AddExtrusion(chevron, 0.3f, {x, kBeamY, -kBeamDepth * 0.5f - kChevronGap});
    }
    return b.Build();
}
} // namespace

engine::GameObject* BuildCornerMarks(engine::World& world) {
    static std::shared_ptr<engine::Mesh> mesh = BuildMesh();
    engine::GameObject* marks = world.CreateObject(game::CornerWarning::kMarksName);
    auto* r = marks->AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    r->material.unlit = true;
    r->material.fog = false; // signage: it must read before the bend itself comes out of the fog
    r->castShadows = false;
    marks->SetActive(false);
    return marks;
}

} // namespace content
