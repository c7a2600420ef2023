#pragma once

#include "engine/scene/object.h"

namespace engine {
class Body;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

/// A limited stock of missiles, with its counter and the offer to refill it for a video.
class MissileCarrier : public engine::Component {
public:
    engine::Ref<engine::Object> popupVideoMissileHeli;
    engine::Ref<engine::ui::Text> textMissileHeli;
    int maxMissile = 0;
    engine::Template missileTemplate;
    /// Shots a second.
    float fireRate = 1.f;

    int CurrentMissile() const { return currentMissile; }

    /// With an empty stock it opens the offer the first time, and afterwards only says so.
    void ButtonFireMissile();
    void ButtonWatchVideoMissile();
    /// The offer pauses the game.
    void OpenWatchVideo();
    void CloseWatchVideo();

protected:
    MissileCarrier(std::string_view videoPlacement, std::string_view whenEmpty)
        : placement(videoPlacement), emptyMessage(whenEmpty) {}

    void OnStart() override { SetStock(maxMissile); }
    virtual void Launch() = 0;
    /// Between shots it is not.
    virtual void SetReady(bool ready) { canFire = ready; }

private:
    engine::Routine Fire();
    void Refill();
    void SetStock(int missiles);

    std::string_view placement;
    std::string_view emptyMessage;
    int currentMissile = 0;
    bool isFirstShow = false;  // the offer has been shown
    bool canFire = true;
};

/// A missile from the pool. It flies straight, and bursts on whatever its layer meets.
class BulletHelicopter final : public engine::Component {
public:
    engine::Template impactParticle;
    /// Of the blast.
    float radius = 0.f;
    /// The impulse of the launch.
    float forceAdd = 0.f;

private:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider&) override;

    engine::Ref<engine::Body> m_Rigidbody;
};

}  // namespace game
