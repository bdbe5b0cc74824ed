#pragma once

// What the writers' tests share: a line faded into a string, the colours the ramp gives its groups,
// and test lines that cross the lengths where a writer changes how it writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fade/span_fade.h"
#include "fade/utf8.h"
#include "tools/hue-fade/hue_fade.h"
#include "tools/hue-fade/text/grapheme_clusters.h"

namespace hue::test {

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

// A run of one colour read back out of a line: its colour, its raise and its text, unescaped.
struct ReadRun {
    std::string hex;
    std::string text;
    int raise = 0;
};

// Whether the runs read out of a line of `text` written with `settings` carry the text, every group
// whole inside one run in the colour the ramp gives it (and with the wave, its raise), and no run
// could have gone on into the next.
inline testing::AssertionResult RunsFollowTheRamp(const std::vector<ReadRun>& runs, const Text& text,
                                                  const FadeSettings& settings) {
    std::vector<std::size_t> ends;
    if (settings.grouping == Grouping::Clusters) {
        FindGraphemeClusters(text, ends);
    } else {
        for (std::size_t i = 1; i <= text.size(); ++i) ends.push_back(i);
    }
    const std::vector<std::string> colours = RampHex(settings, ends.size());
    std::size_t group = 0, start = 0;
    std::string back;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (r > 0 && runs[r].hex == runs[r - 1].hex && runs[r].raise == runs[r - 1].raise)
            return testing::AssertionFailure() << "run " << r << " could have gone on";
        const std::size_t end = start + DecodeUtf8(runs[r].text)->size();
        if (end == start) return testing::AssertionFailure() << "run " << r << " is empty";
        for (; start < end; ++group) {
            if (group == ends.size())
                return testing::AssertionFailure() << "run " << r << " runs past the line";
            const int raise = settings.format.wavy ? WaveRaise(WaveCounterAt(group + 1)) : 0;
            if (runs[r].hex != colours[group] || runs[r].raise != raise) {
                return testing::AssertionFailure()
                       << "group " << group << " is " << runs[r].hex << " raised " << runs[r].raise
                       << ", not " << colours[group] << " raised " << raise;
            }
            start = ends[group];
        }
        if (start != end) return testing::AssertionFailure() << "run " << r << " ends inside a group";
        back += runs[r].text;
    }
    if (group != ends.size())
        return testing::AssertionFailure() << "only " << group << " groups of " << ends.size();
    if (back != EncodeUtf8(text))
        return testing::AssertionFailure() << "the text is not the line's: " << back;
    return testing::AssertionSuccess();
}

}  // namespace hue::test
