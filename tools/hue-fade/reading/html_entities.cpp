#include "tools/hue-fade/reading/html_entities.h"

#include <algorithm>

#include "fade/markup_reader.h"
#include "fade/text.h"

namespace hue {
namespace {

struct NamedReference {
    std::string_view name;  // with its '&' and ';'
    std::string_view character;
};

constexpr NamedReference kNamedReferences[] = {
    {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", "\xC2\xA0"},
};

// "&#" and "x", eight digits at most and ';'.
constexpr std::size_t kLongestNumericReference = 12;

}  // namespace

std::size_t ReadCharacterReference(std::string_view html, std::size_t at, char*& out) {
    const std::string_view rest = html.substr(at);
    for (const NamedReference& named : kNamedReferences) {
        if (rest.starts_with(named.name)) {
            out = std::copy(named.character.begin(), named.character.end(), out);
            return at + named.name.size();
        }
    }
    // A numeric reference is read by the engine's rule, which the chat window also follows.
    const std::size_t semicolon = rest.substr(0, kLongestNumericReference).find(';');
    if (rest.starts_with("&#") && semicolon != std::string_view::npos) {
        Text reference;
        for (std::size_t i = 0; i <= semicolon; ++i) reference += static_cast<unsigned char>(rest[i]);
        const Text decoded = DecodeCharacterReferences(TextView(reference));
        if (decoded.size() == 1) {
            out = WriteUtf8(out, decoded[0]);
            return at + semicolon + 1;
        }
    }
    *out++ = '&';
    return at + 1;
}

}  // namespace hue
