#pragma once

#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace engine {
class Texture;
}

namespace game {

/// Places the short-lived things of play, all from the mission pool: drops, police, wrecks, smoke and skeletons.
class KavoManager final : public engine::Component {
public:
    struct Setting {
        /// The coins that an exploded car drops.
        int moneyCar = 0;
        /// In how many drops of 99 a health box lies beside the money.
        int rateHealthBox = 0;
        int moneyBitcoin = 0;
    };
    struct MotorTextures {
        std::vector<engine::Asset<engine::Texture>> skins;
    };

    static inline engine::Ref<KavoManager> instance;

    /// Puts one somewhere around the hero, until `maxBitCoin` have been placed in all.
    void CreateBitCoin();
    /// Sends an officer after the hero, however many people are about.
    void InitHumanPolice();
    /// Drops money, and sometimes a health box. Both go if they are left lying.
    void DollarMoney(engine::Vec3 pos, int amount);
    /// A blast, a wreck that is thrown towards the hero, and money.
    void CarExplosion(engine::Vec3 pos, engine::Quat rot, int indexTrash);
    /// Smoke stays on its target for as long as that is in play.
    void SmokeFireCar(engine::Object& target, int indexCar);
    void SmokeFireCivil(engine::Object& target);
    void SkeletonQuarvish(engine::Vec3 position);

    engine::Template explosionCar;
    engine::Template smokeFireCar;
    engine::Template smokeFireCivil;
    engine::Template skeletonQuarvish;
    engine::Template dollarMoney;
    engine::Template healthBox;
    engine::Template bitCoin;
    engine::Template humanPolice;
    /// Both by a car's `indexTrash`.
    std::vector<engine::Template> trashCar;
    std::vector<engine::Vec3> scaleSmokeCar;
    /// By `TypeMotor`.
    std::vector<MotorTextures> textureMotor;
    Setting setting;
    /// The level impulse that throws a wreck, in N s.
    float ahihih = 0.f;
    int maxBitCoin = 0;
    int curBitCoin = 0;

private:
    void OnCreate() override;
    void OnStart() override;

    void ThrowWreck(const engine::Template& kind, engine::Vec3 from, engine::Quat rotation) const;
};

/// Keeps smoke on what burns, and returns it to the pool when that has gone.
class SmokeCar final : public engine::Component {
public:
    engine::Ref<engine::Object> parent;

private:
    void OnFrame() override;
};

}  // namespace game
