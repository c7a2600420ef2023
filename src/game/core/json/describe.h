#pragma once

#include <bit>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/layers.h"
#include "game/core/json/scalars.h"
#include "game/core/json/type.h"

namespace engine::ui {
struct Insets;
}

namespace game::json {

/// A class becomes serializable by listing its members, in the order in which they are written:
///
///     struct RoadLink {
///         engine::Ref<RoadPoint> Link;
///         float SpacerLineWidth = 0.f;
///
///         static void Describe(json::Record<RoadLink>& record);
///     };
///
///     void RoadLink::Describe(json::Record<RoadLink>& record) {
///         record.Field("Link", &RoadLink::Link).Field("SpacerLineWidth", &RoadLink::SpacerLineWidth);
///     }
///
/// A member may be a truth value, number, text, scoped enumeration, maths type or described class; a `std::vector`,
/// `std::optional`, `std::pair` or `Dictionary` of those; or a `Value`. A record that is shared, polymorphic or part of
/// a chain derives from `engine::Referable` and is held by `Ref`.
template <class T>
class Record {
public:
    /// Replaces the type tag, which is the C++ name with dots. A nested class needs this: its tag is "Outer+Inner".
    Record& Named(std::string tag) {
        name = std::move(tag);
        return *this;
    }

    template <class Member>
    Record& Field(std::string_view fieldName, Member T::*member) {
        return Field(fieldName, [member](T& record) -> Member& { return record.*member; });
    }

    /// For a member that lies deeper: `locate` answers a reference to it.
    template <std::invocable<T&> Locate>
    Record& Field(std::string_view fieldName, Locate locate) {
        using Member = std::remove_reference_t<std::invoke_result_t<Locate, T&>>;
        form.fields.push_back(
            {fieldName, TypeOf<Member>, [locate](void* record) -> void* { return &locate(*static_cast<T*>(record)); }});
        return *this;
    }

    /// Adds the members of the base class. Call it last: they are written after the class's own.
    template <class Base>
    Record& Extends() {
        form.base = TypeOf<Base>;
        for (const json::Field& field : std::get<RecordForm>(TypeOf<Base>().form).fields) {
            const auto locate = [&field](void* record) {
                return field.locate(static_cast<Base*>(static_cast<T*>(record)));
            };
            form.fields.push_back({field.name, field.type, locate});
        }
        return *this;
    }

    /// Registers the derived classes that a `Ref` to this class may hold.
    template <std::derived_from<T>... Derived>
    Record& Kinds() {
        form.kinds = {TypeOf<Derived>...};
        return *this;
    }

    Type Finish() && { return {std::move(name), std::move(form)}; }

private:
    std::string name = TagOf(typeid(T));
    RecordForm form;
};

namespace detail {

template <class T>
using Of = std::type_identity<T>;

template <class T>
T& At(void* place) {
    return *static_cast<T*>(place);
}
template <class T>
const T& At(const void* place) {
    return *static_cast<const T*>(place);
}
template <class T>
void Clear(void* place) {
    At<T>(place) = T{};
}

template <class T>
std::string ScalarTag() {
    if constexpr (Enumeration<T>) return TagOf(typeid(T));
    if constexpr (std::same_as<T, bool>) return "System.Boolean";
    if constexpr (std::same_as<T, char>) return "System.Char";
    if constexpr (std::same_as<T, float>) return "System.Single";
    if constexpr (std::same_as<T, double>) return "System.Double";
    if constexpr (std::same_as<T, std::string>) return "System.String";
    constexpr std::array kSigned{"System.SByte", "System.Int16", "System.Int32", "System.Int64"};
    constexpr std::array kUnsigned{"System.Byte", "System.UInt16", "System.UInt32", "System.UInt64"};
    return (std::is_signed_v<T> ? kSigned : kUnsigned).at(std::countr_zero(sizeof(T)));
}

template <class T>
concept Scalar = std::is_arithmetic_v<T> || Enumeration<T> || std::same_as<T, std::string>;
template <class T>
concept Described = requires(Record<T>& record) {
    T::Describe(record);
};

template <Scalar T>
Type Build(Of<T>) {
    return {ScalarTag<T>(),
            ScalarForm{[](const Node& node, void* place) { return scalars::Read(node, At<T>(place)); },
                       [](const void* place, std::string& out) { scalars::Write(At<T>(place), out); }},
            std::is_class_v<T> ? Clear<T> : nullptr};
}

template <Described T>
Type Build(Of<T>) {
    Record<T> record;
    T::Describe(record);
    return std::move(record).Finish();
}

template <class T>
Type Build(Of<std::optional<T>>) {
    static_assert(!std::same_as<T, Value>, "A Value can be nothing by itself");
    using Optional = std::optional<T>;
    const auto get = [](const void* place) -> const void* {
        return At<Optional>(place) ? &*At<Optional>(place) : nullptr;
    };
    const auto fill = [](void* place, const std::function<bool(void*)>& read) {
        Optional& optional = At<Optional>(place);
        if (optional) return read(&*optional);
        if (!read(&optional.emplace())) optional.reset();
        return optional.has_value();
    };
    return {"System.Nullable`1[[" + TypeOf<T>().name + "]]", OptionalForm{TypeOf<T>, get, fill}, Clear<Optional>};
}

template <class T>
Type Build(Of<std::vector<T>>) {
    using Array = std::vector<T>;
    return {TypeOf<T>().name + "[]",
            ArrayForm{TypeOf<T>, [](const void* place) { return At<Array>(place).size(); },
                      [](void* place, std::size_t count) { At<Array>(place) = Array(count); },
                      [](void* place, std::size_t index) -> void* { return &At<Array>(place)[index]; }},
            Clear<Array>};
}

template <class Key, class Mapped>
std::string GenericTag(std::string_view name) {
    return "System.Collections.Generic." + std::string{name} + "`2[[" + TypeOf<Key>().name + "],[" +
           TypeOf<Mapped>().name + "]]";
}

template <class Key, class Mapped>
Type Build(Of<std::pair<Key, Mapped>>) {
    using Pair = std::pair<Key, Mapped>;
    Record<Pair> record;
    record.Named(GenericTag<Key, Mapped>("KeyValuePair")).Field("Key", &Pair::first).Field("Value", &Pair::second);
    return std::move(record).Finish();
}

template <Scalar Key, class Mapped>
Type Build(Of<Dictionary<Key, Mapped>>) {
    using Table = Dictionary<Key, Mapped>;
    const auto size = [](const void* place) { return At<Table>(place).size(); };
    const auto entryAt = [](const void* place, std::size_t index) -> const void* {
        return &At<Table>(place).begin()[static_cast<std::ptrdiff_t>(index)];
    };
    const auto add = [](void* place, const Node& keyNode) -> void* {
        Key key{};
        return scalars::Read(keyNode, key) && !At<Table>(place).Contains(key) ? &At<Table>(place)[key] : nullptr;
    };
    return {
        GenericTag<Key, Mapped>("Dictionary"),
        DictionaryForm{TypeOf<Mapped>, TypeOf<typename Table::Entry>, !std::is_arithmetic_v<Key>, size, entryAt, add},
        Clear<Table>};
}

template <class T>
Type Build(Of<engine::Ref<T>>) {
    using Link = engine::Ref<T>;
    const auto get = [](const void* place) { return Value{&TypeOf<T>(), At<Link>(place)}; };
    const auto set = [](void* place, Value value) { At<Link>(place) = static_cast<T*>(value.target.Pointer()); };
    return {TypeOf<T>().name, LinkForm{TypeOf<T>, get, set}, Clear<Link>};
}

Type Build(Of<Value>);
Type Build(Of<engine::Vec2>);
Type Build(Of<engine::Vec3>);
Type Build(Of<engine::Vec4>);
Type Build(Of<engine::Quat>);
Type Build(Of<engine::Color>);
Type Build(Of<engine::Rect>);
Type Build(Of<engine::ui::Insets>);
Type Build(Of<engine::Bounds>);
Type Build(Of<engine::LayerMask>);

template <class T>
Type WithHeapForm(Type type) {
    constexpr bool kIsBoxed = !std::is_base_of_v<engine::Referable, T>;
    using InHeap = std::conditional_t<kIsBoxed, Box<T>, T>;
    type.heapType = &typeid(InHeap);
    type.create = []() -> std::unique_ptr<engine::Referable> { return std::make_unique<InHeap>(); };
    type.placeIn = [](engine::Referable& object) -> void* {
        if constexpr (kIsBoxed) return &static_cast<Box<T>&>(object).content;
        return &static_cast<InHeap&>(object);
    };
    return type;
}

}  // namespace detail

/// Worked out on first use, and the same object ever after.
template <class T>
const Type& TypeOf() {
    static const Type kType = detail::WithHeapForm<T>(detail::Build(detail::Of<T>{}));
    return kType;
}

}  // namespace game::json
