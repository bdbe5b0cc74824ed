#include "tools/hue-fade/formats/template_writer.h"

#include <gtest/gtest.h>

#include "tools/hue-fade/formats/writer_test_support.h"

namespace hue {
namespace {

using test::Faded;

FadeSettings WithTemplate(const std::string& runTemplate) {
    FadeSettings settings;
    settings.ramp.colours = {0x0000FF, 0xFF0000};  // red, blue
    settings.ramp.kind = RampKind::MiniMessage;
    settings.format.format = OutputFormat::Template;
    settings.format.runTemplate = runTemplate;
    return settings;
}

TEST(TemplateWriter, EveryRunThroughTheTemplate) {
    struct Case {
        std::string runTemplate, text, out;
    };
    const Case cases[] = {
        {"<##{hex}>{text}", "ab", "<##ff0000>a<##0000ff>b\n"},
        {"{{#{HEX}}}{text}", "ab", "{#FF0000}a{#0000FF}b\n"},
        {"{{{text}}}", "ab", "{a}{b}\n"},
        {"{text}{text}|", "ab", "aa|bb|\n"},
        {"#{HEX}", "ab", "#FF0000#0000FF\n"},
        {"&#{HEX}{text}", "", "\n"},
        // Parts around the text that end within and just past 28 bytes, written sixteen at a time.
        {"<span style=\"color:#{hex}\">{text}</span>", "ab",
         "<span style=\"color:#ff0000\">a</span><span style=\"color:#0000ff\">b</span>\n"},
        {"<span style=\"color: #{hex}\">{text}</span>", "ab",
         "<span style=\"color: #ff0000\">a</span><span style=\"color: #0000ff\">b</span>\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Faded(WithTemplate(c.runTemplate), c.text), c.out) << c.runTemplate;
    // A run of one colour is written once, whatever its length.
    FadeSettings grey = WithTemplate("[{HEX}]{text}");
    grey.ramp.colours = {0x808080, 0x808080};
    EXPECT_EQ(Faded(grey, "a\xC3\xA9\xF0\x9F\x98\x80 z"), "[808080]a\xC3\xA9\xF0\x9F\x98\x80 z\n");
}

TEST(TemplateWriter, RefusesWhatItCannotRead) {
    const struct {
        std::string runTemplate, mentions;
    } cases[] = {
        {"{colour}{text}", "unknown placeholder '{colour}'"},
        {"{text", "unknown placeholder '{text'"},
        {"{TEXT}", "unknown placeholder '{TEXT}'"},
        {"a}b", "a lone '}'"},
    };
    for (const auto& c : cases) {
        const TemplateWriter::Parsed parsed = TemplateWriter::Parse(c.runTemplate);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.runTemplate;
        EXPECT_NE(std::get<std::string>(parsed).find(c.mentions), std::string::npos)
            << std::get<std::string>(parsed);
    }
    EXPECT_TRUE(
        std::holds_alternative<std::vector<TemplateWriter::Piece>>(TemplateWriter::Parse("{{}}{hex}")));
}

}  // namespace
}  // namespace hue
