// hue-fade: the fade engine on the command line, a filter for scripts and for previewing a fade.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fade/utf8.h"
#include "tools/hue-fade/character_groups.h"
#include "tools/hue-fade/command_line.h"
#include "tools/hue-fade/faded_line.h"
#include "tools/hue-fade/line_colours.h"
#include "tools/hue-fade/line_reader.h"
#include "tools/hue-fade/output.h"
#include "tools/hue-fade/terminal_colours.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kWriteFailed = 1;
// Pending output beyond a pipe's worth is written even while more input is waiting; a larger batch
// only touches more memory.
constexpr std::size_t kOutputBatch = 64 * 1024;

// Fades line after line, keeping its buffers from one line to the next.
class LineFader {
  public:
    LineFader(const hue::FadeCommand& command, const hue::TerminalColours& terminal, hue::Output& output)
        : command_(command), terminal_(terminal), output_(output), colours_(command, terminal) {}

    // Fades one line of UTF-8; false when it is not valid UTF-8 and the command refuses such lines.
    bool Fade(std::string_view bytes) {
        // Never more code points than bytes; the buffer only grows, and is not cleared between lines.
        if (textCapacity_ < bytes.size()) {
            textCapacity_ = std::max(bytes.size(), 2 * textCapacity_);
            text_ = std::make_unique_for_overwrite<char32_t[]>(textCapacity_);
        }
        std::size_t replaced = 0;
        const char32_t* end = hue::DecodeUtf8Replacing(bytes, text_.get(), replaced);
        if (replaced > 0 && command_.invalid == hue::InvalidInput::Error) return false;
        const hue::TextView text(text_.get(), static_cast<std::size_t>(end - text_.get()));
        groupEnds_.clear();
        if (command_.clusters) hue::FindGraphemeClusters(text, groupEnds_);
        hue::FadedLine line{text, groupEnds_, {}, {}, {}, {}, command_.wavy, command_.style};
        const hue::LineColours::OfLine colours = colours_.For(line.GroupCount());
        line.colours = colours.colours;
        line.hexDigits = colours.hexDigits;
        line.runs = colours.runs;
        line.openings = colours.openings;
        hue::WriteFadedLine(command_.format, terminal_, line, output_);
        // A terminal shows every line as soon as it is faded.
        if (output_.IsTerminal() || output_.Pending() >= kOutputBatch) output_.Flush();
        return true;
    }

  private:
    const hue::FadeCommand& command_;
    const hue::TerminalColours terminal_;
    hue::Output& output_;
    hue::LineColours colours_;
    std::unique_ptr<char32_t[]> text_;
    std::size_t textCapacity_ = 0;
    std::vector<std::size_t> groupEnds_;
};

// One line on standard error, after the faded lines before it.
void Report(hue::Output& output, const std::string& message) {
    output.Flush();
    std::fprintf(stderr, "%s\n", message.c_str());
}

// Fades every line of one input; false when a line was refused or the input could not be read.
bool FadeInput(const std::string& name, bool named, LineFader& fader, hue::Output& output) {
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
    const bool read = hue::ForEachLine(fd, output, [&](std::string_view bytes) {
        ++lineNumber;
        if (!fader.Fade(bytes)) {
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
    hue::Output output(STDOUT_FILENO);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        Report(output, *error);
        return kBadInput;
    }
    const auto& command = std::get<hue::FadeCommand>(parsed);

    if (command.mode == hue::FadeCommand::Mode::Help) {
        output.Append(hue::kUsage);
        return output.Flush() ? 0 : kWriteFailed;
    }
    if (command.mode == hue::FadeCommand::Mode::Version) {
        output.Append("hue-fade " HUE_VERSION "\n");
        return output.Flush() ? 0 : kWriteFailed;
    }

    // --format ansi is data and always 24-bit; the preview minds the terminal and the environment.
    const hue::TerminalColours terminal =
        command.preview ? hue::ChoosePreviewColours(command.colour, command.depth, output.IsTerminal(),
                                                    [](const char* name) { return std::getenv(name); })
                        : hue::TerminalColours{};
    LineFader fader(command, terminal, output);
    bool allGood = true;
    if (command.text) {
        if (!fader.Fade(*command.text)) {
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
    if (!output.Flush()) return kWriteFailed;
    return allGood ? 0 : kBadInput;
}
