#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace KavoGame::MiniMap {

/// The map of the city.
class MiniMap final : public engine::Component {
public:
    /// The first that was created. Throws when the scene has none.
    static MiniMap& Instance();

    /// Where people flee to.
    std::vector<engine::Ref<engine::Object>> NpcSafePoints;

private:
    void OnCreate() override;

    static inline engine::Ref<MiniMap> instance;
};

}  // namespace KavoGame::MiniMap
