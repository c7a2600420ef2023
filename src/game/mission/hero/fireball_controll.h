#pragma once

#include "engine/scene/object.h"

namespace game {

class PlayerController;

/// One fireball of the hero's volley. It flies straight until it touches something.
class FireballControll final : public engine::Component {
public:
    /// Its burst ends the hero's glow.
    static constexpr int kLastId = 4;

    void Launch(engine::Vec3 from, engine::Vec3 direction);

    /// Metres a frame, however long that is.
    float _speed = 0.f;
    engine::Ref<PlayerController> _player;
    int id = 0;

private:
    void OnFrame() override;
    void OnContactEnter(const engine::Contact&) override;

    engine::Vec3 _dir;
};

}  // namespace game
