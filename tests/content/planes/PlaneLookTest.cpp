// Renders every plane from where the follow camera sits, through the real GL path (SDL's
// offscreen driver), and checks what a player would: each plane fills a fair part of the view,
// no two read alike from behind, and a banked plane dips the wing it turns towards. The lineup
// of all fifteen is kept beside the build as planes-lineup.png.
#include <gtest/gtest.h>

#include "helpers/OffscreenGl.h"

#include <SDL.h>

#include <cstdlib>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/PlaneCatalogue.h"
#include "content/planes/PlaneLineupScene.h"
#include "content/planes/PlaneTemplates.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/PngWriter.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace {

constexpr int kWidth = 480, kHeight = 270;
const engine::Color kBackdrop = engine::Color::Hex(0xff00ff);

// Per pixel: covered by the plane, and its colour.
struct Shot {
    std::vector<bool> covered;
    std::string rgba;
};

class PlaneLook : public ::testing::Test {
protected:
    void SetUp() override {
        OPEN_OFFSCREEN_GL_OR_SKIP(window, renderer, kWidth, kHeight, "PLANE LOOK TEST");
        engine::Log::SetQuiet(true);
        engine::Time::Reset();
        engine::RenderSettings::fog = false;
    }
    void TearDown() override {
        engine::RenderSettings::Reset();
        engine::Application::Reset();
    }

    // Plane `index` seen from the follow camera's place, 12 behind and 2 above, banked `roll`.
    Shot Take(int index, float roll) {
        world = std::make_unique<engine::World>();
        world->CreateObject("Sun")->AddComponent<engine::Light>()->transform()->SetEulerAngles({50, -30, 0});
        engine::GameObject* camObj = world->CreateObject("Main Camera");
        auto* cam = camObj->AddComponent<engine::Camera>();
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        cam->backgroundColor = kBackdrop;
        camObj->transform()->SetPosition({0, 12, -12});
        camObj->transform()->LookAt({0, 10, 50});
        engine::GameObject* plane = content::BuildPlane(*world, index, false);
        plane->transform()->SetPosition({0, 10, 0});
        plane->transform()->SetRotation(engine::Quat::Euler(0, 0, roll));
        world->Step(1.0f / 60);
        renderer.Render(*world);
        int w = 0, h = 0;
        EXPECT_TRUE(renderer.ReadPixels(w, h, pixels));
        Shot shot{std::vector<bool>(static_cast<size_t>(w) * static_cast<size_t>(h)), pixels};
        for (size_t i = 0; i < shot.covered.size(); ++i) {
            const int r = Channel(pixels, i, 0), g = Channel(pixels, i, 1), b = Channel(pixels, i, 2);
            shot.covered[i] = !(r > 230 && g < 30 && b > 230);
        }
        return shot;
    }

    static int Channel(const std::string& rgba, size_t pixel, int c) {
        return static_cast<unsigned char>(rgba[pixel * 4 + static_cast<size_t>(c)]);
    }
    static double Coverage(const Shot& s) {
        size_t n = 0;
        for (bool b : s.covered) n += b;
        return static_cast<double>(n) / static_cast<double>(s.covered.size());
    }
    // Share of the pixels either plane covers where the two pictures differ, in shape or colour.
    static double Difference(const Shot& a, const Shot& b) {
        size_t differ = 0, either = 0;
        for (size_t i = 0; i < a.covered.size(); ++i) {
            if (!a.covered[i] && !b.covered[i]) continue;
            ++either;
            bool colour = false;
            for (int c = 0; c < 3; ++c) colour = colour || std::abs(Channel(a.rgba, i, c) - Channel(b.rgba, i, c)) > 60;
            differ += a.covered[i] != b.covered[i] || colour;
        }
        return either ? static_cast<double>(differ) / static_cast<double>(either) : 0.0;
    }
    // Mean row (0 at the top) of the covered pixels left and right of the middle.
    static void SideRows(const Shot& s, double& left, double& right) {
        double sum[2] = {0, 0}, n[2] = {0, 0};
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (!s.covered[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)]) continue;
                const int side = x < kWidth / 2 ? 0 : 1;
                sum[side] += y;
                n[side] += 1;
            }
        left = n[0] > 0 ? sum[0] / n[0] : 0;
        right = n[1] > 0 ? sum[1] / n[1] : 0;
    }

    engine::SdlWindow window;
    engine::GlesRenderer renderer;
    std::unique_ptr<engine::World> world;
    std::string pixels;
};

TEST_F(PlaneLook, EveryPlaneFillsTheViewAndNoTwoLookAlike) {
    std::vector<Shot> masks;
    for (int i = 0; i < content::kPlaneCatalogueSize; ++i) {
        masks.push_back(Take(i, 0));
        const double c = Coverage(masks.back());
        EXPECT_GT(c, 0.008) << "plane " << i << " is lost in the view";
        EXPECT_LT(c, 0.3) << "plane " << i << " hides the track";
    }
    for (size_t a = 0; a < masks.size(); ++a)
        for (size_t b = a + 1; b < masks.size(); ++b)
            EXPECT_GT(Difference(masks[a], masks[b]), 0.3) << "planes " << a << " and " << b << " look alike";
}

TEST_F(PlaneLook, ABankedPlaneDipsTheWingItTurnsTowards) {
    double left = 0, right = 0;
    SideRows(Take(9, -35), left, right); // rolled right, as when strafing or turning right
    EXPECT_GT(right, left + 8);
    SideRows(Take(9, 35), left, right);
    EXPECT_GT(left, right + 8);
}

TEST_F(PlaneLook, TheLineupShowsAllFifteen) {
    world = std::make_unique<engine::World>();
    content::BuildPlaneLineupScene(*world);
    world->Step(1.0f / 60);
    renderer.Render(*world);
    int w = 0, h = 0;
    ASSERT_TRUE(renderer.ReadPixels(w, h, pixels));
    engine::PngWriter::Write(std::string(HEDGEHOP_BINARY_DIR) + "/planes-lineup.png", w, h, pixels);
    std::vector<engine::GameObject*> planes;
    for (int i = 0; i < content::kPlaneCatalogueSize; ++i)
        world->FindAllWithTag("Plane" + std::to_string(i), planes);
    EXPECT_EQ(planes.size(), static_cast<size_t>(content::kPlaneCatalogueSize));
}

} // namespace
