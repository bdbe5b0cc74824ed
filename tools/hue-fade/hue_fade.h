#pragma once

// hue-fade as a library: lines of UTF-8 in, faded lines out, in any of its formats. The command and
// the web page are front ends over it; it reads and writes nothing itself.
#include <memory>
#include <string_view>

#include "tools/hue-fade/bytes/output_buffer.h"
#include "tools/hue-fade/formats/line_writer.h"
#include "tools/hue-fade/ramp/line_ramp.h"
#include "tools/hue-fade/text/character_groups.h"
#include "tools/hue-fade/text/line_decoder.h"

namespace hue {

struct FadeSettings {
    RampSettings ramp;
    Grouping grouping = Grouping::CodePoints;
    FormatSettings format;
    InvalidInput invalid = InvalidInput::Error;
};

// Fades line after line, keeping its buffers and what it worked out for earlier lines.
class LineFader {
  public:
    explicit LineFader(const FadeSettings& settings);

    // Writes one line of UTF-8, without its line ending, faded: decoded into code points, cut into
    // groups, each group given its colour and the whole written in the format. False when the line
    // is not valid UTF-8 and such lines are refused; nothing is written then.
    bool Fade(std::string_view line, OutputBuffer& output);

  private:
    LineDecoder decoder_;
    Grouper grouper_;
    std::unique_ptr<LineWriter> writer_;
};

}  // namespace hue
