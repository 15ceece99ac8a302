#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/time/Time.h"

namespace {

using engine::Application;

// The app is paused while it is in the background or covered by a full-screen ad, and its
// listeners hear each change once: an ad closing while the app is away, or the window coming
// back under an ad, does not wake it. Only the ad stops game time.
TEST(ApplicationPause, ListenersHearWhenTheAppStopsAndStartsWhateverTheReasons) {
    enum class Step { Cover, Uncover, Away, Back };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* heard; // p: paused, r: running again
        bool gameTimeHeld;  // after the steps
    } cases[] = {
        {"an ad opens and closes", {Step::Cover, Step::Uncover}, "pr", false},
        {"away and back", {Step::Away, Step::Back}, "pr", false},
        {"an ad closes while away", {Step::Cover, Step::Away, Step::Uncover}, "p", false},
        {"back under the ad", {Step::Away, Step::Cover, Step::Back}, "p", true},
        {"back, then the ad closes", {Step::Cover, Step::Away, Step::Back, Step::Uncover}, "pr", false},
        {"a second cover changes nothing", {Step::Cover, Step::Cover}, "p", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Application::Reset();
        engine::Time::Reset();
        std::string heard;
        Application::pauseListeners.push_back([&heard](bool paused) { heard += paused ? 'p' : 'r'; });
        for (Step s : c.steps) {
            if (s == Step::Cover || s == Step::Uncover) Application::SetCovered(s == Step::Cover);
            else Application::SetInBackground(s == Step::Away);
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(engine::Time::AppPaused(), c.gameTimeHeld);
        engine::Time::BeginFrame(0.1f);
        EXPECT_FLOAT_EQ(engine::Time::deltaTime(), c.gameTimeHeld ? 0.0f : 0.1f);
    }
    Application::Reset();
    engine::Time::Reset();
}

} // namespace
