/*
 * The base class turns a drop each frame and passes the hero's touch to Collect, where each kind
 * pays out, plays its clip and hides itself through PutAway.
 */
#include "game/mission/pieces/drops.h"

#include "engine/scene/scene.h"
#include "game/mission/hero_contact.h"
#include "game/mission/hud/status_bar.h"
#include "game/mission/hud/ui_manager.h"
#include "game/mission/save/manager.h"
#include "game/mission/spawning/kavo_manager.h"
#include "game/mission/spawning/kavo_sound_manager.h"

namespace game {

using namespace engine;

void Drop::OnFrame() {
    // Scaled by the frame's length: a speed of 90 turns 1.8 degrees in 0.02 s.
    vt.y = speed * time::Delta();
    m_Transform->Turn(Euler(vt));
}

void Drop::OnTriggerEnter(Collider& other) {
    if (IsHero(other)) Collect();
}

void DollarMoney::Collect() {
    UIManager::instance->MoneyEffect(amount);
    kavoSoundManager::instance->PlayClip("Collect Money");
    Manager::instance->CollectForceAds();
    PutAway();
}

void BitCoin::Collect() {
    kavoSoundManager::instance->PlayClip("Collect Bitcoin");
    UIManager::instance->UpdateMoney(KavoManager::instance->setting.moneyBitcoin);
    // This coin goes back to the pool before the spawner is asked for another.
    PutAway();
    KavoManager::instance->CreateBitCoin();
}

void Health::Collect() {
    StatusBar::instance->UpdateHealth(amount, false);
    Manager::instance->CollectForceAds();
    kavoSoundManager::instance->PlayClip("Collect Health");
    PutAway();
}

}  // namespace game
