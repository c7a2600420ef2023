/*
 * Turns a JSON text into a flat array of nodes in one pass from front to back. The parser appends
 * a node for each value and keeps a stack of the arrays and objects still open, so deep nesting
 * costs memory and not call stack. A container learns its extent only when its closing bracket is
 * read, and iteration and member lookup depend on that extent. Texts without escapes are views
 * into the source, the others into strings that the document owns. The first malformed spot throws
 * an `Error`.
 */
#include "game/core/json/document.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/core.h>

#include "game/core/json/literals.h"

namespace game::json {
namespace {

constexpr std::size_t kQuotedLength = 50;
using DoubleLimits = std::numeric_limits<double>;

std::string Explain(std::string_view problem, std::string_view text, std::size_t offset) {
    const auto line = 1 + std::ranges::count(text.substr(0, offset), '\n');
    // Starts up to 25 characters before the offset: for 100 it quotes 75 to 124, and for 10 it
    // starts at 0, where a plain subtraction would wrap round.
    const std::string_view around = text.substr(offset - std::min(offset, kQuotedLength / 2), kQuotedLength);
    return fmt::format("{} in line {}, near <{}>", problem, line, around);
}

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsPartOfNumber(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

/// False unless all of `digits` is one number that fits.
bool ParseWhole(std::string_view digits, auto& number, auto... base) {
    const char* const end = digits.data() + digits.size();
    // `std::from_chars` takes the longest prefix it can, so `stop` must be compared too: "1e3"
    // read as a whole number stops after the 1 and is refused.
    const auto [stop, error] = std::from_chars(digits.data(), end, number, base...);
    return error == std::errc{} && stop == end;
}

}  // namespace

Error::Error(std::string_view problem, std::string_view text, std::size_t offset)
    : std::runtime_error(Explain(problem, text, offset)) {}

std::size_t Node::ChildCount() const {
    std::size_t count = 0;
    for (auto child = begin(); child != end(); ++child) ++count;
    return count;
}

const Node* Node::Member(std::string_view memberName) const {
    if (!Is<Object>()) return nullptr;
    for (const Node& member : *this) {
        if (member.name == memberName) return &member;
    }
    return nullptr;
}

class Document::Parser {
public:
    Parser(std::string_view source, Document& target) : text(source), document(target), nodes(target.nodes) {}

    void Parse() {
        // Nodes keep offsets and extents in 32 bits. Each node takes at least one character, so
        // this limit covers both.
        if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw Error("The text is too long");
        SkipBlanks();
        if (AtEnd()) throw Error("The text is empty");
        ParseValue({});
        while (!open.empty()) ContinueContainer();
        SkipBlanks();
        if (!AtEnd()) Fail("Unexpected text after the value");
    }

private:
    /// Parses the next child of the innermost open array or object, or closes it.
    void ContinueContainer() {
        // The container and all inside it so far, so 1 means still empty and no comma is due. In
        // [1,[2,3]] the inner array is node 2 and closes with 5 nodes present, giving 5 - 2 = 3;
        // the outer one gets 5.
        const std::size_t extent = nodes.size() - open.back();
        Node& container = nodes[open.back()];
        const bool isObject = container.Is<Node::Object>();
        SkipBlanks();
        if (Accept(isObject ? "}" : "]")) {
            container.extent = static_cast<std::uint32_t>(extent);
            open.pop_back();
            return;
        }
        // The bracket was tried first, so a value or member name has to follow a comma, and [1,]
        // is refused. `container` must not be used after the next call, as a new node may move the
        // array.
        if (extent > 1) Expect(",");
        ParseValue(isObject ? ParseMemberName() : std::string_view{});
    }

    std::string_view ParseMemberName() {
        Expect("\"");
        const std::string_view name = ParseText();
        Expect(":");
        return name;
    }

    /// An array or object is only opened.
    void ParseValue(std::string_view name) {
        SkipBlanks();
        const auto offset = static_cast<std::uint32_t>(position);
        // The token is parsed before its node is appended, and adds no nodes itself. `open` keeps
        // indexes because growth moves the nodes.
        const Node& node = nodes.emplace_back(Node{ParseToken(), name, offset});
        if (node.Is<Node::Array>() || node.Is<Node::Object>()) open.push_back(nodes.size() - 1);
    }

    decltype(Node::value) ParseToken() {
        if (Accept("\"")) return ParseText();
        if (Accept("{")) return Node::Object{};
        if (Accept("[")) return Node::Array{};
        if (Accept("true")) return true;
        if (Accept("false")) return false;
        if (Accept("null")) return nullptr;
        if (Accept("NaN")) return DoubleLimits::quiet_NaN();
        if (Accept("Infinity")) return DoubleLimits::infinity();
        // Has to come before the number, which would take the minus alone and fail.
        if (Accept("-Infinity")) return -DoubleLimits::infinity();
        return ParseNumber();
    }

    decltype(Node::value) ParseNumber() {
        const std::size_t start = position;
        while (!AtEnd() && IsPartOfNumber(text[position])) ++position;
        const std::string_view digits = text.substr(start, position - start);
        if (digits.empty()) Fail("Expected a value");

        // Whole numbers come first to keep all 64 bits exact. One too large for them, without a
        // point or exponent, is malformed and not rounded to a real.
        if (std::int64_t whole = 0; ParseWhole(digits, whole)) return whole;
        if (digits.find_first_of(".eE") != std::string_view::npos) {
            if (double real = 0.0; ParseWhole(digits, real)) return real;
            // The largest double, rounded to the 15 digits that are written, lies just beyond the range.
            if (long double wide = 0.0; ParseWhole(digits, wide)) {
                return static_cast<double>(std::clamp<long double>(wide, DoubleLimits::lowest(), DoubleLimits::max()));
            }
        }
        Fail("Malformed number");
    }

    /// From just after the opening quotation mark.
    std::string_view ParseText() {
        const std::string_view plain = ParseUnescapedRun();
        if (Accept("\"")) return plain;
        // A forward list never moves its strings, so views handed out earlier hold while more are
        // added. The view of this one is made on return, when it has stopped growing.
        std::string& result = document.unescapedTexts.emplace_front(plain);
        while (Accept("\\")) {
            ParseEscape(result);
            result += ParseUnescapedRun();
        }
        Expect("\"");
        return result;
    }

    std::string_view ParseUnescapedRun() {
        const std::size_t start = position;
        while (!AtEnd() && text[position] != '"' && text[position] != '\\') ++position;
        if (AtEnd()) Fail("Unterminated text");
        return text.substr(start, position - start);
    }

    void ParseEscape(std::string& result) {
        if (Accept("u")) return AppendUtf8(result, ParseCodePoint());
        const std::optional<char> character = AtEnd() ? std::nullopt : Unescape(text[position]);
        if (!character) Fail("Malformed escape");
        result += *character;
        ++position;
    }

    char32_t ParseCodePoint() {
        const char16_t first = ParseCodeUnit();
        const std::size_t afterFirst = position;
        if (Accept("\\u")) {
            // A second unit that does not complete the pair is given back and read as its own
            // escape. A lone half goes on to `AppendUtf8`, which replaces it.
            if (const std::optional<char32_t> joined = JoinSurrogates(first, ParseCodeUnit())) return *joined;
            position = afterFirst;
        }
        return first;
    }

    char16_t ParseCodeUnit() {
        constexpr std::size_t kDigits = 4;
        constexpr int kHexadecimal = 16;
        const std::string_view digits = text.substr(position, kDigits);
        std::uint16_t unit = 0;
        // The size is checked because fewer digits at the end of the text would still parse as a
        // number.
        if (digits.size() < kDigits || !ParseWhole(digits, unit, kHexadecimal)) Fail("Malformed escape");
        position += kDigits;
        return unit;
    }

    void SkipBlanks() {
        while (!AtEnd()) {
            if (IsSpace(text[position])) {
                ++position;
            } else if (Accept("//")) {
                SkipPast("\n");
            } else if (Accept("/*")) {
                if (!SkipPast("*/")) Fail("Unterminated comment");
            } else {
                return;
            }
        }
    }

    /// Without such a mark it skips to the end, and answers false.
    bool SkipPast(std::string_view mark) {
        const std::size_t found = text.find(mark, position);
        position = found == std::string_view::npos ? text.size() : found + mark.size();
        return found != std::string_view::npos;
    }

    bool Accept(std::string_view token) {
        const bool isNext = text.substr(position).starts_with(token);
        if (isNext) position += token.size();
        return isNext;
    }

    void Expect(std::string_view token) {
        SkipBlanks();
        if (!Accept(token)) Fail(fmt::format("Expected '{}'", token));
    }

    bool AtEnd() const { return position == text.size(); }
    [[noreturn]] void Fail(std::string_view problem) const { throw Error(problem, text, position); }

    std::string_view text;
    // Never passes the end of the text: `AtEnd` compares for equality, and `substr` would throw
    // beyond it.
    std::size_t position = 0;
    Document& document;
    std::vector<Node>& nodes;
    std::vector<std::size_t> open;  // the containers that have not been closed, outermost first
};

Document::Document(std::string_view text) {
    // Either adds a root node or throws, so `Root` finds one in every document that exists.
    Parser{text, *this}.Parse();
}

}  // namespace game::json
