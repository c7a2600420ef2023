/*
 * Handles a demo scene through its camera, deriving the point looked at from the camera's height
 * and direction, and drives the mouse in steps spread over frames.
 */
#include "support/demo.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"

using namespace engine;

DemoScene::DemoScene(std::string scene) : Playtest(std::move(scene)) {
    MouseTo(kMiddle);
    Wait(0.3f);
}

float DemoScene::Yaw() {
    return SignedAngle(kForward, Flat(Camera().Forward()), kUp);
}

float DemoScene::Range() {
    // Takes the ground to be at height 0: from 10 up, with a forward y of -0.5, it is 20.
    return Camera().Position().y / -Camera().Forward().y;
}

Vec3 DemoScene::Focus() {
    return Camera().Position() + Camera().Forward() * Range();
}

Vec2 DemoScene::PixelOf(Vec3 point) {
    return Manager().EngineCamera->WorldToScreen(point);
}

void DemoScene::DragMouse(Key button, Vec2 motion) {
    constexpr int kFrames = 10;
    KeyDown(button);
    RunFrames(2);
    for (int frame = 0; frame < kFrames; ++frame) {
        MouseBy(motion / float{kFrames});
        RunFrames();
    }
}

void DemoScene::ClickRow(Vec2 panel, int row) {
    const Vec2 point = panel + Vec2{141.f, 19.f + 26.f * static_cast<float>(row)};
    // The mouse counts y from the bottom, so the offset from the top is turned over.
    MouseTo({point.x, static_cast<float>(screen::Height()) - point.y});
    RunFrames(2);
    Press(Key::MouseLeft);
    RunFrames(2);
}
