#include "game/mission/hero/fireball_controll.h"

#include "engine/scene/time.h"
#include "game/mission/hero/player_controller.h"

namespace game {

using namespace engine;

void FireballControll::Launch(Vec3 from, Vec3 direction) {
    _dir = Normalized(direction);
    Self().SetActive(false).SetPosition(from).SetActive(true);
}

void FireballControll::OnFrame() {
    // Nothing collides in a pause, so it would pass through the ground.
    if (time::Delta() > 0.f) Self().Move(_dir * _speed);
}

void FireballControll::OnContactEnter(const Contact&) {
    _player->CreateExplosion(Self().Position(), id, id != kLastId);
    Self().SetActive(false);
}

}  // namespace game
