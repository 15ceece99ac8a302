// Renders a small reference scene through the real GL path (SDL's offscreen driver, no X
// needed) and looks at the pixels: the sky gradient, lit and shaded faces, fog, text and a
// translucent rounded panel.
#include <gtest/gtest.h>

#include "helpers/OffscreenGl.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/GlesRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

constexpr int kWidth = 480, kHeight = 360; // UI space 1024 x 768

struct Rgb {
    int r, g, b;
    int Luma() const { return (r * 3 + g * 6 + b) / 10; }
};

class RenderPixels : public ::testing::Test {
  protected:
    void SetUp() override {
        OPEN_OFFSCREEN_GL_OR_SKIP(window, renderer, kWidth, kHeight, "RENDER PIXEL TEST");
        renderer.WarmupShaders();
        RenderSettings::Reset();
        Time::Reset();
    }
    void TearDown() override {
        RenderSettings::Reset();
        Application::screenWidth = 1024;
        Application::screenHeight = 768;
    }

    void RenderFrame(const char* dumpName) {
        world.Step(1.0f / 60);
        renderer.Render(world);
        ASSERT_TRUE(renderer.ReadPixels(w, h, pixels));
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
        // Kept beside the build for a person to look at.
        PngWriter::Write(std::string(HEDGEHOP_BINARY_DIR) + "/" + dumpName, w, h, pixels);
    }
    // Pixel with the origin at the bottom left, like the screen's and the UI's.
    Rgb At(int x, int y) const {
        size_t i = (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {static_cast<unsigned char>(pixels[i]), static_cast<unsigned char>(pixels[i + 1]),
                static_cast<unsigned char>(pixels[i + 2])};
    }
    Rgb AtWorld(Camera* cam, const Vector3& p) const {
        Vector3 s = cam->WorldToScreenPoint(p);
        EXPECT_GT(s.z, 0);
        return At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // Pixels of a UI rectangle brighter than `luma`.
    int BrightIn(const UIRect& r, int luma) const {
        float k = static_cast<float>(kHeight) / 768.0f;
        int n = 0;
        for (int y = static_cast<int>(r.y * k); y < static_cast<int>(r.yMax() * k); ++y)
            for (int x = static_cast<int>(r.x * k); x < static_cast<int>(r.xMax() * k); ++x)
                if (At(x, y).Luma() > luma) ++n;
        return n;
    }

    GameObject* Box(const char* name, const Vector3& at, const Vector3& size, const Color& c) {
        MeshBuilder b;
        b.SetColor(c).AddBox(size);
        GameObject* o = world.CreateObject(name);
        o->transform()->SetPosition(at);
        o->AddComponent<MeshRenderer>()->mesh = b.Build();
        return o;
    }

    // Fog from 20 to 100 units, and a camera at (0, 3, 0) looking along +z.
    void FogFrom20To100Camera() {
        RenderSettings::fogStartDistance = 20;
        RenderSettings::fogEndDistance = 100;
        GameObject* camObj = world.CreateObject("Main Camera");
        camObj->AddComponent<Camera>()->fieldOfView = 60;
        camObj->transform()->SetPosition({0, 3, 0});
    }

    SdlWindow window;
    GlesRenderer renderer;
    World world;
    int w = 0, h = 0;
    std::string pixels;
};

// The context is OpenGL ES 3.x with GLSL ES 3.x; held to a version through Mesa's override (as the
// portability check holds it to 3.0), it is exactly that version, so nothing newer slips in.
TEST_F(RenderPixels, TheContextIsGlEs3AndHeldToTheVersionAsked) {
    const auto text = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
    };
    const std::string version = text(GL_VERSION), shading = text(GL_SHADING_LANGUAGE_VERSION);
    EXPECT_EQ(version.rfind("OpenGL ES 3.", 0), 0u) << version;
    EXPECT_EQ(shading.rfind("OpenGL ES GLSL ES 3.", 0), 0u) << shading;
    if (const char* held = std::getenv("MESA_GLES_VERSION_OVERRIDE"); held && std::string(held) == "3.0") {
        EXPECT_EQ(version.rfind("OpenGL ES 3.0 ", 0), 0u) << version;
        EXPECT_EQ(shading.rfind("OpenGL ES GLSL ES 3.00", 0), 0u) << shading;
    }
}

TEST_F(RenderPixels, ReferenceSceneShowsSkyLightFogTextAndPanels) {
    RenderSettings::skyTopColor = Color::Hex(0x2f6fc0);
    RenderSettings::skyHorizonColor = Color::Hex(0xe8eef2);
    RenderSettings::ambientLight = Color::Hex(0x505868);
    RenderSettings::fogStartDistance = 40;
    RenderSettings::fogEndDistance = 400;

    GameObject* camObj = world.CreateObject("Main Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->fieldOfView = 60;
    camObj->transform()->SetPosition({-7, 4, -9});
    camObj->transform()->LookAt({0, 0.5f, 0});
    GameObject* sun = world.CreateObject("Sun");
    sun->AddComponent<Light>();
    sun->transform()->SetRotation(Quat::LookRotation(glm::normalize(Vector3(1, -0.6f, 0.25f))));

    const Color grey(0.8f, 0.8f, 0.8f);
    Box("box", {0, 0, 0}, {3, 3, 3}, grey);
    // Twin red pillars: one near, one far into the fog.
    const Color red = Color::Hex(0xb03020);
    Box("nearPillar", {4, 0, 4}, {1, 6, 1}, red);
    Vector3 farAt = camObj->transform()->position() + glm::normalize(Vector3(0.5f, 0, 1)) * 260.0f;
    farAt.y = 0;
    Box("farPillar", farAt, {12, 60, 12}, red);

    // UI: a dark card with text, and a translucent rounded panel over a black square.
    auto* back = world.CreateObject("back")->AddComponent<Sprite>();
    back->SetAnchor(AnchorPreset::BottomLeft);
    back->SetSize(440, 170);
    back->SetPosition({20, 20});
    back->color = Color::Hex(0x18141e);
    struct Text {
        const char* name;
        const char* text;
        float x;
    };
    const Text texts[] = {{"lblH", "H", 40}, {"lblI", "I", 150}, {"lblIdot", "İ", 260}, {"lblS", "ş", 370}};
    for (const auto& t : texts) {
        auto* l = world.CreateObject(t.name)->AddComponent<Label>();
        l->SetAnchor(AnchorPreset::BottomLeft);
        l->SetSize(80, 130);
        l->SetPosition({t.x, 40});
        l->fontSize = 96;
        l->text = t.text;
        l->color = Color::White();
    }
    auto* black = world.CreateObject("black")->AddComponent<Sprite>();
    black->SetAnchor(AnchorPreset::BottomRight);
    black->SetSize(300, 200);
    black->SetPosition({-20, 20});
    black->color = Color::Black();
    auto* panel = world.CreateObject("panel", black->transform())->AddComponent<Sprite>();
    panel->SetAnchor(AnchorPreset::Stretch);
    panel->shape = SpriteShape::RoundedRect;
    panel->cornerRadius = 60;
    panel->color = Color::White();
    panel->alpha = 0.5f;

    RenderFrame("render-reference.png");

    // Sky: blue at the top, pale toward the horizon.
    Rgb top = At(kWidth / 2, kHeight - 2);
    EXPECT_GT(top.b, top.r + 50) << "top of the sky should be blue";
    Rgb topLeft = At(2, kHeight - 2), topRight = At(kWidth - 3, kHeight - 2);
    EXPECT_NEAR(topLeft.b, topRight.b, 12) << "the gradient depends on height, not on the side";

    // The box's face toward -x catches the sun; the face toward -z is in shade.
    Rgb lit = AtWorld(cam, {-1.5f, 0.3f, 0.4f});
    Rgb shaded = AtWorld(cam, {0.4f, 0.3f, -1.5f});
    EXPECT_GT(lit.Luma(), shaded.Luma() + 40) << "lit " << lit.Luma() << " shaded " << shaded.Luma();
    EXPECT_NEAR(lit.r, lit.g, 25) << "a grey box stays grey under a warm sun";

    // Fog: the far pillar is drawn lighter and closer to the horizon than the near one.
    Rgb nearRed = AtWorld(cam, {3.5f, 2.6f, 4.0f});
    Rgb farRed = AtWorld(cam, farAt + Vector3(-6, 5, 0));
    EXPECT_GT(nearRed.r, nearRed.b + 60) << "the near pillar is red";
    EXPECT_GT(farRed.Luma(), nearRed.Luma() + 40) << "fog lightens what is far";
    EXPECT_GT(farRed.r, farRed.b) << "but it is not gone";

    // Glyphs: every label draws white pixels; the dotted capital İ has ink above the plain I's
    // top, and ş has its cedilla below the baseline.
    for (const auto& t : texts) {
        auto* l = world.Find(t.name)->GetComponent<Label>();
        EXPECT_GT(BrightIn(l->ScreenRect(), 200), 40) << t.name;
    }
    auto ink = [&](const char* name, int& low, int& high) {
        UIRect r = world.Find(name)->GetComponent<Label>()->ScreenRect();
        float k = static_cast<float>(kHeight) / 768.0f;
        low = kHeight, high = -1;
        for (int y = static_cast<int>(r.y * k); y < static_cast<int>(r.yMax() * k); ++y)
            for (int x = static_cast<int>(r.x * k); x < static_cast<int>(r.xMax() * k); ++x)
                if (At(x, y).Luma() > 160) low = std::min(low, y), high = std::max(high, y);
    };
    int hLow, hHigh, iLow, iHigh, dLow, dHigh, sLow, sHigh;
    ink("lblH", hLow, hHigh);
    ink("lblI", iLow, iHigh);
    ink("lblIdot", dLow, dHigh);
    ink("lblS", sLow, sHigh);
    EXPECT_NEAR(iHigh, hHigh, 1);
    EXPECT_GT(dHigh, iHigh + 3) << "the dot of İ rises above the plain I";
    EXPECT_NEAR(dLow, iLow, 1);
    EXPECT_LT(sLow, hLow - 3) << "the cedilla of ş hangs below the baseline";

    // The rounded panel: half white over black in the middle, untouched outside its corner.
    UIRect pr = panel->ScreenRect();
    float k = static_cast<float>(kHeight) / 768.0f;
    Rgb middle = At(static_cast<int>(pr.center().x * k), static_cast<int>(pr.center().y * k));
    EXPECT_NEAR(middle.r, 128, 10);
    Rgb corner = At(static_cast<int>((pr.x + 4) * k), static_cast<int>((pr.y + 4) * k));
    EXPECT_LT(corner.Luma(), 12) << "the corner is cut round";

    RenderStats st = renderer.Stats();
    EXPECT_GE(st.drawCalls, 5); // three meshes, the sky, the UI
    EXPECT_LE(st.drawCalls, 10) << "the UI goes in a few runs, not a draw per widget";
    EXPECT_GE(st.triangles, 36);
}

// A mesh is left out when its box lies wholly behind a side of the view or past the fog's end,
// though the sphere around the box reaches in; one that pokes in by a little is drawn. Each case
// is a wide, flat slab (a terrain part is one), drawn and then left out by switching it off.
TEST_F(RenderPixels, MeshesWhollyOutOfViewOrPastTheFogAreNotDrawn) {
    FogFrom20To100Camera();
    struct Case {
        const char* name;
        float nearZ, farZ; // the slab's span ahead of the camera; it is 300 wide and 1 deep
        bool drawn;
    } cases[] = {
        {"behind the camera", -21, -1, false},
        {"reaching into the view", -15, 15, true},
        {"wholly past the fog's end", 110, 120, false},
        {"its near edge inside the fog", 90, 100, true},
    };
    for (const Case& c : cases) {
        GameObject* slab = Box(c.name, {0, -0.5f, (c.nearZ + c.farZ) * 0.5f}, {300, 1, c.farZ - c.nearZ},
                               Color::Hex(0x40a040));
        RenderFrame("render-culling.png");
        const int with = renderer.Stats().triangles;
        slab->SetActive(false);
        RenderFrame("render-culling.png");
        EXPECT_EQ(with - renderer.Stats().triangles, c.drawn ? 12 : 0) << c.name;
        world.DestroyImmediate(slab);
    }
}

// A part wholly past where the fog has covered most of a colour (here 20 + 0.6 x 80 = 68 units)
// is drawn without its fine detail; a nearer one, one the fog does not touch, and any part with
// the fog off are drawn whole. Each case is a split mesh of a coarse box and a fine one above it.
TEST_F(RenderPixels, FarPartsInTheFogLeaveTheirFineDetailOut) {
    FogFrom20To100Camera();
    struct Case {
        const char* name;
        float z;       // the boxes' distance ahead
        bool fog, fogged; // the fog on, and the material taking it
        int drawn;     // triangles
    } cases[] = {
        {"near", 40, true, true, 24},
        {"far in the fog", 90, true, true, 12},
        {"its near side just inside the reach", 68.8f, true, true, 24},
        {"far, the fog off", 90, false, true, 24},
        {"far, a material the fog leaves alone", 90, true, false, 24},
    };
    for (const Case& c : cases) {
        RenderSettings::fog = c.fog;
        MeshBuilder b;
        b.SetColor(Color::Hex(0x40a040)).AddBox(Vector3(2));
        b.SetFineDetail(true).AddBox(Vector3(1), Vector3(0, 1.5f, 0));
        auto mesh = b.Build();
        mesh->SplitIntoParts(50);
        GameObject* o = world.CreateObject(c.name);
        o->transform()->SetPosition({0, 3, c.z});
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->material.fog = c.fogged;
        RenderFrame("render-fine-detail.png");
        const int with = renderer.Stats().triangles;
        o->SetActive(false);
        RenderFrame("render-fine-detail.png");
        EXPECT_EQ(with - renderer.Stats().triangles, c.drawn) << c.name;
        world.DestroyImmediate(o);
    }
}

// A scene drawn smaller or multisampled reaches the window through an off-screen target: the
// whole window is covered, the picture is the one drawn at full size (not flipped, shifted or
// cropped), and the UI is drawn afterwards at the window's own size, as sharp as ever.
TEST_F(RenderPixels, ScaledAndMultisampledScenesMatchTheFullSizeOne) {
    GameObject* camObj = world.CreateObject("Main Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::Hex(0x336699);
    Box("box", {2, 1, 10}, {3, 2, 2}, Color::Hex(0xffcc00)); // right of and above the centre
    auto* label = world.CreateObject("lblCorner")->AddComponent<Label>();
    label->SetAnchor(AnchorPreset::TopLeft);
    label->SetPosition({40, -40});
    label->SetSize(300, 60);
    label->text = "Hedgehop";
    label->fontSize = 40;
    for (int i = 0; i < 40; ++i) // the glyph atlas fills in over the first frames
        RenderFrame("render-scaled-reference.png");
    const std::string reference = pixels;
    const UIRect text = label->ScreenRect();
    const float k = static_cast<float>(kHeight) / 768.0f;
    auto difference = [&](int x0, int y0, int x1, int y1, int& worst) {
        double sum = 0;
        worst = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                size_t i = (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
                for (size_t c = 0; c < 3; ++c) {
                    int d = std::abs(static_cast<unsigned char>(pixels[i + c]) - static_cast<unsigned char>(reference[i + c]));
                    sum += d, worst = std::max(worst, d);
                }
            }
        return sum / (3.0 * (x1 - x0) * (y1 - y0));
    };
    struct Case {
        const char* name;
        int level;
        float renderScale; // 0: the preset's own
        bool offscreen;    // let a software rasteriser draw off-screen
    };
    const Case cases[] = {
        {"render-scaled-fast.png", QualitySettings::kFast, 0, true},
        {"render-scaled-half.png", QualitySettings::kBalanced, 0.5f, true},
        {"render-scaled-msaa.png", QualitySettings::kBest, 0, true},
        {"render-scaled-msaa-half.png", QualitySettings::kBest, 0.5f, true},
        {"render-scaled-fast-direct.png", QualitySettings::kFast, 0, false},
        {"render-scaled-best-direct.png", QualitySettings::kBest, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QualitySettings::SetQualityLevel(c.level);
        if (c.renderScale > 0) QualitySettings::renderScale = c.renderScale;
        renderer.SetSoftwareSceneTarget(c.offscreen);
        RenderFrame(c.name);
        int worst = 0;
        EXPECT_LT(difference(0, 0, kWidth, kHeight, worst), 3.0) << "the same picture over the window";
        EXPECT_NEAR(At(1, 1).r, 0x33, 3);
        EXPECT_NEAR(At(kWidth - 2, kHeight - 2).b, 0x99, 3) << "the far corner is covered too";
        EXPECT_LT(AtWorld(cam, {2, 1, 9}).b, 80) << "the box where it stands";
        EXPECT_GT(AtWorld(cam, {-2, -1, 10}).b, 120) << "and not where it does not";
        difference(static_cast<int>(text.x * k), static_cast<int>(text.y * k), static_cast<int>(text.xMax() * k),
                   static_cast<int>(text.yMax() * k), worst);
        // Resolved straight into the window, llvmpipe then draws the glyphs' soft edges a little
        // brighter (up to 51 of 255); the letters themselves stand where they did.
        EXPECT_LE(worst, c.level == QualitySettings::kBest && c.renderScale == 0 && c.offscreen ? 60 : 2) << "the text is drawn at the window's size";
    }
    renderer.SetSoftwareSceneTarget(false);
    QualitySettings::SetQualityLevel(QualitySettings::kBalanced);
}

// Past the fog's end a mesh takes the colour behind it, so it is not drawn at all when that is
// the sky or a plain clear in the fog's colour (the game's Low graphics); in front of any other
// clear colour it still shows, and a mesh that ignores fog is drawn at any distance.
TEST_F(RenderPixels, MeshesPastTheFogAreCulledWhereTheFogHidesThem) {
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color::Hex(0x8899aa);
    RenderSettings::fogStartDistance = 20;
    RenderSettings::fogEndDistance = 60;
    auto* cam = world.CreateObject("Main Camera")->AddComponent<Camera>();
    GameObject* far = Box("far", {0, 0, 200}, {40, 40, 2}, Color::Hex(0xff0000));
    const struct {
        const char* name;
        CameraClearFlags clear;
        Color background;
        bool fogged;
        int meshesDrawn;
    } cases[] = {
        {"sky", CameraClearFlags::Skybox, Color::Hex(0x000000), true, 0},
        {"plain clear in the fog's colour", CameraClearFlags::SolidColor, Color::Hex(0x8899aa), true, 0},
        {"plain clear of another colour", CameraClearFlags::SolidColor, Color::Hex(0x202020), true, 1},
        {"a mesh the fog does not touch", CameraClearFlags::SolidColor, Color::Hex(0x8899aa), false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cam->clearFlags = c.clear;
        cam->backgroundColor = c.background;
        far->GetComponent<MeshRenderer>()->material.fog = c.fogged;
        RenderFrame("render-fog-cull.png");
        const bool sky = c.clear == CameraClearFlags::Skybox;
        EXPECT_EQ(renderer.Stats().drawCalls - (sky ? 1 : 0), c.meshesDrawn);
    }
}

TEST(SoftwareRasteriser, IsToldApartByTheRendererName) {
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Google SwiftShader", true},
        {"Mali-G78", false},
        {"Adreno (TM) 640", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GlesRenderer::IsSoftwareRasteriser(c.name), c.software) << (c.name ? c.name : "(none)");
}

TEST_F(RenderPixels, WidgetsShowTheirStatesShapesAndOverlays) {
    RenderSettings::skyTopColor = RenderSettings::skyHorizonColor = Color::Hex(0x101018);
    world.CreateObject("Main Camera")->AddComponent<Camera>();
    auto* card = world.CreateObject("card")->AddComponent<Sprite>();
    card->SetSize(960, 700);
    card->shape = SpriteShape::RoundedRect;
    card->cornerRadius = 36;
    card->color = Color::Hex(0xfff6e6);
    card->gradient = true;
    card->bottomColor = Color::Hex(0xf1dcc0);
    card->shadow = true;
    auto button = [&](const char* name, Vector2 at, bool enabled) {
        GameObject* o = world.CreateObject(name, card->transform());
        auto* b = o->AddComponent<Button>();
        b->SetSize(260, 90);
        b->SetPosition(at);
        b->isEnabled = enabled;
        auto* bg = world.CreateObject("bg", o->transform())->AddComponent<Sprite>();
        bg->SetAnchor(AnchorPreset::Stretch);
        bg->shape = SpriteShape::RoundedRect;
        bg->cornerRadius = 45;
        bg->color = Color::Hex(0xf08a3c);
        bg->gradient = true;
        bg->bottomColor = Color::Hex(0xd0602a);
        bg->shadow = true;
        auto* l = world.CreateObject("text", o->transform())->AddComponent<Label>();
        l->SetAnchor(AnchorPreset::Stretch);
        l->text = enabled ? "Oyna" : "Kilitli";
        l->fontSize = 40;
        l->bold = true;
        l->shadow = true;
        return b;
    };
    button("btnOn", {-300, 220}, true);
    button("btnOff", {0, 220}, false);
    auto* timer = world.CreateObject("timer", card->transform())->AddComponent<Sprite>();
    timer->SetSize(120, 120);
    timer->SetPosition({300, 220});
    timer->shape = SpriteShape::Ring;
    timer->ringThickness = 16;
    timer->fillMethod = FillMethod::Radial360;
    timer->fillAmount = 0.25f;
    timer->color = Color::Hex(0x3fa7ff);
    auto* slider = world.CreateObject("slider", card->transform())->AddComponent<Slider>();
    slider->SetSize(500, 28);
    slider->SetPosition({0, 60});
    slider->value = 0.6f;
    auto* bar = world.CreateObject("bar", card->transform())->AddComponent<ProgressBar>();
    bar->SetSize(500, 28);
    bar->SetPosition({0, 0});
    bar->value = 0.3f;
    auto* text = world.CreateObject("body", card->transform())->AddComponent<Label>();
    text->SetSize(820, 120);
    text->SetPosition({0, -110});
    text->color = Color::Hex(0x3a2e3f);
    text->fontSize = 30;
    text->text = "Uçağını seç, görevleri tamamla ve en yüksek skoru kır! Pick a plane and fly low.";
    auto* list = world.CreateObject("language", card->transform())->AddComponent<PopupList>();
    list->SetSize(300, 56);
    list->SetPosition({-250, -230});
    list->items = {"English", "Türkçe"};
    list->openUpward = false;
    list->Open();

    RenderFrame("render-widgets.png");

    auto besideText = [&](const char* name) { // left of the label, clear of the rounded end
        UIRect r = world.Find(name)->GetComponent<UIWidget>()->ScreenRect();
        float k = static_cast<float>(kHeight) / 768.0f;
        return At(static_cast<int>((r.x + 50) * k), static_cast<int>(r.center().y * k));
    };
    Rgb on = besideText("btnOn"), off = besideText("btnOff");
    EXPECT_GT(on.r - on.b, off.r - off.b + 40) << "a disabled button is greyed out";
    EXPECT_GT(on.r, on.b + 80) << "the enabled button keeps its warm colour";
    // The ring timer at a quarter: drawn at its right, not at its left.
    UIRect tr = timer->ScreenRect();
    float k = static_cast<float>(kHeight) / 768.0f;
    Rgb right =
        At(static_cast<int>((tr.center().x + 36.8f) * k), static_cast<int>((tr.center().y + 36.8f) * k));
    Rgb left = At(static_cast<int>((tr.x + 8) * k), static_cast<int>(tr.center().y * k));
    EXPECT_GT(right.b, right.r + 60) << "the filled quarter of the ring";
    EXPECT_GT(left.r, left.b) << "the empty part shows the card";
    // The open list floats over the card below its box.
    UIRect item = list->ItemRect(1);
    Rgb itemPixel = At(static_cast<int>((item.x + 6) * k), static_cast<int>(item.center().y * k));
    EXPECT_GT(itemPixel.Luma(), 200);
    EXPECT_LE(renderer.Stats().drawCalls, 16) << "the UI goes in a few runs, not a draw per widget";
}

} // namespace
