/*
 * Holds the table of layer names and of which layers meet, which Define replaces as a whole and
 * the other functions look up by number or name.
 */
#include "engine/scene/layers.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/base/per_run.h"

namespace engine::layers {
namespace {

struct Row {
    std::string name;
    LayerMask meets = LayerMask::All();
};

PerRun<std::array<Row, kCount>> rows;

Row& RowOf(int layer) {
    // A number outside the table makes at() throw; a negative one turns into a huge index.
    return rows->at(static_cast<std::size_t>(layer));
}

}  // namespace

void Define(std::span<const LayerDefinition> table) {
    *rows = {};
    for (const LayerDefinition& layer : table) RowOf(layer.number) = {std::string{layer.name}, layer.meets};
    for (int a = 0; a < kCount; ++a) {
        for (int b = 0; b < kCount; ++b) {
            // Makes meeting mutual: if row 3 leaves out layer 5, layer 3 is taken out of row 5.
            if (!RowOf(a).meets.Contains(b)) RowOf(b).meets = RowOf(b).meets & ~LayerMask::Of({a});
        }
    }
}

int Named(std::string_view name) {
    for (int layer = 0; layer < kCount; ++layer) {
        if (!name.empty() && RowOf(layer).name == name) return layer;
    }
    throw std::invalid_argument("There is no layer named \"" + std::string{name} + '"');
}

LayerMask Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | LayerMask::Of({Named(name)});
    return mask;
}

std::string_view NameOf(int layer) {
    return RowOf(layer).name;
}

LayerMask MetBy(int layer) {
    return RowOf(layer).meets;
}

}  // namespace engine::layers
