#pragma once

#include <cstdint>
#include <forward_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game::json {

/// A text that cannot be read. The message names the problem, its line, and the text around it.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    Error(std::string_view problem, std::string_view text, std::size_t offset);
};

/// One value of a parsed text. The nodes of a document lie in one array, in the order of the text, so that nothing
/// about them is recursive: the values inside an array or object follow it directly.
struct Node {
    struct Array {};
    struct Object {};

    /// Steps from one child to the next, over all that is inside it.
    struct Iterator {
        const Node* node;

        const Node& operator*() const { return *node; }
        void operator++() { node += node->extent; }
        bool operator==(const Iterator&) const = default;
    };

    template <class Kind>
    bool Is() const {
        return std::holds_alternative<Kind>(value);
    }
    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&value);
    }

    Iterator begin() const { return {this + 1}; }
    Iterator end() const { return {this + extent}; }
    std::size_t ChildCount() const;
    /// The first member of that name; null if there is none, or if this is no object.
    const Node* Member(std::string_view memberName) const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string_view, Array, Object> value;
    std::string_view name;     ///< of a member of an object
    std::uint32_t offset = 0;  ///< where the value starts in the text
    std::uint32_t extent = 1;  ///< counts this node and all inside it
};

/// A parsed text: JSON with comments, the words NaN and Infinity, and the escapes \0 and \a. It points into the text,
/// which must outlive it.
class Document {
public:
    /// Throws `Error`.
    explicit Document(std::string_view text);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const Node& Root() const { return nodes.front(); }

private:
    class Parser;

    std::vector<Node> nodes;
    std::forward_list<std::string> unescapedTexts;
};

}  // namespace game::json
