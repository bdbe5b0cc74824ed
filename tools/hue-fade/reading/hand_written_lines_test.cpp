// Lines as other tools write them, read back to their text; lines that are not valid in their format,
// read back to nothing; and the templates that cannot be read back, refused with a reason.
#include <gtest/gtest.h>

#include <random>

#include "tools/hue-fade/reading/text_reader.h"

namespace hue {
namespace {

FormatSettings Format(OutputFormat format, std::string runTemplate = "", bool wavy = false) {
    FormatSettings settings;
    settings.format = format;
    settings.runTemplate = std::move(runTemplate);
    settings.wavy = wavy;
    return settings;
}

const FormatSettings kChat = Format(OutputFormat::Chat);
const FormatSettings kHtml = Format(OutputFormat::Html);
const FormatSettings kBbCode = Format(OutputFormat::BbCode);
const FormatSettings kAnsi = Format(OutputFormat::Ansi);
const FormatSettings kWavyAnsi = Format(OutputFormat::Ansi, "", true);
const FormatSettings kJson = Format(OutputFormat::Json);
const FormatSettings kMiniMessage = Format(OutputFormat::MiniMessage);
const FormatSettings kLegacy = Format(OutputFormat::Legacy);
const FormatSettings kBukkit = Format(OutputFormat::Bukkit);
const FormatSettings kSkript = Format(OutputFormat::Template, "<##{hex}>{text}");
const FormatSettings kFontTemplate = Format(OutputFormat::Template, "<font color=#{HEX}>{text}</font>");

std::optional<std::string> Read(const FormatSettings& format, std::vector<std::string_view> rows) {
    return TextReader(format).Read(rows);
}

TEST(TextReader, ReadsOtherToolsLines) {
    struct Case {
        FormatSettings format;
        std::vector<std::string_view> rows;
        std::string text;
    };
    const Case cases[] = {
        // Runs of one colour, tags in any case, the colour quoted or not, unknown tags as text.
        {kChat, {"<font color=\"#ff0000\">Hi</font> <FONT COLOR='#00FF00'>there"}, "Hi there"},
        {kChat, {"<B><Font Color=#FF0000><SUP>a<Font Color=#00ff00></SUP>b</b>"}, "ab"},
        {kChat,
         {"<font color=#FF0000>a<unknown>b <Font Color=#GG0000>c"},
         "a<unknown>b <Font Color=#GG0000>c"},
        // Among runs of one character, long enough to be matched a few at once: a colour that is
        // none is text, and so is a '<' that opens no tag.
        {kChat,
         {"<Font Color=#000000>a<Font Color=#111111>b<Font Color=#2G2222>c<Font Color=#333333>d"
          "<Font Color=#444444><"},
         "ab<Font Color=#2G2222>cd<"},
        {kChat,
         {"<Font Color=#000000>a<Font Color=#111111><<Font Color=#222222>c<Font Color=#333333>d"
          "<Font Color=#444444>e"},
         "a<cde"},

        {kHtml, {"<b><span style=\"color: #ff0000\">Tom &amp; Jerry</span></b>"}, "Tom & Jerry"},
        {kHtml,
         {"<span style='color:#00ff00' title=\"a>b\">x &lt;3 &quot;q&quot; &#39;s&#x27; &#128512;</span>"},
         "x <3 \"q\" 's' \xF0\x9F\x98\x80"},
        {kHtml, {"<font color=\"#FF0000\">a</font><br>b<br/>c<!-- a <b> note -->d"}, "abcd"},
        // As in a browser: '<' before no letter and '&' before no reference are text.
        {kHtml, {"a < b &notanentity; & c &#0; &#xD800;"}, "a < b &notanentity; & c &#0; &#xD800;"},
        {kHtml, {"<SPAN style=\"color:#123456\"><sup>x</SUP></span>"}, "x"},

        {kBbCode, {"[COLOR=#ff0000]Hi[/color] [b][i]there[/i][/B]"}, "Hi there"},
        {kBbCode, {"[color=red]x[/color][size=4]y[/size] [url]z"}, "xy [url]z"},
        {kBbCode, {"[sup]a[/sup][sub]b[/sub] [x] [/] [] [color]"}, "ab [x] [/] [] [color]"},

        {kAnsi, {"\x1b[38;2;255;0;0mHi\x1b[39m \x1b[1mthere\x1b[m"}, "Hi there"},
        {kAnsi, {"\x1b[38:2::255:0:0mcolon\x1b[0m\t!"}, "colon\t!"},
        // A wavy line's rows, with escapes where another tool puts them.
        {kWavyAnsi, {"\x1b[31mH\x1b[0m   o", " \x1b[32me\x1b[0m l", "  l"}, "Hello"},
        // Wide characters leave blanks two columns wide.
        {kWavyAnsi, {"\u6F22", "  a  b", "   \u5B57"}, "\u6F22a\u5B57b"},

        {kJson,
         {R"({"text":"Hello ","color":"red","extra":[{"text":"wor","bold":true},"ld"]})"},
         "Hello world"},
        {kJson, {R"(["",{"text":"a","extra":[{"text":"b","extra":[["c",{"text":"d"}]]}]},"e"])"}, "abcde"},
        {kJson,
         {R"( [ {"color":"#FF0000" , "text" : "\u00e9\ud83d\ude00\/\t\"\\" , "font":null,)"
          R"( "shadow_color":[1.5e3,-0,0.25,{}], "obfuscated":false} ] )"},
         "\xC3\xA9\xF0\x9F\x98\x80/\t\"\\"},
        {kJson, {R"("plain")"}, "plain"},
        // The line's last component as hue-fade writes it, and space after the line's array.
        {kJson, {R"([{"text":"a","color":"#000000"}]  )"}, "a"},
        {kJson, {R"({"extra":["b"],"text":"a"})"}, "ab"},

        {kMiniMessage, {"<red>Hello <bold>world</bold></red>!"}, "Hello world!"},
        {kMiniMessage, {"<gradient:#ff0000:#00ff00:-0.5>fade</gradient> <#ABCDEF>x<reset>y"}, "fade xy"},
        {kMiniMessage,
         {"<hover:show_text:'<red>a > b'>hi</hover> <click:open_url:\"https://x.y/?q=1\">z</click>"},
         "hi z"},
        {kMiniMessage, {"\\<not a tag> a\\b c\\\\d <!italic>e</!italic>"}, "<not a tag> a\\b c\\d e"},
        {kMiniMessage, {"<color:#ff0000>a</color><st>b</st><u>c</u><obf>d</obf>"}, "abcd"},
        // Runs of one character that end a line are read as any others: an escape among them.
        {kMiniMessage, {"<#000000>a<#111111>b<#222222>\\<#333333>c"}, "ab<#333333>c"},
        {kMiniMessage, {"<#000000>a<#111111>b<#222222>c<#333333>\\"}, "abc\\"},

        {kLegacy, {"\u00A7cRed \u00A7lbold\u00A7r &#ff00AA&Opink"}, "Red bold pink"},
        {kLegacy, {"&#FF0000a&#00ff00b&xc"}, "ab&xc"},
        {kLegacy, {"&z & && \u00A7 &#12345"}, "&z & && \u00A7 &#12345"},

        {kBukkit,
         {"\u00A7x\u00A7f\u00A7f\u00A70\u00A70\u00A70\u00A70Hi &X&A&B&c&D&e&F&lthere&r!"},
         "Hi there!"},
        {kBukkit, {"&x\u00A7a&b\u00A7c&d\u00A7e&fmixed"}, "mixed"},

        // Runs of one character matched a block at a time, one of them broken: a digit that is a
        // control character one bit away from a digit, a colour that is none, an escaped character.
        {kLegacy,
         {"&#000000a&#111111b&#2222\x10"
          "22c&#333333d&#444444e"},
         "ab&#2222\x10"
         "22cde"},
        {kChat,
         {"<Font Color=#000000>a<Font Color=#11\x19"
          "11>b<Font Color=#222222>c<Font Color=#333333>d"},
         "a<Font Color=#11\x19"
         "11>bcd"},
        {kJson,
         {R"([{"text":"a","color":"#000000"},{"text":"b","color":"#11G111"},{"text":"\u0063","color":"#222222"},)"
          R"({"text":"d","color":"#333333"},{"text":"e","color":"#444444"}])"},
         "abcde"},
        {kBbCode,
         {"[color=#000000]a[/color][color=#11\x15"
          "11]b[/color][color=#222222]c[/color][color=#333333]d[/color]"},
         "abcd"},

        {kSkript, {"<##ff0000>Hi <##00ff00>there"}, "Hi there"},
        // A run's text ends only where the template's end and the next run's start follow.
        {kFontTemplate, {"<font color=#FF0000>x</font>y</font><font color=#00FF00>z</font>"}, "x</font>yz"},
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.format, c.rows), c.text) << c.rows[0];
}

TEST(TextReader, GivesNothingForLinesThatAreNotValid) {
    struct Case {
        FormatSettings format;
        std::vector<std::string_view> rows;
    };
    std::string deep;
    for (int k = 0; k < 200; ++k) deep += '[';
    deep += "\"a\"";
    for (int k = 0; k < 200; ++k) deep += ']';
    const Case cases[] = {
        // Not UTF-8, in any format; the chat takes any other line.
        {kChat, {"a\xFF!"}},
        // Among runs of one character, a colour whose digit is a control character.
        {kMiniMessage,
         {"<#000000>a<#111111>b<#22\x18"
          "222>c<#333333>d<#444444>e"}},
        {kChat, {"a", "b"}},

        {kHtml, {"<span style=\"color:#FF0000\">cut"}},
        {kHtml, {"<span style=\"color:#FF0000"}},
        {kHtml, {"<b>x</i></b>"}},
        {kHtml, {"a</span>"}},
        {kHtml, {"<!-- open"}},

        {kBbCode, {"[color=#FF0000]cut"}},
        {kBbCode, {"[b]x[/i]"}},
        {kBbCode, {"[/color]"}},
        {kBbCode, {"[b][i]x[/b][/i]"}},

        {kAnsi, {"\x1b]0;title\x07x"}},
        {kAnsi, {"\x1b[2Jx"}},
        {kAnsi, {"a\x01z"}},
        {kAnsi, {"\x1b[31"}},
        {kAnsi,
         {"a\xC2\x9B"
          "31mb"}},
        {kWavyAnsi, {"H   o", " e l"}},
        {kWavyAnsi, {"H   o", "xe l", "  l"}},
        {kWavyAnsi, {"H", "", "  l"}},

        {kJson, {"["}},
        // Something after the line's array.
        {kJson, {R"([{"text":"a","color":"#000000"}]])"}},
        {kJson, {R"([{"text":"a","color":"#000000"}] x)"}},
        {kJson, {"[]"}},
        {kJson, {"{}"}},
        {kJson, {R"({"translate":"chat.type.text"})"}},
        {kJson, {R"(["a",])"}},
        {kJson, {R"(["a"] x)"}},
        {kJson, {R"(["\ud800"])"}},
        {kJson, {R"(["\udc00\ud800"])"}},
        {kJson, {"[\"\x01\"]"}},
        {kJson, {R"(["\q"])"}},
        {kJson, {"42"}},
        {kJson, {"true"}},
        {kJson, {R"([{"text":1}])"}},
        {kJson, {R"({"text":"a","extra":"b"})"}},
        {kJson, {R"({"text":"a","color":01})"}},
        {kJson, {R"("abc)"}},
        {kJson, {deep}},

        {kMiniMessage, {"<#FF0000abc"}},
        {kMiniMessage, {"a <b"}},
        {kMiniMessage, {"<#000000>a<#111111>b<#222222>c<#333333><"}},
        {kMiniMessage, {"<#000000>a<#111111>b<#222222><<#333333>c"}},
        {kMiniMessage, {"<>x"}},
        {kMiniMessage, {"<b<i>>x"}},
        {kMiniMessage, {"<hover:show_text:'unclosed>x"}},

        // A section sign in Latin-1, not UTF-8.
        {kLegacy,
         {"\xA7"
          "cRed"}},

        {kBukkit, {"&x&f&f&0Hi"}},
        {kBukkit, {"&x&f&f&0&0&0&gHi"}},
        {kBukkit, {"Hi \u00A7x"}},

        {kSkript, {"Hi"}},
        {kSkript, {"<##FF0000>x"}},
        {kSkript, {"<##ff00>x"}},
        {kFontTemplate, {"<font color=#FF0000>a"}},
        {kFontTemplate, {"<font color=#FF0000>a</font>b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.format, c.rows), std::nullopt) << c.rows[0];
}

// Lines of runs of one character or a few, as a fast or a slow gradient writes them, with texts
// that end a run early (escapes, markup characters, characters beyond ASCII) and colours spoilt by a
// letter that is no hex digit, at every place in the line: each read to the text it was built from.
TEST(TextReader, ReadsRunsOfEveryShapeAtEveryPlace) {
    struct Piece {
        // In MiniMessage; in legacy codes and in the chat's markup the text is written as it is.
        std::string_view written, text;
    };
    const Piece pieces[] = {
        {"a", "a"},   {"b", "b"}, {" ", " "}, {"\\<", "<"},  {"\\\\", "\\"}, {"\xC3\xA9", "\xC3\xA9"},
        {"cd", "cd"}, {">", ">"}, {"#", "#"}, {"xyz", "xyz"}};
    std::mt19937 random(11);
    const auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    for (int trial = 0; trial < 3000; ++trial) {
        const std::size_t runs = 1 + pick(12);
        std::string miniMessage, legacy, chat, miniMessageText, legacyText, chatText;
        bool miniMessageValid = true;
        for (std::size_t run = 0; run < runs; ++run) {
            std::string hex;
            for (int k = 0; k < 6; ++k) hex.push_back("0123456789abcdefABCDEF"[pick(22)]);
            // Mostly plain letters, the runs a fast gradient gives.
            const Piece& piece = pick(4) == 0 ? pieces[pick(std::size(pieces))] : pieces[pick(2)];
            // By a byte just outside a range of hex digits. In MiniMessage, a tag's name may hold
            // some of them; the others end the name where no tag may end, and spoil the line.
            const bool spoilt = pick(12) == 0;
            if (spoilt) {
                constexpr std::string_view kNoHexDigits = "gG:/@`";
                const char c = kNoHexDigits[pick(kNoHexDigits.size())];
                hex[pick(6)] = c;
                if (c == '/' || c == '@' || c == '`') miniMessageValid = false;
            }
            miniMessage += "<#" + hex + ">" + std::string(piece.written);
            // A tag that is no colour is still a tag, and left out.
            miniMessageText += piece.text;
            // Legacy codes have no escape: their text holds no code character.
            legacy += "&#" + hex + std::string(piece.text);
            // A code character before no code is text, and so is all that follows it.
            legacyText += (spoilt ? "&#" + hex : "") + std::string(piece.text);
            // The chat shows a tag it does not know, and a '<' that opens none, as text.
            const std::string chatTag = "<Font Color=#" + hex + ">";
            chat += chatTag + std::string(piece.text);
            chatText += (spoilt ? chatTag : "") + std::string(piece.text);
        }
        EXPECT_EQ(Read(kMiniMessage, {miniMessage}),
                  miniMessageValid ? std::optional(miniMessageText) : std::nullopt)
            << miniMessage;
        EXPECT_EQ(Read(kLegacy, {legacy}), legacyText) << legacy;
        EXPECT_EQ(Read(kChat, {chat}), chatText) << chat;
        // A '<' that opens no tag spoils the line, wherever it stands.
        const std::size_t at = pick(miniMessage.size());
        if (miniMessage[at] != '\\' && (at == 0 || miniMessage[at - 1] != '\\')) {
            std::string broken = miniMessage;
            broken.insert(at, "< ");
            EXPECT_EQ(Read(kMiniMessage, {broken}), std::nullopt) << broken;
        }
    }
}

TEST(WhyNotReadable, RefusesTemplatesWhoseTextCannotBeFound) {
    const struct {
        std::string runTemplate, mentions;
    } refused[] = {
        {"<##{hex}>", "no {text}"},
        {"{text}|{text}", "more than once"},
        {"{HEX}{text}", "nothing but colours"},
        {"{text}{hex}", "nothing but colours"},
        {"{colour}{text}", "unknown placeholder"},
    };
    for (const auto& r : refused) {
        const FormatSettings format = Format(OutputFormat::Template, r.runTemplate);
        const std::optional<std::string> reason = WhyNotReadable(format);
        ASSERT_TRUE(reason.has_value()) << r.runTemplate;
        EXPECT_NE(reason->find(r.mentions), std::string::npos) << *reason;
        // A reader made anyway reads nothing.
        EXPECT_EQ(Read(format, {"{text}"}), std::nullopt) << r.runTemplate;
    }
    for (const std::string readable : {"<##{hex}>{text}", "{text}", "{text}|", "{{#{HEX}}}{text}"})
        EXPECT_EQ(WhyNotReadable(Format(OutputFormat::Template, readable)), std::nullopt) << readable;
    EXPECT_EQ(Read(Format(OutputFormat::Template, "{text}"), {"as it is"}), "as it is");
    EXPECT_EQ(Read(Format(OutputFormat::Template, "{text}|"), {"a|b|"}), "ab");
    EXPECT_EQ(WhyNotReadable(Format(OutputFormat::Json, "{hex}")), std::nullopt);
}

}  // namespace
}  // namespace hue
