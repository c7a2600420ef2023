#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "game/core/dictionary.h"

// What the header of a serializable class needs. The operations are in torvel_serializier.h.
namespace game::json {

struct Type;
template <class T>
const Type& TypeOf();

/// Lists the serialized members of `T`; see describe.h.
template <class T>
class Record;

/// Lets a `Ref` point at a value whose own type does not allow that.
template <class T>
struct Box final : engine::Referable {
    T content{};
};

/// A value of unspecified type, or nothing. It does not own the value, which lives in a `Heap`.
struct Value {
    const Type* type = nullptr;
    engine::Ref<engine::Referable> target;

    explicit operator bool() const { return static_cast<bool>(target); }

    /// Null when it is nothing or of another type.
    template <class T>
    T* As() const {
        if constexpr (std::is_base_of_v<engine::Referable, T>) {
            return dynamic_cast<T*>(target.Pointer());
        } else {
            auto* const box = dynamic_cast<Box<T>*>(target.Pointer());
            return box ? &box->content : nullptr;
        }
    }
};

using ValueArray = std::vector<Value>;
using ValueMap = Dictionary<std::string, Value>;

/// Owns the records of a graph, which hold each other by `Ref`. So a graph may have cycles, and freeing it takes no
/// recursion however long its chains are.
class Heap {
public:
    /// A new record; `T` derives from `engine::Referable`.
    template <class T, class... Args>
    T& Make(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Keeps `content`, for a place of unspecified type.
    template <class T>
    Value Keep(T content) {
        Box<T>& box = Make<Box<T>>();
        box.content = std::move(content);
        return {&TypeOf<T>(), box};
    }

    engine::Referable& Adopt(std::unique_ptr<engine::Referable> record) {
        return *records.emplace_back(std::move(record));
    }

private:
    std::vector<std::unique_ptr<engine::Referable>> records;
};

/// What was read from a text, with the heap that it lives in: keep it for as long as any `Ref` into it is used.
struct Graph {
    Heap heap;
    Value root;
    /// The members and elements that could not be decoded, and stay as they were constructed.
    std::size_t undecoded = 0;
};

/// A graph whose root is a `T`, or nothing.
template <class T>
struct GraphOf : Graph {
    explicit operator bool() const { return static_cast<bool>(root); }
    /// Throws when it is nothing.
    T& operator*() const {
        if constexpr (std::is_base_of_v<engine::Referable, T>) {
            return static_cast<T&>(*root.target);
        } else {
            return static_cast<Box<T>&>(*root.target).content;
        }
    }
    T* operator->() const { return &**this; }
};

}  // namespace game::json
