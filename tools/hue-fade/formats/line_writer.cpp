#include "tools/hue-fade/formats/line_writer.h"

#include "tools/hue-fade/formats/chat_writer.h"
#include "tools/hue-fade/formats/compact_gradient_writer.h"
#include "tools/hue-fade/formats/game_writer.h"
#include "tools/hue-fade/formats/tagged_writer.h"
#include "tools/hue-fade/formats/template_writer.h"
#include "tools/hue-fade/formats/terminal_writer.h"

namespace hue {

std::string_view FormatName(OutputFormat format) {
    for (const auto& [name, known] : kFormatNames) {
        if (known == format) return name;
    }
    return {};
}

bool CanShowWave(OutputFormat format) {
    switch (format) {
        case OutputFormat::Chat:
        case OutputFormat::Html:
        case OutputFormat::BbCode:
        case OutputFormat::Ansi:
            return true;
        case OutputFormat::Json:
        case OutputFormat::MiniMessage:
        case OutputFormat::Legacy:
        case OutputFormat::Bukkit:
        case OutputFormat::Template:
            return false;
    }
    return false;
}

std::unique_ptr<LineWriter> MakeLineWriter(const FormatSettings& settings, const LineRamp& ramp) {
    switch (settings.format) {
        case OutputFormat::Chat:
            return std::make_unique<ChatWriter>(settings, ramp);
        case OutputFormat::Html:
        case OutputFormat::BbCode:
            return std::make_unique<TaggedWriter>(settings, ramp);
        case OutputFormat::Ansi:
            return std::make_unique<TerminalWriter>(settings, ramp);
        case OutputFormat::MiniMessage:
            if (settings.compact) return std::make_unique<CompactGradientWriter>(settings, ramp);
            return std::make_unique<GameWriter>(settings, ramp);
        case OutputFormat::Json:
        case OutputFormat::Legacy:
        case OutputFormat::Bukkit:
            return std::make_unique<GameWriter>(settings, ramp);
        case OutputFormat::Template:
            return std::make_unique<TemplateWriter>(settings, ramp);
    }
    return nullptr;
}

}  // namespace hue
