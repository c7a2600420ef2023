#pragma once

#include "engine/scene/template.h"
#include "game/mission/damage/entity.h"

namespace game {

/// An explosive barrel, which a web sets off.
class BarrelScript final : public engine::Component {
public:
    void OnTriggerDestroy();

    /// The blast; it must remove itself.
    engine::Template Particles;
    engine::Ref<engine::Object> particlePosition;

private:
    void DestroyMe();
};

/// Sits beside a `BarrelScript`. No loss of health makes it die.
class BarrelEntity final : public Entity {
public:
    void Die() override;
};

}  // namespace game
