#include "tools/hue-fade/hue_fade.h"

namespace hue {

LineFader::LineFader(const FadeSettings& settings)
    : decoder_(settings.invalid),
      grouper_(settings.grouping),
      writer_(MakeLineWriter(settings.format, LineRamp(settings.ramp))) {}

bool LineFader::Fade(std::string_view line, OutputBuffer& output) {
    const std::optional<TextView> text = decoder_.Decode(line);
    if (!text) return false;
    writer_->Write(grouper_.Group(*text), output);
    return true;
}

}  // namespace hue
