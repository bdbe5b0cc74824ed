#include "tools/hue-fade/cli/command_line.h"

#include <array>

#include "fade/hex.h"

namespace hue {

const char kUsage[] =
    "usage: hue-fade [--colours C1,C2,...] [--space rgb|oklab] [--wavy]\n"
    "                [--style bold|italic|strike|underline|none]\n"
    "                [--format chat|html|bbcode|ansi|json|minimessage|legacy]\n"
    "                [--preview [--color=auto|always|never] [--depth 24|256|16]]\n"
    "                [--clusters] [--invalid=error|replace] [--input FILE]... [TEXT]\n"
    "       hue-fade --announce [--format F] [--preview] [--clusters] [--invalid=I] [--input F]... [TEXT]\n"
    "       hue-fade --help\n"
    "       hue-fade --version\n"
    "\n"
    "Turns TEXT, or every line of the inputs (standard input when there are none), into chat markup\n"
    "that fades through the colours.\n"
    "--colours takes 2 to 16 colours, RRGGBB hex with or without '#'; the default is the tool's five,\n"
    "0000FF,00FF00,0000FF,00FF00,0000FF. --space oklab mixes them in OKLab instead of RGB.\n"
    "--wavy makes the letters bob; --style puts <b>, <i>, <s> or <u> in front.\n"
    "--announce writes the tool's announcement line instead. '--' ends the options.\n"
    "--format writes chat markup (the default), an HTML fragment, BBCode, terminal colours (24-bit),\n"
    "Minecraft JSON text components, MiniMessage or legacy &#RRGGBB codes; the last three take no --wavy.\n"
    "--preview shows the fade in the terminal: control characters as ^X, wavy lines on three rows.\n"
    "It colours when standard output is a terminal, NO_COLOR is unset or empty and TERM is not dumb\n"
    "(FORCE_COLOR colours into a pipe too), or as --color says; 24-bit colour where COLORTERM is\n"
    "truecolor or 24bit, otherwise the 256-colour palette, or as --depth says.\n"
    "--clusters gives every user-perceived character (grapheme cluster) one colour; by default\n"
    "every code point gets its own, as the chat tool sends.\n"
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

// The word of a value of such a list.
template <class Value, std::size_t N>
std::string_view NameOf(const std::array<std::pair<std::string_view, Value>, N>& table, Value value) {
    for (const auto& [word, known] : table) {
        if (known == value) return word;
    }
    return {};
}

constexpr std::array<std::pair<std::string_view, TextStyle>, 5> kStyles = {
    {{"bold", TextStyle::Bold},
     {"italic", TextStyle::Italic},
     {"strike", TextStyle::Strike},
     {"underline", TextStyle::Underline},
     {"none", TextStyle::None}}};
constexpr std::array<std::pair<std::string_view, OutputFormat>, 7> kFormats = {
    {{"chat", OutputFormat::Chat},
     {"html", OutputFormat::Html},
     {"bbcode", OutputFormat::BbCode},
     {"ansi", OutputFormat::Ansi},
     {"json", OutputFormat::Json},
     {"minimessage", OutputFormat::MiniMessage},
     {"legacy", OutputFormat::Legacy}}};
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

ParseResult ParseCommandLine(std::span<const std::string_view> arguments) {
    FadeCommand command;
    bool announce = false;
    bool fadeOptions = false;
    std::optional<OutputFormat> format;
    bool optionsEnded = false;
    std::optional<std::string> text;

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
            fadeOptions = true;
        } else if (name == "--preview" && !inlineValue) {
            command.preview = true;
        } else if (name == "--clusters" && !inlineValue) {
            command.settings.grouping = Grouping::Clusters;
        } else if (name == "--announce" && !inlineValue) {
            announce = true;
        } else if (name == "--colours" || name == "--colors") {
            const auto list = value();
            if (!list) return std::string("hue-fade: --colours needs a value: 2 to 16 colours C1,C2,...");
            auto colours = ParseColours(*list);
            if (auto* error = std::get_if<std::string>(&colours)) return *error;
            command.settings.ramp.colours = std::move(std::get<std::vector<ColourValue>>(colours));
            fadeOptions = true;
        } else if (name == "--space") {
            const auto word = value();
            if (!word) return std::string("hue-fade: --space needs a value: rgb or oklab");
            const auto space = Lookup(kSpaces, *word);
            if (!space) return "hue-fade: unknown space '" + std::string(*word) + "' (rgb or oklab)";
            command.settings.ramp.space = *space;
            fadeOptions = true;
        } else if (name == "--color" || name == "--colour") {
            const auto word = value();
            if (!word) return std::string("hue-fade: --color needs a value: auto, always or never");
            const auto mode = Lookup(kColourModes, *word);
            if (!mode)
                return "hue-fade: unknown --color '" + std::string(*word) + "' (auto, always or never)";
            command.colour = *mode;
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
            fadeOptions = true;
        } else if (name == "--format") {
            const auto word = value();
            if (!word) {
                return std::string(
                    "hue-fade: --format needs a value: chat, html, bbcode, ansi, json, minimessage or "
                    "legacy");
            }
            format = Lookup(kFormats, *word);
            if (!format) {
                return "hue-fade: unknown format '" + std::string(*word) +
                       "' (chat, html, bbcode, ansi, json, minimessage or legacy)";
            }
        } else if (name == "--invalid") {
            const auto word = value();
            if (!word) return std::string("hue-fade: --invalid needs a value: error or replace");
            const auto mode = Lookup(kInvalidModes, *word);
            if (!mode) return "hue-fade: unknown --invalid '" + std::string(*word) + "' (error or replace)";
            command.settings.invalid = *mode;
        } else if (name == "--input") {
            const auto file = value();
            if (!file || file->empty())
                return std::string("hue-fade: --input needs a file name, or - for standard input");
            command.inputs.emplace_back(*file);
        } else {
            return "hue-fade: unknown option '" + std::string(argument) + "' (see hue-fade --help)";
        }
    }
    if (command.preview && format && *format != OutputFormat::Ansi) {
        return std::string("hue-fade: --preview writes the ansi format; leave out --format or make it ansi");
    }
    FormatSettings& written = command.settings.format;
    written.format = command.preview ? OutputFormat::Ansi : format.value_or(OutputFormat::Chat);
    if (written.wavy && !CanShowWave(written.format)) {
        return "hue-fade: the " + std::string(NameOf(kFormats, written.format)) +
               " format cannot raise letters: leave out --wavy";
    }
    if (text && !command.inputs.empty()) return std::string("hue-fade: give TEXT or --input, not both");
    if (announce) {
        if (fadeOptions)
            return std::string("hue-fade: --announce takes no --colours, --space, --style or --wavy");
        command.mode = FadeCommand::Mode::Announce;
        command.settings.ramp.announce = true;
    }
    command.text = std::move(text);
    return command;
}

}  // namespace hue
