#pragma once

#include <string>
#include <string_view>

#include "game/core/json/reader.h"
#include "game/core/json/writer.h"

namespace KavoGame::GlobalComponent {

/// The game's one text form for stored and authored data: compact JSON with type tags and object references. describe.h
/// says how a class takes part, and docs/json.md what the text looks like.
class TorvelSerializier {
public:
    TorvelSerializier() = delete;

    /// With its type tag, so that it can be read back without knowing its type.
    template <class T>
    static std::string JSONSerialize(const T& value) {
        return game::json::Write(value, game::json::RootTag::Written);
    }

    /// The outermost type tag decides what is built. Throws `json::Error` for a malformed text.
    static game::json::Graph JSONDeserialize(std::string_view text, const game::json::ReadOptions& options = {}) {
        return game::json::Read(text, nullptr, options);
    }

    /// Builds a `T`, or the kind of `T` that the text names; nothing if the text holds none. Throws `json::Error` for a
    /// malformed text.
    template <class T>
    static game::json::GraphOf<T> JSONDeserialize(std::string_view text, const game::json::ReadOptions& options = {}) {
        return {game::json::Read(text, &game::json::TypeOf<T>(), options)};
    }
};

}  // namespace KavoGame::GlobalComponent
