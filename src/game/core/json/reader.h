#pragma once

#include <string_view>
#include <vector>

#include "game/core/json/type.h"

namespace game::json {

struct ReadOptions {
    /// A "$ref" to an object that has not been met throws `Error`, instead of failing only that value.
    bool unboundReferenceIsError = false;
    /// A value whose "$type" names no registered type is read as the declared type, instead of failing.
    bool ignoreUnknownTypes = false;
    /// A "$type" can name the basic kinds, `ValueArray`, `ValueMap`, a dictionary of truth values, and whatever the
    /// declared type can contain. This registers more, for places of unspecified type.
    std::vector<TypeGetter> moreTypes;
};

/// Reads `text` as a `declared`, or as a value of unspecified type if that is null. A member or element that cannot be
/// decoded stays as it was constructed; if the whole cannot, the root is nothing. Throws `Error` for a malformed text.
///
/// Any bytes are safe to read: time and memory grow in step with the text, and the call stack not at all.
Graph Read(std::string_view text, const Type* declared, const ReadOptions& options);

}  // namespace game::json
