#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fade/five_colour_fade.h"
#include "fade/gradient.h"
#include "fade/text_style.h"

namespace hue {

// What a faded line is written as: chat markup, an HTML fragment, BBCode, terminal colours, or one of
// the Minecraft forms: JSON text components, MiniMessage, legacy ampersand codes.
enum class OutputFormat { Chat, Html, BbCode, Ansi, Json, MiniMessage, Legacy };

// Whether the preview colours: by the terminal and the environment, or always, or never.
enum class ColourMode { Auto, Always, Never };

// How many colours the preview's terminal shows: 24-bit, the 256-colour palette, the 16 colours.
enum class TerminalDepth { TrueColour, Palette256, Palette16 };

// What becomes of a line that is not valid UTF-8: reported and left out, or faded with U+FFFD.
enum class InvalidInput { Error, Replace };

struct FadeCommand {
    enum class Mode { Fade, Announce, Help, Version };
    Mode mode = Mode::Fade;
    std::vector<ColourValue> colours{kStartupPalette.begin(), kStartupPalette.end()};  // 2 to 16
    MixingSpace space = MixingSpace::Rgb;
    bool wavy = false;
    TextStyle style = TextStyle::None;
    OutputFormat format = OutputFormat::Chat;
    InvalidInput invalid = InvalidInput::Error;
    bool preview = false;                  // the ansi format with the terminal's manners
    ColourMode colour = ColourMode::Auto;  // the preview's colour
    std::optional<TerminalDepth> depth;    // the preview's depth, when given
    bool clusters = false;                 // one colour per grapheme cluster instead of per code point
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
