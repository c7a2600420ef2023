/*
 * Turns touches on the full map into calls on the map and values on the zoom axis. A press stores
 * its pixel and its ground offset, the frames count how long it lasts, and a long press or a
 * release hands an offset in metres to the map. The pinch works on its own: it writes its axis,
 * which the map reads when it zooms.
 */
#include "game/world/map/map_gestures.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/box.h"
#include "game/world/map/mini_map.h"

namespace KavoGame::MiniMap {

using namespace engine;

// The camera's one scale for both axes: scaled by the screen against 1280 x 800 instead, a long press set the mark and
// a tap missed a station tens of metres from the finger.
Vec3 TouchPadForUserMark::PositionAddiction(Vec2 pixel) const {
    const Rect view = MainRect->ScreenRect();
    // The orthographic size is half the view's height, hence the 2: with a size of 550 on a
    // rectangle 1100 pixels high, one pixel is one metre.
    const float metresPerPixel = 2.f * miniMap->MiniMapCamera->orthographicSize / view.Size().y;
    const Vec2 offset = (pixel - view.Center()) * metresPerPixel;
    return {offset.x, 0.f, offset.y};
}

void TouchPadForUserMark::OnStart() {
    miniMap = MiniMap::Instance();
}

void TouchPadForUserMark::OnPointerDown(const ui::Pointer& pointer) {
    lastPointerPosition = pointer.position;
    lastMarkPosition = PositionAddiction(pointer.position);
    touching = true;
}

void TouchPadForUserMark::OnPointerUp(const ui::Pointer& pointer) {
    EndPress();
    miniMap->MarkOnClick(PositionAddiction(pointer.position));
}

void TouchPadForUserMark::EndPress() {
    touching = false;
    touchTimer = 0.f;
}

void TouchPadForUserMark::OnFrame() {
    if (!touching) return;
    if (Distance(input::MousePosition(), lastPointerPosition) > DraggingTolerance) EndPress();
    if (touchTimer < TouchTime) {
        touchTimer += 0.01f;
        return;
    }
    miniMap->LocateUserMark(lastMarkPosition);
    EndPress();
}

void ZoomPinch::OnFrame() {
    const std::span<const Touch> fingers = input::Touches();
    deltaMagnitudeDiff = 0.f;
    if (touching && fingers.size() == 2) {
        const Vec2 span = fingers[0].position - fingers[1].position;
        // Taking off each finger's motion gives the span of the frame before: 300 pixels then and
        // 280 now yield 20, which zooms the map out.
        deltaMagnitudeDiff = Length(span - fingers[0].motion + fingers[1].motion) - Length(span);
    }
    zoomAxis.SetValue(deltaMagnitudeDiff);
}

}  // namespace KavoGame::MiniMap
