#include "tools/hue-fade/hue_fade.h"

#include <algorithm>

#include "fade/utf8.h"
#include "tools/hue-fade/bytes/ascii_copy.h"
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
      byteLines_(writer_->TakesBytes()),
      places_(WithStep(settings.ramp, 1)) {}

LineWriter& LineFader::WriterAt(std::size_t step) {
    std::unique_ptr<LineWriter>& writer = writers_[step];
    if (!writer) writer = MakeLineWriter(settings_.format, LineRamp(WithStep(settings_.ramp, step)));
    return *writer;
}

template <class WriteFn>
FadeResult LineFader::FadeWithin(std::size_t groups, std::size_t maxLength, WriteFn&& write,
                                 OutputBuffer& output) {
    const std::size_t least = settings_.ramp.step;
    // Written once, at the step the last line of as many groups took (lines of one length mostly
    // take one step), at first the least.
    LastStep& last = lastSteps_.For(groups, [this, least](std::size_t, LastStep& kept) {
        kept = {least, writer_, 0, std::nullopt};
    });
    const std::size_t tried = last.step;
    const std::size_t before = output.Committed();
    write(*last.writer);
    const std::size_t bytes = output.Committed() - before;
    const std::size_t length = Utf16Length(output.Last(bytes)) - 1;  // not the newline
    if (tried == least && length <= maxLength) return {};
    const std::optional<std::size_t> runsTried =
        last.textLength ? last.runsLength : RunsLength(groups, tried);
    if (!runsTried) {
        // The runs do not tell the length, so only the least step is ever tried.
        output.TakeBack(bytes);
        return {FadeResult::Outcome::TooLong, length};
    }
    // The text's part of the length is the same at every step, so the length at any other step
    // follows from its runs alone.
    const std::size_t textLength = length - *runsTried;
    // As long a text as the last line's takes the same least step.
    if (textLength == last.textLength) return {};
    auto lengthAt = [&](std::size_t step) { return textLength + *RunsLength(groups, step); };
    // A step as long as the line gives it one colour, the shortest it can be.
    const std::size_t longest = std::max(groups, least);
    if (const std::size_t shortest = lengthAt(longest); shortest > maxLength) {
        output.TakeBack(bytes);
        return {FadeResult::Outcome::TooLong, shortest};
    }
    std::size_t step = least;
    while (lengthAt(step) > maxLength) ++step;
    last = {step, &WriterAt(step), *RunsLength(groups, step), textLength};
    if (step == tried) return {};
    output.TakeBack(bytes);
    write(*last.writer);
    return {};
}

FadeResult LineFader::Fade(std::string_view line, OutputBuffer& output) {
    // The one tag of the compact gradient has no runs to fit a length limit with. A short line of
    // ASCII is told so without a call.
    if (byteLines_ == LineWriter::ByteLines::Valid && !settings_.maxLength &&
        (!HoldsBeyondAsciiOrAnyOf(line, kOnlyBeyondAscii) || IsValidUtf8(line))) {
        writer_->WriteBytes(line, output);
        return {};
    }
    // Most lines go this way, at the cost of a few calls.
    if (byteLines_ == LineWriter::ByteLines::CodePoints && !settings_.maxLength &&
        EveryCodePointAGroup(line) && writer_->WriteBytes(line, output))
        return {};
    return FadeDecoded(line, output);
}

bool LineFader::TakesLines() const {
    // Lines taken at once are taken as lines of code points, each its own group; clusters and a
    // length limit have more to work out for each line.
    return writer_->WritesLines() && !settings_.maxLength && settings_.grouping == Grouping::CodePoints;
}

LinesTaken LineFader::FadeLines(std::string_view lines, OutputBuffer& output) {
    return TakesLines() ? writer_->WriteLines(lines, output) : LinesTaken{};
}

FadeResult LineFader::FadeDecoded(std::string_view line, OutputBuffer& output) {
    if (byteLines_ == LineWriter::ByteLines::CodePoints && settings_.maxLength &&
        IsAsciiOfOneGroupEach(line)) {
        // Its code points and groups are worked out only for a writer that cannot do without.
        std::optional<GroupedLine> groups;
        auto write = [&](LineWriter& writer) {
            if (writer.WriteBytes(line, output)) return;
            if (!groups) {
                groups = grouper_.Group(*decoder_.Decode(line));
                groups->bytes = line;
            }
            writer.Write(*groups, output);
        };
        return FadeWithin(line.size(), *settings_.maxLength, write, output);
    }
    const std::optional<TextView> text = decoder_.Decode(line);
    if (!text) return {FadeResult::Outcome::NotUtf8};
    GroupedLine groups = grouper_.Group(*text);
    if (decoder_.LastWasValid()) groups.bytes = line;
    auto write = [&](LineWriter& writer) { writer.Write(groups, output); };
    if (settings_.maxLength) return FadeWithin(groups.GroupCount(), *settings_.maxLength, write, output);
    write(*writer_);
    return {};
}

namespace {

// Of ASCII, only a carriage return and a line feed make one grapheme cluster.
constexpr EscapedAscii kCarriageReturn = {{'\r', '\r', '\r'}};

}  // namespace

bool LineFader::EveryCodePointAGroup(std::string_view line) const {
    return settings_.grouping == Grouping::CodePoints || !HoldsBeyondAsciiOrAnyOf(line, kCarriageReturn);
}

bool LineFader::IsAsciiOfOneGroupEach(std::string_view line) const {
    return settings_.grouping == Grouping::CodePoints ? IsAscii(line)
                                                      : !HoldsBeyondAsciiOrAnyOf(line, kCarriageReturn);
}

std::optional<std::size_t> LineFader::RunsLength(std::size_t groups, std::size_t step) {
    std::vector<StepLength>& steps =
        runsLengths_.For(groups, [](std::size_t, std::vector<StepLength>& kept) { kept.clear(); });
    if (steps.size() <= step) steps.resize(step + 1);
    StepLength& kept = steps[step];
    if (kept.made) return kept.length;
    kept.made = true;
    // The runs of the places: a run of places is a run of their groups.
    const LineWriter& writer = WriterAt(step);
    RampRuns(places_, (groups + step - 1) / step, writer.RunValues(), runs_);
    std::size_t length = 0;
    for (const ColourRun& run : runs_) {
        const std::optional<std::size_t> runLength = writer.RunLength(run.colour);
        if (!runLength) return kept.length = std::nullopt;
        length += *runLength;
    }
    return kept.length = length;
}

}  // namespace hue
