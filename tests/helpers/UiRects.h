#pragma once
// Where widgets land on the screen, for the layout tests: a widget's rectangle by name, whether
// two overlap, and a screen size set for one test and put back after it.
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIWidget.h"
#include "game/core/ScreenManager.h"
#include "helpers/MenuSession.h"

namespace testsupport {

inline engine::UIRect RectOf(engine::World& world, const char* name) {
    engine::GameObject* o = world.Find(name);
    auto* w = o ? o->GetComponent<engine::UIWidget>() : nullptr;
    EXPECT_NE(w, nullptr) << name << " is not on screen";
    return w ? w->ScreenRect() : engine::UIRect{};
}

inline engine::UIRect RectOf(MenuSession& s, const char* name) { return RectOf(s.session.World(), name); }

// The UI's width in its own units on a screen of this size (the height is always 768 units).
inline float UiWidthFor(int width, int height) {
    return game::ScreenManager::kUiHeight * static_cast<float>(width) / static_cast<float>(height);
}

inline bool Overlap(const engine::UIRect& a, const engine::UIRect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

struct ScreenSizeScope {
    ScreenSizeScope(int width, int height) {
        engine::Application::screenWidth = width;
        engine::Application::screenHeight = height;
    }
    ~ScreenSizeScope() {
        engine::Application::screenWidth = savedWidth;
        engine::Application::screenHeight = savedHeight;
    }
    int savedWidth = engine::Application::screenWidth, savedHeight = engine::Application::screenHeight;
};

} // namespace testsupport
