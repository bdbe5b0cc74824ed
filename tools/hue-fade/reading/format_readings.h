#pragma once

// The plain text of one written line in each format: every colour, style and wave tag left out and
// the escapes undone. Each function takes a line of valid UTF-8 without its line ending (TextReader
// checks) and gives nothing when the line is not valid in its format; what that means is said at
// each function's definition.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fade/text.h"
#include "tools/hue-fade/text/character_groups.h"

namespace hue {

std::optional<std::string> ReadChatLine(std::string_view line);
std::optional<std::string> ReadHtmlLine(std::string_view line);
std::optional<std::string> ReadBbCodeLine(std::string_view line);
std::optional<std::string> ReadJsonLine(std::string_view line);
std::optional<std::string> ReadMiniMessageLine(std::string_view line);
std::optional<std::string> ReadLegacyLine(std::string_view line);
std::optional<std::string> ReadBukkitLine(std::string_view line);

// The terminal's form: one row, or a wavy line's three (raised, on the line, lowered) whose groups
// were cut as `grouping` cuts them.
std::optional<Text> ReadTerminalRows(std::span<const TextView> rows, Grouping grouping);

}  // namespace hue
