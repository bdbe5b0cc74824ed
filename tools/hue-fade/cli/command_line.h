#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/hue-fade/hue_fade.h"

namespace hue {

struct FadeCommand {
    enum class Mode { Fade, Decode, Help, Version };
    Mode mode = Mode::Fade;
    // The fade; with --preview its terminal colours are chosen when the output is known.
    FadeSettings settings;
    bool preview = false;                  // the ansi format with the terminal's manners
    ColourMode colour = ColourMode::Auto;  // the preview's colour
    std::optional<TerminalDepth> depth;    // the preview's depth, when given
    std::vector<std::string> inputs;       // files to read in turn; "-" is standard input
    std::optional<std::string> text;       // UTF-8; with no text and no inputs: read standard input
};

// The parsed command, or a one-line error message.
using ParseResult = std::variant<FadeCommand, std::string>;
ParseResult ParseCommandLine(std::span<const std::string_view> arguments);

// "RRGGBB" or "#RRGGBB", either case, read the way the chat reads a colour (red first).
std::optional<ColourValue> ParseChatColour(std::string_view text);

extern const char kUsage[];

}  // namespace hue
