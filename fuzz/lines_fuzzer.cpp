// Feeds random settings and random bytes through hue-fade's whole line path (decoding, grouping, the
// ramp and every writer) and checks what comes out: valid UTF-8; for JSON, an array of components
// that parses and whose texts are the line's; for the terminal, no raw control character; for the
// chat's own fade, exactly the length the engine predicts. Any other fault is the sanitizers'.
//
// Input: format, flags, style, the number of colours, three bytes per colour, then the line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fade/five_colour_fade.h"
#include "fade/utf8.h"
#include "tools/hue-fade/hue_fade.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

class StringSink final : public hue::ByteSink {
  public:
    bool Write(std::string_view bytes) override {
        text.append(bytes);
        return true;
    }
    std::string text;
};

// A JSON reader just strong enough for one line of text components: it parses the array and
// gathers the decoded "text" of every component.
class JsonLine {
  public:
    explicit JsonLine(std::string_view json) : json_(json) {}

    // False when the line is not a JSON array of strings and objects of strings and true.
    bool Parse(std::string& texts) {
        if (!Take('[')) return false;
        do {
            if (Peek() == '"') {
                std::string text;
                if (!String(text)) return false;
                texts += text;
            } else if (!Component(texts)) {
                return false;
            }
        } while (Take(','));
        return Take(']') && at_ == json_.size();
    }

  private:
    char Peek() const { return at_ < json_.size() ? json_[at_] : '\0'; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }
    bool Component(std::string& texts) {
        if (!Take('{')) return false;
        do {
            std::string key, value;
            if (!String(key) || !Take(':')) return false;
            if (json_.substr(at_, 4) == "true") {
                at_ += 4;
            } else if (!String(value)) {
                return false;
            }
            if (key == "text") texts += value;
        } while (Take(','));
        return Take('}');
    }
    bool String(std::string& out) {
        if (!Take('"')) return false;
        while (at_ < json_.size() && json_[at_] != '"') {
            const auto c = static_cast<unsigned char>(json_[at_++]);
            if (c < 0x20) return false;  // JSON takes no raw control character in a string
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            const char escape = Peek();
            ++at_;
            if (escape == '"' || escape == '\\' || escape == '/') {
                out += escape;
            } else if (escape == 'u' && at_ + 4 <= json_.size()) {
                const unsigned long unit =
                    std::strtoul(std::string(json_.substr(at_, 4)).c_str(), nullptr, 16);
                if (unit >= 0x20) return false;  // only controls are escaped so
                out += static_cast<char>(unit);
                at_ += 4;
            } else {
                return false;
            }
        }
        return Take('"');
    }

    std::string_view json_;
    std::size_t at_ = 0;
};

// No C0 control but tab and newline, no DEL and no C1 control, once our own colour escapes
// ("ESC[0" ... "m") are taken out.
bool HasNoRawControls(const hue::Text& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == 0x1B && i + 2 < text.size() && text[i + 1] == '[' && text[i + 2] == '0') {
            while (i < text.size() && text[i] != 'm') ++i;
            continue;
        }
        if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    hue::FadeSettings settings;
    hue::FormatSettings& format = settings.format;
    format.format = static_cast<hue::OutputFormat>(data[0] % 7);
    const std::uint8_t flags = data[1];
    format.wavy = (flags & 1) != 0 && hue::CanShowWave(format.format);
    settings.grouping = (flags & 2) != 0 ? hue::Grouping::Clusters : hue::Grouping::CodePoints;
    settings.ramp.space = (flags & 4) != 0 ? hue::MixingSpace::Oklab : hue::MixingSpace::Rgb;
    settings.ramp.announce = (flags & 8) != 0;
    settings.invalid = (flags & 16) != 0 ? hue::InvalidInput::Replace : hue::InvalidInput::Error;
    format.terminal.coloured = (flags & 32) != 0;
    format.terminal.depth = static_cast<hue::TerminalDepth>((flags >> 6) % 3);
    format.style = static_cast<hue::TextStyle>(data[2] % 5);
    const std::size_t count = 2 + data[3] % 15;
    if (size < 4 + 3 * count) return 0;
    settings.ramp.colours.clear();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint8_t* c = data + 4 + 3 * k;
        settings.ramp.colours.push_back(hue::ComposeColour(c[0], c[1], c[2]));
    }
    const std::string_view line(reinterpret_cast<const char*>(data) + 4 + 3 * count, size - 4 - 3 * count);

    StringSink sink;
    hue::OutputBuffer output(sink);
    hue::LineFader fader(settings);
    const bool faded = static_cast<bool>(fader.Fade(line, output));
    output.Flush();
    const std::string& out = sink.text;

    const std::optional<hue::Text> input = hue::DecodeUtf8(line);
    Check(faded == (input.has_value() || settings.invalid == hue::InvalidInput::Replace));
    if (!faded) {
        Check(out.empty());
        return 0;
    }
    const std::optional<hue::Text> written = hue::DecodeUtf8(out);
    Check(written.has_value());
    Check(!out.empty() && out.back() == '\n');

    if (format.format == hue::OutputFormat::Json) {
        std::string texts;
        Check(JsonLine(std::string_view(out).substr(0, out.size() - 1)).Parse(texts));
        if (input) Check(texts == line);
    }
    if (format.format == hue::OutputFormat::Ansi) Check(HasNoRawControls(*written));
    if (format.format == hue::OutputFormat::Chat && input && count == 5 && !settings.ramp.announce &&
        settings.ramp.space == hue::MixingSpace::Rgb && settings.grouping == hue::Grouping::CodePoints) {
        const std::size_t styleTag = hue::ChatStyleTag(format.style).size();
        Check(out.size() == styleTag + hue::FadeMarkupLength(*input, format.wavy) + 1);
    }
    return 0;
}
