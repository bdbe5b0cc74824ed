#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fade/text.h"

namespace hue::win32 {

// Conversions between UTF-8, UTF-16 and the system's ANSI code page.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);
std::wstring AnsiToWide(std::string_view ansi);
// The text in the ANSI code page, or nullopt when the code page lacks one of its characters.
std::optional<std::string> WideToAnsiExactly(std::wstring_view wide);
// Text for the chat client: ANSI, with what the code page lacks as character references.
std::string Utf8ToClientText(std::string_view utf8);

// UTF-16 to code points and back: a surrogate pair is one character.
Text WideToText(std::wstring_view wide);
std::wstring TextToWide(TextView text);

}  // namespace hue::win32
