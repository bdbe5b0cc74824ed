#include "tools/hue-fade/reading/text_reader.h"

#include <vector>

#include "fade/utf8.h"
#include "tools/hue-fade/reading/format_readings.h"

namespace hue {

std::optional<std::string> WhyNotReadable(const FormatSettings& format) {
    if (format.format != OutputFormat::Template) return std::nullopt;
    RunTemplateReader::Made made = RunTemplateReader::For(format.runTemplate);
    if (auto* reason = std::get_if<std::string>(&made)) return std::move(*reason);
    return std::nullopt;
}

TextReader::TextReader(const FormatSettings& format, Grouping grouping)
    : format_(format.format),
      grouping_(grouping),
      rowsPerLine_(format.format == OutputFormat::Ansi && format.wavy ? 3 : 1) {
    if (format_ != OutputFormat::Template) return;
    RunTemplateReader::Made made = RunTemplateReader::For(format.runTemplate);
    if (auto* reader = std::get_if<RunTemplateReader>(&made)) template_.emplace(std::move(*reader));
}

std::optional<std::string> TextReader::Read(std::span<const std::string_view> rows) const {
    if (rows.size() != rowsPerLine_) return std::nullopt;
    if (format_ == OutputFormat::Ansi) {
        // The terminal's rows line up by their characters' columns, so they are read as code points.
        std::vector<Text> decoded;
        for (const std::string_view row : rows) {
            std::optional<Text> text = DecodeUtf8(row);
            if (!text) return std::nullopt;
            decoded.push_back(std::move(*text));
        }
        const std::vector<TextView> views(decoded.begin(), decoded.end());
        const std::optional<Text> text = ReadTerminalRows(views, grouping_);
        if (!text) return std::nullopt;
        return EncodeUtf8(*text);
    }
    const std::string_view line = rows[0];
    if (!IsValidUtf8(line)) return std::nullopt;
    std::optional<std::string> text;
    switch (format_) {
        case OutputFormat::Chat:
            text = ReadChatLine(line);
            break;
        case OutputFormat::Html:
            text = ReadHtmlLine(line);
            break;
        case OutputFormat::BbCode:
            text = ReadBbCodeLine(line);
            break;
        case OutputFormat::Json:
            text = ReadJsonLine(line);
            break;
        case OutputFormat::MiniMessage:
            text = ReadMiniMessageLine(line);
            break;
        case OutputFormat::Legacy:
            text = ReadLegacyLine(line);
            break;
        case OutputFormat::Bukkit:
            text = ReadBukkitLine(line);
            break;
        case OutputFormat::Template:
            if (template_) text = template_->Read(line);
            break;
        case OutputFormat::Ansi:
            break;
    }
    // A template's literal may match inside a character: such a cut is no text.
    if (text && !IsValidUtf8(*text)) return std::nullopt;
    return text;
}

}  // namespace hue
