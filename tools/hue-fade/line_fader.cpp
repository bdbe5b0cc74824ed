#include "tools/hue-fade/hue_fade.h"

#include "tools/hue-fade/bytes/utf16_length.h"

namespace hue {
namespace {

RampSettings WithStep(RampSettings settings, std::size_t step) {
    settings.step = step;
    return settings;
}

}  // namespace

std::string RefusalMessage(const FadeResult& result, std::string_view where, std::size_t maxLength) {
    if (result.outcome == FadeResult::Outcome::NotUtf8)
        return "hue-fade: " + std::string(where) + " is not valid UTF-8";
    return "hue-fade: " + std::string(where) + " needs " + std::to_string(result.neededLength) +
           " characters, more than --max-length " + std::to_string(maxLength);
}

LineFader::LineFader(const FadeSettings& settings)
    : settings_(settings),
      decoder_(settings.invalid),
      grouper_(settings.grouping),
      writer_(&WriterAt(settings.ramp.step)),
      places_(WithStep(settings.ramp, 1)) {}

LineWriter& LineFader::WriterAt(std::size_t step) {
    std::unique_ptr<LineWriter>& writer = writers_[step];
    if (!writer) writer = MakeLineWriter(settings_.format, LineRamp(WithStep(settings_.ramp, step)));
    return *writer;
}

FadeResult LineFader::Fade(std::string_view line, OutputBuffer& output) {
    const std::optional<TextView> text = decoder_.Decode(line);
    if (!text) return {FadeResult::Outcome::NotUtf8};
    const GroupedLine groups = grouper_.Group(*text);
    if (settings_.maxLength) return FadeWithin(groups, *settings_.maxLength, output);
    writer_->Write(groups, output);
    return {};
}

std::optional<std::size_t> LineFader::RunsLength(std::size_t groups, std::size_t step) {
    const auto [kept, made] = runsLengths_.try_emplace({groups, step});
    if (!made) return kept->second;
    // The runs of the places: a run of places is a run of their groups.
    const LineWriter& writer = WriterAt(step);
    RampRuns(places_, (groups + step - 1) / step, writer.RunValues(), runs_);
    std::size_t length = 0;
    for (const ColourRun& run : runs_) {
        const std::optional<std::size_t> runLength = writer.RunLength(run.colour);
        if (!runLength) return kept->second = std::nullopt;
        length += *runLength;
    }
    return kept->second = length;
}

FadeResult LineFader::FadeWithin(const GroupedLine& line, std::size_t maxLength, OutputBuffer& output) {
    // Written once at the least step: the text's part of the length is the same at every step, so
    // the length at any other follows from the runs alone.
    const std::size_t least = settings_.ramp.step;
    trialSink_.text.clear();
    WriterAt(least).Write(line, trial_);
    trial_.Flush();
    const std::string_view written = trialSink_.text;
    const std::size_t length = Utf16Length(written) - 1;  // not the newline
    if (length <= maxLength) {
        output.Append(written);
        return {};
    }
    const std::size_t groups = line.GroupCount();
    const std::optional<std::size_t> runsAtLeast = RunsLength(groups, least);
    if (!runsAtLeast || groups <= least) return {FadeResult::Outcome::TooLong, length};
    const std::size_t textLength = length - *runsAtLeast;
    auto lengthAt = [&](std::size_t step) { return textLength + *RunsLength(groups, step); };
    // A step as long as the line gives it one colour, the shortest it can be.
    if (const std::size_t shortest = lengthAt(groups); shortest > maxLength)
        return {FadeResult::Outcome::TooLong, shortest};
    std::size_t step = least + 1;
    while (lengthAt(step) > maxLength) ++step;
    WriterAt(step).Write(line, output);
    return {};
}

}  // namespace hue
