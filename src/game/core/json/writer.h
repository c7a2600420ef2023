#pragma once

#include <string>

#include "game/core/json/describe.h"

namespace game::json {

/// Whether the outermost value is written with its type tag. Inside it, a value is tagged when it is not of the
/// declared type.
enum class RootTag { Written, Omitted };

/// The compact text of the value at `place`. However deep it is nested, the call stack does not grow.
std::string Write(const void* place, const Type& type, RootTag tag);

template <class T>
std::string Write(const T& value, RootTag tag) {
    if constexpr (std::is_base_of_v<engine::Referable, T>) {
        return Write(engine::Ref<T>{const_cast<T&>(value)}, tag);  // so that what is inside can refer back to it
    } else {
        return Write(&value, TypeOf<T>(), tag);
    }
}

}  // namespace game::json
