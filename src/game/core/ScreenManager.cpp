#include "game/core/ScreenManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace game {

void ScreenManager::InitializeScreen() {
    screenWidth = engine::Application::screenWidth;
    screenHeight = engine::Application::screenHeight;
    if (screenWidth <= 0 || screenHeight <= 0) {
        // A minimised window can report a zero size; keep the UI maths finite.
        engine::Log::Warning("screen reports no size; the UI assumes 1024 x 768");
        screenWidth = kDefaultScreenWidth;
        screenHeight = kDefaultScreenHeight;
    }
    screenHeightDiff = kUiHeight * 0.5f;
    uiCoeff = kUiHeight / screenHeight;
    screenWidthDiff = screenWidth * kUiHeight / screenHeight * 0.5f;
    uiScreenRight = uiCoeff * screenWidth - screenWidthDiff;
}

} // namespace game
