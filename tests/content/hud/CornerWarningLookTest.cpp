// Renders the moment a corner piece is laid ahead, in each kind of terrain and both quality
// presets, through the real GL path (SDL's offscreen driver): the chevron boards at the piece's
// entry must show through the fog, and the HUD's chevron on the side of the bend. The pictures
// stay beside the build.
#include <gtest/gtest.h>

#include "helpers/OffscreenGl.h"
#include "helpers/TerrainPieceItem.h"

#include <memory>
#include <string>

#include "content/hud/CornerWarningLayout.h"
#include "content/terrain/CornerMarks.h"
#include "content/terrain/LandscapeBuilder.h"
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
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"
#include "game/core/Globals.h"
#include "game/flight/PlaneMover.h"
#include "game/hud/CornerWarning.h"
#include "game/localization/LanguageHelper.h"
#include "game/world/LandscapeManager.h"
#include "game/world/ScenarioManager.h"
#include "game/world/TerrainManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::LanguageHelper;
using game::TerrainDirection;

// The test's pixel thresholds are absolute counts while its boxes are fractions of the picture, so
// another size here calls for other thresholds.
constexpr int kWidth = 1280, kHeight = 720;

// Keeps one window and renderer for the test and one world per shot. Lay builds the world and
// steps it once, Render draws it into pixels, and YellowIn counts in whatever the last Render left
// there, so the three are called in that order.
class CornerWarningLook : public ::testing::Test {
protected:
    void SetUp() override {
        OPEN_OFFSCREEN_GL_OR_SKIP(window, renderer, kWidth, kHeight, "CORNER WARNING LOOK TEST");
        engine::Log::SetQuiet(true);
        engine::Time::Reset();
        engine::UISystem::Reset();
        LanguageHelper::LoadTables();
        // These globals outlive a single test, so they are set here rather than taken as an
        // earlier test left them.
        game::Globals::gameStats.isInBossMode = false;
        game::Globals::selectedPlane.isAlive = true;
        engine::Application::screenWidth = kWidth;
        engine::Application::screenHeight = kHeight;
    }
    // The world goes first, while the settings its objects ran with are still in place. The rest
    // sets the process-wide language, quality, render settings, UI and screen size for tests that
    // run later in the same process.
    void TearDown() override {
        world.reset();
        LanguageHelper::SetLanguage(LanguageHelper::kEnglish);
        engine::QualitySettings::SetQualityLevel(game::Globals::kRenderingQualityPreset);
        engine::RenderSettings::Reset();
        engine::UISystem::Reset();
        engine::Application::screenWidth = 1024;
        engine::Application::screenHeight = 768;
    }

    // Two straight pieces and the corner: the plane has just entered the second, so the corner
    // is the piece laid ahead, 300 units on, and the camera sits where the follow camera would.
    void Lay(const std::string& kind, const std::string& corner) {
        // The new world is made before the assignment destroys the old one. From then on the
        // camera, mover and landscape pointers of an earlier shot are dead until they are set
        // again below.
        world = std::make_unique<engine::World>();
        world->BeginBuild();
        GameObject* sun = world->CreateObject("Directional Light");
        sun->transform()->SetEulerAngles({50, -30, 0});
        sun->AddComponent<engine::Light>();
        GameObject* manager = world->CreateObject("Game Manager");
        content::LandscapeBuilder::Build(*world, manager);
        content::BuildCornerMarks(*world);
        content::BuildCornerWarning(*world);
        manager->AddComponent<game::CornerWarning>();
        auto* catalogue = manager->GetComponent<game::TerrainManager>();
        auto* scenario = world->FindIncludingInactive("Landscape Manager")->GetComponent<game::ScenarioManager>();
        scenario->SetUp();
        using testterrain::PieceItem;
        // The forest slot serves all three kinds, since the items placed in it decide the terrain:
        // "Desert" gives DesertStraight1, DesertStraight2 and the corner. It is filled after SetUp
        // has run.
        scenario->forestScenarios[0] = {PieceItem(catalogue, kind + "Straight1"), PieceItem(catalogue, kind + "Straight2"),
                                        PieceItem(catalogue, corner)};
        camera = world->CreateObject("Main Camera");
        camera->AddComponent<engine::Camera>()->fieldOfView = 60;
        GameObject* plane = world->CreateObject("Airplane0");
        plane->tag = "Plane0";
        mover = plane->AddComponent<game::PlaneMover>();
        world->EndBuild();
        landscape = world->FindIncludingInactive("Landscape Manager")->GetComponent<game::LandscapeManager>();
        // Must come before the entry direction and position are read, because they belong to the
        // piece that is current after this call.
        landscape->SetNextTerrain();
        const Vector3 f = landscape->currentTerrainEnterDirection;
        const Vector3 at = landscape->currentTerrainEnterPosition + Vector3(0, 10, 0);
        plane->transform()->SetPosition(at);
        // The camera sits 16 units behind the plane and 5 above it, aimed 40 units ahead of it. On
        // level track that is a drop of 5 over 56 units, about 5 degrees downward.
        camera->transform()->SetPosition(at - f * 16.0f + Vector3(0, 5, 0));
        camera->transform()->LookAt(at + f * 40.0f);
        // The warning is expected to be up after this single frame.
        world->Step(1.0f / 60);
    }
    void Render(const std::string& name) {
        renderer.Render(*world);
        ASSERT_TRUE(renderer.ReadPixels(w, h, pixels));
        // The picture is written before anything is counted in it, so a shot that fails its counts
        // can still be looked at.
        engine::PngWriter::Write(std::string(HEDGEHOP_BINARY_DIR) + "/" + name, w, h, pixels);
    }
    // Signal-yellow pixels in a box of the picture (fractions of it, from the top left).
    int YellowIn(float x0, float y0, float x1, float y1) const {
        int n = 0;
        // The far edges are left out: at 1280 by 720, a box from 0 to 0.25 across and 0.2 to 0.6
        // down covers columns 0 to 319 and rows 144 to 431.
        for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y)
            for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x) {
                // Four bytes to a pixel, row by row: at a width of 1280, pixel (2, 1) begins at
                // byte (1280 + 2) * 4 = 5128.
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
                // Plain char may be signed, and a channel of 200 would then read as -56 and never
                // pass the brightness test; hence the casts.
                const int r = static_cast<unsigned char>(pixels[i]), g = static_cast<unsigned char>(pixels[i + 1]),
                          b = static_cast<unsigned char>(pixels[i + 2]);
                // Adds 1 or 0. (255, 200, 40) counts, white fails on blue, and an orange such as
                // (255, 140, 0) fails on green.
                n += r > 200 && g > 160 && b < 110;
            }
        return n;
    }

    // Members are destroyed in reverse order, so the renderer goes before the window it was opened
    // with.
    engine::SdlWindow window;
    engine::GlesRenderer renderer;
    std::unique_ptr<engine::World> world;
    GameObject* camera = nullptr;
    game::PlaneMover* mover = nullptr;
    game::LandscapeManager* landscape = nullptr;
    int w = 0, h = 0;
    std::string pixels;
};

TEST_F(CornerWarningLook, TheBendIsMarkedThroughTheFogInEveryKindAndPreset) {
    struct Shot {
        const char* kind;
        const char* corner;
        TerrainDirection way;
        int preset; // 0 the fast preset (fog closer), 1 the balanced one
        const char* language;
    };
    // Each kind of terrain appears with both bends and both presets, and each language three
    // times, in six shots instead of all 24 combinations.
    const Shot shots[] = {
        {"Forest", "ForestLeft1", TerrainDirection::Left, 1, LanguageHelper::kEnglish},
        {"Forest", "ForestRight1", TerrainDirection::Right, 0, LanguageHelper::kTurkish},
        {"Desert", "DesertRight1", TerrainDirection::Right, 1, LanguageHelper::kEnglish},
        {"Desert", "DesertLeft1", TerrainDirection::Left, 0, LanguageHelper::kTurkish},
        {"Water", "WaterLeft1", TerrainDirection::Left, 1, LanguageHelper::kTurkish},
        {"Water", "WaterRight1", TerrainDirection::Right, 0, LanguageHelper::kEnglish},
    };
    for (const Shot& s : shots) {
        const std::string name = std::string("corner-warning-") + s.kind + "-" +
                                 (s.way == TerrainDirection::Left ? "left" : "right") + "-" +
                                 (s.preset ? "balanced" : "fast") + "-" + s.language + ".png";
        SCOPED_TRACE(name);
        // Language and quality are set before Lay, so the world is built and stepped under them.
        LanguageHelper::SetLanguage(s.language);
        engine::QualitySettings::SetQualityLevel(s.preset);
        Lay(s.kind, s.corner);
        auto* warning = world->Find("Game Manager")->GetComponent<game::CornerWarning>();
        ASSERT_EQ(warning->Shown(), s.way) << "the warning is up from the moment the corner is laid";
        Render(name);
        // The gantry's chevrons, far down the track and above it, through the fog.
        EXPECT_GT(YellowIn(0.35f, 0.25f, 0.65f, 0.5f), 40) << "chevron boards at the corner's entry";
        // The HUD chevron on the side of the bend, and none on the other.
        const bool left = s.way == TerrainDirection::Left;
        // For a left bend this is the left quarter of the picture, 320 by 288 pixels, of which
        // more than 800 must be yellow, just under one percent. The next check takes the mirrored
        // box and allows up to 99, so a few stray yellow pixels in the scene do not fail it.
        EXPECT_GT(YellowIn(left ? 0.0f : 0.75f, 0.2f, left ? 0.25f : 1.0f, 0.6f), 800) << "HUD chevron";
        EXPECT_LT(YellowIn(left ? 0.75f : 0.0f, 0.2f, left ? 1.0f : 0.25f, 0.6f), 100) << "nothing on the other side";
    }
}

} // namespace
