/*
 * Turns what a person does into host events and runs the frames in which the game takes them in.
 * The plain events are only sent, while the gestures built from them run frames between going down
 * and up, and one more to deliver the release. Mouse and finger positions are remembered here,
 * since motion and release events need them. Looking things up goes through the interface queries,
 * and failures are reported at the line of the test that called.
 */
#include "support/playtest.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "content/game.h"
#include "engine/host/screen.h"
#include "engine/input/cursor.h"
#include "engine/ui/queries.h"

using namespace engine;

namespace {

constexpr const char* kTestScene = "Test";
// Differs from the default finger 0, so a tap can happen while a test holds a finger down.
constexpr int kGestureFinger = -1;
/// Long enough for a press to pass from the frame hooks to the next fixed step.
constexpr int kPressFrames = 2;

// Two sizes of 16:9, a long phone at 19.5:9, and 4:3.
constexpr Int2 kScreenSizes[] = {{1280, 720}, {1920, 1080}, {2340, 1080}, {1024, 768}};

// The failure is not fatal, so the caller goes on and has to return something usable.
void Fail(const std::string& message, std::source_location where) {
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << message;
}

// The test scene is added to the shipped ones, which can still be loaded from it.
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
    // `Wait` stops half a frame early, so this comes to exactly two frames: at 60 a second, it
    // waits for 0.033 s and ends once 0.025 s have passed.
    Hold(key, kPressFrames * static_cast<float>(Host().frameSeconds));
}

void Playtest::Hold(Key key, float seconds) {
    KeyDown(key);
    Wait(seconds);
    KeyUp(key);
    RunFrames();
}

void Playtest::MouseTo(Vec2 position) {
    // The exchange stores the new position and yields the old one: from (100, 50) to (130, 50) the
    // motion is (30, 0).
    Host().Send(MouseMoveEvent{position, position - std::exchange(mousePosition, position)});
}

void Playtest::MouseBy(Vec2 motion) {
    // A captured cursor stays where it is, and just the motion reaches the game.
    if (!cursor::IsCaptured()) mousePosition += motion;
    Host().Send(MouseMoveEvent{mousePosition, motion});
}

void Playtest::Scroll(float notches) {
    Host().Send(WheelEvent{notches});
}

void Playtest::ClickAt(Vec2 position) {
    // No frame runs in between, so the move and the press arrive in the same one.
    MouseTo(position);
    Press(Key::MouseLeft);
}

void Playtest::FingerDown(Vec2 position, int finger) {
    fingerPositions[finger] = position;
    Host().Send(FingerEvent{finger, FingerEvent::Action::Down, position});
}

void Playtest::FingerMove(Vec2 position, int finger) {
    // The finger has to have been down before, or `at` throws.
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
    // At 60 frames a second, 0.2 s makes 12 moves, and a duration of 0 still makes one. The last
    // move is at the fraction 1, so the finger is lifted at `to`.
    const int moves = std::max(1, static_cast<int>(std::lround(seconds / Host().frameSeconds)));
    for (int move = 1; move <= moves; ++move) {
        FingerMove(Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)), kGestureFinger);
        RunFrames();
    }
    FingerUp(kGestureFinger);
    RunFrames();
}

void Playtest::Tap(std::string_view labelOrName, std::source_location where) {
    TapAt(Locate(labelOrName, where));
}

Vec2 Playtest::Locate(std::string_view labelOrName, std::source_location where) {
    constexpr Vec2 kOffScreen{-1.f, -1.f};
    // Relies on `FindPressable` returning only what has a reachable point, as the result is used
    // unchecked.
    if (const Ref<Object> target = ui::FindPressable(labelOrName)) return *ui::ReachablePoint(*target);
    Fail(fmt::format("Nothing to press is called \"{}\". The screen shows {}", labelOrName, ui::VisibleTexts()), where);
    // After the failure, `Tap` still touches this point, which lies outside the screen and so hits
    // no control.
    return kOffScreen;
}

bool Playtest::CanTap(std::string_view labelOrName) const {
    return static_cast<bool>(ui::FindPressable(labelOrName));
}

bool Playtest::Shows(std::string_view text) const {
    return std::ranges::count(ui::VisibleTexts(), text) > 0;
}

bool Playtest::ShowsPart(std::string_view part) const {
    return std::ranges::any_of(ui::VisibleTexts(), [&](std::string_view text) { return text.find(part) != text.npos; });
}

float Playtest::WaitForText(std::string_view text, float limitSeconds, std::source_location where) {
    const float seconds = WaitUntil([&] { return Shows(text); }, limitSeconds, where);
    // Running out of time reports twice: `WaitUntil` gives the limit, and this adds what the
    // screen shows.
    if (!Shows(text)) Fail(fmt::format("\"{}\" never came. The screen shows {}", text, ui::VisibleTexts()), where);
    return seconds;
}

void Playtest::ExpectCleanLayout(std::source_location where) {
    // Each `Resize` runs a frame for the layout to follow, so the four sizes and the return to
    // this one take five.
    const Int2 formerSize = Host().screenSize;
    for (const Int2& size : kScreenSizes) {
        Resize(size);
        for (const std::string& fault : ui::FindLayoutFaults()) {
            Fail(fmt::format("At {} x {}, {}", size.x, size.y, fault), where);
        }
    }
    Resize(formerSize);
}

Picture Playtest::Screenshot() {
    return screen::TakePicture();
}

void Playtest::SaveScreenshot(const std::filesystem::path& file) {
    screen::Save(file);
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
    // Lasts until `RegainFocus` or a restart, both of which set the status back.
    Host().status = engine::Host::Status::Unattended;
    RunFrames();
}

void Playtest::RegainFocus() {
    Host().status = engine::Host::Status::Attended;
    RunFrames();
}
