#include "tools/hue-fade/text/character_groups.h"

#include "tools/hue-fade/text/grapheme_clusters.h"

namespace hue {

GroupedLine Grouper::Group(TextView text) {
    if (grouping_ == Grouping::CodePoints) return {text, {}, {}};
    FindGraphemeClusters(text, ends_);
    return {text, ends_, {}};
}

}  // namespace hue
