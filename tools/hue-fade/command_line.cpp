#include "tools/hue-fade/command_line.h"

#include <array>

#include "fade/hex.h"

namespace hue {

const char kUsage[] =
    "usage: hue-fade [--colours C1,C2,C3,C4,C5] [--wavy] [--style bold|italic|strike|underline|none]\n"
    "                [--format chat|html|bbcode|ansi] [--preview] [--clusters] [--invalid=error|replace]\n"
    "                [--input FILE]... [TEXT]\n"
    "       hue-fade --announce [--format F] [--preview] [--clusters] [--invalid=I] [--input F]... [TEXT]\n"
    "       hue-fade --help\n"
    "       hue-fade --version\n"
    "\n"
    "Turns TEXT, or every line of the inputs (standard input when there are none), into chat markup\n"
    "that fades through five colours.\n"
    "Colours are RRGGBB hex, with or without '#'; the default is 0000FF,00FF00,0000FF,00FF00,0000FF.\n"
    "--wavy makes the letters bob; --style puts <b>, <i>, <s> or <u> in front.\n"
    "--announce writes the tool's announcement line instead. '--' ends the options.\n"
    "--format writes chat markup (the default), an HTML fragment, BBCode or terminal colours;\n"
    "--preview is --format ansi: control characters are shown as ^X, wavy lines take three rows.\n"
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

constexpr std::array<std::pair<std::string_view, TextStyle>, 5> kStyles = {
    {{"bold", TextStyle::Bold},
     {"italic", TextStyle::Italic},
     {"strike", TextStyle::Strike},
     {"underline", TextStyle::Underline},
     {"none", TextStyle::None}}};
constexpr std::array<std::pair<std::string_view, OutputFormat>, 4> kFormats = {
    {{"chat", OutputFormat::Chat},
     {"html", OutputFormat::Html},
     {"bbcode", OutputFormat::BbCode},
     {"ansi", OutputFormat::Ansi}}};
constexpr std::array<std::pair<std::string_view, InvalidInput>, 2> kInvalidModes = {
    {{"error", InvalidInput::Error}, {"replace", InvalidInput::Replace}}};

std::variant<Palette, std::string> ParsePalette(std::string_view list) {
    Palette palette{};
    std::size_t count = 0;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        const std::optional<ColourValue> colour = ParseChatColour(item);
        if (!colour) return "hue-fade: colour '" + std::string(item) + "' is not six hex digits RRGGBB";
        if (count < palette.size()) palette[count] = *colour;
        ++count;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    if (count != palette.size()) {
        return "hue-fade: --colours needs exactly five colours, got " + std::to_string(count);
    }
    return palette;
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
    bool preview = false;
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
            command.wavy = true;
            fadeOptions = true;
        } else if (name == "--preview" && !inlineValue) {
            preview = true;
        } else if (name == "--clusters" && !inlineValue) {
            command.clusters = true;
        } else if (name == "--announce" && !inlineValue) {
            announce = true;
        } else if (name == "--colours" || name == "--colors") {
            const auto list = value();
            if (!list) return std::string("hue-fade: --colours needs a value: C1,C2,C3,C4,C5");
            auto palette = ParsePalette(*list);
            if (auto* error = std::get_if<std::string>(&palette)) return *error;
            command.colours = std::get<Palette>(palette);
            fadeOptions = true;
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
            command.style = *known;
            fadeOptions = true;
        } else if (name == "--format") {
            const auto word = value();
            if (!word) return std::string("hue-fade: --format needs a value: chat, html, bbcode or ansi");
            format = Lookup(kFormats, *word);
            if (!format) {
                return "hue-fade: unknown format '" + std::string(*word) + "' (chat, html, bbcode or ansi)";
            }
        } else if (name == "--invalid") {
            const auto word = value();
            if (!word) return std::string("hue-fade: --invalid needs a value: error or replace");
            const auto mode = Lookup(kInvalidModes, *word);
            if (!mode) return "hue-fade: unknown --invalid '" + std::string(*word) + "' (error or replace)";
            command.invalid = *mode;
        } else if (name == "--input") {
            const auto file = value();
            if (!file || file->empty())
                return std::string("hue-fade: --input needs a file name, or - for standard input");
            command.inputs.emplace_back(*file);
        } else {
            return "hue-fade: unknown option '" + std::string(argument) + "' (see hue-fade --help)";
        }
    }
    if (preview && format && *format != OutputFormat::Ansi) {
        return std::string("hue-fade: --preview writes the ansi format; leave out --format or make it ansi");
    }
    command.format = preview ? OutputFormat::Ansi : format.value_or(OutputFormat::Chat);
    if (text && !command.inputs.empty()) return std::string("hue-fade: give TEXT or --input, not both");
    if (announce) {
        if (fadeOptions) return std::string("hue-fade: --announce takes no --colours, --style or --wavy");
        command.mode = FadeCommand::Mode::Announce;
    }
    command.text = std::move(text);
    return command;
}

}  // namespace hue
