#include "tools/hue-fade/text/grapheme_clusters.h"

#include "tools/hue-fade/text/grapheme_properties.h"

namespace hue {
namespace {

using Break = GraphemeBreak;
using Conjunct = IndicConjunctBreak;

bool IsControlOrNewline(Break b) { return b == Break::Control || b == Break::CR || b == Break::LF; }

// What the rules need to know of the code points before a boundary, beyond the one just before it.
struct Run {
    std::size_t regionalIndicators = 0;  // how many regional indicators end here (GB12, GB13)
    bool pictographic = false;           // Extended_Pictographic Extend* ends here (GB11)
    bool pictographicJoiner = false;     // Extended_Pictographic Extend* ZWJ ends here (GB11)
    // Consonant [Extend Linker]* ends here (1), with at least one Linker among them (2) (GB9c).
    int conjunct = 0;

    void Add(const GraphemeProperties& p) {
        regionalIndicators = p.breakClass == Break::RegionalIndicator ? regionalIndicators + 1 : 0;
        const bool extend = p.breakClass == Break::Extend;
        pictographicJoiner = pictographic && p.breakClass == Break::ZWJ;
        pictographic = p.extendedPictographic || (pictographic && extend);
        if (p.conjunct == Conjunct::Consonant) {
            conjunct = 1;
        } else if (p.conjunct == Conjunct::Linker) {
            conjunct = conjunct > 0 ? 2 : 0;
        } else if (p.conjunct != Conjunct::Extend) {
            conjunct = 0;
        }
    }
};

// Whether an extended grapheme cluster ends between a code point of `before` and one of `after`,
// the rules of UAX #29 in their order.
bool IsBoundary(const GraphemeProperties& before, const GraphemeProperties& after, const Run& run) {
    const Break a = before.breakClass;
    const Break b = after.breakClass;
    if (a == Break::CR && b == Break::LF) return false;               // GB3
    if (IsControlOrNewline(a) || IsControlOrNewline(b)) return true;  // GB4, GB5
    if (a == Break::L && (b == Break::L || b == Break::V || b == Break::LV || b == Break::LVT))
        return false;                                                                         // GB6
    if ((a == Break::LV || a == Break::V) && (b == Break::V || b == Break::T)) return false;  // GB7
    if ((a == Break::LVT || a == Break::T) && b == Break::T) return false;                    // GB8
    if (b == Break::Extend || b == Break::ZWJ || b == Break::SpacingMark) return false;       // GB9, GB9a
    if (a == Break::Prepend) return false;                                                    // GB9b
    if (after.conjunct == Conjunct::Consonant && run.conjunct == 2) return false;             // GB9c
    if (run.pictographicJoiner && after.extendedPictographic) return false;                   // GB11
    if (a == Break::RegionalIndicator && b == Break::RegionalIndicator && run.regionalIndicators % 2 == 1)
        return false;  // GB12, GB13
    return true;       // GB999
}

}  // namespace

void FindGraphemeClusters(TextView text, std::vector<std::size_t>& ends) {
    ends.clear();
    if (text.empty()) return;
    GraphemeProperties before = GraphemePropertiesOf(text[0]);
    Run run;
    run.Add(before);
    for (std::size_t i = 1; i < text.size(); ++i) {
        const GraphemeProperties after = GraphemePropertiesOf(text[i]);
        if (IsBoundary(before, after, run)) ends.push_back(i);
        run.Add(after);
        before = after;
    }
    ends.push_back(text.size());
}

}  // namespace hue
