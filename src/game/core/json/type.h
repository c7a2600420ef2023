#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "game/core/json/document.h"
#include "game/core/json/value.h"

// What the reader and the writer know of a C++ type. A "place" is the address of a variable of that type. describe.h
// makes these; game code never has to.
namespace game::json {

/// Types name each other through this, so that a type may contain itself.
using TypeGetter = const Type& (*)();

/// A truth value, number, text or enumeration.
struct ScalarForm {
    /// False, with the place untouched, if the node is of the wrong kind or out of range.
    bool (*read)(const Node& node, void* place);
    void (*write)(const void* place, std::string& out);
};

struct OptionalForm {
    TypeGetter content;
    /// Null when it is empty.
    const void* (*get)(const void* place);
    /// Offers `read` the content, or a new one, which is kept only if `read` answers true.
    bool (*fill)(void* place, const std::function<bool(void* content)>& read);
};

struct ArrayForm {
    TypeGetter element;
    std::size_t (*size)(const void* place);
    /// Replaces the elements with `count` new ones.
    void (*rebuild)(void* place, std::size_t count);
    void* (*at)(void* place, std::size_t index);
};

struct DictionaryForm {
    TypeGetter value;
    /// A key and a value as a record. It is written only when the keys are not texts.
    TypeGetter entry;
    bool hasTextKeys;
    std::size_t (*size)(const void* place);
    const void* (*entryAt)(const void* place, std::size_t index);
    /// The place of the new entry's value; null if the key cannot be read or is there already.
    void* (*add)(void* place, const Node& key);
};

struct Field {
    std::string_view name;
    TypeGetter type;
    std::function<void*(void* record)> locate;
};

struct RecordForm {
    std::vector<Field> fields;
    TypeGetter base = nullptr;
    std::vector<TypeGetter> kinds;
};

/// A type that is written as another one, which must not contain itself.
struct StandInForm {
    TypeGetter standIn;
    Value (*make)(const void* place, Heap& heap);
    void (*takeOver)(void* place, Value standIn);
};

/// A `Ref` or a `Value`. Only such a place can share an object, or hold another class than the declared one.
struct LinkForm {
    /// Null for a place of unspecified type.
    TypeGetter declared;
    Value (*get)(const void* place);
    void (*set)(void* place, Value value);
};

using Form = std::variant<ScalarForm, OptionalForm, ArrayForm, DictionaryForm, RecordForm, StandInForm, LinkForm>;

struct Type {
    /// Whether this is `other` or derives from it.
    bool IsA(const Type& other) const;
    /// The class of `object`: this one, or a kind that its family lists. Throws if none does.
    const Type& ClassOf(const engine::Referable& object) const;

    std::string name;  ///< its type tag
    Form form;
    /// Makes the place read as nothing. Null for a type that has no such state.
    void (*clear)(void* place) = nullptr;

    // How it lives in a heap: as itself, or in a box.
    const std::type_info* heapType = nullptr;
    std::unique_ptr<engine::Referable> (*create)() = nullptr;
    void* (*placeIn)(engine::Referable& object) = nullptr;
};

/// What a JSON object without a type tag gives in a place of unspecified type.
struct PlainObject {
    static void Describe(Record<PlainObject>& record);
};

/// The member names that carry the metadata of the form.
namespace reserved {
inline constexpr std::string_view kType = "$type";
inline constexpr std::string_view kContent = "$content";
inline constexpr std::string_view kId = "$id";
inline constexpr std::string_view kRef = "$ref";
inline constexpr std::string_view kVersion = "$version";
}  // namespace reserved

/// The C++ name with dots between its parts. The namespace `game` stands for no namespace.
std::string TagOf(const std::type_info& type);

}  // namespace game::json
