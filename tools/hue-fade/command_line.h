#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fade/five_colour_fade.h"
#include "fade/text_style.h"

namespace hue {

// What a faded line is written as: chat markup, an HTML fragment, BBCode, or terminal colours.
enum class OutputFormat { Chat, Html, BbCode, Ansi };

// What becomes of a line that is not valid UTF-8: reported and left out, or faded with U+FFFD.
enum class InvalidInput { Error, Replace };

struct FadeCommand {
    enum class Mode { Fade, Announce, Help, Version };
    Mode mode = Mode::Fade;
    Palette colours = kStartupPalette;
    bool wavy = false;
    TextStyle style = TextStyle::None;
    OutputFormat format = OutputFormat::Chat;
    InvalidInput invalid = InvalidInput::Error;
    bool clusters = false;            // one colour per grapheme cluster instead of per code point
    std::vector<std::string> inputs;  // files to read in turn; "-" is standard input
    std::optional<std::string> text;  // UTF-8; with no text and no inputs: read standard input
};

// The parsed command, or a one-line error message.
using ParseResult = std::variant<FadeCommand, std::string>;
ParseResult ParseCommandLine(std::span<const std::string_view> arguments);

// "RRGGBB" or "#RRGGBB", either case, read the way the chat reads a colour (red first).
std::optional<ColourValue> ParseChatColour(std::string_view text);

extern const char kUsage[];

}  // namespace hue
