/*
 * Plays a script against the running game by standing in for its input. A poll runs the script's
 * lines until one has to wait, then turns the finger and keys they set into touches and key
 * states. Commands come from a table of word limits, an optional check and a step function, which
 * is called again on the next poll while it answers Wait and finds its place by the phase and the
 * line's running time. Validate must pass before the first poll, since the steps index words and
 * parse numbers without testing them again.
 */
#include "app/UiScriptRunner.h"

#include "engine/services/ServiceStandIns.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <nlohmann/json.hpp>

#include "config/BuildConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/WindowedRunner.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFocus.h"
#include "engine/ui/UISystem.h"
#include "game/flight/InGameInputManager.h"

namespace app {

namespace {

// The build's addresses by their name in its configuration's links.
const std::string_view* LinkAddress(const std::string& name) {
    namespace links = buildconfig::links;
    // The table is static, so the pointer handed out stays valid after the call.
    static const std::pair<const char*, std::string_view> kLinks[] = {
        {"developerPage", links::developerPage}, {"otherGame", links::otherGame}, {"website", links::website},
        {"facebook", links::facebook},           {"twitter", links::twitter},     {"storePage", links::storePage}};
    for (const auto& link : kLinks)
        if (name == link.first) return &link.second;
    // The check of expect-opened reports this null as an unknown link, which is why its step can
    // dereference the result.
    return nullptr;
}

// The two floats are what a held key adds to the steering axes. Apply sums them, so left and right
// held together cancel out to 0.
struct KeyBinding {
    const char* name;
    engine::Key key;
    float horizontal, vertical;
    bool fire;
};
// What a key on the keyboard or a controller does: arrows steer and move focus, fire is the
// Space key and the fire button, back is Esc (the device's back button), enter is Return, tab
// steps a screen's focus.
constexpr KeyBinding kKeys[] = {
    {"left", engine::Key::Left, -1, 0, false},   {"right", engine::Key::Right, 1, 0, false},
    {"up", engine::Key::Up, 0, 1, false},        {"down", engine::Key::Down, 0, -1, false},
    {"fire", engine::Key::Space, 0, 0, true},    {"back", engine::Key::Escape, 0, 0, false},
    {"enter", engine::Key::Return, 0, 0, false}, {"tab", engine::Key::Tab, 0, 0, false},
};

// The result points into the constant table and may be kept; null means the name is not a key.
const KeyBinding* FindKey(const std::string& name) {
    for (const KeyBinding& k : kKeys)
        if (name == k.name) return &k;
    return nullptr;
}

// A trailing number on wait-for is its time limit, when something comes before it.
void SplitTextAndSeconds(const UiScriptLine& line, std::string& text, float& seconds) {
    text = line.rest;
    seconds = UiScriptRunner::kDefaultWaitFor;
    // A single word is always the text: "wait-for 30" looks for a label with 30 in it, for the
    // default time.
    if (line.words.size() < 2) return;
    float s = 0;
    if (!UiScriptRunner::ParseSeconds(line.words.back(), s)) return;
    seconds = s;
    // The rest ends in its last word, so rfind lands on that one even if the same digits stand
    // earlier: "Level 10 10" gives the text "Level 10" and 10 seconds. Spaces within the text stay
    // as written, which joining the words again would lose.
    text = line.rest.substr(0, line.rest.rfind(line.words.back()));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
}

// A wait longer than the longest a script may run is a typing slip, not a test: refused before
// the game starts, so the script cannot hang on it.
std::string WithinLimit(const std::string& word, float seconds) {
    // An empty string means no problem, as in all the checks. The limit itself is still allowed.
    if (seconds <= UiScriptRunner::kMaxWaitSeconds) return "";
    char limit[32];
    std::snprintf(limit, sizeof limit, "%g", static_cast<double>(UiScriptRunner::kMaxWaitSeconds));
    return "\"" + word + "\" seconds is longer than a script may wait (" + limit + " s)";
}

// The common check for a word that must be a time: first that it is a number, then that it is not
// too long.
std::string NeedSeconds(const std::string& word) {
    float s = 0;
    if (!UiScriptRunner::ParseSeconds(word, s)) return "\"" + word + "\" is not a number of seconds";
    return WithinLimit(word, s);
}

std::string Quote(const std::string& s) {
    return "\"" + s + "\"";
}

// "2026-12-05" and an optional "18:30" (noon without one); a day the month lacks is refused.
bool ParseDate(const UiScriptLine& line, engine::LocalDateTime& out) {
    int y = 0, mo = 0, d = 0, h = 12, mi = 0;
    char end = 0;
    // The %c catches whatever follows the day: "2026-12-05x" fills four fields instead of three
    // and is refused.
    if (std::sscanf(line.words[0].c_str(), "%4d-%2d-%2d%c", &y, &mo, &d, &end) != 3) return false;
    // Without a second word the hour and minute keep their starting values, 12 and 0.
    if (line.words.size() > 1 && std::sscanf(line.words[1].c_str(), "%2d:%2d%c", &h, &mi, &end) != 2) return false;
    if (y < 1970 || y > 9999 || mo < 1 || mo > 12 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59) return false;
    out = {y, mo, d, h, mi, 0};
    // Round trip through the calendar: the 31st of a 30-day month comes back as another day.
    const engine::LocalDateTime back = engine::Clock::FromSeconds(engine::Clock::ToSeconds(out));
    // The range test above sets no upper bound on the day, so this comparison is what turns down
    // 2026-04-31 as well as 2026-04-45.
    if (back.day != d || back.month != mo) return false;
    out = back;
    return true;
}

// The focused widget is the one named "#Name", or shows TEXT on itself or a label inside it.
bool FocusShows(const engine::UIWidget& focused, const std::string& target) {
    // A lone "#" is too short to be a name and is looked for as text.
    if (target.size() > 1 && target[0] == '#') return focused.gameObject()->name == target.substr(1);
    // Walks the focused object and all below it with a stack of its own. A label has to match the
    // text exactly, where expect is content with a part of it.
    std::vector<const engine::Transform*> open{focused.gameObject()->transform()};
    while (!open.empty()) {
        const engine::Transform* t = open.back();
        open.pop_back();
        if (auto* label = t->gameObject()->GetComponent<engine::Label>(); label && label->text == target) return true;
        for (const engine::Transform* c : t->Children()) open.push_back(c);
    }
    return false;
}

} // namespace

// Accepts the whole word or nothing: "5s" fails because the parse stops before the end, and "inf"
// and "nan" fail the finite test. A failed call may still have written to out ("5s" leaves 5
// there), so a default must not be passed in and relied on afterwards.
bool UiScriptRunner::ParseSeconds(const std::string& text, float& out) {
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    // from_chars takes no leading plus, which "clock +3" needs.
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0;
}

bool UiScriptRunner::IsKeyName(const std::string& name) {
    return FindKey(name) != nullptr;
}

// Built on first use with the built-in commands in it, so RegisterCommand finds a complete table
// however early it is called.
std::map<std::string, UiScriptCommand>& UiScriptRunner::Commands() {
    static std::map<std::string, UiScriptCommand> table = [] {
        std::map<std::string, UiScriptCommand> t;
        RegisterBuiltins(t);
        return t;
    }();
    return table;
}

// A name already in the table is replaced, built-in or not. Commands must be registered before
// Validate runs, or their lines are refused as unknown.
void UiScriptRunner::RegisterCommand(const std::string& name, UiScriptCommand command) {
    Commands()[name] = std::move(command);
}

// An entry gives the usage text, the fewest and the most words after the command (-1 for no upper
// limit), the check and the step. The check returns the problem, or an empty string if there is
// none. A step that answers Wait is called again with its phase kept; Done moves on to the next
// line.
void UiScriptRunner::RegisterBuiltins(std::map<std::string, UiScriptCommand>& t) {
    t["tap"] = {"tap TEXT | tap #Name", 1, -1, nullptr, [](UiScriptRunner& r, const UiScriptLine& l) {
                    // Phase 0 looks for the button and puts the finger down, phase 1 lifts it a
                    // poll later, and phase 2 ends the line a poll after that. The game thus gets
                    // the press and the release in separate frames, and the next line sees what
                    // the release did.
                    if (r.Phase() == 1) {
                        r.FingerUp();
                        r.SetPhase(2);
                        return UiStep::Wait;
                    }
                    if (r.Phase() == 2) return UiStep::Done; // the release has reached the screen
                    std::string why;
                    engine::Button* b = r.FindButton(l.rest, why);
                    bool ready = !r.buttonsReady || r.buttonsReady();
                    if (b && ready) {
                        // The button's rectangle is in UI units, while the finger is kept in
                        // screen pixels.
                        engine::Vector2 px = engine::UISystem::UIToScreen(b->ScreenRect().center());
                        r.FingerDown(px);
                        r.SetPhase(1);
                        return UiStep::Wait;
                    }
                    // A button may still be moving in, covered or locked, so the search is
                    // repeated on later polls until the default time is up. The reason reported is
                    // the one from the last try.
                    if (r.LineSeconds() < kDefaultWaitFor) return UiStep::Wait;
                    // FindButton writes its "no button" reason before it searches, so after a
                    // successful search that text is still there and has to be replaced.
                    if (b) why = "the screen kept its buttons locked";
                    return r.Fail(why);
                }};
    t["key"] = {"key KEY", 1, 1,
                [](const UiScriptLine& l) {
                    return IsKeyName(l.words[0])
                               ? ""
                               : Quote(l.words[0]) +
                                     " is not a key (left, right, up, down, fire, back, enter)";
                },
                [](UiScriptRunner& r, const UiScriptLine& l) {
                    if (r.Phase() == 0) {
                        // Zero seconds marks a press of one frame: Apply sets the key in this poll
                        // and drops it again. The Wait lets the game run a frame with the key down
                        // before the next line looks at the outcome.
                        r.HoldKey(l.words[0], 0);
                        r.SetPhase(1);
                        return UiStep::Wait;
                    }
                    return UiStep::Done;
                }};
    t["hold"] = {"hold KEY SECONDS", 2, 2,
                 [](const UiScriptLine& l) {
                     if (!IsKeyName(l.words[0])) return Quote(l.words[0]) + " is not a key";
                     return NeedSeconds(l.words[1]);
                 },
                 [](UiScriptRunner& r, const UiScriptLine& l) {
                     // The key is pressed once, in phase 0; later polls only ask whether Apply has
                     // let go of it. A hold of 0 seconds acts as a one-frame press.
                     if (r.Phase() == 0) {
                         float s = 0;
                         ParseSeconds(l.words[1], s);
                         r.HoldKey(l.words[0], s);
                         r.SetPhase(1);
                     }
                     return r.KeyHeld() ? UiStep::Wait : UiStep::Done;
                 }};
    t["wait"] = {"wait SECONDS", 1, 1, [](const UiScriptLine& l) { return NeedSeconds(l.words[0]); },
                 [](UiScriptRunner& r, const UiScriptLine& l) {
                     float s = 0;
                     ParseSeconds(l.words[0], s);
                     // The time counts from the start of this line, not of the script.
                     return r.LineSeconds() >= s ? UiStep::Done : UiStep::Wait;
                 }};
    t["wait-for"] = {"wait-for TEXT [SECONDS]", 1, -1,
                     [](const UiScriptLine& l) {
                         std::string text;
                         float s = 0;
                         // A last word that is not a number is no error here: it belongs to the
                         // text, and the default time applies.
                         SplitTextAndSeconds(l, text, s);
                         return WithinLimit(l.words.back(), s);
                     },
                     [](UiScriptRunner& r, const UiScriptLine& l) {
                         std::string text;
                         float s = 0;
                         SplitTextAndSeconds(l, text, s);
                         // The text is looked for before the time is tested, so one that turns up
                         // on the very last poll still counts.
                         if (r.TextOnScreen(text)) return UiStep::Done;
                         if (r.LineSeconds() < s) return UiStep::Wait;
                         char limit[32];
                         std::snprintf(limit, sizeof limit, "%g", static_cast<double>(s));
                         return r.Fail(Quote(text) + " did not show within " + limit + " s");
                     }};
    // Judged once, on the spot. Text that needs time to appear calls for a wait-for before it. A
    // part of a label's text is enough.
    t["expect"] = {"expect TEXT", 1, -1, nullptr, [](UiScriptRunner& r, const UiScriptLine& l) {
                       return r.TextOnScreen(l.rest) ? UiStep::Done
                                                     : r.Fail(Quote(l.rest) + " is not on screen");
                   }};
    // Also judged once, so it says nothing about text that appears a moment later.
    t["expect-not"] = {"expect-not TEXT", 1, -1, nullptr, [](UiScriptRunner& r, const UiScriptLine& l) {
                           return r.TextOnScreen(l.rest) ? r.Fail(Quote(l.rest) + " is on screen")
                                                         : UiStep::Done;
                       }};
    t["shot"] = {"shot FILE.png", 1, 1, nullptr, [](UiScriptRunner& r, const UiScriptLine& l) {
                     if (!r.windowed) { // headless there is no picture; the same script runs on
                         r.CountSkippedShot();
                         return UiStep::Done;
                     }
                     // The picture can only be saved after the frame is drawn, which AfterRender
                     // does. The line asks for it in phase 0 and picks up the result on a later
                     // poll.
                     if (r.Phase() == 0) {
                         r.RequestShot(l.words[0]);
                         r.SetPhase(1);
                         return UiStep::Wait;
                     }
                     if (!r.ShotDone()) return UiStep::Wait;
                     return r.ShotOk() ? UiStep::Done : r.Fail("could not write " + Quote(l.words[0]));
                 }};
    t["clock"] = {"clock +HOURS", 1, 1,
                  [](const UiScriptLine& l) {
                      float h = 0;
                      const std::string& w = l.words[0];
                      // ParseSeconds refuses negative numbers, so the minus is cut off here and
                      // put back in the step: "clock -2" parses 2 and moves the clock by -2 hours.
                      bool back = !w.empty() && w[0] == '-';
                      return ParseSeconds(back ? w.substr(1) : w, h) ? ""
                                                                     : Quote(w) + " is not a number of hours";
                  },
                  [](UiScriptRunner& r, const UiScriptLine& l) {
                      const std::string& w = l.words[0];
                      bool back = !w.empty() && w[0] == '-';
                      float h = 0;
                      ParseSeconds(back ? w.substr(1) : w, h);
                      r.MoveClock(back ? -h : h);
                      return UiStep::Done;
                  }};
    // The device's local date (and time, noon unless given) from now on; it runs on from there.
    t["date"] = {"date YYYY-MM-DD [HH:MM]", 1, 2,
                 [](const UiScriptLine& l) {
                     engine::LocalDateTime d;
                     return ParseDate(l, d) ? std::string() : Quote(l.rest) + " is not a date such as 2026-12-05 18:30";
                 },
                 [](UiScriptRunner& r, const UiScriptLine& l) {
                     engine::LocalDateTime d;
                     // The result needs no test, since the check has parsed the same line.
                     ParseDate(l, d);
                     r.SetClock(engine::Clock::ToSeconds(d));
                     return UiStep::Done;
                 }};
    // How a local service stand-in answers from now on, e.g. "service store cancel".
    t["service"] = {"service NAME OUTCOME", 2, 2,
                    [](const UiScriptLine& l) {
                        // Name and outcome are both judged before the run, so a slip in either is
                        // reported with its line number and not halfway through the script.
                        if (!engine::ServiceStandIns::IsKnownService(l.words[0]))
                            return "unknown service " + Quote(l.words[0]);
                        return engine::ParseServiceOutcome(l.words[1]) ? std::string()
                                                                        : "unknown outcome " + Quote(l.words[1]);
                    },
                    [](UiScriptRunner&, const UiScriptLine& l) {
                        std::string error;
                        engine::ServiceStandIns::Apply(l.words[0], l.words[1], error);
                        return UiStep::Done;
                    }};
    t["bot"] = {"bot on|off", 1, 1,
                [](const UiScriptLine& l) {
                    return l.words[0] == "on" || l.words[0] == "off" ? ""
                                                                     : std::string("bot takes on or off");
                },
                [](UiScriptRunner& r, const UiScriptLine& l) {
                    // Whether there is a bot depends on the session and not on the script's text,
                    // so this fails when the line runs and not in Validate.
                    if (!r.bot) return r.Fail("there is no bot in this build of the session");
                    // Poll picks between bot and empty input before it runs the lines, so the
                    // change shows from the next poll on.
                    r.botOn = l.words[0] == "on";
                    return UiStep::Done;
                }};
    // The device has a touch screen (a phone) or not: the game names touches, not keys, in its
    // tutorials and lights up the fire side in the first boss fight.
    t["touch-screen"] = {"touch-screen on|off", 1, 1,
                         [](const UiScriptLine& l) {
                             return l.words[0] == "on" || l.words[0] == "off"
                                        ? ""
                                        : std::string("touch-screen takes on or off");
                         },
                         [](UiScriptRunner&, const UiScriptLine& l) {
                             engine::Application::hasTouchScreen = l.words[0] == "on";
                             return UiStep::Done;
                         }};
    // A finger put down at a point of the screen (fractions of its width and height from the
    // bottom left) and moved by DX, DY over SECONDS; it stays down until `release`.
    t["drag"] = {"drag X Y DX DY SECONDS", 5, 5,
                 [](const UiScriptLine& l) {
                     for (size_t i = 0; i < 5; ++i) {
                         float v = 0;
                         const std::string& w = l.words[i];
                         bool minus = !w.empty() && w[0] == '-';
                         // The point and the movement may be negative, the seconds may not: the
                         // fifth word fails with a minus sign.
                         if (!ParseSeconds(minus ? w.substr(1) : w, v) || (i == 4 && minus))
                             return Quote(w) + " is not a number";
                         if (i == 4 && v > kMaxWaitSeconds) return WithinLimit(w, v);
                     }
                     return std::string();
                 },
                 [](UiScriptRunner& r, const UiScriptLine& l) {
                     float v[5] = {};
                     for (size_t i = 0; i < 5; ++i) {
                         const std::string& w = l.words[i];
                         bool minus = !w.empty() && w[0] == '-';
                         ParseSeconds(minus ? w.substr(1) : w, v[i]);
                         if (minus) v[i] = -v[i];
                     }
                     const float sw = static_cast<float>(engine::Application::screenWidth);
                     const float sh = static_cast<float>(engine::Application::screenHeight);
                     // The share of the way covered, from 0 to 1. With "drag 0.5 0.2 0.2 0 2" it
                     // is 0.5 after one second, so the finger is at 0.5 + 0.2 * 0.5 = 0.6 of the
                     // width, pixel 768 of 1280. Zero seconds gives 1 and avoids the division.
                     float k = v[4] > 0 ? std::min(1.0f, r.LineSeconds() / v[4]) : 1.0f;
                     engine::Vector2 at{(v[0] + v[2] * k) * sw, (v[1] + v[3] * k) * sh};
                     // The touch begins in one poll and is moved from the next one on, so the game
                     // sees a beginning before a move.
                     if (r.Phase() == 0) {
                         r.FingerDown(at);
                         r.SetPhase(1);
                         return UiStep::Wait;
                     }
                     r.FingerMove(at);
                     // Ends with the finger still down; lines after this one run while it rests at
                     // the last point.
                     return k >= 1 ? UiStep::Done : UiStep::Wait;
                 }};
    t["release"] = {"release", 0, 0, nullptr, [](UiScriptRunner& r, const UiScriptLine&) {
                        // With no finger down there is nothing to end and the line is done at
                        // once. Otherwise it waits one poll, so the game has seen the touch end
                        // before the next line runs.
                        if (r.Phase() == 0 && r.FingerIsDown()) {
                            r.FingerUp();
                            r.SetPhase(1);
                            return UiStep::Wait;
                        }
                        return UiStep::Done;
                    }};
    // The run's steering as the plane reads it, pushed at least halfway the named way.
    t["expect-steer"] = {"expect-steer left|right|up|down", 1, 1,
                         [](const UiScriptLine& l) {
                             const std::string& w = l.words[0];
                             return w == "left" || w == "right" || w == "up" || w == "down"
                                        ? std::string()
                                        : std::string("expect-steer takes left, right, up or down");
                         },
                         [](UiScriptRunner& r, const UiScriptLine& l) {
                             engine::GameObject* o = r.World().Find("Input Manager");
                             auto* input = o ? o->GetComponent<game::InGameInputManager>() : nullptr;
                             // The object is looked up when the line runs, so a script has to be
                             // in a run by then or it fails here.
                             if (!input) return r.Fail("there is no run's steering on screen");
                             const std::string& w = l.words[0];
                             float h = input->horizontalTilt, v = input->verticalTilt;
                             // The last branch stands for "down", the one word left after the
                             // check. The comparisons are strict: a reading of exactly 0.5 does
                             // not pass.
                             bool ok = w == "left" ? h < -0.5f : w == "right" ? h > 0.5f : w == "up" ? v > 0.5f : v < -0.5f;
                             if (ok) return UiStep::Done;
                             char got[64];
                             std::snprintf(got, sizeof got, "steering reads %.2f across, %.2f up", static_cast<double>(h),
                                           static_cast<double>(v));
                             return r.Fail(std::string("the plane is not steered ") + w + ": " + got);
                         }};
    // A mark on the standard error, at once, for a process watching the game from outside.
    t["say"] = {"say TEXT", 1, -1, nullptr, [](UiScriptRunner&, const UiScriptLine& l) {
                    std::fprintf(stderr, "script: %s\n", l.rest.c_str());
                    std::fflush(stderr);
                    return UiStep::Done;
                }};
    // A button on screen that does not take a press (a reward already taken, say).
    t["expect-disabled"] = {"expect-disabled TEXT | expect-disabled #Name", 1, -1, nullptr,
                            [](UiScriptRunner& r, const UiScriptLine& l) {
                                std::string why;
                                // Passing false lets a disabled button through, but it must still
                                // be on screen and not covered by another widget.
                                engine::Button* b = r.FindButton(l.rest, why, false);
                                if (!b) return r.Fail(why);
                                return b->isEnabled ? r.Fail("the button " + Quote(b->gameObject()->name) + " is enabled")
                                                    : UiStep::Done;
                            }};
    // The sound played by the object named NAME (a child of the audio manager, "Click" for the
    // buttons) is heard now: a press made by a key is heard as a tap is.
    t["expect-playing"] = {"expect-playing NAME", 1, 1, nullptr, [](UiScriptRunner& r, const UiScriptLine& l) {
                               // Inactive objects are searched too, so a sound on one of them is
                               // judged by isPlaying and not reported as missing.
                               engine::GameObject* o = r.World().FindIncludingInactive(l.words[0]);
                               auto* source = o ? o->GetComponent<engine::AudioSource>() : nullptr;
                               if (!source) return r.Fail("no sound named " + Quote(l.words[0]));
                               return source->isPlaying() ? UiStep::Done
                                                          : r.Fail("the sound " + Quote(l.words[0]) + " is not playing");
                           }};
    // The keyboard's focus ring stands on the button showing TEXT (or named Name) within a few
    // seconds, while a screen moves in and before any key moves it.
    t["expect-focus"] = {"expect-focus TEXT | expect-focus #Name", 1, -1, nullptr,
                         [](UiScriptRunner& r, const UiScriptLine& l) {
                             engine::UIWidget* f = engine::UIFocus::Focused();
                             // The focused widget is asked for afresh on each poll, as the ring
                             // may appear or move while the screen settles.
                             if (f && FocusShows(*f, l.rest)) return UiStep::Done;
                             if (r.LineSeconds() < kFocusSettle) return UiStep::Wait;
                             return r.Fail(f ? "the focus is on " + Quote(f->gameObject()->name)
                                             : std::string("no focus ring is up"));
                         }};
    // The game asked the platform to open one of the build's addresses, named as in its links.
    t["expect-opened"] = {"expect-opened LINK", 1, 1,
                          [](const UiScriptLine& l) {
                              return LinkAddress(l.words[0]) ? std::string() : "unknown link " + Quote(l.words[0]);
                          },
                          [](UiScriptRunner& r, const UiScriptLine& l) {
                              // The whole list is searched, so the address need not be the last
                              // one opened.
                              const std::vector<std::string>& opened = engine::Application::OpenedURLs();
                              const std::string address(*LinkAddress(l.words[0]));
                              return std::find(opened.begin(), opened.end(), address) != opened.end()
                                         ? UiStep::Done
                                         : r.Fail(Quote(address) + " was not opened");
                          }};
    t["quit"] = {"quit", 0, 0, nullptr, [](UiScriptRunner& r, const UiScriptLine&) {
                     // Answering Done makes RunLines count this line as run too.
                     r.Finish();
                     return UiStep::Done;
                 }};
}

UiScriptRunner::UiScriptRunner(engine::World& w, UiScript s) : world(w), script(std::move(s)) {}

UiScriptRunner::~UiScriptRunner() {
    // The injected clock function holds a pointer to this runner, so it must be removed before the
    // runner is gone, or the next reading of the clock would use freed memory.
    if (clockInjected) engine::Clock::ClearInjection();
}

// Checks the lines in order without running any, and stops at the first problem. The message
// starts with the script's path and line number; on success the string is left alone.
bool UiScriptRunner::Validate(std::string& out) const {
    const auto& table = Commands();
    for (const UiScriptLine& l : script.Lines()) {
        std::string where = script.Path() + ":" + std::to_string(l.number) + ": ";
        auto it = table.find(l.command);
        if (it == table.end()) {
            out = where + "unknown command " + Quote(l.command) + "; the commands are:";
            // The map is sorted by name, so the list comes out in alphabetical order.
            for (const auto& [name, c] : table)
                out += " " + name;
            return false;
        }
        const UiScriptCommand& c = it->second;
        int n = static_cast<int>(l.words.size());
        // This must come before the check, which indexes the words and relies on the minimum being
        // there. A negative maximum means no upper limit.
        if (n < c.minWords || (c.maxWords >= 0 && n > c.maxWords)) {
            out = where + "expected \"" + c.usage + "\"";
            return false;
        }
        if (c.check) {
            std::string problem = c.check(l);
            if (!problem.empty()) {
                out = where + problem;
                return false;
            }
        }
    }
    return true;
}

// Unscaled time goes on when the game slows or stops its own, so a script's waits neither stretch
// nor hang in a paused game.
float UiScriptRunner::LineSeconds() const {
    return engine::Time::unscaledTime() - lineStart;
}

// Collects the texts now, because the screen may have changed by the time the report is written.
// Setting finished as well keeps Poll from running more lines. The line number is not set here:
// RunLines and OnGameQuit do that.
UiStep UiScriptRunner::Fail(std::string message) {
    failed = true;
    finished = true;
    error = std::move(message);
    failureTexts = TextsOnScreen();
    return UiStep::Fail;
}

std::string UiScriptRunner::FailureReport() const {
    std::string line;
    // The position moves on only after a Done, so it still points at the line that failed. The
    // report's first line then reads like: menu.txt:12: tap Play: no button shows "Play".
    if (next < script.Lines().size()) {
        const UiScriptLine& l = script.Lines()[next];
        line = l.command + (l.rest.empty() ? "" : " " + l.rest);
    }
    std::string out = script.Path() + ":" + std::to_string(failedLine) + ": " + line + ": " + error + "\n";
    out += "texts on screen:";
    if (failureTexts.empty()) out += " none";
    for (const std::string& t : failureTexts)
        out += "\n  " + Quote(t);
    return out;
}

void UiScriptRunner::AppendSummary(nlohmann::ordered_json& summary) const {
    nlohmann::ordered_json s;
    s["file"] = script.Path();
    s["lines"] = script.Lines().size();
    s["linesRun"] = linesRun;
    // Failed is asked first because Fail sets finished too. "unfinished" means the run stopped
    // while lines were still waiting.
    s["result"] = failed ? "failed" : finished ? "passed" : "unfinished";
    if (failed) {
        s["failedLine"] = failedLine;
        s["error"] = error;
        s["textsOnScreen"] = failureTexts;
    }
    s["shotsSkipped"] = shotsSkipped;
    summary["script"] = std::move(s);
}

void UiScriptRunner::Poll(engine::InputState& state) {
    // The bot writes its input first and the script's finger and keys are laid over it in Apply.
    if (botOn && bot) {
        bot->Poll(state);
    } else {
        // Without the bot nothing else here resets these, and a touch or a push left in the state
        // would look like fresh input.
        state.touchCount = 0;
        state.horizontal = state.vertical = 0;
        state.fire = false;
    }
    // Apply runs even after the script has finished, so a key or finger still active is carried on
    // and ended properly.
    if (!finished) RunLines();
    Apply(state);
}

void UiScriptRunner::RunLines() {
    const auto& lines = script.Lines();
    // Lines that are done at once follow each other in the same poll. The cap keeps a long row of
    // them from filling one frame; the rest go on in the next poll.
    for (int n = 0; n < kMaxLinesPerFrame && !finished; ++n) {
        if (next >= lines.size()) {
            finished = true;
            break;
        }
        const UiScriptLine& l = lines[next];
        // at() throws for an unknown name, which Validate has ruled out.
        UiStep step = Commands().at(l.command).run(*this, l);
        // Position, phase and start time stay as they are, so the same line goes on in the next
        // poll.
        if (step == UiStep::Wait) return;
        if (step == UiStep::Fail) {
            failedLine = l.number;
            engine::Application::Quit(); // a window left open on a failed script waits for nobody
            return;
        }
        ++linesRun;
        ++next;
        // Without this reset a second tap would start in phase 2, where the first one ended, and
        // count as done without touching anything.
        phase = 0;
        lineStart = engine::Time::unscaledTime();
    }
    // Waiting and failing lines have returned above, so only a script that passed, or one stopped
    // by the line cap, gets here.
    if (finished && !failed) engine::Application::Quit();
}

void UiScriptRunner::OnGameQuit() {
    // A script that ends asks the application to quit itself; that quit must not be taken for one
    // of the game's.
    if (finished || failed) return;
    // A last line may well be the tap that closes the game, so a quit during it is a pass. In a
    // script of 10 lines a quit at index 9 passes, and one at index 8 fails.
    if (next + 1 >= script.Lines().size()) {
        ++linesRun;
        next = script.Lines().size();
        finished = true;
        return;
    }
    const UiScriptLine& l = script.Lines()[next];
    // Fail does not know the line, so its number is stored first.
    failedLine = l.number;
    Fail("the game quit before the script's end");
}

void UiScriptRunner::FingerDown(const engine::Vector2& pixels) {
    finger = Finger::Down;
    // Makes the next Apply report the touch as begun, whatever the finger did before.
    fingerBegan = false;
    fingerPoint = pixels;
}

void UiScriptRunner::FingerUp() {
    // The point is kept, so the touch ends where it last was. Apply reports that once and then
    // forgets the finger.
    finger = Finger::Up;
}

void UiScriptRunner::FingerMove(const engine::Vector2& pixels) {
    // A move to the same point does not count as one, and the touch is then reported as
    // stationary.
    fingerMoved = fingerPoint.x != pixels.x || fingerPoint.y != pixels.y;
    fingerPoint = pixels;
}

bool UiScriptRunner::HoldKey(const std::string& name, float seconds) {
    // Apply uses the binding of a held key without testing for null, so an unknown name must not
    // get into the list.
    if (!FindKey(name)) return false;
    // The end is kept as a point in unscaled time. Zero or less sets the one-frame flag instead.
    held.push_back({name, engine::Time::unscaledTime() + seconds, seconds <= 0});
    return true;
}

bool UiScriptRunner::KeyHeld() const {
    // True while any key is down, not just the one the current line pressed.
    return !held.empty();
}

void UiScriptRunner::Apply(engine::InputState& state) {
    constexpr int kFinger = 9; // apart from the bot's finger
    if (finger != Finger::None) {
        // With all touch slots taken, the script's finger replaces the first touch, so it is not
        // lost.
        int slot = state.touchCount < engine::InputState::kMaxTouches ? state.touchCount++ : 0;
        engine::Touch& t = state.touches[static_cast<size_t>(slot)];
        t.fingerId = kFinger;
        t.position = fingerPoint;
        t.deltaPosition = {0, 0};
        // The order decides: a lifted finger is ended, a new one has begun, and only then does it
        // matter whether it moved. A tap gives Began in one poll and Ended in the next.
        t.phase = finger == Finger::Up ? engine::TouchPhase::Ended
                  : !fingerBegan       ? engine::TouchPhase::Began
                  : fingerMoved        ? engine::TouchPhase::Moved
                                       : engine::TouchPhase::Stationary;
        fingerBegan = finger == Finger::Down;
        fingerMoved = false;
        // Drops the finger once its end is reported, so the game gets a single Ended.
        if (finger == Finger::Up) finger = Finger::None;
    }
    // Keys are the script's alone: held ones stay down, the rest are up.
    std::vector<std::string> now;
    float h = 0, v = 0;
    bool fire = false;
    for (const KeyBinding& k : kKeys)
        state.keys[static_cast<size_t>(k.key)] = false;
    for (auto it = held.begin(); it != held.end();) {
        const KeyBinding* k = FindKey(it->name);
        size_t i = static_cast<size_t>(k->key);
        state.keys[i] = true;
        // The pressed mark is set only if the key was not down in the poll before, so holding fire
        // for 2 seconds counts as one press.
        if (std::find(heldLastFrame.begin(), heldLastFrame.end(), it->name) == heldLastFrame.end())
            state.keysDown[i] = true;
        h += k->horizontal;
        v += k->vertical;
        fire = fire || k->fire;
        now.push_back(it->name);
        // The time is tested after the key is set, so even the shortest hold is down for one poll.
        bool over = it->oneFrame || engine::Time::unscaledTime() >= it->until;
        it = over ? held.erase(it) : it + 1;
    }
    // With no key held, the axes stay as the bot or the reset in Poll left them. Held keys replace
    // the steering but are added to fire, so the bot's shooting goes on.
    if (!now.empty()) {
        state.horizontal = std::clamp(h, -1.0f, 1.0f);
        state.vertical = std::clamp(v, -1.0f, 1.0f);
        state.fire = state.fire || fire;
    }
    heldLastFrame = std::move(now);
}

void UiScriptRunner::SetClock(int64_t localSeconds) {
    // A move of 0 hours puts the injected clock in place, so the reading below includes earlier
    // moves and the new offset has an effect. If the clock reads 1000 and 8200 is wanted, 7200
    // seconds are added as 2 hours.
    MoveClock(0);
    clockOffsetHours += static_cast<double>(localSeconds - engine::Clock::NowLocalSeconds()) / 3600.0;
}

void UiScriptRunner::MoveClock(double hours) {
    clockOffsetHours += hours;
    // The injected function reads the offset through this runner at each call, so a later move
    // only has to change the number. Injecting again would take the moved time as the new base and
    // count the earlier moves twice.
    if (clockInjected) return;
    clockInjected = true;
    // The device clock goes on with the frame clock from where it stood, plus the moves so far.
    const int64_t base = engine::Clock::NowLocalSeconds();
    // Base and start are both read before the injection, while the clock is still the device's
    // own.
    const float start = engine::Time::unscaledTime();
    engine::Clock::Inject([this, base, start] {
        double moved = clockOffsetHours * 3600.0 + (engine::Time::unscaledTime() - start);
        // After "clock +2" and 30.7 seconds of play this adds 7230. floor rounds down on both
        // sides of zero; a plain cast would stretch the second around zero to two.
        return base + static_cast<int64_t>(std::floor(moved));
    });
}

void UiScriptRunner::AfterRender() {
    // An empty path means no shot is wanted for this frame.
    if (shotPath.empty()) return;
    shotOk = engine::WindowedRunner::SaveScreenshot(shotPath);
    shotDone = true;
    // Clearing the path makes the shot a single one; the two flags keep its result for the waiting
    // line.
    shotPath.clear();
}

namespace {
// A widget partly on screen counts as shown: one 100 wide passes at x = -99 and no longer at x =
// -100.
bool OnScreen(const engine::UIWidget& w) {
    if (!w.Visible()) return false;
    const engine::UIRect& r = w.ScreenRect();
    engine::Vector2 ui = engine::UISystem::UISize();
    // Slid out of the screen or shrunk to a point (a closed pop-up) is not shown.
    return r.width > 2 && r.height > 2 && r.x < ui.x && r.y < ui.y && r.x + r.width > 0 && r.y + r.height > 0;
}

bool Shows(const std::string& labelText, const std::string& text) {
    // An empty text is found in any string, so it is refused here or it would match every label.
    return !text.empty() && labelText.find(text) != std::string::npos;
}
} // namespace

std::vector<std::string> UiScriptRunner::TextsOnScreen() {
    // The rectangles must be up to date before they are tested, since objects may have moved since
    // the last layout.
    engine::UISystem::Layout(world);
    std::vector<std::pair<int, std::string>> found;
    for (const auto& o : world.Objects()) {
        if (!o->activeInHierarchy()) continue;
        // Goes through all components, so an object with several labels gives all their texts.
        for (const auto& c : o->Components())
            if (auto* label = dynamic_cast<engine::Label*>(c.get());
                label && !label->text.empty() && OnScreen(*label))
                found.emplace_back(label->DrawOrder(), label->text);
    }
    // Lowest draw order first. Labels with equal order may come out either way round, as the sort
    // is not stable.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> texts;
    for (auto& [order, text] : found)
        texts.push_back(std::move(text));
    return texts;
}

bool UiScriptRunner::TextOnScreen(const std::string& text) {
    // The text has to lie within a single label; words spread over two labels are not found
    // together.
    for (const std::string& t : TextsOnScreen())
        if (Shows(t, text)) return true;
    return false;
}

// Returns the button, or null with the reason in why. The reason may be filled on success too, so
// callers must go by the pointer.
engine::Button* UiScriptRunner::FindButton(const std::string& target, std::string& why, bool enabledOnly) {
    engine::UISystem::Layout(world);
    auto usable = [&](engine::Button* b) {
        // Leaves why untouched, so the "no button" text set before the search stands for this
        // case.
        if (!b || !OnScreen(*b)) return false;
        if (enabledOnly && !b->isEnabled) {
            why = "the button " + Quote(b->gameObject()->name) + " is disabled";
            return false;
        }
        // A press at the centre has to reach this very button. A pop-up lying over it makes the
        // test fail, and so does a point where nothing is hit.
        if (engine::UIWidget* top = engine::UISystem::HitTest(world, b->ScreenRect().center()); top != b) {
            why = "the button " + Quote(b->gameObject()->name) + " is covered";
            if (top) why += " by " + Quote(top->gameObject()->name);
            return false;
        }
        return true;
    };
    if (target.size() > 1 && target[0] == '#') {
        // Set before the search; usable replaces it when it knows better, for example that the
        // button is there but disabled.
        why = "no button named " + Quote(target.substr(1)) + " is on screen";
        // Only the one object Find returns is tried, so names used in scripts should be unique.
        engine::GameObject* o = world.Find(target.substr(1));
        engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
        return usable(b) ? b : nullptr;
    }
    why = "no button shows " + Quote(target);
    engine::Button* best = nullptr;
    for (const auto& o : world.Objects()) {
        if (!o->activeInHierarchy()) continue;
        auto* label = o->GetComponent<engine::Label>();
        // The label must match in full, so "tap Play" does not press a button that shows "Play
        // again".
        if (!label || label->text != target || !OnScreen(*label)) continue;
        // The button is the label's own object or the nearest one above it.
        engine::Button* b = nullptr;
        // Climbs from the label's own object towards the root and stops at the first button.
        for (engine::Transform* t = o->transform(); t && !b; t = t->parent())
            b = t->gameObject()->GetComponent<engine::Button>();
        // If several usable buttons show the same text, the one with the highest draw order is
        // taken.
        if (usable(b) && (!best || b->DrawOrder() > best->DrawOrder())) best = b;
    }
    return best;
}

} // namespace app
