#include "support/playtest.h"

#include "content/game.h"
#include "engine/input/cursor.h"

using namespace engine;

namespace {

constexpr const char* kTestScene = "Test";
constexpr int kGestureFinger = -1;
/// Long enough for a press to pass from the frame hooks to the next fixed step.
constexpr int kPressFrames = 2;

GameDefinition GameWithTestScene(std::function<void()> build) {
    GameDefinition game = content::Game();
    game.scenes.push_back({kTestScene, std::move(build)});
    return game;
}

}  // namespace

Playtest::Playtest(std::string scene, const RunSettings& settings)
    : Playtest(content::Game(), std::move(scene), settings) {}

Playtest::Playtest(std::function<void()> build, const RunSettings& settings)
    : Playtest(GameWithTestScene(std::move(build)), kTestScene, settings) {}

Playtest::Playtest(GameDefinition game, std::string scene, const RunSettings& settings)
    : Sandbox(std::move(game), std::move(scene), settings) {
    RunFrames();
}

void Playtest::KeyDown(Key key) {
    Host().Send(KeyEvent{key, true});
}

void Playtest::KeyUp(Key key) {
    Host().Send(KeyEvent{key, false});
}

void Playtest::Press(Key key) {
    Hold(key, kPressFrames * static_cast<float>(Host().frameSeconds));
}

void Playtest::Hold(Key key, float seconds) {
    KeyDown(key);
    Wait(seconds);
    KeyUp(key);
    RunFrames();
}

void Playtest::MouseTo(Vec2 position) {
    Host().Send(MouseMoveEvent{position, position - std::exchange(mousePosition, position)});
}

void Playtest::MouseBy(Vec2 motion) {
    if (!cursor::IsCaptured()) mousePosition += motion;
    Host().Send(MouseMoveEvent{mousePosition, motion});
}

void Playtest::Scroll(float notches) {
    Host().Send(WheelEvent{notches});
}

void Playtest::ClickAt(Vec2 position) {
    MouseTo(position);
    Press(Key::MouseLeft);
}

void Playtest::FingerDown(Vec2 position, int finger) {
    fingerPositions[finger] = position;
    Host().Send(FingerEvent{finger, FingerEvent::Action::Down, position});
}

void Playtest::FingerMove(Vec2 position, int finger) {
    fingerPositions.at(finger) = position;
    Host().Send(FingerEvent{finger, FingerEvent::Action::Move, position});
}

void Playtest::FingerUp(int finger) {
    Host().Send(FingerEvent{finger, FingerEvent::Action::Up, fingerPositions.at(finger)});
}

void Playtest::TapAt(Vec2 position) {
    FingerDown(position, kGestureFinger);
    RunFrames(kPressFrames);
    FingerUp(kGestureFinger);
    RunFrames();
}

void Playtest::Drag(Vec2 from, Vec2 to, float seconds) {
    FingerDown(from, kGestureFinger);
    RunFrames();
    const int moves = std::max(1, static_cast<int>(std::lround(seconds / Host().frameSeconds)));
    for (int move = 1; move <= moves; ++move) {
        FingerMove(Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)), kGestureFinger);
        RunFrames();
    }
    FingerUp(kGestureFinger);
    RunFrames();
}

void Playtest::SetDate(std::chrono::year_month_day day, std::chrono::seconds timeOfDay) {
    Host().SetDate(std::chrono::sys_days{day} + timeOfDay);
}

void Playtest::SkipAhead(std::chrono::seconds span) {
    Host().SetDate(Host().Date() + span);
}

void Playtest::Resize(Int2 size) {
    Host().screenSize = size;
    RunFrames();
}

void Playtest::LoseFocus() {
    Host().status = engine::Host::Status::Unattended;
    RunFrames();
}

void Playtest::RegainFocus() {
    Host().status = engine::Host::Status::Attended;
    RunFrames();
}
