/*
 * Converts parameters to and from the lists kept in a file, and blends, sets and copies them.
 * Serialize writes the name of the kind and then its fields, and Deserialize reads the same layout
 * back through the more lenient ToFloat, ToText and ToBool, which accept several types for one
 * field. Input that cannot be converted ends in an exception, not in a default. Interpolate falls
 * back on Set, and Set on Clone, for whatever cannot be blended.
 */
#include "game/camera_input/config/param.h"

#include <charconv>

#include "game/camera_input/utils/interpolation.h"
#include "game/core/json/describe.h"

namespace KavoGame::Character::Config {

using namespace engine;
using game::json::Value;
using game::json::ValueArray;
using Utils::Interpolation::LerpS2;

namespace {

// Indexed by the variant's index and cast back to ConfigValue, so the names, the enum and the
// alternatives of Param must keep one order. The names are also what files hold, so renaming one
// stops older files from loading.
constexpr std::array<std::string_view, 6> kKindNames{"Bool", "Range", "Vector3", "Vector2", "String", "Selection"};

// An empty element counts as 0, while text or a list gives no number at all. ToFloat tells the two
// apart.
std::optional<double> AsNumber(const Value& element) {
    if (!element) return 0.0;
    if (const auto* number = element.As<float>()) return *number;
    if (const auto* number = element.As<double>()) return *number;
    if (const auto* number = element.As<std::int32_t>()) return *number;
    if (const auto* number = element.As<std::int64_t>()) return static_cast<double>(*number);
    if (const auto* truth = element.As<bool>()) return *truth ? 1.0 : 0.0;
    return {};
}

std::string ToText(const Value& element) {
    if (!element) return {};
    if (const auto* text = element.As<std::string>()) return *text;
    // Spelled in a way that ToBool reads back.
    if (const auto* truth = element.As<bool>()) return *truth ? "True" : "False";
    // Numbers go through float, and anything that is neither text nor a number throws there.
    return fmt::format("{}", ToFloat(element));
}

bool ToBool(const Value& element) {
    const auto* text = element.As<std::string>();
    if (text && (*text == "true" || *text == "True")) return true;
    if (text && (*text == "false" || *text == "False")) return false;
    // Other text must be a number: "1" is true and "0" false, while "yes" throws.
    return ToFloat(element) != 0.f;
}

SelectionParam ToSelection(const ValueArray& data) {
    // The braces fill only the index, which SelectionParam must therefore declare first. The list
    // "Selection", 1, "A", "B" gives index 1 and the items A and B; at() throws if the index is
    // missing.
    SelectionParam selection{RoundToInt(ToFloat(data.at(1)))};
    if (data.size() > 2) std::transform(data.begin() + 2, data.end(), std::back_inserter(selection.value), ToText);
    return selection;
}

}  // namespace

float ToFloat(const Value& element) {
    std::optional<double> number = AsNumber(element);
    if (const auto* text = element.As<std::string>()) {
        double parsed = 0.0;
        const char* const end = text->data() + text->size();
        // The whole text must be used up: "1.5" passes, but "1.5x" and empty text do not.
        if (const auto [stop, error] = std::from_chars(text->data(), end, parsed);
            error == std::errc{} && stop == end) {
            number = parsed;
        }
    }
    // The comparison is negated so that NaN, for which it is false, is refused along with
    // infinities and numbers too large for a float, such as 1e39.
    if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) {
        throw std::invalid_argument("it holds something other than a number");
    }
    return static_cast<float>(*number);
}

// Compares whole names, case included, and gives the first of equal ones.
int SelectionParam::Find(std::string_view val) const {
    const auto found = std::ranges::find(value, val);
    return found == value.end() ? -1 : static_cast<int>(found - value.begin());
}

ValueArray Param::Serialize(game::json::Heap& heap) const {
    ValueArray data;
    // Appends its arguments from left to right, so their order in each call below is the order in
    // the file. A range of 60 from 20 to 100 becomes "Range", 60, 20, 100.
    const auto add = [&](auto... fields) { (data.push_back(heap.Keep(fields)), ...); };
    add(std::string{kKindNames[index()]});
    if (const auto* p = std::get_if<BoolParam>(this)) add(p->value);
    if (const auto* p = std::get_if<RangeParam>(this)) add(p->value, p->min, p->max);
    if (const auto* p = std::get_if<Vector3Param>(this)) add(p->value.x, p->value.y, p->value.z);
    if (const auto* p = std::get_if<Vector2Param>(this)) add(p->value.x, p->value.y);
    // Stored as std::string, the type that ToText looks for.
    if (const auto* p = std::get_if<StringParam>(this)) add(std::string{p->value.Text()});
    if (const auto* p = std::get_if<SelectionParam>(this)) {
        add(p->index);
        std::ranges::for_each(p->value, add);
    }
    return data;
}

Param Param::Deserialize(const ValueArray& data) {
    const auto element = [&](std::size_t i) -> const Value& {
        if (i >= data.size()) throw std::invalid_argument("it is too short");
        return data[i];
    };
    const auto number = [&](std::size_t i) { return ToFloat(element(i)); };

    // "Vector2" is found at 3 and cast to that kind. An unknown name gives 6, one past the last
    // kind, so no case matches and the throw below is reached.
    switch (static_cast<ConfigValue>(std::ranges::find(kKindNames, ToText(element(0))) - kKindNames.begin())) {
        case ConfigValue::Bool: return BoolParam{ToBool(element(1))};
        case ConfigValue::Range: return RangeParam{number(1), number(2), number(3)};
        case ConfigValue::Vector3: return Vector3Param{{number(1), number(2), number(3)}};
        case ConfigValue::Vector2: return Vector2Param{{number(1), number(2)}};
        case ConfigValue::String: return StringParam{ToText(element(1))};
        case ConfigValue::Selection: return ToSelection(data);
    }
    throw std::invalid_argument("it names no kind of parameter");
}

void Param::Interpolate(const Param& from, const Param& to, float t) {
    // The member pointer tells both the kind and the field. std::get throws if one of the three
    // parameters is of another kind.
    const auto blend = [&]<class Kind, class Field>(Field Kind::*field) {
        std::get<Kind>(*this).*field = LerpS2(std::get<Kind>(from).*field, std::get<Kind>(to).*field, t);
    };
    switch (Type()) {
        case ConfigValue::Range:
            // The limits move along with the value.
            for (const auto field : {&RangeParam::value, &RangeParam::min, &RangeParam::max}) blend(field);
            break;
        case ConfigValue::Vector3: blend(&Vector3Param::value); break;
        case ConfigValue::Vector2: blend(&Vector2Param::value); break;
        default: Set(to);
    }
}

void Param::Set(const Param& other) {
    if (Type() == ConfigValue::Selection && other.Type() == Type()) {
        // Keeps this parameter's own items, which a clone does not have.
        std::get<SelectionParam>(*this).index = std::get<SelectionParam>(other).index;
    } else {
        *this = other.Clone();
    }
}

Param Param::Clone() const {
    const auto* selection = std::get_if<SelectionParam>(this);
    // The copy of a selection has an index and no items, so it serves as a value to set or blend
    // from, not as one to show.
    return selection ? Param{SelectionParam{selection->index}} : *this;
}

}  // namespace KavoGame::Character::Config
