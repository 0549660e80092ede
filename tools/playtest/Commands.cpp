/*
 * Reads one line of a script, finds its command in a table and runs it on the game. RunCommand
 * splits the line, drops any comment and checks the number of arguments against the table before
 * it calls the command. The commands get a Call, which turns arguments into words, numbers and
 * points and throws when they do not fit. DescribeCommands prints the same table, so a new row is
 * both runnable and listed.
 */
#include "playtest/Commands.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "playtest/Bench.h"
#include "playtest/Monkey.h"
#include "playtest/Playtest.h"

namespace {

/// A command as it was typed, with what it needs to run.
struct Call {
    Playtest& game;
    std::ostream& out;
    // Views into one line of text, which has to outlive the call. Rest depends on this: it spans
    // from the start of one view to the end of the last.
    std::vector<std::string_view> arguments;

    std::string Word(std::size_t index) const { return std::string(arguments[index]); }

    /// This argument and all after it, with the blanks between them.
    std::string Rest(std::size_t index) const { return {arguments[index].begin(), arguments.back().end()}; }

    // Refuses infinity, NaN and anything below `least`, which is 0 unless given, so "wait -1"
    // fails. Point passes minus infinity to let negative coordinates through.
    template <class Value>
    Value Number(std::size_t index, Value least = 0) const {
        const std::optional<Value> number = ParseNumber<Value>(arguments[index]);
        if (!number || !std::isfinite(*number) || *number < least)
            Fail("'{}' is not a usable number", arguments[index]);
        return *number;
    }

    /// A drag may leave the screen on any side.
    Vec2 Point(std::size_t index) const { return {Number(index, -INFINITY), Number(index + 1, -INFINITY)}; }

    // Argument 0 is the path, so the optional seconds are argument 1.
    float Patience() const { return arguments.size() > 1 ? Number<float>(1) : Playtest::kPatienceSeconds; }
};

// Two arguments of which the first is a number are a point, as in "tap 120 300". Anything else is
// one path, blanks included, as in "tap 3 big doors".
void Tap(const Call& call) {
    const bool isPoint = call.arguments.size() == 2 && ParseNumber<float>(call.arguments[0]);
    isPoint ? call.game.Tap(call.Point(0)) : call.game.Tap(call.Rest(0));
}

void Key(const Call& call) {
    std::string name = call.Word(0);
    // Lets a script write "escape" for "Escape". The cast to unsigned char is needed because
    // toupper is undefined for negative values.
    name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    call.game.Key(name);
}

void Panels(const Call& call) {
    for (const std::string& panel : call.game.Panels()) call.out << panel << '\n';
}

void Tree(const Call& call) {
    Screen::PrintTree(call.arguments.empty() ? call.game.GetWorld().Root() : call.game.Find(call.Rest(0)), call.out);
}

void Taps(const Call& call) {
    for (const auto& [point, path] : call.game.Taps()) call.out << fmt::format("{} {} {}\n", point.x, point.y, path);
}

// The path is a single word here, since the rest of the line is the text to look for. It may stand
// anywhere in what the object reads, in the same case.
void Expect(const Call& call) {
    const std::string text = call.game.TextOf(call.Word(0));
    if (text.find(call.Rest(1)) == std::string::npos) Fail("{} reads \"{}\"", call.Word(0), text);
}

// A row of the table. RunCommand enforces the two limits, so `run` may use arguments up to the
// fewest without checking that they exist.
struct Command {
    std::string_view name;
    std::string_view usage;
    std::size_t fewestArguments;
    std::size_t mostArguments;
    void (*run)(const Call&);
};

constexpr std::size_t kAny = SIZE_MAX;

constexpr Command kCommands[] = {
    {"wait", "SECONDS", 1, 1, [](const Call& c) { c.game.Wait(c.Number<float>(0)); }},
    {"until", "PATH [SECONDS]", 1, 2, [](const Call& c) { c.game.Until(c.Word(0), c.Patience()); }},
    {"gone", "PATH [SECONDS]", 1, 2, [](const Call& c) { c.game.Gone(c.Word(0), c.Patience()); }},
    {"tap", "PATH | X Y", 1, kAny, Tap},
    {"drag", "X1 Y1 X2 Y2", 4, 4, [](const Call& c) { c.game.Drag(c.Point(0), c.Point(2)); }},
    {"key", "NAME", 1, 1, Key},
    {"type", "TEXT", 1, kAny, [](const Call& c) { c.game.Type(c.Rest(0)); }},
    {"panels", "", 0, 0, Panels},
    {"tree", "[PATH]", 0, kAny, Tree},
    {"taps", "", 0, 0, Taps},
    {"text", "PATH", 1, kAny, [](const Call& c) { c.out << c.game.TextOf(c.Rest(0)) << '\n'; }},
    {"expect", "PATH TEXT", 2, kAny, Expect},
    {"shot", "FILE", 1, kAny, [](const Call& c) { c.game.Shot(c.Rest(0)); }},
    {"monkey", "N", 1, 1, [](const Call& c) { RunMonkey(c.game, c.Number<int>(0)); }},
    {"bench", "FRAMES", 1, 1, [](const Call& c) { RunBench(c.game, c.Number<int>(0), c.out); }},
    {"show", "LAYOUT", 1, 1, [](const Call& c) { c.game.Show(c.Word(0)); }},
    {"open", "PANEL", 1, 1, [](const Call& c) { c.game.Open(c.Word(0)); }},
};

}  // namespace

bool RunCommand(Playtest& game, std::string_view line, std::ostream& out) {
    std::vector<std::string_view> words = Words(Trim(line));
    // A word that begins with # starts a comment, so "tap shop # go in" leaves two words, while
    // the # in "a#b" stays. An argument therefore cannot have a word that begins with #.
    words.erase(std::ranges::find(words, '#', [](std::string_view word) { return word.front(); }), words.end());
    if (words.empty()) return false;

    const Command* command = std::ranges::find(kCommands, words.front(), &Command::name);
    if (command == std::end(kCommands)) Fail("there is no command '{}'", words.front());
    // Without the name, the count is that of the arguments alone: "drag 1 2 3" has 3 where 4 are
    // needed and gets the usage line.
    words.erase(words.begin());
    if (words.size() < command->fewestArguments || words.size() > command->mostArguments) {
        Fail("usage: {} {}", command->name, command->usage);
    }
    command->run({game, out, std::move(words)});
    return true;
}

std::string DescribeCommands() {
    std::string lines;
    for (const Command& command : kCommands) lines += fmt::format("  {} {}\n", command.name, command.usage);
    return lines;
}
