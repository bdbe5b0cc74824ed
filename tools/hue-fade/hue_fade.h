#pragma once

// hue-fade as a library: lines of UTF-8 in, faded lines out, in any of its formats. The command and
// the web page are front ends over it; it reads and writes nothing itself.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/hue-fade/bytes/output_buffer.h"
#include "tools/hue-fade/formats/line_writer.h"
#include "tools/hue-fade/ramp/colour_runs.h"
#include "tools/hue-fade/ramp/length_cache.h"
#include "tools/hue-fade/ramp/line_ramp.h"
#include "tools/hue-fade/text/character_groups.h"
#include "tools/hue-fade/text/line_decoder.h"

namespace hue {

struct FadeSettings {
    RampSettings ramp;
    Grouping grouping = Grouping::CodePoints;
    FormatSettings format;
    InvalidInput invalid = InvalidInput::Error;
    // The most UTF-16 units a written line may take, its newline not counted: each line takes the
    // smallest step, from ramp.step on, with which it fits.
    std::optional<std::size_t> maxLength;
};

// What became of a line.
struct FadeResult {
    enum class Outcome { Faded, NotUtf8, TooLong };
    Outcome outcome = Outcome::Faded;
    std::size_t neededLength = 0;  // for TooLong: its length in one colour, or at the least step
    explicit operator bool() const { return outcome == Outcome::Faded; }
};

// hue-fade's words for a line it did not fade: "hue-fade: WHERE is not valid UTF-8", or the length
// the line needs beside `maxLength`.
std::string RefusalMessage(const FadeResult& result, std::string_view where, std::size_t maxLength);

// Fades line after line, keeping its buffers and what it worked out for earlier lines.
class LineFader {
  public:
    explicit LineFader(const FadeSettings& settings);

    // Writes one line of UTF-8, without its line ending, faded: decoded into code points, cut into
    // groups, each group given its colour and the whole written in the format (straight from its
    // bytes where the writer can). Nothing is written for a line that is not valid UTF-8 (when such
    // lines are refused) or that does not fit.
    FadeResult Fade(std::string_view line, OutputBuffer& output);
    // Fades whole lines from the start of `lines`, each ended by "\n" (a "\r" before it is no part
    // of the line), as Fade would, while the writer takes them from their bytes with no more looking:
    // short lines of ASCII, most of a file. Stops before the first line that takes Fade itself.
    LinesTaken FadeLines(std::string_view lines, OutputBuffer& output);
    // Whether FadeLines takes any lines with these settings.
    bool TakesLines() const;

  private:
    // The writer of the lines whose neighbouring groups share colours `step` at a time.
    LineWriter& WriterAt(std::size_t step);
    // What the runs of a line of `groups` groups at `step` add beside its text, in UTF-16 units.
    std::optional<std::size_t> RunsLength(std::size_t groups, std::size_t step);
    // Writes a line of `groups` groups at the least step that fits it, by `write(writer)`, which
    // writes it with the writer of a step.
    template <class WriteFn>
    FadeResult FadeWithin(std::size_t groups, std::size_t maxLength, WriteFn&& write, OutputBuffer& output);
    // Fade, for every line that the writer does not take from its bytes alone: its code points and
    // groups worked out, except where a length limit leaves a line of ASCII to the writer after all.
    [[gnu::noinline]] FadeResult FadeDecoded(std::string_view line, OutputBuffer& output);
    // Whether every code point of the line is a group of its own, as it is of every line unless
    // grapheme clusters are the groups: then only of a line of ASCII without a carriage return.
    bool EveryCodePointAGroup(std::string_view line) const;
    // Whether the line is ASCII and every character a group of its own, in one look.
    bool IsAsciiOfOneGroupEach(std::string_view line) const;

    FadeSettings settings_;
    LineDecoder decoder_;
    Grouper grouper_;
    std::map<std::size_t, std::unique_ptr<LineWriter>> writers_;
    LineWriter* writer_;  // at the settings' step, which most lines take
    // Which lines it may write from their bytes alone; a writer that takes every valid line does
    // so only with no length limit.
    LineWriter::ByteLines byteLines_;
    // For the length limit: the runs of other steps.
    LineRamp places_;
    std::vector<ColourRun> runs_;
    // RunsLength by the line's groups, at every step tried so far: lines of one length share it.
    struct StepLength {
        bool made = false;
        std::optional<std::size_t> length;  // nothing when a run's length cannot be told
    };
    LengthCache<std::vector<StepLength>> runsLengths_;
    // What the last line of as many groups took: its step and that step's writer; and, once a line
    // needed more than the least step, the length its runs add there and its text's part of the
    // length (the same at every step).
    struct LastStep {
        std::size_t step = 0;
        LineWriter* writer = nullptr;
        std::size_t runsLength = 0;
        std::optional<std::size_t> textLength;
    };
    LengthCache<LastStep> lastSteps_;
};

}  // namespace hue
