#include "game/mission/spawning/ai_contoller.h"

#include "engine/scene/object.h"
#include "game/mission/hero/player_controller.h"

namespace game {

void AIContoller::OnStart() {
    player = PlayerController::instance->Self();
}

}  // namespace game
