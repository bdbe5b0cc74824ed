#include "tools/hue-fade/formats/compact_gradient_writer.h"

#include <charconv>

#include "tools/hue-fade/bytes/hex_digits.h"
#include "tools/hue-fade/bytes/put.h"
#include "tools/hue-fade/bytes/run_bytes.h"
#include "tools/hue-fade/formats/minimessage_text.h"

namespace hue {

namespace {

std::string OpeningTags(const FormatSettings& settings, const RampSettings& colours) {
    std::string opening = std::string(MiniMessageStyleTag(settings.style)) + "<gradient";
    for (const ColourValue colour : colours.colours) {
        const std::uint64_t hex = HexDigits(colour);
        opening += ":#";
        opening.append(reinterpret_cast<const char*>(&hex), 6);
    }
    if (colours.phase != 0) {
        // The shortest text that reads back as the same double.
        char phase[32];
        const auto written = std::to_chars(phase, phase + sizeof phase, colours.phase);
        opening += ':';
        opening.append(phase, written.ptr);
    }
    return opening + '>';
}

std::string ClosingTags(const FormatSettings& settings) {
    std::string closing = "</gradient>";
    const std::string_view style = MiniMessageStyleTag(settings.style);
    if (!style.empty()) closing += "</" + std::string(style.substr(1));
    return closing + '\n';
}

}  // namespace

CompactGradientWriter::CompactGradientWriter(const FormatSettings& settings, const LineRamp& ramp)
    : opening_(OpeningTags(settings, ramp.Settings())), closing_(ClosingTags(settings)) {}

void CompactGradientWriter::Write(const GroupedLine& line, OutputBuffer& output) {
    // The text is copied sixteen bytes at a time, so the room goes sixteen past it, as it does past
    // the markup.
    char* out = output.Reserve(opening_.size() + closing_.size() + line.text.size() * 5 + 16);
    out = opening_.Put(out);
    RunBytes bytes(line);
    out = PutRunTextOrBytes(out, line.text, bytes, line.text.data() + line.text.size(), kMiniMessageEscapes,
                            PutMiniMessageCharacter);
    output.Commit(closing_.Put(out));
}

bool CompactGradientWriter::WriteBytes(std::string_view bytes, OutputBuffer& output) {
    // An escape doubles a byte; the bytes are copied sixteen at a time.
    char* out = output.Reserve(opening_.size() + closing_.size() + bytes.size() * 2 + 16);
    out = opening_.Put(out);
    out = PutRunBytes(out, bytes, kMiniMessageEscapes, PutMiniMessageCharacter);
    output.Commit(closing_.Put(out));
    return true;
}

LinesTaken CompactGradientWriter::WriteLines(std::string_view lines, OutputBuffer& output) {
    // Any line of ASCII, however long: the tag is the same for every line.
    return TakePlainLines(lines, kOnlyBeyondAscii, lines.size(), [this, &output](std::string_view line) {
        return CompactGradientWriter::WriteBytes(line, output);
    });
}

}  // namespace hue
