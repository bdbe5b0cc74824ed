#pragma once

#include <memory>

#include "fade/text_style.h"
#include "tools/hue-fade/bytes/output_buffer.h"
#include "tools/hue-fade/formats/terminal_palette.h"
#include "tools/hue-fade/ramp/line_ramp.h"
#include "tools/hue-fade/text/character_groups.h"

namespace hue {

// What a faded line is written as: chat markup, an HTML fragment, BBCode, terminal colours, or one of
// the Minecraft forms: JSON text components, MiniMessage, legacy ampersand codes.
enum class OutputFormat { Chat, Html, BbCode, Ansi, Json, MiniMessage, Legacy };

// Whether the format can raise and lower letters, as --wavy does.
bool CanShowWave(OutputFormat format);

struct FormatSettings {
    OutputFormat format = OutputFormat::Chat;
    TextStyle style = TextStyle::None;
    bool wavy = false;
    TerminalColours terminal;  // for the terminal's form: whether it colours, and at which depth
};

// Writes faded lines in one format. Each writer keeps what it works out per line length, and picks
// its way of writing when it is made and from the line's length alone.
class LineWriter {
  public:
    virtual ~LineWriter() = default;
    // Writes the line, every group in the colour the ramp gives it, and a newline.
    virtual void Write(const GroupedLine& line, OutputBuffer& output) = 0;
};

std::unique_ptr<LineWriter> MakeLineWriter(const FormatSettings& settings, const LineRamp& ramp);

}  // namespace hue
