#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/symbol.h"
#include "engine/math/vector.h"
#include "game/core/json/value.h"

namespace KavoGame::Character::Config {

/// In the order of `Param`'s alternatives.
enum class ConfigValue { Bool, Range, Vector3, Vector2, String, Selection };

struct BoolParam {
    bool value = false;
};

/// A number, and the limits of its slider.
struct RangeParam {
    float value = 0.f;
    float min = 0.f;
    float max = 0.f;
};

struct Vector3Param {
    engine::Vec3 value;
};

struct Vector2Param {
    engine::Vec2 value;
};

struct StringParam {
    engine::Symbol value;
};

/// One of several items.
struct SelectionParam {
    /// -1 when there is no such item.
    int Find(std::string_view val) const;

    int index = 0;
    std::vector<std::string> value;
};

/// One parameter of a camera.
class Param : public std::variant<BoolParam, RangeParam, Vector3Param, Vector2Param, StringParam, SelectionParam> {
public:
    using variant::variant;

    ConfigValue Type() const { return static_cast<ConfigValue>(index()); }

    /// The form in a file: the name of its kind, then its fields.
    game::json::ValueArray Serialize(game::json::Heap& heap) const;
    /// Throws for a list that is no parameter.
    static Param Deserialize(const game::json::ValueArray& data);

    /// All three must be of one kind. Numbers ease from one to the other; anything else takes `to` at once.
    void Interpolate(const Param& from, const Param& to, float t);
    /// Of a selection, these two take only the index.
    void Set(const Param& other);
    Param Clone() const;
};

/// The conversions of the file. An element without a type tag has been read as nothing, and gives 0.
float ToFloat(const game::json::Value& element);

}  // namespace KavoGame::Character::Config
