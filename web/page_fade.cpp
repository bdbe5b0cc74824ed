// The web page's way into hue-fade's line path: the page's options, as hue-fade's own arguments, and
// its text in; the faded text (or with --decode the text read back), or hue-fade's error message, out. The
// options are read by hue-fade's own command line parser, so the page takes and refuses exactly what the
// command does, with the same words. A plain C interface: the page reaches it through the WebAssembly
// module's exports.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/hue-fade/cli/command_line.h"
#include "tools/hue-fade/hue_fade.h"
#include "tools/hue-fade/reading/lines_read_back.h"
#include "tools/hue-fade/text/text_lines.h"

namespace {

// The last call's answer, kept until the next so the page can read it from memory.
struct Answer {
    bool ok = false;
    std::string text;
};
Answer answer;

// What the lines written into `output` come to on the page: all of them, without the last newline.
Answer Shown(hue::OutputBuffer& output, hue::StringSink& sink) {
    output.Flush();
    if (sink.text.ends_with('\n')) sink.text.pop_back();
    return {true, std::move(sink.text)};
}

// Fades the text line by line as hue-fade fades TEXT; the first refused line is the answer.
Answer FadeText(const hue::FadeCommand& command, std::string_view text) {
    hue::LineFader fader(command.settings);
    hue::StringSink sink;
    hue::OutputBuffer output(sink);
    std::optional<std::string> refusal;
    hue::ForEachTextLine(text, [&](std::string_view line, const std::string& where) {
        if (refusal) return false;
        const hue::FadeResult faded = fader.Fade(line, output);
        if (!faded) refusal = hue::RefusalMessage(faded, where, command.settings.maxLength.value_or(0));
        return static_cast<bool>(faded);
    });
    if (refusal) return {false, *refusal};
    return Shown(output, sink);
}

// Reads the text's lines back as hue-fade --decode reads TEXT; the first refused line is the answer.
Answer ReadTextBack(const hue::FadeCommand& command, std::string_view text) {
    hue::LinesReadBack reader(command.settings.format, command.settings.grouping);
    hue::StringSink sink;
    hue::OutputBuffer output(sink);
    std::optional<std::string> refusal;
    hue::ForEachTextLine(text, [&](std::string_view line, const std::string& where) {
        if (refusal) return false;
        if (reader.Take(line, output) == hue::LinesReadBack::Taken::NotValid)
            refusal = reader.NotValidMessage(where);
        return !refusal;
    });
    if (!refusal && !reader.End()) refusal = reader.EndedInsideMessage("TEXT");
    if (refusal) return {false, *refusal};
    return Shown(output, sink);
}

}  // namespace

extern "C" {

// Fades `text` (UTF-8, `textLength` bytes), or reads it back, with the options in `arguments`:
// `argumentsLength` bytes of hue-fade arguments, each ended by a zero byte. True when it was faded or read;
// hue_fade_answer() and hue_fade_answer_length() then hold the text, otherwise hue-fade's error message.
EMSCRIPTEN_KEEPALIVE bool hue_fade(const char* arguments, std::size_t argumentsLength, const char* text,
                                   std::size_t textLength) {
    std::vector<std::string_view> words;
    std::string_view rest(arguments, argumentsLength);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\0');
        words.push_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    const hue::ParseResult parsed = hue::ParseCommandLine(words);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        answer = {false, *error};
        return false;
    }
    hue::FadeCommand command = std::get<hue::FadeCommand>(parsed);
    const bool decode = command.mode == hue::FadeCommand::Mode::Decode;
    if ((command.mode != hue::FadeCommand::Mode::Fade && !decode) || !command.inputs.empty() ||
        command.text) {
        answer = {false, "hue-fade: the page fades its text box only"};
        return false;
    }
    if (decode) {
        answer = ReadTextBack(command, std::string_view(text, textLength));
        return answer.ok;
    }
    // The preview's terminal colours are always shown, at the depth it asks for (24-bit by default).
    if (command.preview)
        command.settings.format.terminal = {true, command.depth.value_or(hue::TerminalDepth::TrueColour)};
    answer = FadeText(command, std::string_view(text, textLength));
    return answer.ok;
}

EMSCRIPTEN_KEEPALIVE const char* hue_fade_answer() { return answer.text.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t hue_fade_answer_length() { return answer.text.size(); }

// Memory for the page to write its arguments and text into.
EMSCRIPTEN_KEEPALIVE char* hue_fade_buffer(std::size_t bytes) {
    static std::string buffer;
    buffer.resize(bytes);
    return buffer.data();
}

}  // extern "C"
