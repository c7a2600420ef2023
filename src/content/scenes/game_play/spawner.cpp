/*
 * Creates the pool, the clip player and the KavoManager, each on an object of its own, and fills
 * the last with the templates and amounts that it works with. Nothing here links the three to one
 * another, so AddSpawner returns only the manager.
 */
#include "content/art/effects/effects.h"
#include "content/scenes/game_play/game_play.h"
#include "content/templates/mission/motors.h"
#include "content/templates/mission/parts.h"
#include "content/templates/mission/pieces.h"
#include "content/templates/mission/targets.h"
#include "game/mission/spawning/kavo_manager.h"
#include "game/mission/spawning/kavo_pool_manager.h"
#include "game/mission/spawning/kavo_sound_manager.h"

namespace content::game_play {

using namespace engine;
using namespace game;

namespace {

void AddClipPlayer() {
    Object& object = CreateObject("kavoSoundManager");
    auto& player = object.Add<kavoSoundManager>();
    player.audio = object.Add<SoundSource>();
    // Each clip is paired with a name, so a changed name here must change wherever the clip is
    // asked for.
    player.clips = {{"Collect Money", ClipOf(Sound::MoneyPickUp)},
                    {"Collect Bitcoin", ClipOf(Sound::CoinPickUp)},
                    {"Collect Health", ClipOf(Sound::HealthPickUp)},
                    {"Start Slam", ClipOf(Sound::SlamStart)},
                    {"Slamming", ClipOf(Sound::Slam)}};
}

}  // namespace

KavoManager& AddSpawner() {
    CreateObject("kavoPoolManager").Add<kavoPoolManager>();
    AddClipPlayer();

    auto& spawner = CreateObject("KavoManager").Add<KavoManager>();
    spawner.explosionCar = mission::Noisy(effects::BigExplosion(), Sound::BigExplosion);
    spawner.smokeFireCar = mission::CarSmoke();
    spawner.smokeFireCivil = mission::PersonSmoke();
    spawner.skeletonQuarvish = mission::BurntSkeleton();
    spawner.dollarMoney = mission::Money();
    spawner.healthBox = mission::HealthBox();
    spawner.bitCoin = mission::Bitcoin();
    spawner.trashCar = mission::Wrecks();
    // This list runs parallel to trashCar, with one scale at the index of each wreck. It is sized
    // from that list, so the wrecks must be assigned first.
    spawner.scaleSmokeCar.assign(spawner.trashCar.size(), kOne);
    // The motorbike is the one exception, at half size.
    spawner.scaleSmokeCar[mission::kMotorbikeWreck] = Vec3{0.5f};
    spawner.textureMotor = {{mission::MotorbikeSkins()}};
    spawner.ahihih = 2.f;
    spawner.maxBitCoin = 20;
    spawner.setting = {.moneyCar = 100, .rateHealthBox = 25, .moneyBitcoin = 200};
    return spawner;
}

}  // namespace content::game_play
