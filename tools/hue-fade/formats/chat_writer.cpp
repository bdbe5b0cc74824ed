#include "tools/hue-fade/formats/chat_writer.h"

#include "tools/hue-fade/bytes/put.h"

namespace hue {

ChatWriter::ChatWriter(const FormatSettings& settings, const LineRamp& ramp)
    : styleTag_(ChatStyleTag(settings.style)), wavy_(settings.wavy), ramp_(ramp) {}

void ChatWriter::Make(std::size_t length, Kept& kept) const {
    ramp_.Colours(length, kept.colours);
    kept.openings.clear();
    if (!LengthCache<Kept>::IsKept(length)) return;
    kept.openings.resize(length);
    for (std::size_t i = 0; i < length; ++i) {
        GroupOpening& opening = kept.openings[i];
        opening = {};
        opening.length =
            static_cast<std::uint32_t>(WriteGroupTags(opening.text, kept.colours[i], Wave(i)) - opening.text);
    }
}

namespace {

// The code points of the group that ends at `end`, from `start` on.
char* PutGroup(char* out, const char32_t* text, std::size_t& start, std::size_t end) {
    for (; start < end; ++start) out = PutCharacter(out, text[start]);
    return out;
}

}  // namespace

template <bool kCodePoints>
char* ChatWriter::PutLongLine(char* out, const GroupedLine& line, const ColourValue* colours) const {
    // Plain locals: the writes through `out` could alias anything reached through `line`.
    const char32_t* const text = line.text.data();
    const std::size_t* const ends = line.groupEnds.data();
    const std::size_t groups = line.GroupCount();
    std::size_t start = 0;
    if (wavy_) {
        for (std::size_t group = 0; group < groups; ++group) {
            out = WriteGroupTags(out, colours[group], WaveCounterAt(group + 1));
            out = kCodePoints ? PutCharacter(out, text[group]) : PutGroup(out, text, start, ends[group]);
        }
        return out;
    }
    // A long line keeps a colour for dozens of characters: its colour tag is made once per colour and
    // copied from there. Copied from the output rather than kept aside: tags written to a side buffer
    // and read back at once wait for the stores, which costs more than writing them.
    const char* tags = out;
    std::size_t tagsLength = 0;
    for (std::size_t group = 0; group < groups; ++group) {
        if (group == 0 || colours[group] != colours[group - 1]) {
            tags = out;
            out = WriteGroupTags(out, colours[group], 0);
            tagsLength = static_cast<std::size_t>(out - tags);
        } else {
            std::memcpy(out, tags, tagsLength);
            out += tagsLength;
        }
        out = kCodePoints ? PutCharacter(out, text[group]) : PutGroup(out, text, start, ends[group]);
    }
    return out;
}

void ChatWriter::Write(const GroupedLine& line, OutputBuffer& output) {
    const std::size_t groups = line.GroupCount();
    const Kept& kept = kept_.For(groups, [this](std::size_t length, Kept& k) { Make(length, k); });
    char* out = output.Reserve(styleTag_.size() + groups * kGroupTagsMaxLength + line.text.size() * 4 + 1 +
                               sizeof(GroupOpening));
    out = Put(out, styleTag_);
    if (!kept.openings.empty()) {
        out = PutOpeningsLine(out, line, kept.openings.data(), PutCharacter);
    } else if (line.GroupsAreCodePoints()) {
        out = PutLongLine<true>(out, line, kept.colours.data());
    } else {
        out = PutLongLine<false>(out, line, kept.colours.data());
    }
    *out++ = '\n';
    output.Commit(out);
}

}  // namespace hue
