#include "tools/hue-fade/formats/compact_gradient_writer.h"

#include <charconv>

#include "tools/hue-fade/bytes/hex_digits.h"
#include "tools/hue-fade/bytes/put.h"
#include "tools/hue-fade/bytes/run_bytes.h"
#include "tools/hue-fade/formats/minimessage_text.h"

namespace hue {

CompactGradientWriter::CompactGradientWriter(const FormatSettings& settings, const LineRamp& ramp) {
    const RampSettings& colours = ramp.Settings();
    opening_ = std::string(MiniMessageStyleTag(settings.style)) + "<gradient";
    for (const ColourValue colour : colours.colours) {
        const std::uint64_t hex = HexDigits(colour);
        opening_ += ":#";
        opening_.append(reinterpret_cast<const char*>(&hex), 6);
    }
    if (colours.phase != 0) {
        // The shortest text that reads back as the same double.
        char phase[32];
        const auto written = std::to_chars(phase, phase + sizeof phase, colours.phase);
        opening_ += ':';
        opening_.append(phase, written.ptr);
    }
    opening_ += '>';
    closing_ = "</gradient>";
    const std::string_view style = MiniMessageStyleTag(settings.style);
    if (!style.empty()) closing_ += "</" + std::string(style.substr(1));
}

void CompactGradientWriter::Write(const GroupedLine& line, OutputBuffer& output) {
    // The text is copied sixteen bytes at a time, so the room goes sixteen past it.
    char* out = output.Reserve(opening_.size() + closing_.size() + line.text.size() * 5 + 1 + 16);
    out = Put(out, opening_);
    RunBytes bytes(line);
    out = PutRunTextOrBytes(out, line.text, bytes, line.text.data() + line.text.size(), kMiniMessageEscapes,
                            PutMiniMessageCharacter);
    out = Put(out, closing_);
    *out++ = '\n';
    output.Commit(out);
}

bool CompactGradientWriter::WriteBytes(std::string_view bytes, OutputBuffer& output) {
    // An escape doubles a byte; the bytes are copied sixteen at a time.
    char* out = output.Reserve(opening_.size() + closing_.size() + bytes.size() * 2 + 1 + 16);
    out = Put(out, opening_);
    out = PutRunBytes(out, bytes, kMiniMessageEscapes, PutMiniMessageCharacter);
    out = Put(out, closing_);
    *out++ = '\n';
    output.Commit(out);
    return true;
}

}  // namespace hue
