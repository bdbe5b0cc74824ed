#pragma once

// The plain text of one written line in each format: every colour, style and wave tag left out and
// the escapes undone. Each function takes a line of valid UTF-8 without its line ending (TextReader
// checks), writes its text at `out`, which has room for the whole line (plain_text.h), and returns
// where the text ends; null when the line is not valid in its format, what that means being said at
// each function's definition.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fade/text.h"
#include "tools/hue-fade/text/character_groups.h"

namespace hue {

char* ReadChatLine(std::string_view line, char* out);
char* ReadHtmlLine(std::string_view line, char* out);
char* ReadBbCodeLine(std::string_view line, char* out);
char* ReadJsonLine(std::string_view line, char* out);
char* ReadMiniMessageLine(std::string_view line, char* out);
char* ReadLegacyLine(std::string_view line, char* out);
char* ReadBukkitLine(std::string_view line, char* out);

// The terminal's form: one row, or a wavy line's three (raised, on the line, lowered) whose groups
// were cut as `grouping` cuts them.
std::optional<Text> ReadTerminalRows(std::span<const TextView> rows, Grouping grouping);

}  // namespace hue
