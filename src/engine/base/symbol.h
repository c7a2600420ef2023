#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// A name that is as cheap to copy and compare as a number: a tag, a message, an animator parameter. A literal is
/// hashed by the compiler; any other text is looked up in a table that is never emptied, so keep the result.
class Symbol {
public:
    constexpr Symbol() = default;
    consteval Symbol(const char* literal) : text(literal), hash(HashOf(literal)) {}
    Symbol(std::string_view name);
    Symbol(const std::string& name) : Symbol(std::string_view{name}) {}

    constexpr std::string_view Text() const { return text; }
    constexpr std::uint64_t Hash() const { return hash; }
    constexpr bool IsEmpty() const { return *text == '\0'; }
    constexpr bool operator==(const Symbol& other) const { return hash == other.hash; }

private:
    /// FNV-1a. With 64 bits, a clash among a game's few thousand names is out of the question.
    static constexpr std::uint64_t HashOf(std::string_view name) {
        std::uint64_t result = 0xcbf29ce484222325;
        for (const char c : name) result = (result ^ static_cast<unsigned char>(c)) * 0x100000001b3;
        return result;
    }

    const char* text = "";
    std::uint64_t hash = HashOf("");
};

}  // namespace engine

template <>
struct std::hash<engine::Symbol> {
    std::size_t operator()(engine::Symbol symbol) const noexcept { return symbol.Hash(); }
};
