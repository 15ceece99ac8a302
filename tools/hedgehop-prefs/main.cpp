// hedgehop-prefs: reads and writes a profile through the game's own store code.
//   dump DIR             every value by name, decoded, marked present, absent or disagreeing
//   get DIR NAME         one value
//   set DIR NAME VALUE   one value, checked against its kind, written at once
//   missions DIR         the three active missions with their progress, and the daily hunt
//   catalogue            every catalogue entry: index, type, target, permanent (1 or 0)
// Names are the save table's field names; per-plane values add the plane index
// ("planeStartFuel3"). Bad arguments exit with status 2.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/AirplaneManager.h"
#include "game/localization/LanguageHelper.h"
#include "game/missions/DailyMission.h"
#include "game/missions/MissionCatalogue.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveConstants.h"
#include "game/save/SaveDateTime.h"
#include "game/save/SaveHelper.h"
#include "game/save/StringEncryptor.h"
#include "game/save/ValueText.h"

namespace {

using game::SaveConstants;
using game::SaveHelper;
using game::SaveKey;
using game::SaveValueKind;
using game::StoredValueState;
using game::ValueText;

constexpr int kBadArguments = 2;
// For a well-formed command whose value could not be read or written, so scripts can tell it from
// a usage mistake.
constexpr int kFailed = 1;

struct Name {
    // Points into the save table rather than owning a copy, so the table must outlive each Name.
    const SaveKey* row = nullptr;
    std::string display; // field name, plus the plane index for per-plane values
    std::string key;     // key name given to the store wrapper
};

// A null problem means help was asked for: the text goes to stdout and the status is 0. Otherwise
// the problem and the usage go to stderr with status 2, so callers can return the result directly.
int Usage(const char* problem) {
    if (problem) std::fprintf(stderr, "hedgehop-prefs: %s\n", problem);
    std::fprintf(problem ? stderr : stdout,
                 "usage: hedgehop-prefs dump DIR\n"
                 "       hedgehop-prefs get DIR NAME\n"
                 "       hedgehop-prefs set DIR NAME VALUE\n"
                 "       hedgehop-prefs missions DIR\n"
                 "       hedgehop-prefs catalogue\n"
                 "NAME is a save field (\"totalCoins\"); per-plane fields take the plane index "
                 "(\"planeStartFuel3\", 0..%d).\n"
                 "Dates read and write as local \"YYYY-MM-DD HH:MM:SS\".\n",
                 game::AirplaneManager::kPlaneCount - 1);
    return problem ? kBadArguments : 0;
}

// Stored texts may hold anything after tampering; keep the terminal safe.
std::string Printable(std::string_view text) {
    std::string out;
    // The loop variable must be unsigned: a negative char would be widened before %02x and print
    // as more than two digits.
    for (unsigned char c : text) {
        // The backslash is escaped too, so an escape in the output cannot be confused with the
        // same characters in the stored text. A newline prints as \x0a and a backslash as \x5c.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

// The quotes make an empty text or trailing spaces visible in a line of output.
std::string Quoted(std::string_view text) {
    std::string out(1, '"');
    out += Printable(text);
    out += '"';
    return out;
}

// Expands the save table into one entry per stored value, in table order. A per-plane row becomes
// one entry for each plane index from 0, with the index added to the field name for display and
// worked into the key by PlaneKey.
std::vector<Name> AllNames() {
    std::vector<Name> names;
    for (const SaveKey& row : SaveConstants::Table()) {
        if (!row.perPlane) {
            names.push_back({&row, std::string(row.field), std::string(row.keyName)});
            continue;
        }
        for (int i = 0; i < game::AirplaneManager::kPlaneCount; ++i)
            names.push_back(
                {&row, std::string(row.field) + std::to_string(i), SaveConstants::PlaneKey(row.keyName, i)});
    }
    return names;
}

// Matches the whole display name exactly, so a per-plane field without its index is not found. The
// result is a copy, because the list it came from is gone on return.
std::optional<Name> FindName(std::string_view text) {
    for (const Name& name : AllNames())
        if (name.display == text) return name;
    return std::nullopt;
}

// Writes the form that ParseDate accepts, so a date printed by "get" can be given back to "set".
std::string FormatDate(int64_t localSeconds) {
    engine::LocalDateTime t = engine::Clock::FromSeconds(localSeconds);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

// Accepts a date alone, or a date and time joined by a space or a T. The separator counts as a
// conversion, so a full text gives 7 fields and a bare date gives 3. %n is not counted; it records
// how many characters were consumed, which exposes trailing text.
std::optional<int64_t> ParseDate(const std::string& text) {
    engine::LocalDateTime t;
    char separator = ' ';
    int used = 0;
    int fields = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day,
                             &separator, &t.hour, &t.minute, &t.second, &used);
    if (fields == 3) {
        // A date without a time means midnight.
        t.hour = t.minute = t.second = 0;
        // The first scan stopped before its %n, so this one measures the date alone. Suppressed
        // conversions are not counted, which makes 0 the result of a match; for "2024-02-29" used
        // becomes 10.
        if (std::sscanf(text.c_str(), "%*4d-%*2d-%*2d%n", &used) != 0 ||
            used != static_cast<int>(text.size()))
            return std::nullopt;
    } else if (fields != 7 || (separator != ' ' && separator != 'T') ||
               used != static_cast<int>(text.size())) {
        return std::nullopt;
    }
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.hour > 23 || t.minute > 59 ||
        t.second > 59)
        return std::nullopt;
    // The day has no range check above. Converting to seconds and back settles it, because a day
    // that the month lacks returns as a different date.
    int64_t seconds = engine::Clock::ToSeconds(t);
    engine::LocalDateTime back = engine::Clock::FromSeconds(seconds);
    if (back.day != t.day || back.month != t.month) return std::nullopt; // 31 February and the like
    return seconds;
}

// The value as the game would read it, or why it cannot be read.
bool Describe(const Name& name, std::string& value) {
    // Reads the primary copy only, so callers check first that the value is present. The text is
    // parsed by its kind and formatted again, so what is shown is the parsed value and not the raw
    // text. value is filled in on failure too.
    const std::string text = SaveHelper::PrimaryText(name.key);
    switch (name.row->kind) {
    case SaveValueKind::Int:
        // The comma operator assigns the formatted text and then returns true; the cases below do
        // the same.
        if (auto v = ValueText::ParseInt(text)) return value = ValueText::FormatInt(*v), true;
        break;
    case SaveValueKind::Float:
        if (auto v = ValueText::ParseFloat(text)) return value = ValueText::FormatFloat(*v), true;
        break;
    case SaveValueKind::Bool:
        if (auto v = ValueText::ParseBool(text)) return value = ValueText::FormatBool(*v), true;
        break;
    case SaveValueKind::Text:
        value = Quoted(text);
        return true;
    case SaveValueKind::DateTime:
        if (auto v = game::SaveDateTime::FromText(text)) return value = FormatDate(*v), true;
        break;
    }
    value = "unreadable " + Quoted(text);
    return false;
}

const char* StateText(StoredValueState state) {
    switch (state) {
    case StoredValueState::Present:
        return "present";
    case StoredValueState::Absent:
        return "absent";
    // A value held in just one of its two copies is reported as absent, with the surviving copy
    // named.
    case StoredValueState::PrimaryOnly:
        return "absent (primary copy only)";
    case StoredValueState::ControlOnly:
        return "absent (control copy only)";
    case StoredValueState::Disagreeing:
        return "disagreeing";
    }
    return "?";
}

// A missing folder is refused before the store is touched, and the error_code form reports trouble
// without throwing. Only "set" asks for write access.
bool OpenFolder(const std::string& dir, bool forWriting) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return false;
    return forWriting ? engine::PreferenceStore::Open(dir) : engine::PreferenceStore::OpenReadOnly(dir);
}

int Dump() {
    // Counts the store entries that belong to known names. A present or disagreeing value accounts
    // for two, its primary and control copies; a lone copy accounts for one. Ten present values
    // and one lone copy give 21, so a store of 23 entries has 2 from elsewhere.
    size_t known = 0;
    for (const Name& name : AllNames()) {
        StoredValueState state = SaveHelper::State(name.key);
        std::string line = name.display + "\t" + StateText(state);
        if (state == StoredValueState::Present) {
            std::string value;
            Describe(name, value);
            line += "\t" + value;
            known += 2;
        } else if (state == StoredValueState::Disagreeing) {
            // The control copy has its own form of the key as well as of the value, so the name is
            // encrypted for the lookup and the result decrypted.
            const std::string control = game::StringEncryptor::DecryptStrControl(
                engine::PreferenceStore::GetString(game::StringEncryptor::EncryptStrControl(name.key)));
            line += "\tprimary " + Quoted(SaveHelper::PrimaryText(name.key)) + ", control " + Quoted(control);
            known += 2;
        } else if (state != StoredValueState::Absent) {
            known += 1;
        }
        std::printf("%s\n", line.c_str());
    }
    const size_t total = engine::PreferenceStore::Entries().size();
    std::printf("# %zu store entries, %zu not from this game's keys%s\n", total, total - known,
                engine::PreferenceStore::LoadedDamagedFile() ? "; the file is damaged" : "");
    return 0;
}

// Values go to stdout and complaints to stderr, so a script can capture the value alone. A present
// but unreadable value is still printed, with status 1.
int Get(const Name& name) {
    StoredValueState state = SaveHelper::State(name.key);
    if (state != StoredValueState::Present) {
        std::fprintf(stderr, "hedgehop-prefs: %s is %s\n", name.display.c_str(), StateText(state));
        return kFailed;
    }
    std::string value;
    bool readable = Describe(name, value);
    // Describe adds quotes to texts; a single value is printed without them, though still escaped.
    if (name.row->kind == SaveValueKind::Text) value = Printable(SaveHelper::PrimaryText(name.key));
    std::printf("%s\n", value.c_str());
    return readable ? 0 : kFailed;
}

// Parses the argument by the kind of the value and stores the formatted result, so the store
// receives the same form whatever spelling was typed. Nothing is saved until the argument has
// passed.
int Set(const Name& name, const std::string& text) {
    std::string stored;
    switch (name.row->kind) {
    case SaveValueKind::Int:
        if (auto v = ValueText::ParseInt(text)) stored = ValueText::FormatInt(*v);
        break;
    case SaveValueKind::Float:
        // "0,5" would read as five: a comma is a group separator in the stored form.
        if (text.find(',') != std::string::npos) {
            std::fprintf(stderr, "hedgehop-prefs: write %s with a decimal point, not a comma\n",
                         name.display.c_str());
            return kBadArguments;
        }
        if (auto v = ValueText::ParseFloat(text)) stored = ValueText::FormatFloat(*v);
        break;
    case SaveValueKind::Bool:
        if (auto v = ValueText::ParseBool(text)) stored = ValueText::FormatBool(*v);
        break;
    case SaveValueKind::Text:
        stored = text;
        break;
    case SaveValueKind::DateTime:
        if (auto v = ParseDate(text)) stored = game::SaveDateTime::ToText(*v);
        break;
    }
    // An empty result marks a failed parse, except for a text, where empty is a legitimate value.
    if (stored.empty() && name.row->kind != SaveValueKind::Text) {
        // Indexed by the numeric value of SaveValueKind, so the order must follow that enum. The
        // text entry is never printed but keeps the date entry in its place.
        static const char* kinds[] = {"a whole number", "a number", "True or False", "a text",
                                      "a local date \"YYYY-MM-DD HH:MM:SS\""};
        std::fprintf(stderr, "hedgehop-prefs: %s takes %s, not \"%s\"\n", name.display.c_str(),
                     kinds[static_cast<int>(name.row->kind)], Printable(text).c_str());
        return kBadArguments;
    }
    SaveHelper::SaveString(name.key, stored);
    // Written out here so that a failure can be reported through the exit status.
    if (!SaveHelper::WriteToDisc()) {
        std::fprintf(stderr, "hedgehop-prefs: could not write %s\n",
                     engine::PreferenceStore::FilePath().c_str());
        return kFailed;
    }
    return 0;
}

// Needs no profile. The printed index is the position in the built list, the same number that
// "missions" shows for a slot.
int Catalogue() {
    const std::vector<game::Mission> list = game::MissionCatalogue::Build();
    for (size_t i = 0; i < list.size(); ++i)
        std::printf("%zu %s %d %d\n", i, game::LanguageHelper::MissionTypeKey(list[i].missionType),
                    list[i].targetCount, list[i].isPermanent ? 1 : 0);
    return 0;
}

// The slots as the game loads them: out-of-range values take their defaults the same way.
int Missions() {
    std::vector<game::Mission> list = game::MissionCatalogue::Build();
    std::vector<int> active{1, 2, 3};
    game::DailyMission daily;
    // Fills the mission list, the active indices and the daily hunt together, so it must run
    // before any of them is printed.
    game::SaveManager::LoadActiveMissions(list, active, daily);
    for (size_t slot = 0; slot < active.size(); ++slot) {
        // active holds positions in list, so both must come from the same load. Slots print from
        // 1, while the index counts from 0.
        const game::Mission& m = list[static_cast<size_t>(active[slot])];
        std::printf("slot %zu\tindex %d\t%s\ttarget %d\tprogress %d\t%s\n", slot + 1, active[slot],
                    game::LanguageHelper::MissionTypeKey(m.missionType), m.targetCount, m.currentCount,
                    m.isCompleted ? "done" : "open");
    }
    std::printf("daily\tday %d\t%s\tnext day %s\n", daily.currentDay, daily.isActive ? "hunt open" : "hunt done",
                FormatDate(daily.timeForNextMission).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Leaves out the program name but keeps the command, so the expected sizes below count it:
    // "get" with DIR and NAME is 3.
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage("no command given");
    const std::string& command = args[0];
    if (command == "-h" || command == "--help" || command == "help") return Usage(nullptr);
    // Handled ahead of the rest because it is the one data command that opens no folder.
    if (command == "catalogue") return args.size() == 1 ? Catalogue() : Usage("\"catalogue\" takes no argument");
    // 0 stands for an unknown command.
    const size_t expected = command == "dump"       ? 2
                            : command == "missions" ? 2
                            : command == "get"      ? 3
                            : command == "set"      ? 4
                                                    : 0;
    if (expected == 0) return Usage(("unknown command \"" + Printable(command) + "\"").c_str());
    if (args.size() != expected)
        return Usage(("\"" + command + "\" takes " + std::to_string(expected - 1) + " argument(s)").c_str());
    std::optional<Name> name;
    // Only "get" and "set" take a name. It is looked up before the folder is opened, so a misspelt
    // name never touches the store.
    if (expected > 2) {
        name = FindName(args[2]);
        if (!name) return Usage(("no stored value is named \"" + Printable(args[2]) + "\"").c_str());
    }
    if (!OpenFolder(args[1], command == "set")) {
        std::fprintf(stderr, "hedgehop-prefs: \"%s\" is not a profile folder\n", Printable(args[1]).c_str());
        return kBadArguments;
    }
    // "set" is the fallback branch, so a new command needs its own branch here or it would end up
    // writing. Only the last two branches dereference name, and both commands have filled it by
    // now.
    int status = command == "dump"       ? Dump()
                 : command == "missions" ? Missions()
                 : command == "get"      ? Get(*name)
                                         : Set(*name, args[3]);
    // The status is kept in a variable so that the store is closed whether the command succeeded
    // or failed.
    engine::PreferenceStore::Close();
    return status;
}
