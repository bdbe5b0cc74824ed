// JSON text components read back: the text of every component in order, its "extra" after it.
#include <algorithm>
#include <cstring>
#include <utility>

#include "fade/hex.h"
#include "fade/text.h"
#include "tools/hue-fade/reading/format_readings.h"
#include "tools/hue-fade/reading/run_layouts.h"
#include "tools/hue-fade/reading/short_runs.h"

namespace hue {
namespace {

// Arrays and objects nested deeper are refused, so no input can exhaust the stack.
constexpr int kDeepestNesting = 100;

// A small JSON reader over one line: it checks the whole of it and writes the components' text at
// `out` as it goes (JSON's escapes are never shorter than what they stand for).
class ComponentReader {
  public:
    ComponentReader(std::string_view json, char* out) : json_(json), out_(out) {}

    char* Read() {
        SkipSpace();
        if (!Component(0)) return nullptr;
        SkipSpace();
        if (at_ != json_.size()) return nullptr;
        return out_;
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
    bool Component(int depth) {
        if (depth > kDeepestNesting) return false;
        if (Peek() == '"') return String(Keep::Text);
        if (Take('[')) {
            do {
                at_ = ReadWholeRuns<kJsonRunThenComma>(json_, at_, out_);
                // Nothing but space may follow the line's array: Read() sees to that.
                if (depth == 0 && ReadRun<kJsonRunThenEnd>(json_, at_, out_)) return true;
                if (!Component(depth + 1)) return false;
            } while (Take(','));
            return Take(']');
        }
        if (Take('{')) return ObjectComponent(depth);
        return false;
    }

    enum class Key { Text, Extra, Other };

    // An object's key: the two that hold text, or any other.
    bool ReadKey(Key& key) {
        // As writers write them, and then in any spelling JSON allows, "t\u0065xt" too.
        for (const auto& [quoted, known] : {std::pair{std::string_view("\"text\""), Key::Text},
                                            std::pair{std::string_view("\"extra\""), Key::Extra}}) {
            if (HoldsAt(json_, at_, quoted)) {
                at_ += quoted.size();
                key = known;
                return true;
            }
        }
        char* const start = out_;
        if (!String(Keep::Text)) return false;
        const std::string_view name(start, static_cast<std::size_t>(out_ - start));
        key = name == "text" ? Key::Text : name == "extra" ? Key::Extra : Key::Other;
        out_ = start;
        return true;
    }

    // Where a piece of an object's text lies among what has been written since the object began.
    struct Piece {
        std::size_t from = 0, length = 0;
    };

    // Leaves out a piece written before, moving what follows it back; `other` moves along.
    void Drop(char* base, const Piece& piece, std::optional<Piece>& other) {
        char* const gone = base + piece.from;
        std::memmove(gone, gone + piece.length, static_cast<std::size_t>(out_ - (gone + piece.length)));
        out_ -= piece.length;
        if (other && other->from > piece.from) other->from -= piece.length;
    }

    // An object's "text" and then its "extra" components, whatever order they come in (the last of
    // either counts, as for any repeated member); any other member (colour, styles, events) may hold
    // any value. Only those two write text, so what this object writes is its text and its extra, in
    // the order they came, and they are put in order at the end.
    bool ObjectComponent(int depth) {
        char* const base = out_;
        std::optional<Piece> own, extra;
        if (Peek() == '}') return false;
        do {
            Key key;
            if (!ReadKey(key) || !Take(':')) return false;
            if (key == Key::Text) {
                if (own) Drop(base, *own, extra);
                char* const start = out_;
                if (!String(Keep::Text)) return false;
                own = Piece{static_cast<std::size_t>(start - base), static_cast<std::size_t>(out_ - start)};
            } else if (key == Key::Extra) {
                if (extra) Drop(base, *extra, own);
                char* const start = out_;
                if (!Take('[')) return false;
                if (!Take(']')) {
                    do {
                        if (!Component(depth + 1)) return false;
                    } while (Take(','));
                    if (!Take(']')) return false;
                }
                extra = Piece{static_cast<std::size_t>(start - base), static_cast<std::size_t>(out_ - start)};
            } else if (!Value(depth + 1)) {
                return false;
            }
        } while (Take(','));
        if (!Take('}') || !own) return false;
        if (extra && extra->from < own->from) std::rotate(base + extra->from, base + own->from, out_);
        return true;
    }

    // Any JSON value, read over.
    bool Value(int depth) {
        if (depth > kDeepestNesting) return false;
        const char c = Peek();
        if (c == '"') return String(Keep::Nothing);
        if (c == '[' || c == '{') {
            const char close = c == '[' ? ']' : '}';
            Take(c);
            if (Take(close)) return true;
            do {
                if (close == '}' && (!String(Keep::Nothing) || !Take(':'))) return false;
                if (!Value(depth + 1)) return false;
            } while (Take(','));
            return Take(close);
        }
        for (const std::string_view literal : {"true", "false", "null"}) {
            if (HoldsAt(json_, at_, literal)) {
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

    enum class Keep { Text, Nothing };

    // A string, its text written at out_ when it is to be kept. JSON takes no raw control character.
    bool String(Keep keep) {
        if (Peek() != '"') return false;
        ++at_;
        char* const start = out_;
        while (true) {
            const std::size_t plain = CopyUntilStop<Controls::Stop>(json_, at_, out_, {'"', '\\', '"'});
            at_ += plain;
            out_ += plain;
            if (at_ >= json_.size() || json_[at_] != '\\') break;
            ++at_;
            const char escape = Peek();
            ++at_;
            static constexpr std::pair<char, char> kEscapes[] = {{'"', '"'},  {'\\', '\\'}, {'/', '/'},
                                                                 {'b', '\b'}, {'f', '\f'},  {'n', '\n'},
                                                                 {'r', '\r'}, {'t', '\t'}};
            const auto* known = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                             [&](const auto& pair) { return pair.first == escape; });
            if (known != std::end(kEscapes)) {
                *out_++ = known->second;
                continue;
            }
            if (escape != 'u') return false;
            const std::optional<char32_t> codePoint = EscapedCodePoint();
            if (!codePoint) return false;
            out_ = WriteUtf8(out_, *codePoint);
        }
        // Stopped at the closing quote, a control character or the line's end.
        if (at_ >= json_.size() || json_[at_] != '"') return false;
        ++at_;
        if (keep == Keep::Nothing) out_ = start;
        return true;
    }

    std::string_view json_;
    std::size_t at_ = 0;
    char* out_;
};

}  // namespace

// A component as the game reads one (its text in order, each component's "extra" after its own
// text), but for the forms whose text the game works out itself. Not valid: anything that is not one
// whole JSON value, or a value that is not a component: a number, a boolean, null, an empty array,
// an object without a "text" string (a translation, a score, a selector), an "extra" that is not an
// array of components; and arrays and objects nested more than a hundred deep.
char* ReadJsonLine(std::string_view line, char* out) { return ComponentReader(line, out).Read(); }

}  // namespace hue
