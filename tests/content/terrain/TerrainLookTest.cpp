// Renders each kind of terrain from where the follow camera sits, through the real GL path
// (SDL's offscreen driver), keeps the pictures beside the build, and checks that each kind
// reads as itself: green valleys, warm sand, blue water, with relief rather than a flat fill.
#include <gtest/gtest.h>

#include "helpers/OffscreenGl.h"
#include "helpers/TerrainPieceItem.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/terrain/LandscapeBuilder.h"
#include "content/terrain/TerrainCatalogue.h"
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
#include "game/core/Globals.h"
#include "game/world/LandscapeManager.h"
#include "game/world/ScenarioManager.h"
#include "game/world/TerrainManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::TerrainDirection;

constexpr int kWidth = 960, kHeight = 540;

// Average colour of the sampled pixels, each channel from 0 to 255, and the standard deviation of
// their brightness. A picture of one flat colour has a spread of 0.
struct Mean {
    double r = 0, g = 0, b = 0, lumaSpread = 0;
};

class TerrainLook : public ::testing::Test {
protected:
    // Time and the game globals are static and outlive a test, so they are put back to a known
    // state before each one.
    void SetUp() override {
        OPEN_OFFSCREEN_GL_OR_SKIP(window, renderer, kWidth, kHeight, "TERRAIN LOOK TEST");
        engine::Log::SetQuiet(true);
        engine::Time::Reset();
        game::Globals::gameStats.isInBossMode = false;
    }
    // The render settings and the screen size are static too; without this, later tests in the
    // same program would inherit this fixture's values.
    void TearDown() override {
        engine::RenderSettings::Reset();
        engine::Application::screenWidth = 1024;
        engine::Application::screenHeight = 768;
    }

    // Lays the three named pieces, puts the camera `along` units into the second, behind and above
    // where the plane flies, renders, and writes terrain-<shot>.png.
    Mean Shoot(const char* shot, const char* a, const char* b, const char* c, float along) {
        // Each shot gets its own world. The assignment destroys the previous one, so no pieces,
        // sun or camera of an earlier shot can show in this picture.
        world = std::make_unique<engine::World>();
        world->BeginBuild();
        GameObject* sun = world->CreateObject("Directional Light");
        sun->transform()->SetEulerAngles({50, -30, 0});
        sun->AddComponent<engine::Light>();
        GameObject* manager = world->CreateObject("Game Manager");
        content::LandscapeBuilder::Build(*world, manager);
        auto* catalogue = manager->GetComponent<game::TerrainManager>();
        auto* scenario = world->FindIncludingInactive("Landscape Manager")->GetComponent<game::ScenarioManager>();
        scenario->SetUp();
        using testterrain::PieceItem;
        // Entry 0 is overwritten after SetUp, so the three named pieces stand there whatever SetUp
        // left, and before SetNextTerrain moves the landscape on.
        scenario->forestScenarios[0] = {PieceItem(catalogue, a), PieceItem(catalogue, b), PieceItem(catalogue, c)};
        GameObject* camObj = world->CreateObject("Main Camera");
        auto* cam = camObj->AddComponent<engine::Camera>();
        cam->fieldOfView = 60;
        world->EndBuild();
        auto* landscape = world->FindIncludingInactive("Landscape Manager")->GetComponent<game::LandscapeManager>();
        // The camera is placed from the entry position and direction as they stand after this
        // call, so it has to come first.
        landscape->SetNextTerrain();
        const Vector3 f = landscape->currentTerrainEnterDirection;
        // With f = (-1, 0, 0) and along = 120 the plane's point is 120 units in from the entry and
        // 10 up. The camera then sits 104 in and 15 up, and looks at a point 160 in and 10 up.
        const Vector3 plane = landscape->currentTerrainEnterPosition + f * along + Vector3(0, 10, 0);
        camObj->transform()->SetPosition(plane - f * 16.0f + Vector3(0, 5, 0));
        camObj->transform()->LookAt(plane + f * 40.0f);
        world->Step(1.0f / 60);
        renderer.Render(*world);
        int w = 0, h = 0;
        EXPECT_TRUE(renderer.ReadPixels(w, h, pixels));
        engine::PngWriter::Write(std::string(HEDGEHOP_BINARY_DIR) + "/terrain-" + shot + ".png", w, h, pixels);
        // The lower half is ground and water.
        Mean m;
        double luma = 0, luma2 = 0;
        int n = 0;
        // Every second pixel of every second row is enough for a mean: a 960 by 540 picture gives
        // 135 rows of 480 samples, 64800 in all.
        for (int y = h / 2; y < h; y += 2)
            for (int x = 0; x < w; x += 2) {
                // Four bytes per pixel, rows from the top. The bytes sit in a std::string, whose
                // char may be signed, hence the unsigned casts: without them 200 could read as
                // -56.
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
                const double r = static_cast<unsigned char>(pixels[i]), g = static_cast<unsigned char>(pixels[i + 1]),
                             bl = static_cast<unsigned char>(pixels[i + 2]);
                m.r += r, m.g += g, m.b += bl;
                // The weights add up to 1, so brightness stays on the 0 to 255 scale of the
                // channels.
                const double l = 0.3 * r + 0.6 * g + 0.1 * bl;
                luma += l, luma2 += l * l;
                ++n;
            }
        m.r /= n, m.g /= n, m.b /= n;
        // Variance as the mean of the squares less the square of the mean. Half the samples at 90
        // and half at 110 give 10100 - 10000 = 100, a spread of 10. On a flat picture rounding can
        // push the difference just below zero, and max keeps the square root from turning that
        // into NaN.
        m.lumaSpread = std::sqrt(std::max(0.0, luma2 / n - (luma / n) * (luma / n)));
        return m;
    }

    // Members are destroyed last to first: the world goes before the renderer, and the renderer
    // before the window.
    engine::SdlWindow window;
    engine::GlesRenderer renderer;
    std::unique_ptr<engine::World> world;
    std::string pixels;
};

TEST_F(TerrainLook, EachKindReadsAsItselfFromTheFollowCamera) {
    struct Shot {
        const char* name;
        const char *a, *b, *c;
        float along;
        char dominant; // 'g' green land, 'r' warm sand, 'b' blue sea
    };
    // The corner shots use 0, which leaves the camera 16 units short of the second piece, looking
    // into the turn. The change-over shots stop 60 units in, and are judged by the kind of ground
    // the piece starts with, not the one it leads to.
    const Shot shots[] = {
        {"forest", "ForestStraight1", "ForestStraight3", "ForestLeft1", 120, 'g'},
        {"forest-corner", "ForestStraight2", "ForestRight1", "ForestStraight4", 0, 'g'},
        {"desert", "DesertStraight1", "DesertStraight2", "DesertRight1", 120, 'r'},
        {"desert-corner", "DesertStraight3", "DesertLeft1", "DesertStraight4", 0, 'r'},
        {"water", "WaterStraight2", "WaterStraight1", "WaterLeft1", 100, 'b'},
        {"water-corner", "WaterStraight3", "WaterRight1", "WaterStraight2", 0, 'b'},
        {"forest-to-water", "ForestStraight2", "ForestToWater", "WaterStraight3", 60, 'g'},
        {"desert-to-water", "DesertStraight3", "DesertToWater", "WaterStraight2", 60, 'r'},
        {"water-to-forest", "WaterStraight3", "WaterToForest", "ForestStraight5", 60, 'b'},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        Mean m = Shoot(s.name, s.a, s.b, s.c, s.along);
        EXPECT_GT(m.lumaSpread, 8.0) << "relief and planting, not a flat fill";
        switch (s.dominant) {
        case 'g': EXPECT_GT(m.g, m.r); EXPECT_GT(m.g, m.b); break;
        // Sand is the only kind held to a full order, red over green over blue; land needs green
        // on top, and water only more blue than red.
        case 'r': EXPECT_GT(m.r, m.g); EXPECT_GT(m.g, m.b); break;
        default: EXPECT_GT(m.b, m.r); break;
        }
    }
}

} // namespace
