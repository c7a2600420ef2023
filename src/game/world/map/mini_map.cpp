#include "game/world/map/mini_map.h"

#include <stdexcept>

namespace KavoGame::MiniMap {

MiniMap& MiniMap::Instance() {
    if (!instance) throw std::runtime_error("MiniMap is not initialized");
    return *instance;
}

void MiniMap::OnCreate() {
    if (!instance) instance = this;
}

}  // namespace KavoGame::MiniMap
