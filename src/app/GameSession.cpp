#include "app/GameSession.h"

#include "engine/services/ServiceStandIns.h"
#include "game/services/GameAchievements.h"
#include "game/services/NxGameServicesManager.h"
#include "game/services/NxIAPManager.h"

#include <SDL.h>
#include <cstring>

#include <nlohmann/json.hpp>

#include "content/ContentRegistry.h"
#include "content/audio/SoundBank.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/AssetFiles.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Font.h"
#include "engine/ui/Localization.h"
#include "app/ProcessMemory.h"
#include "game/combat/CombatTally.h"
#include "game/hud/PresentationTally.h"
#include "game/services/ServicesTally.h"
#include "game/flight/CornerTally.h"
#include "game/world/LandscapeTally.h"
#include "game/core/Globals.h"
#include "game/menu/MenuDifficultyManager.h"
#include "game/menu/MenuGlobals.h"
#include "game/core/MainManager.h"
#include "game/core/Utility.h"
#include "game/save/SaveManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/missions/MissionManager.h"

namespace app {

namespace {
constexpr const char* kLogoScene = "logoScene";
constexpr const char* kMainScene = "mainScene";
constexpr const char* kMenuScene = "menuScene";

// Taken while the program initialises, before main: the nearest this code gets to the moment the
// player launched it (loading the executable and its libraries comes before).
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

double MsSinceProcessStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart).count();
}

struct Fnv {
    uint64_t h = 1469598103934665603ULL;
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
    }
    template <typename T> void Add(const T& v) { Bytes(&v, sizeof v); }
    void Add(const std::string& s) { Bytes(s.data(), s.size()); }
};
} // namespace

GameSession::GameSession(const AppOptions& opts) : options(opts) {}

GameSession::~GameSession() {
    engine::Input::SetSource(nullptr);
    engine::Input::SetRecorder(nullptr);
    engine::Audio::StopRecording();
    engine::Audio::Shutdown();
    engine::PreferenceStore::Close();
}

std::string GameSession::ProfileFolder(const AppOptions& options) {
    if (!options.profileDir.empty()) return options.profileDir;
    char* pref = SDL_GetPrefPath("Hedgehop", "Hedgehop");
    if (!pref) return "";
    std::string folder = pref;
    SDL_free(pref);
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder;
}

bool GameSession::Start() {
    // The sounds are drawn while the logo shows; a headless run that records nothing plays none.
    if (!options.headless || !options.recordAudioPath.empty()) content::SoundBank::StartPreparing();
    engine::Time::Reset();
    engine::Random::InitState(options.seed);
    engine::Application::headless = options.headless;
    engine::Application::userDataFolder = ProfileFolder(options);
    engine::PreferenceStore::Open(engine::Application::userDataFolder);
    if (!options.recordAudioPath.empty() && !engine::Audio::StartRecording(options.recordAudioPath)) return false;
    if (!options.assetsDir.empty()) engine::AssetFiles::SetOverrideFolder(options.assetsDir);
    game::LanguageHelper::LoadTables();
    // A session is a fresh start: the loading scene's target is the main scene again, as in a new
    // process (sessions run one after another in the tests).
    game::Globals::sceneToBeLoaded.clear();
    game::NxIAPManager::ResetClassState();
    game::NxGameServicesManager::ResetClassState();
    engine::ServiceStandIns::Reset();
    for (const std::string& assignment : options.serviceOutcomes) {
        std::string error;
        engine::ServiceStandIns::ParseAssignment(assignment, error); // checked when parsed
    }
    content::RegisterAll(world);
    // The run's difficulty is picked in the menu; the flag opens it there whatever the rank.
    game::MenuDifficultyManager::forcedDifficulty = options.difficulty;
    if (options.difficulty >= 0) game::Globals::gameStats.selectedDifficulty = options.difficulty;
    if (options.bot || !options.uiScriptPath.empty()) {
        bot = std::make_unique<BotDriver>(world);
        bot->SetPilot(content::CreateBotPilot(world, options.botNovice));
        bot->SetDifficulty(options.difficulty);
        engine::Input::SetSource(bot.get());
    }
    if (!SetUpInputFiles() || !SetUpScript()) return false;
    if (!world.HasScene(options.startScene)) {
        engine::Log::Error("no scene named \"" + options.startScene + "\"");
        return false;
    }
    OpenFirstScene();
    TrackScene();
    return true;
}

// A launch into a later scene still loads the profile first, as the logo and main scenes would:
// otherwise the first save of that scene writes defaults over the stored profile. The menu and
// the game scene open through the main scene, which loads the rest and owns the pools.
void GameSession::OpenFirstScene() {
    const std::string& scene = options.startScene;
    if (scene != kLogoScene) {
        game::SaveManager::LoadLanguage();
        game::SaveManager::LoadLogoGroups();
    }
    if (scene != kMenuScene && scene != game::Utility::kGameScene) {
        world.LoadSceneNow(scene);
        return;
    }
    world.LoadSceneNow(kMainScene);
    if (engine::GameObject* main = world.Find("Main Manager"))
        if (auto* manager = main->GetComponent<game::MainManager>()) manager->nextScene = scene;
}

// A replay takes the player's place; the recorder sees whatever then drives the player (the bot,
// a replay, or in a window the keyboard, mouse and touch).
bool GameSession::SetUpInputFiles() {
    if (!options.replayInputPath.empty()) {
        replay = std::make_unique<engine::InputReplaySource>();
        if (!replay->Load(options.replayInputPath)) return false;
        engine::Input::SetSource(replay.get());
    }
    if (!options.recordInputPath.empty()) {
        recorder = std::make_unique<engine::InputRecorder>();
        if (!recorder->Open(options.recordInputPath)) return false;
        engine::Input::SetRecorder(recorder.get());
    }
    return true;
}

// The script takes the player's place; "bot on" hands the input to the bot, which --bot turns on
// from the start.
bool GameSession::SetUpScript() {
    if (options.uiScriptPath.empty()) return true;
    UiScript file;
    std::string error;
    if (!file.Load(options.uiScriptPath, error)) {
        std::fprintf(stderr, "hedgehop: %s\n", error.c_str());
        return false;
    }
    script = std::make_unique<UiScriptRunner>(world, std::move(file));
    if (!script->Validate(error)) {
        std::fprintf(stderr, "hedgehop: %s\n", error.c_str());
        return false;
    }
    script->windowed = !options.headless;
    script->bot = bot.get();
    script->botOn = options.bot;
    script->buttonsReady = [this] {
        const std::string& scene = world.ActiveSceneName();
        if (scene != "menuScene" && scene != "gameScene") return true;
        return game::MenuGlobals::menuButtonMode == game::MenuButtonMode::Ready;
    };
    engine::Input::SetSource(script.get());
    return true;
}

bool GameSession::Finished() const {
    return engine::Application::QuitRequested() || (script && script->Finished());
}

// Finishes the files the run wrote; each that could not be written whole has said so in one line
// and is gone.
bool GameSession::CloseOutputs() {
    bool ok = true;
    if (recorder) {
        engine::Input::SetRecorder(nullptr);
        ok = recorder->Close() && ok;
    }
    if (!options.recordAudioPath.empty()) ok = engine::Audio::StopRecording() && ok;
    return ok;
}

int GameSession::ExitStatus() {
    const int outputs = CloseOutputs() ? 0 : 1;
    if (!script) return outputs;
    if (engine::Application::QuitRequested()) script->OnGameQuit();
    ReportScriptFailure();
    if (script->Failed()) return 1;
    if (!script->Finished()) {
        std::fprintf(stderr, "hedgehop: %s: the script did not reach its end in %ld frames\n",
                     options.uiScriptPath.c_str(), frames);
        return 1;
    }
    return outputs;
}

void GameSession::ReportScriptFailure() {
    if (!script || !script->Failed() || reportedFailure) return;
    reportedFailure = true;
    std::fprintf(stderr, "hedgehop: %s\n", script->FailureReport().c_str());
}

void GameSession::FrameRendered() {
    if (script) script->AfterRender();
}

long GameSession::HeadlessFrameCount() const {
    if (options.frames >= 0) return options.frames;
    if (replay) return replay->FrameCount();
    if (script) return kScriptFrameLimit;
    return kDefaultHeadlessFrames;
}

void GameSession::Frame(float deltaTime) {
    engine::Input::Poll();
    world.Step(deltaTime);
    engine::Audio::Tick(); // keeps a recording in step with the clock through silent stretches
    ++frames;
    TrackScene();
    TrackMenu();
    TrackGameOver();
    if (options.headless) TrackStartup();
    ReportScriptFailure();
    if (residentKbAfterFirstMinute < 0 && engine::Time::unscaledTime() >= kFirstMinute)
        residentKbAfterFirstMinute = ProcessMemory::ResidentKb();
}

void GameSession::FramePresented() { TrackStartup(); }

void GameSession::TrackStartup() {
    if (firstFrameMs < 0) firstFrameMs = MsSinceProcessStart();
    if (firstMenuFrameMs < 0 && world.ActiveSceneName() == "menuScene")
        firstMenuFrameMs = MsSinceProcessStart();
}

void GameSession::TrackMenu() {
    if (world.ActiveSceneName() != "menuScene") {
        lastMenuState = -1;
        return;
    }
    static const char* kMenuStates[] = {"MainMenu", "GarageMenu", "DifficultyMenu"};
    int state = static_cast<int>(game::MenuGlobals::menuState);
    if (state == lastMenuState || state < 0 || state > 2) return;
    lastMenuState = state;
    menuStates.push_back(kMenuStates[state]);
}

void GameSession::TrackGameOver() {
    bool over = world.ActiveSceneName() == "gameScene" && game::Globals::gameState == game::GameState::Over;
    if (over && !wasOver) ++gameOvers;
    wasOver = over;
}

void GameSession::TrackScene() {
    const std::string& scene = world.ActiveSceneName();
    if (sceneHistory.empty() || sceneHistory.back() != scene || world.SceneLoadCount() > static_cast<int>(sceneHistory.size())) {
        sceneHistory.push_back(scene);
        if (scene == "gameScene") ++runsStarted;
    }
}

uint64_t GameSession::Hash() const {
    Fnv f;
    f.Add(frames);
    f.Add(engine::Random::State());
    f.Add(engine::Time::time());
    const auto& stats = game::Globals::gameStats;
    f.Add(stats.score);
    f.Add(stats.flyDistance);
    f.Add(stats.elapsedTime);
    f.Add(stats.pickedCoin);
    f.Add(stats.pickedGem);
    f.Add(stats.pickedFuel);
    f.Add(game::Globals::selectedPlane.currentFuel);
    f.Add(game::Globals::selectedPlane.currentHealth);
    f.Add(static_cast<int>(game::Globals::gameState));
    f.Add(world.ActiveSceneName());
    for (const auto& o : world.Objects()) {
        if (!o->activeInHierarchy()) continue;
        f.Add(o->name);
        engine::Vector3 p = o->transform()->localPosition();
        f.Add(p);
    }
    return f.h;
}

// How loud the mix got before the limiter; only a mix that was rendered (to a device or a
// recording) has levels.
void GameSession::AppendMixLevels(nlohmann::ordered_json& j) {
    if (!engine::Audio::IsInitialized()) return;
    const engine::AudioMixer::Levels levels = engine::Audio::Mixer().MixLevels();
    if (levels.samples == 0) return;
    j["mix"] = {{"peakBeforeLimiter", levels.peak},
                {"samplesAboveHeadroom", levels.samplesAboveHeadroom},
                {"headroom", engine::AudioMixer::kHeadroom},
                {"samples", levels.samples}};
}

std::string GameSession::SummaryJson() const {
    const auto& stats = game::Globals::gameStats;
    const auto& plane = game::Globals::selectedPlane;
    static const char* kStates[] = {"Playing", "Paused", "Countdown", "Over"};
    int state = static_cast<int>(game::Globals::gameState);
    char hash[20];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Hash()));
    nlohmann::ordered_json j;
    j["frames"] = frames;
    j["gameTime"] = engine::Time::time();
    j["scene"] = world.ActiveSceneName();
    j["gameState"] = state >= 0 && state < 4 ? kStates[state] : "Unknown";
    j["score"] = stats.score;
    j["distance"] = stats.flyDistance;
    j["coins"] = stats.pickedCoin;
    j["gems"] = stats.pickedGem;
    j["fuel"] = stats.pickedFuel;
    j["alive"] = plane.isAlive;
    j["difficulty"] = stats.selectedDifficulty;
    j["runs"] = runsStarted;
    j["gameOvers"] = gameOvers;
    j["restarts"] = bot ? bot->Restarts() : 0;
    j["homeVisits"] = bot ? bot->HomeVisits() : 0;
    j["scenes"] = sceneHistory;
    j["seed"] = options.seed;
    j["firstFrameMs"] = firstFrameMs;
    j["firstMenuFrameMs"] = firstMenuFrameMs;
    j["hash"] = hash;
    j["residentKbAfterFirstMinute"] = residentKbAfterFirstMinute;
    j["residentKbAtEnd"] = ProcessMemory::ResidentKb();
    j["menu"] = {{"states", menuStates}};
    // Addresses the game asked the platform to open (a headless run opens none).
    j["openedAddresses"] = engine::Application::OpenedURLs();
    if (bot) j["garage"] = {{"bought", bot->GaragePurchases()}, {"coinsSpent", bot->GarageCoinsSpent()}};
    if (script) script->AppendSummary(j);
    // Which assets were found: the languages whose text tables loaded, and the font.
    j["textTables"] = engine::Localization::Languages();
    j["fontLoaded"] = engine::Font::Default().Loaded();
    AppendMissions(j);
    AppendGameServices(j);
    game::CombatTally::AppendSummary(world, j);
    game::LandscapeTally::AppendSummary(j);
    game::CornerTally::AppendSummary(j);
    game::PresentationTally::AppendSummary(j);
    game::ServicesTally::AppendSummary(j);
    AppendMixLevels(j);
    return j.dump();
}

// The game-services platform at the end: signed in or not, scores it took in this process and
// the achievements it holds unlocked (by name key).
void GameSession::AppendGameServices(nlohmann::ordered_json& j) {
    const engine::GameServicesStandIn& platform = game::NxGameServicesManager::Platform();
    std::vector<std::string> unlocked;
    for (const game::GameAchievement& a : game::GameAchievements::All())
        if (platform.UnlockedAt(std::string(a.id))) unlocked.emplace_back(a.nameKey);
    j["games"] = {{"signedIn", platform.IsSignedIn()},
                  {"scoresPosted", platform.SubmittedCount()},
                  {"unlocked", unlocked}};
}

// Missions completed in this process, the slots at the end and the player's progress.
void GameSession::AppendMissions(nlohmann::ordered_json& j) const {
    const auto* missions = game::MissionManager::Find(world);
    const auto& player = game::Globals::playerStats;
    nlohmann::ordered_json m;
    m["completed"] = missions ? missions->completedCount : 0;
    m["active"] = missions ? missions->activeMissionList : std::vector<int>{};
    m["experience"] = player.experience;
    m["level"] = player.level;
    m["rank"] = player.rank;
    m["dailyRewardsPaid"] = missions ? missions->dailyRewardsPaid : 0;
    if (missions) {
        m["dailyDay"] = missions->dailyMission.currentDay;
        m["dailyOpen"] = missions->dailyMission.isActive;
    }
    j["missions"] = m;
}

} // namespace app
