#include "game/mission/hud/marker.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/mission/hero/player_controller.h"

namespace game {

using namespace engine;

void Marker::OnCreate() {
    if (!instance) instance = this;
}

void Marker::AddMarker(MarkerElement& element, Object& target) {
    Object& mark = Spawn(uiMarker, canvas);
    element.uiMarker = {target, mark, mark.Get<ui::Image>(), mark.Child(0).Get<ui::Text>()};
    markers.push_back(element.uiMarker);
}

void Marker::RemoveMarker(const MarkerInfor& info) {
    if (!info.uiMarker) return;
    Destroy(info.uiMarker->SetActive(false));
    std::erase(markers, info);
}

void Marker::OnLateFrame() {
    // A transformation is filmed by another camera, in whose picture the marks would point at nothing.
    const bool shown =
        !PlayerController::instance || PlayerController::instance->playerState != PlayerState::Transforming;
    for (const MarkerInfor& info : markers) {
        info.uiMarker->SetActive(shown);
        const Vec3 target = info.target->Position();
        info.img->Self().SetPosition({ScreenPointOf(target), 0.f});
        info.meter->SetValue(fmt::format("{} m", FloorToInt(Distance(target, PlayerController::instance->position))));
    }
}

Vec2 Marker::ScreenPointOf(Vec3 target) const {
    const float maxX = static_cast<float>(screen::Width()) - minX;
    const float maxY = static_cast<float>(screen::Height()) - minY;
    Vec2 point{camMain->WorldToScreen(target + offset)};
    if (Dot(target - Self().Position(), Self().Forward()) < 0.f) {  // what is behind projects mirrored
        point.x = point.x < static_cast<float>(screen::Width() / 2) ? maxX : minX;
    }
    return {Clamp(point.x, minX, maxX), Clamp(point.y, minY, maxY)};
}

void MarkerElement::OnStart() {
    Marker::instance->AddMarker(*this, Self());
}

void MarkerElement::OnDisable() {
    if (Marker::instance) Marker::instance->RemoveMarker(uiMarker);
}

}  // namespace game
