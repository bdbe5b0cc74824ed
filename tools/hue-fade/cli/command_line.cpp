#include "tools/hue-fade/cli/command_line.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>

#include "fade/hex.h"
#include "tools/hue-fade/formats/code_characters.h"
#include "tools/hue-fade/formats/template_writer.h"
#include "tools/hue-fade/reading/text_reader.h"

namespace hue {

const char kUsage[] =
    "usage: hue-fade [--colours C1,C2,...] [--space rgb|oklab] [--ramp chat|minimessage [--phase P]]\n"
    "                [--wavy] [--style bold|italic|strike|underline|none]\n"
    "                [--format chat|html|bbcode|ansi|json|minimessage|legacy|bukkit|template]\n"
    "                [--template T] [--code-char &|\xC2\xA7] [--compact] [--step K] [--max-length N]\n"
    "                [--preview [--color=auto|always|never] [--depth 24|256|16]]\n"
    "                [--clusters] [--invalid=error|replace] [--input FILE]... [TEXT]\n"
    "       hue-fade --announce [--format F] [--preview] [--clusters] [--invalid=I] [--input F]... [TEXT]\n"
    "       hue-fade --decode [--format F] [--template T] [--wavy] [--clusters] [--input F]... [TEXT]\n"
    "       hue-fade --help\n"
    "       hue-fade --version\n"
    "\n"
    "Turns TEXT, or every line of the inputs (standard input when there are none), into chat markup\n"
    "that fades through the colours; TEXT with newlines is faded line by line.\n"
    "--colours takes 2 to 16 colours, RRGGBB hex with or without '#'; the default is the tool's five,\n"
    "0000FF,00FF00,0000FF,00FF00,0000FF. --space oklab mixes them in OKLab instead of RGB.\n"
    "--ramp chat deals the characters into slices between the colours as the chat tool does: the\n"
    "first character is one step past the first colour, the last is on the last. --ramp minimessage\n"
    "spreads them as MiniMessage's <gradient> does: the first character on the first colour, the last\n"
    "on the last; --phase P (-1 to 1) shifts them, a negative P backwards. chat, html, bbcode and ansi\n"
    "take the chat's ramp by default, the game formats MiniMessage's.\n"
    "--wavy makes the letters bob; --style puts <b>, <i>, <s> or <u> in front.\n"
    "--announce writes the tool's announcement line instead. '--' ends the options.\n"
    "--format writes chat markup (the default), an HTML fragment, BBCode, terminal colours (24-bit),\n"
    "Minecraft JSON text components, MiniMessage, legacy &#RRGGBB codes, Bukkit's &x&r&r&g&g&b&b codes,\n"
    "or --template T for every run of one colour ({HEX} or {hex} its digits, {text} its text, {{ and }}\n"
    "braces); the game formats take no --wavy. --code-char \xC2\xA7 writes legacy and Bukkit codes with\n"
    "the section sign. --compact writes MiniMessage as one <gradient> tag.\n"
    "--step K gives K neighbouring characters one colour; --max-length N takes for every line the least\n"
    "step with which it is at most N UTF-16 units long (not with the chat format).\n"
    "--preview shows the fade in the terminal: control characters as ^X, wavy lines on three rows.\n"
    "It colours when standard output is a terminal, NO_COLOR is unset or empty and TERM is not dumb\n"
    "(FORCE_COLOR colours into a pipe too), or as --color says; 24-bit colour where COLORTERM is\n"
    "truecolor or 24bit, otherwise the 256-colour palette, or as --depth says.\n"
    "--clusters gives every user-perceived character (grapheme cluster) one colour; by default\n"
    "every code point gets its own, as the chat tool sends.\n"
    "--decode reads lines written in the format back into their text.\n"
    "--input FILE reads FILE ('-' is standard input); give it again for more files.\n"
    "--invalid=error (the default) reports a line that is not UTF-8 and goes on, ending with status 2;\n"
    "--invalid=replace fades it with U+FFFD for every bad sequence.\n";

namespace {

// The value of an option that takes one word of a fixed list.
template <class Value, std::size_t N>
std::optional<Value> Lookup(const std::array<std::pair<std::string_view, Value>, N>& table,
                            std::string_view name) {
    for (const auto& [word, value] : table) {
        if (word == name) return value;
    }
    return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, TextStyle>, 5> kStyles = {
    {{"bold", TextStyle::Bold},
     {"italic", TextStyle::Italic},
     {"strike", TextStyle::Strike},
     {"underline", TextStyle::Underline},
     {"none", TextStyle::None}}};
constexpr std::array<std::pair<std::string_view, RampKind>, 2> kRamps = {
    {{"chat", RampKind::Chat}, {"minimessage", RampKind::MiniMessage}}};

constexpr std::array<std::pair<std::string_view, MixingSpace>, 2> kSpaces = {
    {{"rgb", MixingSpace::Rgb}, {"oklab", MixingSpace::Oklab}}};
constexpr std::array<std::pair<std::string_view, ColourMode>, 3> kColourModes = {
    {{"auto", ColourMode::Auto}, {"always", ColourMode::Always}, {"never", ColourMode::Never}}};
constexpr std::array<std::pair<std::string_view, TerminalDepth>, 3> kDepths = {
    {{"24", TerminalDepth::TrueColour},
     {"256", TerminalDepth::Palette256},
     {"16", TerminalDepth::Palette16}}};

constexpr std::array<std::pair<std::string_view, InvalidInput>, 2> kInvalidModes = {
    {{"error", InvalidInput::Error}, {"replace", InvalidInput::Replace}}};

std::variant<std::vector<ColourValue>, std::string> ParseColours(std::string_view list) {
    std::vector<ColourValue> colours;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        const std::optional<ColourValue> colour = ParseChatColour(item);
        if (!colour) return "hue-fade: colour '" + std::string(item) + "' is not six hex digits RRGGBB";
        colours.push_back(*colour);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    if (colours.size() < kFewestGradientColours || colours.size() > kMostGradientColours) {
        return "hue-fade: --colours needs 2 to 16 colours, got " + std::to_string(colours.size());
    }
    return colours;
}

}  // namespace

std::optional<ColourValue> ParseChatColour(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    int bytes[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigitValue(text[static_cast<std::size_t>(2 * i)]);
        const int low = HexDigitValue(text[static_cast<std::size_t>(2 * i + 1)]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = high * 16 + low;
    }
    return ComposeColour(bytes[0], bytes[1], bytes[2]);
}

namespace {

// What the command line gave, before it is settled into a command.
struct Given {
    FadeCommand command;
    bool announce = false;
    bool decode = false;
    std::optional<OutputFormat> format;
    std::optional<RampKind> ramp;
    std::optional<double> phase;
    std::optional<std::size_t> step;
    bool compact = false;
    std::optional<std::string> codeCharacter;
    std::optional<std::string> runTemplate;
    bool colourGiven = false;  // --color, whose value may also be --depth's
    bool invalidGiven = false;
    // The options of the fade's colours and style, which --announce and --decode take none of.
    std::vector<std::string> fadeOptions;
};

// A whole number from 1 up, as --step and --max-length take.
std::optional<std::size_t> ParseCount(std::string_view text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0) return std::nullopt;
    return value;
}

std::optional<double> ParsePhase(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= -1 && value <= 1))
        return std::nullopt;
    return value;
}

// Whether a --color value was meant as --colours': hex digits, '#' or commas.
bool LooksLikeColours(std::string_view value) {
    return value.find(',') != std::string_view::npos || ParseChatColour(value).has_value();
}

std::string Joined(const std::vector<std::string>& options) {
    std::string joined;
    for (std::size_t k = 0; k < options.size(); ++k) {
        if (k > 0) joined += k + 1 == options.size() ? " or " : ", ";
        joined += options[k];
    }
    return joined;
}

bool IsGameFormat(OutputFormat format) {
    return format == OutputFormat::Json || format == OutputFormat::MiniMessage ||
           format == OutputFormat::Legacy || format == OutputFormat::Bukkit ||
           format == OutputFormat::Template;
}

// The command the options make, or why they make none.
ParseResult Settle(Given given) {
    FadeCommand& command = given.command;
    FormatSettings& written = command.settings.format;
    RampSettings& ramp = command.settings.ramp;
    if (command.preview && given.format && *given.format != OutputFormat::Ansi)
        return std::string("hue-fade: --preview writes the ansi format; leave out --format or make it ansi");
    if (!command.preview && (given.colourGiven || command.depth))
        return std::string(
            "hue-fade: --color and --depth are the preview's: add --preview, or leave them out");
    written.format = command.preview ? OutputFormat::Ansi : given.format.value_or(OutputFormat::Chat);
    const std::string formatName(FormatName(written.format));
    if (written.wavy && !CanShowWave(written.format))
        return "hue-fade: the " + formatName + " format cannot raise letters: leave out --wavy";
    if (given.command.text && !command.inputs.empty())
        return std::string("hue-fade: give TEXT or --input, not both");

    if (given.runTemplate && written.format != OutputFormat::Template)
        return std::string("hue-fade: --template is for --format template");
    if (written.format == OutputFormat::Template) {
        if (!given.runTemplate) return std::string("hue-fade: --format template needs --template T");
        const TemplateWriter::Parsed parsed = TemplateWriter::Parse(*given.runTemplate);
        if (const auto* error = std::get_if<std::string>(&parsed)) return "hue-fade: " + *error;
        written.runTemplate = *given.runTemplate;
    }
    if (given.codeCharacter && written.format != OutputFormat::Legacy &&
        written.format != OutputFormat::Bukkit)
        return std::string("hue-fade: --code-char is for --format legacy or bukkit");
    if (given.codeCharacter) written.codeCharacter = *given.codeCharacter;

    if (given.decode) {
        // The wave decides how a terminal line's rows are read; the rest of the fade does not matter.
        std::erase(given.fadeOptions, "--wavy");
        // A line of the format is all that is read: no announcement, and no bytes replaced.
        if (given.announce) given.fadeOptions.push_back("--announce");
        if (given.invalidGiven) given.fadeOptions.push_back("--invalid");
        if (!given.fadeOptions.empty())
            return "hue-fade: --decode reads text back and takes no " + Joined(given.fadeOptions);
        if (command.preview) return std::string("hue-fade: --decode reads the ansi format, not the preview");
        if (const std::optional<std::string> why = WhyNotReadable(written)) return "hue-fade: " + *why;
        command.mode = FadeCommand::Mode::Decode;
        return command;
    }
    if (given.announce) {
        if (!given.fadeOptions.empty()) return "hue-fade: --announce takes no " + Joined(given.fadeOptions);
        ramp.announce = true;
    }
    if (written.format == OutputFormat::Template && written.style != TextStyle::None)
        return std::string(
            "hue-fade: the template format has no style of its own: write it into the template");

    // The game formats start on the first colour and end on the last, as the servers' gradients do.
    ramp.kind = given.ramp.value_or(IsGameFormat(written.format) ? RampKind::MiniMessage : RampKind::Chat);
    if (given.phase) {
        if (ramp.kind != RampKind::MiniMessage)
            return std::string("hue-fade: --phase shifts MiniMessage's ramp: add --ramp minimessage");
        ramp.phase = *given.phase;
    }
    const bool fits = given.step || command.settings.maxLength;
    if (fits && written.format == OutputFormat::Chat) {
        // Only the options given, so the page shows the message beside the control that set one.
        const std::string_view options = !command.settings.maxLength ? "--step"
                                         : !given.step               ? "--max-length"
                                                                     : "--step and --max-length";
        return "hue-fade: the chat format gives every character its own tag: leave out " +
               std::string(options);
    }
    if (given.step) ramp.step = *given.step;
    if (command.settings.maxLength && written.format == OutputFormat::Ansi && written.wavy)
        return std::string("hue-fade: a wavy line in the terminal takes three rows: leave out --max-length");

    if (given.compact) {
        if (written.format != OutputFormat::MiniMessage)
            return std::string(
                "hue-fade: --compact writes MiniMessage's <gradient> tag: use --format minimessage");
        if (ramp.kind != RampKind::MiniMessage)
            return std::string("hue-fade: --compact shows MiniMessage's own ramp: leave out --ramp chat");
        if (ramp.space != MixingSpace::Rgb)
            return std::string(
                "hue-fade: --compact shows MiniMessage's own gradient, which mixes in RGB: leave out "
                "--space oklab");
        if (command.settings.grouping == Grouping::Clusters)
            return std::string(
                "hue-fade: --compact shows MiniMessage's own gradient, which counts code points: "
                "leave out --clusters");
        if (fits) return std::string("hue-fade: --compact writes one tag: leave out --step and --max-length");
        written.compact = true;
    }
    return command;
}

}  // namespace

ParseResult ParseCommandLine(std::span<const std::string_view> arguments) {
    Given given;
    FadeCommand& command = given.command;
    bool optionsEnded = false;
    std::optional<std::string>& text = command.text;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (!isOption) {
            // Several words are joined with blanks, as echo would, so quoting is optional.
            text = text ? *text + " " + std::string(argument) : std::string(argument);
            continue;
        }
        std::string_view name = argument;
        std::optional<std::string_view> inlineValue;
        if (const std::size_t equals = argument.find('='); equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }
        auto value = [&]() -> std::optional<std::string_view> {
            if (inlineValue) return inlineValue;
            if (i + 1 < arguments.size()) return arguments[++i];
            return std::nullopt;
        };
        if (name == "--") {
            optionsEnded = true;
        } else if (name == "--help" || name == "-h") {
            command.mode = FadeCommand::Mode::Help;
            return command;
        } else if (name == "--version") {
            command.mode = FadeCommand::Mode::Version;
            return command;
        } else if (name == "--wavy" && !inlineValue) {
            command.settings.format.wavy = true;
            given.fadeOptions.push_back("--wavy");
        } else if (name == "--preview" && !inlineValue) {
            command.preview = true;
        } else if (name == "--clusters" && !inlineValue) {
            command.settings.grouping = Grouping::Clusters;
        } else if (name == "--announce" && !inlineValue) {
            given.announce = true;
        } else if (name == "--decode" && !inlineValue) {
            given.decode = true;
        } else if (name == "--compact" && !inlineValue) {
            given.compact = true;
            given.fadeOptions.push_back("--compact");
        } else if (name == "--colours" || name == "--colors") {
            const auto list = value();
            if (!list) return std::string("hue-fade: --colours needs a value: 2 to 16 colours C1,C2,...");
            auto colours = ParseColours(*list);
            if (auto* error = std::get_if<std::string>(&colours)) return *error;
            command.settings.ramp.colours = std::move(std::get<std::vector<ColourValue>>(colours));
            given.fadeOptions.push_back("--colours");
        } else if (name == "--space") {
            const auto word = value();
            if (!word) return std::string("hue-fade: --space needs a value: rgb or oklab");
            const auto space = Lookup(kSpaces, *word);
            if (!space) return "hue-fade: unknown space '" + std::string(*word) + "' (rgb or oklab)";
            command.settings.ramp.space = *space;
            given.fadeOptions.push_back("--space");
        } else if (name == "--ramp") {
            const auto word = value();
            if (!word) return std::string("hue-fade: --ramp needs a value: chat or minimessage");
            given.ramp = Lookup(kRamps, *word);
            if (!given.ramp)
                return "hue-fade: unknown ramp '" + std::string(*word) + "' (chat or minimessage)";
            given.fadeOptions.push_back("--ramp");
        } else if (name == "--phase") {
            const auto word = value();
            if (!word) return std::string("hue-fade: --phase needs a value from -1 to 1");
            given.phase = ParsePhase(*word);
            if (!given.phase)
                return "hue-fade: --phase takes a number from -1 to 1, not '" + std::string(*word) + "'";
            given.fadeOptions.push_back("--phase");
        } else if (name == "--step") {
            const auto word = value();
            if (!word)
                return std::string("hue-fade: --step needs a value: how many characters share a colour");
            given.step = ParseCount(*word);
            if (!given.step)
                return "hue-fade: --step takes a whole number from 1 up, not '" + std::string(*word) + "'";
            given.fadeOptions.push_back("--step");
        } else if (name == "--max-length") {
            const auto word = value();
            if (!word)
                return std::string(
                    "hue-fade: --max-length needs a value: the most UTF-16 units a line takes");
            command.settings.maxLength = ParseCount(*word);
            if (!command.settings.maxLength)
                return "hue-fade: --max-length takes a whole number from 1 up, not '" + std::string(*word) +
                       "'";
            given.fadeOptions.push_back("--max-length");
        } else if (name == "--code-char") {
            const auto word = value();
            if (!word || std::find(std::begin(kCodeCharacters), std::end(kCodeCharacters), *word) ==
                             std::end(kCodeCharacters))
                return std::string("hue-fade: --code-char takes & or \xC2\xA7");
            given.codeCharacter = std::string(*word);
        } else if (name == "--template") {
            const auto word = value();
            if (!word) return std::string("hue-fade: --template needs a value, such as '<##{hex}>{text}'");
            given.runTemplate = std::string(*word);
        } else if (name == "--color" || name == "--colour") {
            const auto word = value();
            // Named as typed: --colour is one letter from --colours.
            if (!word) return "hue-fade: " + std::string(name) + " needs a value: auto, always or never";
            const auto mode = Lookup(kColourModes, *word);
            if (!mode) {
                const std::string hint = LooksLikeColours(*word) ? "; did you mean --colours?" : "";
                return "hue-fade: unknown " + std::string(name) + " '" + std::string(*word) +
                       "' (auto, always or never)" + hint;
            }
            command.colour = *mode;
            given.colourGiven = true;
        } else if (name == "--depth") {
            const auto word = value();
            if (!word) return std::string("hue-fade: --depth needs a value: 24, 256 or 16");
            command.depth = Lookup(kDepths, *word);
            if (!command.depth)
                return "hue-fade: unknown --depth '" + std::string(*word) + "' (24, 256 or 16)";
        } else if (name == "--style") {
            const auto style = value();
            if (!style)
                return std::string(
                    "hue-fade: --style needs a value: bold, italic, strike, underline or none");
            const auto known = Lookup(kStyles, *style);
            if (!known) {
                return "hue-fade: unknown style '" + std::string(*style) +
                       "' (bold, italic, strike, underline or none)";
            }
            command.settings.format.style = *known;
            given.fadeOptions.push_back("--style");
        } else if (name == "--format") {
            const auto word = value();
            if (!word) {
                return std::string(
                    "hue-fade: --format needs a value: chat, html, bbcode, ansi, json, minimessage, legacy, "
                    "bukkit or "
                    "template");
            }
            given.format = Lookup(kFormatNames, *word);
            if (!given.format) {
                return "hue-fade: unknown format '" + std::string(*word) +
                       "' (chat, html, bbcode, ansi, json, minimessage, legacy, bukkit or template)";
            }
        } else if (name == "--invalid") {
            const auto word = value();
            if (!word) return std::string("hue-fade: --invalid needs a value: error or replace");
            const auto mode = Lookup(kInvalidModes, *word);
            if (!mode) return "hue-fade: unknown --invalid '" + std::string(*word) + "' (error or replace)";
            command.settings.invalid = *mode;
            given.invalidGiven = true;
        } else if (name == "--input") {
            const auto file = value();
            if (!file || file->empty())
                return std::string("hue-fade: --input needs a file name, or - for standard input");
            command.inputs.emplace_back(*file);
        } else {
            return "hue-fade: unknown option '" + std::string(argument) + "' (see hue-fade --help)";
        }
    }
    return Settle(std::move(given));
}

}  // namespace hue
