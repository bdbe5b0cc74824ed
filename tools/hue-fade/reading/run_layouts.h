#pragma once

// Every run as hue-fade's writers write one, for the readers to read without their general reading:
// a line of runs of one colour is mostly these, again and again.
#include "tools/hue-fade/formats/code_characters.h"
#include "tools/hue-fade/formats/tagged_writer.h"
#include "tools/hue-fade/reading/plain_text.h"

namespace hue {

// "<Font Color=#RRGGBB>" and the text: a run as the engine writes it.
inline constexpr RunLayout kChatRun = {
    RunLayout::Order::ColourFirst, "<Font Color=#", ">", "", {'<', '<', '<'}};

// The tags TaggedWriter puts around every run.
inline constexpr RunLayout kHtmlRun = {RunLayout::Order::ColourFirst,
                                       kHtmlColourTags.open,
                                       kHtmlColourTags.end,
                                       kHtmlColourTags.close,
                                       {'<', '&', '<'}};
inline constexpr RunLayout kBbCodeRun = {RunLayout::Order::ColourFirst,
                                         kBbCodeColourTags.open,
                                         kBbCodeColourTags.end,
                                         kBbCodeColourTags.close,
                                         {'[', '[', '['}};

// A JSON component as hue-fade writes one for every run, and the ',' after it: read at once, as a
// component of an array is read; and the line's last, with the end of the array that is the line.
inline constexpr RunLayout kJsonRunThenComma = {RunLayout::Order::TextFirst,
                                                "{\"text\":\"",
                                                "\",\"color\":\"#",
                                                "\"},",
                                                {'"', '\\', '"'},
                                                Controls::Stop};
inline constexpr RunLayout kJsonRunThenEnd = {RunLayout::Order::TextFirst, kJsonRunThenComma.lead,
                                              kJsonRunThenComma.middle,    "\"}]",
                                              kJsonRunThenComma.textStops, Controls::Stop};

// "<#RRGGBB>" and the text: a MiniMessage run as hue-fade writes it.
inline constexpr RunLayout kMiniMessageRun = {RunLayout::Order::ColourFirst, "<#", ">", "", {'<', '\\', '<'}};

// "&#RRGGBB" and the text: a legacy run as hue-fade writes it. The text stops at the first bytes of
// the code characters: '&', and the section sign's lead byte.
static_assert(kCodeCharacters[0].size() == 1);
inline constexpr StopBytes kCodeStops = {kCodeCharacters[0][0], kCodeCharacters[1][0], kCodeCharacters[0][0]};
inline constexpr RunLayout kLegacyRun = {RunLayout::Order::ColourFirst, "&#", "", "", kCodeStops};

}  // namespace hue
