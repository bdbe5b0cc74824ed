// JSON text components read back: the text of every component in order, its "extra" after it.
#include "fade/hex.h"
#include "fade/text.h"
#include "tools/hue-fade/reading/format_readings.h"

namespace hue {
namespace {

// Arrays and objects nested deeper are refused, so no input can exhaust the stack.
constexpr int kDeepestNesting = 100;

// A small JSON reader over one line: it checks the whole of it and gathers the components' text.
class ComponentReader {
  public:
    explicit ComponentReader(std::string_view json) : json_(json) {}

    std::optional<std::string> Read() {
        std::string text;
        SkipSpace();
        if (!Component(text, 0)) return std::nullopt;
        SkipSpace();
        if (at_ != json_.size()) return std::nullopt;
        return text;
    }

  private:
    char Peek() const { return at_ < json_.size() ? json_[at_] : '\0'; }
    bool Take(char c) {
        SkipSpace();
        if (Peek() != c) return false;
        ++at_;
        SkipSpace();
        return true;
    }
    void SkipSpace() {
        while (at_ < json_.size() &&
               (json_[at_] == ' ' || json_[at_] == '\t' || json_[at_] == '\n' || json_[at_] == '\r'))
            ++at_;
    }

    // A component: a string (its text), an object with a "text", or a non-empty array whose first
    // component is the parent of the rest.
    bool Component(std::string& text, int depth) {
        if (depth > kDeepestNesting) return false;
        if (Peek() == '"') return String(&text);
        if (Take('[')) {
            do {
                if (!Component(text, depth + 1)) return false;
            } while (Take(','));
            return Take(']');
        }
        if (Take('{')) return ObjectComponent(text, depth);
        return false;
    }

    // An object's "text" and then its "extra" components, whatever order they come in; any other
    // member (colour, styles, events) may hold any value.
    bool ObjectComponent(std::string& text, int depth) {
        std::optional<std::string> own;
        std::string extra;
        if (Peek() == '}') return false;
        do {
            std::string key;
            if (!String(&key) || !Take(':')) return false;
            if (key == "text") {
                own.emplace();
                if (!String(&*own)) return false;
            } else if (key == "extra") {
                extra.clear();
                if (!Take('[')) return false;
                if (!Take(']')) {
                    do {
                        if (!Component(extra, depth + 1)) return false;
                    } while (Take(','));
                    if (!Take(']')) return false;
                }
            } else if (!Value(depth + 1)) {
                return false;
            }
        } while (Take(','));
        if (!Take('}') || !own) return false;
        text += *own;
        text += extra;
        return true;
    }

    // Any JSON value, read over.
    bool Value(int depth) {
        if (depth > kDeepestNesting) return false;
        const char c = Peek();
        if (c == '"') return String(nullptr);
        if (c == '[' || c == '{') {
            const char close = c == '[' ? ']' : '}';
            Take(c);
            if (Take(close)) return true;
            do {
                if (close == '}' && (!String(nullptr) || !Take(':'))) return false;
                if (!Value(depth + 1)) return false;
            } while (Take(','));
            return Take(close);
        }
        for (const std::string_view literal : {"true", "false", "null"}) {
            if (json_.substr(at_).starts_with(literal)) {
                at_ += literal.size();
                return true;
            }
        }
        return Number();
    }

    bool Digits() {
        const std::size_t from = at_;
        while (Peek() >= '0' && Peek() <= '9') ++at_;
        return at_ > from;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number() {
        if (Peek() == '-') ++at_;
        if (Peek() == '0') {
            ++at_;
        } else if (!Digits()) {
            return false;
        }
        if (Peek() == '.') {
            ++at_;
            if (!Digits()) return false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            if (Peek() == '+' || Peek() == '-') ++at_;
            if (!Digits()) return false;
        }
        return true;
    }

    // Four hex digits of a \u escape.
    std::optional<char32_t> Unit() {
        if (json_.size() - at_ < 4) return std::nullopt;
        char32_t unit = 0;
        for (int k = 0; k < 4; ++k) {
            const int digit = HexDigitValue(json_[at_++]);
            if (digit < 0) return std::nullopt;
            unit = unit * 16 + static_cast<char32_t>(digit);
        }
        return unit;
    }

    // The code point of a \u escape whose 'u' has been read: a surrogate only as half of a pair.
    std::optional<char32_t> EscapedCodePoint() {
        const std::optional<char32_t> unit = Unit();
        if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) return std::nullopt;
        if (*unit < 0xD800 || *unit > 0xDBFF) return unit;
        if (!json_.substr(at_).starts_with("\\u")) return std::nullopt;
        at_ += 2;
        const std::optional<char32_t> low = Unit();
        if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
        return 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
    }

    // A string, decoded into `out` unless that is null. JSON takes no raw control character.
    bool String(std::string* out) {
        if (Peek() != '"') return false;
        ++at_;
        while (at_ < json_.size() && json_[at_] != '"') {
            const char c = json_[at_++];
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                if (out) *out += c;
                continue;
            }
            const char escape = Peek();
            ++at_;
            static constexpr std::pair<char, char> kEscapes[] = {{'"', '"'},  {'\\', '\\'}, {'/', '/'},
                                                                 {'b', '\b'}, {'f', '\f'},  {'n', '\n'},
                                                                 {'r', '\r'}, {'t', '\t'}};
            bool known = false;
            for (const auto& [name, character] : kEscapes) {
                if (escape != name) continue;
                if (out) *out += character;
                known = true;
            }
            if (known) continue;
            if (escape != 'u') return false;
            const std::optional<char32_t> codePoint = EscapedCodePoint();
            if (!codePoint) return false;
            char utf8[4];
            if (out) out->append(utf8, WriteUtf8(utf8, *codePoint));
        }
        if (at_ >= json_.size()) return false;
        ++at_;
        return true;
    }

    std::string_view json_;
    std::size_t at_ = 0;
};

}  // namespace

// A component as the game reads one (its text in order, each component's "extra" after its own
// text), but for the forms whose text the game works out itself. Not valid: anything that is not one
// whole JSON value, or a value that is not a component: a number, a boolean, null, an empty array,
// an object without a "text" string (a translation, a score, a selector), an "extra" that is not an
// array of components; and arrays and objects nested more than a hundred deep.
std::optional<std::string> ReadJsonLine(std::string_view line) { return ComponentReader(line).Read(); }

}  // namespace hue
