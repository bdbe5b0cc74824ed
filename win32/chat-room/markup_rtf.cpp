#include "win32/chat-room/markup_rtf.h"

#include <cstdint>
#include <map>

#include "fade/markup_reader.h"

namespace hue::chatroom {
namespace {

// A UTF-16 unit as RTF's \u: a signed 16-bit number, then the one character (\uc1) that readers
// without Unicode show instead.
void AppendUnit(std::string& rtf, char16_t unit) {
    rtf += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?";
}

// Control characters (C0 and DEL) are left out: raw in RTF they are not text.
void AppendEscaped(std::string& rtf, std::wstring_view text) {
    for (wchar_t c : text) {
        if (c == L'\\' || c == L'{' || c == L'}') {
            rtf += '\\';
            rtf += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            rtf += static_cast<char>(c);
        } else if (c > 0x7F) {
            // A 32-bit wchar_t (outside Windows) holds characters beyond 16 bits whole; RTF's \u counts
            // UTF-16 units, as the control reads them.
            const std::uint32_t code = static_cast<std::uint32_t>(c);
            if (sizeof(wchar_t) > 2 && code > 0xFFFF) {
                AppendUnit(rtf, static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
                AppendUnit(rtf, static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
                continue;
            }
            AppendUnit(rtf, static_cast<char16_t>(c));
        }
    }
}

}  // namespace

std::string ChatLineAsRtf(std::wstring_view screenName, std::wstring_view line, std::size_t shownCharacters) {
    // Colours are numbered as they first appear; index 0 is the default (black) colour.
    std::map<int, int> colourIndex;
    std::string colourTable = "{\\colortbl;";
    std::string body;
    std::size_t shown = 0;
    std::size_t hidden = 0;
    ReadMarkup(line, [&](std::wstring_view markupRun, const MarkupStyle& style) {
        // Characters the sender's code page lacks arrive as references; show them as characters.
        const std::wstring decoded = DecodeCharacterReferences(markupRun);
        std::wstring_view run = decoded;
        if (shown + run.size() > shownCharacters) {
            hidden += shown + run.size() - shownCharacters;
            run = run.substr(0, shownCharacters - shown);
            if (run.empty()) return;
        }
        shown += run.size();
        int colour = 0;
        if (style.hasColour) {
            const int key = (style.colour.red << 16) | (style.colour.green << 8) | style.colour.blue;
            auto [it, added] = colourIndex.try_emplace(key, static_cast<int>(colourIndex.size()) + 1);
            if (added) {
                colourTable += "\\red" + std::to_string(style.colour.red) + "\\green" +
                               std::to_string(style.colour.green) + "\\blue" +
                               std::to_string(style.colour.blue) + ";";
            }
            colour = it->second;
        }
        body += "{\\cf" + std::to_string(colour);
        if (style.bold) body += "\\b";
        if (style.italic) body += "\\i";
        if (style.underline) body += "\\ul";
        if (style.strike) body += "\\strike";
        if (style.raise > 0) body += "\\super";
        if (style.raise < 0) body += "\\sub";
        body += ' ';
        AppendEscaped(body, run);
        body += '}';
    });
    colourTable += '}';
    if (hidden > 0) body += "{\\cf0\\i  [" + std::to_string(hidden) + " more characters]}";
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" + colourTable + "\\f0\\fs20{\\b ";
    AppendEscaped(rtf, screenName);
    rtf += ":}\\tab " + body + "\\par}";
    return rtf;
}

}  // namespace hue::chatroom
