#include "engine/base/ref.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/type_name.h"

namespace engine {
namespace {

// The table outlives every run, so that a static `Ref` from an earlier run can never match a later object.
constinit detail::Slot emptySlot;
constinit std::vector<detail::Slot> table;
constinit std::uint32_t firstFree = 0;

std::uint32_t TakeSlot() {
    if (firstFree != 0) return std::exchange(firstFree, table[firstFree].nextFree);
    table.resize(std::max<std::size_t>(table.size(), 1) + 1);
    detail::slots = table.data();
    return static_cast<std::uint32_t>(table.size() - 1);
}

}  // namespace

constinit detail::Slot* detail::slots = &emptySlot;

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();  // the star
    throw std::logic_error("Used an empty Ref<" + name + ">");
}

Referable::Referable() {
    const std::uint32_t index = TakeSlot();
    table[index].target = this;
    handle = {index, table[index].generation};
}

Referable::~Referable() {
    ExpireRefs();
}

void Referable::ExpireRefs() {
    if (detail::Resolve(handle) != this) return;
    table[handle.index] = {.generation = handle.generation + 1, .nextFree = firstFree};
    firstFree = handle.index;
}

}  // namespace engine
