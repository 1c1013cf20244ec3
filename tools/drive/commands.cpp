/*
 * Compiles script lines into commands that a Driver runs later. Each command name maps to a
 * function that checks its words at once and returns a closure holding copies of what it parsed,
 * so mistakes in the wording are reported with their line before anything plays. Whatever depends
 * on the running game, such as objects, the board or the screen size, is looked up inside the
 * closure and fails there by throwing. Input commands queue their events first and then advance
 * frames, because the queued events need a frame to be played in.
 */
#include "commands.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <yaml-cpp/yaml.h>

#include "autoplay.h"
#include "board/game_board.h"
#include "board/piece.h"
#include "board_fixture.h"
#include "condition.h"
#include "driver.h"
#include "member_path.h"
#include "platform/input/input.h"
#include "platform/scene/content.h"
#include "platform/scene/type.h"
#include "platform/ui/event_system.h"
#include "screens/cards/notification.h"
#include "screens/cards/notification_panel.h"

namespace {

using Run = std::function<void(Driver&)>;

/// The words after the command's name, with the checks every command needs.
struct Args {
    std::vector<std::string> words;

    // SIZE_MAX as `most` means no upper limit. Commands call this before they index `words`, so
    // that a missing word gives this message and not an out-of-range error.
    void Count(size_t least, size_t most) const {
        if (words.size() < least || words.size() > most) {
            std::string wanted = least == most      ? std::to_string(least)
                                 : most == SIZE_MAX ? "at least " + std::to_string(least)
                                                    : std::to_string(least) + " to " + std::to_string(most);
            throw std::runtime_error("expected " + wanted + " argument" + (most == 1 ? "" : "s") + ", not " +
                                     std::to_string(words.size()));
        }
    }
    double Number(size_t i) const {
        double value = 0;
        const std::string& text = words.at(i);
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops quietly at the first character it cannot use, so "5s" would pass as 5
        // without the check of the end. It also accepts "inf" and "nan", which the last test
        // refuses.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            throw std::runtime_error("expected a number, not " + text);
        return value;
    }
    /// The words from `i` on, joined by blanks, for a text that was written without quotes.
    std::string Rest(size_t i) const {
        std::string text;
        for (size_t k = i; k < words.size(); ++k) text += (k > i ? " " : "") + words[k];
        // Catches both no words from `i` on and a lone empty word.
        if (text.empty()) throw std::runtime_error("expected a text");
        return text;
    }
};

// Resolves the path against the objects that exist now and turns a failed search into an exception
// with its reason. The closures call it on each run and do not keep the pointer, since the object
// may not exist yet when the script is compiled and may be gone later.
void* Instance(const MemberPath& path) {
    std::string whyNot;
    void* self = path.Find(whyNot);
    if (!self) throw std::runtime_error(path.text() + ": " + whyNot);
    return self;
}

/// A value as content would give it: a flow list or map is read as YAML, anything else is one scalar.
YAML::Node ValueNode(const std::string& text) {
    // "[1, 2, 3]" becomes a sequence, while "12" or "a: b" stays one scalar with exactly that
    // text. Only the first character decides.
    if (!text.empty() && (text.front() == '[' || text.front() == '{')) {
        try {
            return YAML::Load(text);
        } catch (const YAML::Exception& error) {
            throw std::runtime_error("cannot read " + text + ": " + error.msg);
        }
    }
    return YAML::Node(text);
}

/// Reads a value through the member's or action's table, with references resolved as in content.
template <class F>
void ReadValue(const std::string& what, F&& read) {
    // The context stands in for a content file: `what`, for example "set" and the path, takes the
    // place of the file name, and references are searched for among the live objects.
    ReadContext ctx;
    ctx.file = what;
    ctx.findInDocument = [](std::string_view path) { return GameObject::Find(path); };
    ctx.findTemplate = [](std::string_view name, const YAML::Node&) -> GameObject* { return &Content::Template(name); };
    try {
        read(ctx);
        // Work that the read put off has to run before the context goes out of scope, and inside
        // the try so that its errors are reworded too.
        ctx.RunDeferred();
    } catch (const ContentError& error) {
        // The value has no file or line of its own: keep only the message.
        std::string text = error.what();
        // The message begins with file, line and a blank, in the form "what:0: ". It is cut off
        // only when it is really there, and `what` is then put in front once, without the number.
        std::string prefix = error.file() + ":" + std::to_string(error.line()) + ": ";
        throw std::runtime_error(what + ": " + (text.starts_with(prefix) ? text.substr(prefix.size()) : text));
    }
}

// Takes all the remaining words, so a scene name with blanks needs no quotes.
Run Scene(const Args& a) {
    std::string name = a.Rest(0);
    return [name](Driver& d) { d.LoadScene(name); };
}

Run Wait(const Args& a) {
    a.Count(1, 1);
    double seconds = a.Number(0);
    if (seconds < 0) throw std::runtime_error("cannot wait a negative time");
    return [seconds](Driver& d) { d.RunFor(seconds); };
}

Run Skip(const Args& a) {
    a.Count(1, 1);
    double minutes = a.Number(0);
    return [minutes](Driver& d) { d.Skip(minutes); };
}

/// A point given in fractions of the screen from its top left, in the game's screen space.
Vec2 ScreenPoint(double x, double y) {
    // The size is read when the command runs, so a script's fractions fit whatever screen it plays
    // on: x 0.5 on a screen 1280 wide is 640.
    return Input::FromTopLeft(
        {static_cast<float>(x * Input::ScreenWidth()), static_cast<float>(y * Input::ScreenHeight())});
}

Run PressKey(const Args& a) {
    a.Count(1, 1);
    // The name is resolved while compiling, so a misspelt key is reported before the script
    // starts.
    std::optional<Key> key = KeyFromName(a.words[0]);
    if (!key) throw std::runtime_error("there is no key " + a.words[0]);
    return [key = *key](Driver& d) {
        // Press and release are queued together and a single frame follows, unlike a touch, which
        // is given two.
        Input::QueueKey(key, true);
        Input::QueueKey(key, false);
        d.Frames(1);
    };
}

Run PressPad(const Args& a) {
    a.Count(1, 1);
    std::optional<PadButton> button = PadButtonFromName(a.words[0]);
    if (!button) throw std::runtime_error("there is no gamepad button " + a.words[0]);
    return [button = *button](Driver& d) {
        Input::QueuePadButton(button, true);
        Input::QueuePadButton(button, false);
        d.Frames(1);
    };
}

Run TypeText(const Args& a) {
    std::string text = a.Rest(0);
    return [text](Driver& d) {
        Input::QueueText(text);
        d.Frames(1);
    };
}

Run Tap(const Args& a) {
    a.Count(2, 2);
    double x = a.Number(0), y = a.Number(1);
    // The range includes both ends, so 0 and 1 are the very edges of the screen.
    if (x < 0 || x > 1 || y < 0 || y > 1) throw std::runtime_error("a tap is at fractions of the screen, 0 to 1");
    return [x, y](Driver& d) {
        Vec2 at = ScreenPoint(x, y);
        Input::QueueTouch(0, TouchPhase::Began, at);
        Input::QueueTouch(0, TouchPhase::Ended, at);
        d.Frames(2);  // the touch begins in one frame and ends in the next
    };
}

Run Click(const Args& a) {
    a.Count(1, 1);
    std::string path = a.words[0];
    return [path](Driver& d) {
        // The object is looked up when the click runs, so it may be one that an earlier command
        // brought up.
        GameObject* object = GameObject::Find(path);
        if (!object) throw std::runtime_error("click " + path + ": there is no object " + path);
        if (!EventSystem::current())
            throw std::runtime_error("click " + path + ": there is no event system to take it");
        std::string whyNot;
        // Gives no point when the control cannot be clicked, and then says why. The script fails
        // here instead of tapping a spot that would not reach the control.
        std::optional<Vec2> at = EventSystem::PointToClick(*object, &whyNot);
        if (!at) throw std::runtime_error("click " + path + ": " + whyNot);
        // A tap at the control's middle, by the same touch path as a finger's.
        Input::QueueTouch(0, TouchPhase::Began, *at);
        Input::QueueTouch(0, TouchPhase::Ended, *at);
        d.Frames(2);
    };
}

/// Closes, each by a click on its close button as a player would, every card that the card panel shows within S
/// seconds; a card that only some runs bring (a new best, a skill point) needs no script of its own.
Run Cards(const Args& a) {
    a.Count(1, 1);
    const double seconds = a.Number(0);
    if (seconds < 0) throw std::runtime_error("cannot wait a negative time");
    return [seconds](Driver& d) {
        // The time is counted in frames, rounded up: 0.04 s at 60 frames a second is 2.4, so 3
        // frames. With 0 seconds the loop does not run at all.
        const int frames = static_cast<int>(std::ceil(seconds / d.frameSeconds()));
        for (int frame = 0; frame < frames;) {
            // The panel and its cards are fetched anew on each pass, because the frames played in
            // between may have changed them.
            NotificationPanel* panel = NotificationPanel::instance();
            std::vector<Notification*> shown;
            if (panel) panel->gameObject().GetComponentsInChildren(shown);
            std::optional<Vec2> at;
            // Stops at the first card whose close button can be clicked now; one that cannot be
            // clicked yet is passed over and tried again on a later pass. Having no card to close
            // is not an error.
            for (Notification* card : shown) {
                GameObject* close = GameObject::Find(card->gameObject().path() + "/close");
                if (close && (at = EventSystem::PointToClick(*close))) break;
            }
            if (!at) {
                d.Frames(1);
                ++frame;
                continue;
            }
            Input::QueueTouch(0, TouchPhase::Began, *at);
            Input::QueueTouch(0, TouchPhase::Ended, *at);
            d.Frames(2);
            // A click uses up two frames of the time, so one made in the last frame runs a frame
            // past it.
            frame += 2;
        }
    };
}

Run Swipe(const Args& a) {
    a.Count(4, 4);
    double from[2] = {a.Number(0), a.Number(1)}, to[2] = {a.Number(2), a.Number(3)};
    for (double v : {from[0], from[1], to[0], to[1]})
        if (v < 0 || v > 1) throw std::runtime_error("a swipe is between fractions of the screen, 0 to 1");
    return [from, to](Driver& d) {
        // Down in one frame, a move in each of the next few, up in the last: a flick of a tenth of a second at 60
        // frames a second.
        constexpr int moves = 4;
        auto at = [&](int i) {
            // Moves in even steps: from x 0.2 to 0.6 the four moves land on 0.3, 0.4, 0.5 and 0.6.
            // The last is already the end point, so the touch is lifted where it stands.
            double t = static_cast<double>(i) / moves;
            return ScreenPoint(from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t);
        };
        Input::QueueTouch(0, TouchPhase::Began, at(0));
        d.Frames(1);
        for (int i = 1; i <= moves; ++i) {
            Input::QueueTouch(0, TouchPhase::Moved, at(i));
            d.Frames(1);
        }
        Input::QueueTouch(0, TouchPhase::Ended, at(moves));
        d.Frames(1);
    };
}

Run Spawn(const Args& a) {
    a.Count(3, 3);
    std::string name = a.words[0];
    double column = a.Number(1), row = a.Number(2);
    // Numbers are read as doubles, so a fraction such as 1.5 has to be refused here before the
    // cast below would cut it to 1.
    if (column != std::floor(column) || row != std::floor(row)) throw std::runtime_error("a cell is two whole numbers");
    Index2 cell{static_cast<int>(column), static_cast<int>(row)};
    return [name, cell](Driver& d) {
        GameBoard* board = Piece::board();
        if (!board) throw std::runtime_error("there is no board to spawn " + name + " on");
        // Columns count from the middle, so a half width of 2 allows -2 to 2. Rows have only a
        // lower limit here.
        if (std::abs(cell.x) > board->halfWidth() || cell.y < 0)
            throw std::runtime_error("cell " + std::to_string(cell.x) + " " + std::to_string(cell.y) +
                                     " is off the board");
        const GameObject& original = Content::Template(name);
        Content::Instantiate(original, board->GetCellPosition(cell, true), Quat(1, 0, 0, 0));
        // Plays a frame so that the new object has been through one before the next command looks
        // at it.
        d.Frames(1);
    };
}

Run Lay(const Args& a) {
    a.Count(2, SIZE_MAX);
    double row = a.Number(0);
    if (row != std::floor(row) || row < 0) throw std::runtime_error("the first row is a whole number, 0 or more");
    // Each word after the row number is one drawn line or one trap pattern. They are checked only
    // when the command runs, since their width must match the board of that moment.
    std::vector<std::string> lines(a.words.begin() + 1, a.words.end());
    return [row = static_cast<int>(row), lines](Driver& d) {
        LayRows(row, lines);
        d.Frames(1);
    };
}

Run Autoplay(const Args& a) {
    a.Count(2, 2);
    double rate = a.Number(0), seconds = a.Number(1);
    // The rate has to be above 0 because the time between hops is one divided by it.
    if (rate <= 0 || seconds < 0) throw std::runtime_error("autoplay takes a rate above 0 and a time of 0 or more");
    return [rate, seconds](Driver& d) {
        // The leading colons name the function from autoplay.h, which shares its name with this
        // command.
        AutoplayResult result = ::Autoplay(d, rate, seconds);
        std::printf("distance %d points %lld%s\n", result.distance, static_cast<long long>(result.points),
                    result.died ? " died" : "");
        // Output to a pipe or file is buffered in blocks, so without the flush a reader following
        // the script would see this line late.
        std::fflush(stdout);
    };
}

Run Monkey(const Args& a) {
    a.Count(1, 1);
    double seconds = a.Number(0);
    if (seconds < 0) throw std::runtime_error("cannot play a negative time");
    return [seconds](Driver& d) { d.Monkey(seconds); };
}

Run Set(const Args& a) {
    a.Count(2, SIZE_MAX);
    MemberPath path = MemberPath::Parse(a.words[0]);
    const MemberInfo& member = path.member();
    // A member can be set in two ways: `read` takes a whole value as content writes it,
    // `setNumber` one named part as a number. One that is read-only or has neither is refused
    // while compiling.
    if (!member.writable || (!member.read && !member.setNumber))
        throw std::runtime_error(path.text() + " cannot be set");
    std::string value = a.Rest(1);
    if (!path.part().empty()) {
        if (!member.setNumber) throw std::runtime_error(path.text() + " cannot be set by parts");
        // A part takes exactly one number, so the open count from above is narrowed here.
        a.Count(2, 2);
        double number = a.Number(1);
        return [path, number](Driver&) {
            // The part's name is tested only now, by setNumber itself, which returns false for one
            // it does not know.
            if (!path.member().setNumber(Instance(path), path.part(), number))
                throw std::runtime_error(path.text() + ": there is no part " + path.part());
        };
    }
    return [path, value](Driver&) {
        void* self = Instance(path);
        YAML::Node node = ValueNode(value);
        ReadValue("set " + path.text(), [&](ReadContext& ctx) { path.member().read(self, node, ctx); });
    };
}

Run Call(const Args& a) {
    a.Count(1, SIZE_MAX);
    // The second argument asks for an action instead of a member.
    MemberPath path = MemberPath::Parse(a.words[0], true);
    bool given = a.words.size() >= 2;
    // Refuses both mismatches: a value for an action that takes none, and no value for one that
    // needs it.
    if (path.action().takesArgument != given)
        throw std::runtime_error(path.text() + (given ? " takes no value" : " needs a value"));
    std::string value = given ? a.Rest(1) : "";
    return [path, value, given](Driver&) {
        void* self = Instance(path);
        // An action without an argument still gets a node, an empty one, since both kinds are
        // invoked through the same call.
        YAML::Node node = given ? ValueNode(value) : YAML::Node();
        ReadValue("call " + path.text(), [&](ReadContext& ctx) { path.action().invoke(self, node, ctx); });
    };
}

Run Print(const Args& a) {
    a.Count(1, 1);
    MemberPath path = MemberPath::Parse(a.words[0]);
    return [path](Driver&) {
        void* self = Instance(path);
        std::string text;
        if (path.part().empty()) {
            text = path.member().print(self);
        } else {
            // A part is fetched as a number and formatted here, while a whole member is printed by
            // its own table entry.
            double number = 0;
            if (!path.member().getNumber(self, path.part(), number))
                throw std::runtime_error(path.text() + ": there is no part " + path.part());
            text = detail::PrintNumber(number);
        }
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    };
}

Run Expect(const Args& a) {
    // Parsed now, so that a malformed condition is reported with its line and not in the middle of
    // a run.
    Condition condition = Condition::Parse(a.words);
    return [condition](Driver& d) { d.Expect(condition); };
}

Run Until(const Args& a) {
    std::vector<std::string> words = a.words;
    double seconds = 30;
    // A trailing "within N" sets the time limit and is cut off before the rest is parsed: "a > 3
    // within 10" waits up to 10 seconds for "a > 3". Without it the limit is 30. The size test
    // also keeps size() - 2 from wrapping round on a short line.
    if (words.size() >= 2 && words[words.size() - 2] == "within") {
        seconds = Args{{words.back()}}.Number(0);
        if (seconds < 0) throw std::runtime_error("cannot wait a negative time");
        words.resize(words.size() - 2);
    }
    Condition condition = Condition::Parse(words);
    return [condition, seconds](Driver& d) { d.RunUntil(condition, seconds); };
}

Run Shot(const Args& a) {
    a.Count(1, 1);
    std::filesystem::path file = a.words[0];
    // The comparison is case-sensitive, so ".PNG" is refused.
    if (file.extension() != ".png") throw std::runtime_error("a picture is saved as a .png file, not " + a.words[0]);
    return [file](Driver& d) { d.Shot(file); };
}

/// Prints what the last picture cost: "draws D triangles T (shadow map: D triangles T)".
Run Stats(const Args& a) {
    a.Count(0, 0);
    return [](Driver& d) {
        FrameStats stats = d.LastShotStats();
        std::printf("draws %d triangles %d (shadow map: draws %d triangles %d)\n", stats.drawCalls, stats.triangles,
                    stats.shadowDrawCalls, stats.shadowTriangles);
        std::fflush(stdout);
    };
}

Run Tree(const Args& a) {
    a.Count(0, 0);
    return [](Driver& d) {
        std::string text = d.Tree();
        // Written with fputs because the text may hold percent signs, which printf would take as
        // formats. No line break is added.
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
    };
}

Run Record(const Args& a) {
    std::string file = a.Rest(0);
    if (!file.ends_with(".wav")) throw std::runtime_error("a recording is a .wav file, not " + file);
    return [file](Driver& d) { d.Record(file); };
}

// The one list of command names: a new command needs its function above and an entry here. The
// names are matched exactly, case included.
const std::map<std::string, Run (*)(const Args&)>& Table() {
    static const std::map<std::string, Run (*)(const Args&)> table{
        {"scene", Scene},   {"wait", Wait},   {"skip", Skip},     {"key", PressKey},  {"pad", PressPad},
        {"type", TypeText}, {"tap", Tap},     {"click", Click},   {"swipe", Swipe},   {"monkey", Monkey},
        {"set", Set},       {"call", Call},   {"print", Print},   {"expect", Expect}, {"until", Until},
        {"shot", Shot},     {"tree", Tree},   {"record", Record}, {"spawn", Spawn},   {"autoplay", Autoplay},
        {"lay", Lay},       {"stats", Stats}, {"cards", Cards},
    };
    return table;
}

}  // namespace

// Adds to `problems` without clearing it and still returns the commands of the good lines, so a
// caller must look at `problems` before running the result, which may have gaps.
std::vector<Command> CompileScript(const std::vector<ScriptLine>& lines, std::vector<ScriptProblem>& problems) {
    std::vector<Command> commands;
    for (const ScriptLine& line : lines) {
        // Needs at least one word in each line; blank lines have to be dropped before they get
        // here.
        const std::string& name = line.words.front();
        auto found = Table().find(name);
        if (found == Table().end()) {
            problems.push_back({line.number, "unknown command " + name});
            continue;
        }
        // Caught for each line on its own, so that one pass reports every bad line. "wait 5s"
        // gives "wait: expected a number, not 5s".
        try {
            Args args{{line.words.begin() + 1, line.words.end()}};
            commands.push_back({line.number, found->second(args)});
        } catch (const std::exception& error) {
            problems.push_back({line.number, name + ": " + error.what()});
        }
    }
    return commands;
}
