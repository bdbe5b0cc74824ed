// hue-fade: the fade engine on the command line, a filter for scripts and for previewing a fade.
// Every line goes the same way: read, decoded into code points, cut into groups, each group given
// its colour by the ramp, written in the format (LineFader); this file finds the lines and says
// what went wrong.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <concepts>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "tools/hue-fade/cli/command_line.h"
#include "tools/hue-fade/cli/exit_status.h"
#include "tools/hue-fade/cli/file_sink.h"
#include "tools/hue-fade/cli/line_reader.h"
#include "tools/hue-fade/hue_fade.h"
#include "tools/hue-fade/reading/lines_read_back.h"
#include "tools/hue-fade/text/text_lines.h"

namespace {

using hue::kBadInput;
using hue::kWriteFailed;
// Pending output beyond a quarter of a widened pipe is written even while more input is waiting; a
// larger batch only touches more memory.
constexpr std::size_t kOutputBatch = 256 * 1024;
// Lines taken at once are at most this many bytes of input, so their output comes in batches too.
constexpr std::size_t kLinesAtOnce = 16 * 1024;

// Standard output, and whether it is a terminal, which shows every line as soon as it is faded.
struct StandardOutput {
    hue::FileSink sink{STDOUT_FILENO};
    hue::OutputBuffer buffer{sink};
    bool isTerminal = isatty(STDOUT_FILENO) == 1;

    StandardOutput() { hue::WidenPipe(STDOUT_FILENO); }

    void LineDone() {
        if (isTerminal || buffer.Pending() >= kOutputBatch) buffer.Flush();
    }
    // Writes what is pending; says why, as cat does, when the output could not be written.
    bool Finish() {
        if (buffer.Flush()) return true;
        std::fprintf(stderr, "hue-fade: write error: %s\n", std::strerror(sink.Error()));
        return false;
    }
};

// One line on standard error, after the faded lines before it.
void Report(StandardOutput& output, const std::string& message) {
    output.buffer.Flush();
    std::fprintf(stderr, "%s\n", message.c_str());
}

// A line's name in messages, made only when one is said: a call of a function that the caller
// keeps for as long as the line is taken (so it is made from a named function, never a temporary).
// Lighter than a std::function, as every line has one.
class LineName {
  public:
    template <class NameFn>
    requires(!std::same_as<std::remove_cvref_t<NameFn>, LineName>) LineName(NameFn& name)
        : name_(&name), call_([](const void* held) { return (*static_cast<const NameFn*>(held))(); }) {}
    std::string operator()() const { return call_(name_); }

  private:
    const void* name_;
    std::string (*call_)(const void*);
};

// What becomes of every line of the inputs, in turn: faded, or read back.
class LineTaker {
  public:
    virtual ~LineTaker() = default;
    // Takes one line, `knownUtf8` when it is known to be valid UTF-8; `where` names it ("line 3",
    // "notes.txt: line 3", "TEXT"), made only for a message; false when it was reported. A byte order
    // mark before an input's first line is no part of its text.
    bool Take(std::string_view line, bool knownUtf8, bool first, const LineName& where) {
        return Line(first ? hue::WithoutByteOrderMark(line) : line, knownUtf8, where);
    }
    // Takes whole lines from the start of `lines`, each ended by "\n", while it can without a call
    // for each (and so without a word about any); stops before the first it leaves to Take.
    virtual hue::LinesTaken TakeLines(std::string_view) { return {}; }
    // Whether TakeLines may take any.
    virtual bool TakesLines() const { return false; }
    // At the end of an input: false when it ended inside a line.
    virtual bool End(const LineName& where) = 0;
    // Whether it is told which lines are valid UTF-8: looking costs a little.
    virtual bool WantsUtf8Checked() const { return false; }

  private:
    virtual bool Line(std::string_view line, bool knownUtf8, const LineName& where) = 0;
};

// Fades the lines of the inputs, and reports each that could not be faded by where it stands.
class InputFader final : public LineTaker {
  public:
    InputFader(const hue::FadeCommand& command, StandardOutput& output)
        : fader_(command.settings), maxLength_(command.settings.maxLength), output_(output) {}
    bool End(const LineName&) override { return true; }
    bool TakesLines() const override { return fader_.TakesLines(); }
    hue::LinesTaken TakeLines(std::string_view lines) override {
        return fader_.FadeLines(lines, output_.buffer);
    }

  private:
    bool Line(std::string_view line, bool, const LineName& where) override {
        const hue::FadeResult result = fader_.Fade(line, output_.buffer);
        switch (result.outcome) {
            case hue::FadeResult::Outcome::Faded:
                output_.LineDone();
                return true;
            case hue::FadeResult::Outcome::NotUtf8:
            case hue::FadeResult::Outcome::TooLong:
                Report(output_, hue::RefusalMessage(result, where(), maxLength_.value_or(0)));
                return false;
        }
        return false;
    }

    hue::LineFader fader_;
    std::optional<std::size_t> maxLength_;
    StandardOutput& output_;
};

// Reads faded lines back into their text.
class InputReader final : public LineTaker {
  public:
    InputReader(const hue::FadeCommand& command, StandardOutput& output)
        : reader_(command.settings.format, command.settings.grouping), output_(output) {}

    bool WantsUtf8Checked() const override { return true; }
    bool TakesLines() const override { return reader_.TakesLines(); }
    hue::LinesTaken TakeLines(std::string_view lines) override {
        return reader_.TakeLines(lines, output_.buffer);
    }
    bool End(const LineName& where) override {
        if (reader_.End()) return true;
        Report(output_, reader_.EndedInsideMessage(where()));
        return false;
    }

  private:
    bool Line(std::string_view line, bool knownUtf8, const LineName& where) override {
        switch (reader_.Take(line, output_.buffer, knownUtf8)) {
            case hue::LinesReadBack::Taken::Read:
                output_.LineDone();
                return true;
            case hue::LinesReadBack::Taken::Waiting:
                return true;
            case hue::LinesReadBack::Taken::NotValid:
                Report(output_, reader_.NotValidMessage(where()));
                return false;
        }
        return false;
    }

    hue::LinesReadBack reader_;
    StandardOutput& output_;
};

// Takes every line of the open input `fd`; false when a line was refused or it could not be read.
bool TakeLinesOf(int fd, const std::string& shownName, const std::string& where, LineTaker& taker,
                 StandardOutput& output) {
    bool allGood = true;
    long lineNumber = 0;
    hue::LineReader lines(fd, shownName, output.buffer, taker.WantsUtf8Checked());
    const auto lineName = [&] { return where + "line " + std::to_string(lineNumber); };
    const bool takesLines = taker.TakesLines();
    while (true) {
        // Whole lines at once where the taker can, after the first, which may start with a byte
        // order mark.
        if (lineNumber > 0 && takesLines) {
            const hue::LinesTaken taken = taker.TakeLines(lines.LinesRead(kLinesAtOnce));
            lines.Skip(taken.bytes);
            lineNumber += static_cast<long>(taken.lines);
            if (taken.lines > 0) output.LineDone();
        }
        const std::optional<std::string_view> line = lines.Next();
        if (!line) break;
        // A byte order mark alone, as some editors save an empty file, is no line.
        if (lineNumber == 0 && *line == hue::kByteOrderMark && lines.LastLineUnended()) break;
        ++lineNumber;
        allGood = taker.Take(*line, lines.LastLineUtf8(), lineNumber == 1, lineName) && allGood;
    }
    allGood = taker.End(lineName) && allGood;
    if (lines.Failed()) {
        Report(output, "hue-fade: cannot read " + shownName + ": " + lines.Why());
        allGood = false;
    }
    return allGood;
}

// Takes every line of one input; false when a line was refused or the input could not be read.
bool TakeInput(const std::string& name, bool named, LineTaker& taker, StandardOutput& output) {
    const bool isStandardInput = name == "-";
    const std::string shownName = isStandardInput ? "standard input" : name;
    const int fd = isStandardInput ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Report(output, "hue-fade: cannot open '" + name + "': " + std::strerror(errno));
        return false;
    }
    // The reader is done with the file, and has left its offset, before it is closed.
    const bool allGood = TakeLinesOf(fd, shownName, named ? shownName + ": " : "", taker, output);
    if (!isStandardInput) close(fd);
    return allGood;
}

// Takes TEXT line by line, as the filter takes its input.
bool TakeText(std::string_view text, LineTaker& taker) {
    bool first = true;
    const bool allGood = hue::ForEachTextLine(text, [&](std::string_view line, const std::string& where) {
        const auto lineName = [&] { return where; };
        const bool taken = taker.Take(line, false, first, lineName);
        first = false;
        return taken;
    });
    const auto textName = [] { return std::string("TEXT"); };
    return taker.End(textName) && allGood;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const hue::ParseResult parsed = hue::ParseCommandLine(arguments);
    StandardOutput output;
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        Report(output, *error);
        return kBadInput;
    }
    hue::FadeCommand command = std::get<hue::FadeCommand>(parsed);

    if (command.mode == hue::FadeCommand::Mode::Help) {
        output.buffer.Append(hue::kUsage);
        return output.Finish() ? 0 : kWriteFailed;
    }
    if (command.mode == hue::FadeCommand::Mode::Version) {
        output.buffer.Append("hue-fade " HUE_VERSION "\n");
        return output.Finish() ? 0 : kWriteFailed;
    }

    // --format ansi is data and always 24-bit; the preview minds the terminal and the environment.
    if (command.preview) {
        command.settings.format.terminal =
            hue::ChoosePreviewColours(command.colour, command.depth, output.isTerminal,
                                      [](const char* name) { return std::getenv(name); });
    }
    std::unique_ptr<LineTaker> taker;
    if (command.mode == hue::FadeCommand::Mode::Decode) {
        taker = std::make_unique<InputReader>(command, output);
    } else {
        taker = std::make_unique<InputFader>(command, output);
    }
    bool allGood = true;
    if (command.text) {
        allGood = TakeText(*command.text, *taker);
    } else if (command.inputs.empty()) {
        // One line out per line in, streamed; "\n" or "\r\n" ends a line.
        allGood = TakeInput("-", false, *taker, output);
    } else {
        for (const std::string& input : command.inputs)
            allGood = TakeInput(input, true, *taker, output) && allGood;
    }
    if (!output.Finish()) return kWriteFailed;
    return allGood ? 0 : kBadInput;
}
