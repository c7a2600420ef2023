/*
 * Gives the population its vehicle and human templates, with one officer template shared by the
 * crowd and the spawner, and hangs CreateAI under the hero so that it moves along.
 */
#include "content/templates/mission/population.h"

#include "content/layers.h"
#include "content/scenes/game_play/game_play.h"
#include "game/mission/spawning/ai_contoller.h"
#include "game/mission/spawning/create_ai.h"
#include "game/mission/spawning/kavo_manager.h"

namespace content::game_play {

void AddPopulation(const GamePlay& scene) {
    scene.population.vehicleTemplates = mission::Traffic();
    scene.population.humanTemplates = mission::Pedestrians();
    scene.population.humanTemplates.push_back(scene.spawner.humanPolice = mission::Officer());
    // This is the layer that AddPath in roads.cpp gives to the paths.
    scene.hero.AddChild("CreateAI").Add<game::CreateAI>().nodeMask = engine::LayerMask::Of({layer::kIgnoredByRays});
}

}  // namespace content::game_play
