#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "fade/text_style.h"
#include "tools/hue-fade/bytes/output_buffer.h"
#include "tools/hue-fade/bytes/plain_lines.h"
#include "tools/hue-fade/formats/terminal_palette.h"
#include "tools/hue-fade/ramp/colour_runs.h"
#include "tools/hue-fade/ramp/line_ramp.h"
#include "tools/hue-fade/text/character_groups.h"

namespace hue {

// What a faded line is written as: chat markup, an HTML fragment, BBCode, terminal colours, one of
// the Minecraft forms (JSON text components, MiniMessage, legacy &#RRGGBB codes, Bukkit's
// &x&r&r&g&g&b&b codes), or a template of the user's for every run of one colour.
enum class OutputFormat { Chat, Html, BbCode, Ansi, Json, MiniMessage, Legacy, Bukkit, Template };

// Every format by the name --format gives it.
inline constexpr std::array<std::pair<std::string_view, OutputFormat>, 9> kFormatNames = {
    {{"chat", OutputFormat::Chat},
     {"html", OutputFormat::Html},
     {"bbcode", OutputFormat::BbCode},
     {"ansi", OutputFormat::Ansi},
     {"json", OutputFormat::Json},
     {"minimessage", OutputFormat::MiniMessage},
     {"legacy", OutputFormat::Legacy},
     {"bukkit", OutputFormat::Bukkit},
     {"template", OutputFormat::Template}}};
std::string_view FormatName(OutputFormat format);

// Whether the format can raise and lower letters, as --wavy does.
bool CanShowWave(OutputFormat format);

struct FormatSettings {
    OutputFormat format = OutputFormat::Chat;
    TextStyle style = TextStyle::None;
    bool wavy = false;
    TerminalColours terminal;         // for the terminal's form: whether it colours, and at which depth
    std::string codeCharacter = "&";  // for legacy and Bukkit codes: '&', or '§' in UTF-8
    std::string runTemplate;          // for the template format (TemplateWriter)
    bool compact = false;             // MiniMessage as one <gradient> tag (CompactGradientWriter)
};

// Writes faded lines in one format. Each writer keeps what it works out per line length, and picks
// its way of writing when it is made and from the line's length alone.
class LineWriter {
  public:
    virtual ~LineWriter() = default;
    // Writes the line, every group in the colour the ramp gives it, and a newline.
    virtual void Write(const GroupedLine& line, OutputBuffer& output) = 0;

    // What a run of one colour adds to a line beside its text, in UTF-16 units (as a game counts a
    // chat line), for a run of the value RunValues gives; so a line's length at another step follows
    // from its runs alone. Nothing for a writer whose runs do not follow the colours.
    virtual std::optional<std::size_t> RunLength(ColourValue value) const = 0;

    // What the writer makes of the ramp's colours before it looks for runs; none by default.
    virtual ColourMapping RunValues() const { return {}; }

    // Which lines the writer may write from their bytes alone, by WriteBytes, with no code points or
    // groups worked out: none, lines whose every code point is a group, or every line of valid UTF-8.
    enum class ByteLines { None, CodePoints, Valid };
    virtual ByteLines TakesBytes() const { return ByteLines::None; }
    // Writes such a line as Write would, when it does from its bytes; false, with nothing written,
    // when it does not (a line of Valid is always written). A writer of CodePoints refuses for itself a
    // line that is not valid UTF-8.
    virtual bool WriteBytes(std::string_view, OutputBuffer&) { return false; }
    // Writes whole lines from the start of `lines`, each ended by "\n" (a "\r" before it is no part
    // of the line), as WriteBytes would, while they are lines of ASCII that it writes with no more
    // looking (most lines of a file); stops before the first other line. For a writer that takes
    // bytes, of lines whose every code point is a group. None by default.
    virtual LinesTaken WriteLines(std::string_view, OutputBuffer&) { return {}; }
    // Whether WriteLines takes any lines.
    virtual bool WritesLines() const { return false; }
};

std::unique_ptr<LineWriter> MakeLineWriter(const FormatSettings& settings, const LineRamp& ramp);

}  // namespace hue
