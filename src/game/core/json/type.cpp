/*
 * Finds a class within its described family by following base links up and kind lists down, and
 * spells type tags. IsA only climbs, while ClassOf searches down from each step of its climb.
 */
#include "game/core/json/type.h"

#include <stdexcept>

#include "engine/base/type_name.h"
#include "game/core/json/describe.h"

namespace game::json {
namespace {

const Type* BaseOf(const Type& type) {
    const auto* record = std::get_if<RecordForm>(&type.form);
    return record && record->base ? &record->base() : nullptr;
}

// Depth first, comparing the exact type, so the search goes through kinds of kinds too.
const Type* FindKind(const Type& type, const std::type_info& wanted) {
    if (*type.heapType == wanted) return &type;
    if (const auto* record = std::get_if<RecordForm>(&type.form)) {
        for (const TypeGetter kind : record->kinds) {
            if (const Type* found = FindKind(kind(), wanted)) return found;
        }
    }
    return nullptr;
}

}  // namespace

bool Type::IsA(const Type& other) const {
    return this == &other || (BaseOf(*this) && BaseOf(*this)->IsA(other));
}

// A sibling is found as well, once a shared base lists it.
const Type& Type::ClassOf(const engine::Referable& object) const {
    for (const Type* family = this; family; family = BaseOf(*family)) {
        if (const Type* found = FindKind(*family, typeid(object))) return *found;
    }
    throw std::logic_error(name + " does not list " + TagOf(typeid(object)) + " among its kinds");
}

void PlainObject::Describe(Record<PlainObject>& record) {
    record.Named("System.Object");
}

std::string TagOf(const std::type_info& type) {
    constexpr std::string_view kNoNamespace = "game::";
    std::string tag = engine::TypeName(type);
    if (tag.starts_with(kNoNamespace)) tag.erase(0, kNoNamespace.size());
    // So game::city::Tram gives city.Tram; only a leading game:: is dropped.
    for (std::size_t at = tag.find("::"); at != std::string::npos; at = tag.find("::")) tag.replace(at, 2, ".");
    return tag;
}

}  // namespace game::json
