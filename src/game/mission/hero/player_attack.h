#pragma once

#include "engine/scene/component.h"

namespace game {

/// The hero's hands.
class PlayerAttack final : public engine::Component {
public:
    /// The child that it carries in some levels; hidden until then.
    engine::Ref<engine::Object> Child;
};

}  // namespace game
