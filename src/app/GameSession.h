#pragma once
// One process's game: the world with every scene and template registered, the profile opened,
// the random generator seeded, and the frame loop's simulation half. Windowed and headless runs
// share it; only presentation differs.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/AppOptions.h"
#include "app/BotDriver.h"
#include "app/UiScriptRunner.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplaySource.h"
#include "engine/scene/World.h"

namespace app {

class GameSession {
public:
    explicit GameSession(const AppOptions& options);
    ~GameSession();
    // Opens the profile and the first scene. False when the first scene does not exist or the
    // audio recording cannot be written.
    bool Start();
    void Frame(float deltaTime);
    // In a window: the frame just stepped is on screen now (start-up is timed to this moment).
    void FramePresented();
    // In a window: the frame is drawn and not yet shown (a script's shot is taken now).
    void FrameRendered();
    // A script ran to its end or the game asked to quit: the loop stops.
    bool Finished() const;
    // The process's exit status once the loop has stopped: 1 when a script failed or a recording
    // could not be written, else 0. Closes the output files.
    int ExitStatus();
    engine::World& World() { return world; }
    long Frames() const { return frames; }
    // Frames a headless run plays: --frames, else the length of a replayed recording, else a default.
    long HeadlessFrameCount() const;
    const std::vector<std::string>& SceneHistory() const { return sceneHistory; }
    // A digest of the simulation state: equal for equal seeds, inputs and steps.
    uint64_t Hash() const;
    std::string SummaryJson() const;
    void AppendMissions(nlohmann::ordered_json& j) const;
    static void AppendGameServices(nlohmann::ordered_json& j);

private:
    void TrackScene();
    void TrackGameOver();
    void TrackStartup();
    bool SetUpInputFiles();
    bool SetUpScript();
    void TrackMenu();
    void OpenFirstScene();
    void ReportScriptFailure();
    static std::string ProfileFolder(const AppOptions& options);
    bool CloseOutputs();
    static void AppendMixLevels(nlohmann::ordered_json& j);

    AppOptions options;
    engine::World world;
    std::unique_ptr<BotDriver> bot;
    std::unique_ptr<engine::InputReplaySource> replay;
    std::unique_ptr<engine::InputRecorder> recorder;
    std::unique_ptr<UiScriptRunner> script;
    std::vector<std::string> menuStates; // the menu's states as the player passed through them
    int lastMenuState = -1;
    bool reportedFailure = false;
    // A headless script stops here at the latest: a script is seconds long, an hour is a hang.
    static constexpr long kScriptFrameLimit = 60L * 60 * 60;
    std::vector<std::string> sceneHistory;
    long frames = 0;
    int runsStarted = 0;
    int gameOvers = 0;
    bool wasOver = false;
    double firstFrameMs = -1;     // wall time from the process's start to the end of the first frame
    double firstMenuFrameMs = -1; // the same to the end of the first menu frame
    // Resident memory once the first minute of frames has run: steady play should stay near it.
    static constexpr float kFirstMinute = 60.0f;
    long residentKbAfterFirstMinute = -1;
};

} // namespace app
