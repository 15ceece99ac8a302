#pragma once
// Runs a UI script as a player would drive the game: it is the input source, so every tap is a
// finger on the screen and every key goes through the same input state the keyboard and the
// controller fill. Commands live in a table; a later screen adds its own with RegisterCommand
// (a service stand-in registers "service NAME OUTCOME" this way).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/UiScript.h"
#include "engine/input/Input.h"

namespace engine {
class World;
class Button;
} // namespace engine

namespace app {

class UiScriptRunner;

enum class UiStep { Done, Wait, Fail };

struct UiScriptCommand {
    std::string usage; // as shown in error messages, e.g. "wait SECONDS"
    int minWords = 0;
    int maxWords = 0; // -1: any number
    // Checks the arguments when the script is loaded; returns an error or "".
    std::function<std::string(const UiScriptLine&)> check;
    // Runs the line; called again every frame while it answers Wait.
    std::function<UiStep(UiScriptRunner&, const UiScriptLine&)> run;
};

class UiScriptRunner : public engine::InputSource {
  public:
    static constexpr float kDefaultWaitFor = 10;  // seconds wait-for and tap wait at most
    static constexpr float kFocusSettle = 3;      // seconds expect-focus waits for a screen to settle
    static constexpr int kMaxLinesPerFrame = 256; // instant lines run together in one frame
    static constexpr float kMaxWaitSeconds = 3600; // one line waits at most this (a headless script's frame limit)

    // The command table, shared by every runner; the built-in commands are there from the start.
    static std::map<std::string, UiScriptCommand>& Commands();
    static void RegisterCommand(const std::string& name, UiScriptCommand command);

    UiScriptRunner(engine::World& world, UiScript script);
    ~UiScriptRunner() override;

    // Checks every line against the command table; false with `error` naming the first bad line.
    bool Validate(std::string& error) const;
    void Poll(engine::InputState& state) override;
    // In a window, after the frame is drawn and before it is shown: takes a requested shot.
    void AfterRender();

    bool Finished() const { return finished; }
    // The game itself quit (its quit box): that ends a script whose last line caused it.
    void OnGameQuit();
    bool Failed() const { return failed; }
    const std::string& Error() const { return error; }
    // The failure as the player reads it: the line, what went wrong and the texts on screen.
    std::string FailureReport() const;
    // The `script` block of the JSON summary.
    void AppendSummary(nlohmann::ordered_json& summary) const;

    // --- what commands use ---
    engine::World& World() { return world; }
    int Phase() const { return phase; }
    void SetPhase(int p) { phase = p; }
    float LineSeconds() const; // frame-clock seconds since the current line began
    UiStep Fail(std::string message);
    void Finish() { finished = true; }
    bool windowed = false;              // shots are taken only in a window
    engine::InputSource* bot = nullptr; // "bot on" hands the player's input to it
    bool botOn = false;
    std::function<bool()> buttonsReady; // the screens' click lock; null: always ready
    // Puts a finger down at a pixel point this frame (phase of a tap).
    void FingerDown(const engine::Vector2& pixels);
    void FingerUp();
    // Moves a finger that is down to a pixel point; the screen reads it as a moving touch.
    void FingerMove(const engine::Vector2& pixels);
    bool FingerIsDown() const { return finger == Finger::Down; }
    // Holds a key by its script name for `seconds` (0: one frame); false for an unknown name.
    bool HoldKey(const std::string& name, float seconds);
    bool KeyHeld() const;
    void RequestShot(const std::string& path) { shotPath = path, shotDone = false, shotOk = false; }
    bool ShotDone() const { return shotDone; }
    bool ShotOk() const { return shotOk; }
    void MoveClock(double hours);
    // The device clock reads `localSeconds` (engine::Clock) now and runs on from there.
    void SetClock(int64_t localSeconds);
    int ShotsSkipped() const { return shotsSkipped; }
    void CountSkippedShot() { ++shotsSkipped; }

    // Texts of every label visible on screen, in draw order.
    std::vector<std::string> TextsOnScreen();
    bool TextOnScreen(const std::string& text);
    // The topmost button that is visible, enabled, uncovered and whose label reads exactly
    // `target` (or, for "#Name", the object of that name); null when there is none, with `why`
    // saying what stood in the way. Expect and wait-for match a part of a text instead.
    // With `enabledOnly` false a disabled button is found too.
    engine::Button* FindButton(const std::string& target, std::string& why, bool enabledOnly = true);

    static bool IsKeyName(const std::string& name);
    static bool ParseSeconds(const std::string& text, float& out);

  private:
    static void RegisterBuiltins(std::map<std::string, UiScriptCommand>& table);
    void RunLines();
    void Apply(engine::InputState& state);

    engine::World& world;
    UiScript script;
    size_t next = 0;
    int phase = 0;
    float lineStart = 0;
    int linesRun = 0;
    bool finished = false;
    bool failed = false;
    std::string error;
    int failedLine = 0;
    std::vector<std::string> failureTexts;

    enum class Finger { None, Down, Up };
    Finger finger = Finger::None;
    bool fingerBegan = false;
    bool fingerMoved = false;
    engine::Vector2 fingerPoint{0, 0};
    struct HeldKey {
        std::string name;
        float until = 0;
        bool oneFrame = false;
    };
    std::vector<HeldKey> held;
    std::vector<std::string> heldLastFrame;

    std::string shotPath;
    bool shotDone = false, shotOk = false;
    int shotsSkipped = 0;
    bool clockInjected = false;
    double clockOffsetHours = 0;
};

} // namespace app
