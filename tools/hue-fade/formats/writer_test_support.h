#pragma once

// What the writers' tests share: a line faded into a string, the colours the ramp gives its groups,
// and test lines that cross the lengths where a writer changes how it writes.
#include <cstdio>
#include <string>
#include <vector>

#include "fade/utf8.h"
#include "tools/hue-fade/hue_fade.h"

namespace hue::test {

class StringSink final : public ByteSink {
  public:
    bool Write(std::string_view bytes) override {
        text.append(bytes);
        return true;
    }
    std::string text;
};

// The lines `settings` makes of `lines`, each with its newline.
inline std::string Faded(const FadeSettings& settings, const std::vector<std::string>& lines) {
    StringSink sink;
    OutputBuffer output(sink);
    LineFader fader(settings);
    for (const std::string& line : lines) fader.Fade(line, output);
    output.Flush();
    return sink.text;
}

inline std::string Faded(const FadeSettings& settings, const std::string& line) {
    return Faded(settings, std::vector<std::string>{line});
}

// "RRGGBB" of a colour shown, red first.
inline std::string Hex(ColourValue shown) {
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", shown & 0xFF, (shown >> 8) & 0xFF, (shown >> 16) & 0xFF);
    return text;
}

// The colour of every group of a line of `groups` groups, in hex.
inline std::vector<std::string> RampHex(const FadeSettings& settings, std::size_t groups) {
    std::vector<ColourValue> colours;
    LineRamp(settings.ramp).Colours(groups, colours);
    std::vector<std::string> hex;
    for (const ColourValue c : colours) hex.push_back(Hex(c));
    return hex;
}

// A text that mixes what the writers treat apart, as UTF-8.
inline const std::string kMixedText =
    "Hi <b>&\"\\ x\xC3\xA9 e\xCC\x81 \xF0\x9F\x87\xA9\xF0\x9F\x87\xAA "
    "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB "
    "plain ascii text that runs on and on for a while, ";

// The mixed text repeated to about `length` code points, cut between whole UTF-8 sequences.
inline std::string MixedLine(std::size_t length) {
    std::string line;
    while (DecodeUtf8(line)->size() < length) line += kMixedText;
    Text text = *DecodeUtf8(line);
    text.resize(length);
    return EncodeUtf8(text);
}

// Lengths on both sides of where writers stop keeping a line's markup, and of the pieces a long
// line's colours are worked out in.
inline const std::size_t kLengths[] = {0, 1, 2, 7, 255, 256, 257, 300, 4097, 9000};

}  // namespace hue::test
