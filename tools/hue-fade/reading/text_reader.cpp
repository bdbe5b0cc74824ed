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

char* TextReader::Read(std::span<const std::string_view> rows, char* out) const {
    if (rows.size() != rowsPerLine_) return nullptr;
    return format_ == OutputFormat::Ansi ? ReadTerminal(rows, out) : ReadLine(rows[0], out);
}

// The terminal's rows line up by their characters' columns, so they are read as code points.
char* TextReader::ReadTerminal(std::span<const std::string_view> rows, char* out) const {
    std::vector<Text> decoded;
    for (const std::string_view row : rows) {
        std::optional<Text> text = DecodeUtf8(row);
        if (!text) return nullptr;
        decoded.push_back(std::move(*text));
    }
    const std::vector<TextView> views(decoded.begin(), decoded.end());
    const std::optional<Text> text = ReadTerminalRows(views, grouping_);
    if (!text) return nullptr;
    for (const char32_t c : *text) out = WriteUtf8(out, c);
    return out;
}

char* TextReader::ReadLine(std::string_view line, char* out, bool knownUtf8) const {
    if (rowsPerLine_ != 1) return nullptr;
    if (format_ == OutputFormat::Ansi) return ReadTerminal(std::span(&line, 1), out);
    if (!knownUtf8 && !IsValidUtf8(line)) return nullptr;
    switch (format_) {
        case OutputFormat::Chat:
            return ReadChatLine(line, out);
        case OutputFormat::Html:
            return ReadHtmlLine(line, out);
        case OutputFormat::BbCode:
            return ReadBbCodeLine(line, out);
        case OutputFormat::Json:
            return ReadJsonLine(line, out);
        case OutputFormat::MiniMessage:
            return ReadMiniMessageLine(line, out);
        case OutputFormat::Legacy:
            return ReadLegacyLine(line, out);
        case OutputFormat::Bukkit:
            return ReadBukkitLine(line, out);
        case OutputFormat::Template: {
            if (!template_) return nullptr;
            char* const end = template_->Read(line, out);
            // A template's literal may match inside a character: such a cut is no text.
            if (end && !IsValidUtf8(std::string_view(out, static_cast<std::size_t>(end - out))))
                return nullptr;
            return end;
        }
        case OutputFormat::Ansi:
            break;
    }
    return nullptr;
}

std::optional<std::string> TextReader::Read(std::span<const std::string_view> rows) const {
    std::size_t room = 0;
    for (const std::string_view row : rows) room += row.size();
    std::string text(room, '\0');
    char* const end = Read(rows, text.data());
    if (!end) return std::nullopt;
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

}  // namespace hue
