// hue-fade: the fade engine on the command line, a filter for scripts and for previewing a fade.
// Every line goes the same way: read, decoded into code points, cut into groups, each group given
// its colour by the ramp, written in the format (LineFader); this file finds the lines and says
// what went wrong.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/hue-fade/cli/command_line.h"
#include "tools/hue-fade/cli/file_sink.h"
#include "tools/hue-fade/cli/line_reader.h"
#include "tools/hue-fade/hue_fade.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kWriteFailed = 1;
// Pending output beyond a pipe's worth is written even while more input is waiting; a larger batch
// only touches more memory.
constexpr std::size_t kOutputBatch = 64 * 1024;

// Standard output, and whether it is a terminal, which shows every line as soon as it is faded.
struct StandardOutput {
    hue::FileSink sink{STDOUT_FILENO};
    hue::OutputBuffer buffer{sink};
    bool isTerminal = isatty(STDOUT_FILENO) == 1;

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

// Fades every line of one input; false when a line was refused or the input could not be read.
bool FadeInput(const std::string& name, bool named, hue::LineFader& fader, StandardOutput& output) {
    const bool isStandardInput = name == "-";
    const std::string shownName = isStandardInput ? "standard input" : name;
    const int fd = isStandardInput ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Report(output, "hue-fade: cannot open '" + name + "': " + std::strerror(errno));
        return false;
    }
    const std::string where = named ? shownName + ": " : "";
    bool allGood = true;
    long lineNumber = 0;
    const bool read = hue::ForEachLine(fd, output.buffer, [&](std::string_view line) {
        ++lineNumber;
        if (fader.Fade(line, output.buffer)) {
            output.LineDone();
        } else {
            Report(output,
                   "hue-fade: " + where + "line " + std::to_string(lineNumber) + " is not valid UTF-8");
            allGood = false;
        }
    });
    if (!read) {
        Report(output, "hue-fade: cannot read " + shownName + ": " + std::strerror(errno));
        allGood = false;
    }
    if (!isStandardInput) close(fd);
    return allGood;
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
    hue::LineFader fader(command.settings);
    bool allGood = true;
    if (command.text) {
        if (fader.Fade(*command.text, output.buffer)) {
            output.LineDone();
        } else {
            Report(output, "hue-fade: TEXT is not valid UTF-8");
            allGood = false;
        }
    } else if (command.inputs.empty()) {
        // One faded line per input line, streamed; "\n" or "\r\n" ends a line.
        allGood = FadeInput("-", false, fader, output);
    } else {
        for (const std::string& input : command.inputs)
            allGood = FadeInput(input, true, fader, output) && allGood;
    }
    if (!output.Finish()) return kWriteFailed;
    return allGood ? 0 : kBadInput;
}
