// The game in a real window, worked from outside by xdotool. Every wait is for something that the game shows, and is
// limited in frames, so a slow machine only takes longer.

#include <fmt/ranges.h>

#include "content/game.h"
#include "engine/base/log.h"
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/host/window_host.h"
#include "engine/input/cursor.h"
#include "engine/ui/queries.h"
#include "game/mission/hero/player_controller.h"
#include "support/virtual_display.h"

namespace {

using namespace engine;
using game::PlayerController;

constexpr Int2 kWindowSize{640, 360};
constexpr int kPatience = 3000;  // frames, which are a minute at least

/// One run of the game, from the splash on. A wait that is in vain throws, which ends the test.
class Sitting {
public:
    Sitting(const VirtualDisplay& display, const Launch& launch)
        : display(display), host(OpenWindowOn(display)), application(*host, content::Game(), launch) {
        window = std::to_string(std::stoul(display.Do({"search", "--sync", "--name", "Kavo"})));
        display.Do({"windowmove", "--sync", window, "0", "0", "windowfocus", "--sync", window});
    }

    void WaitUntil(std::string_view what, const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame == kPatience) {
                throw std::runtime_error(fmt::format("No {}. The screen shows {}", what, ui::VisibleTexts()));
            }
            application.RunFrame();
        }
    }

    void WaitFor(std::string_view control) {
        WaitUntil(control, [&] { return static_cast<bool>(ui::FindPressable(control)); });
    }

    /// Gives the game a frame to notice it.
    void Do(std::vector<std::string> command) {
        display.Do(std::move(command));
        application.RunFrame();
    }

    void Press(const std::string& key) {
        Do({"keydown", key});
        Do({"keyup", key});
    }

    void PointAt(Int2 point) { Do({"mousemove", std::to_string(point.x), std::to_string(size.y - point.y)}); }

    /// From outside, as a player drags the window's corner, and waits until the game draws at the new size.
    void Resize(Int2 newSize) {
        Do({"windowsize", "--sync", window, std::to_string(newSize.x), std::to_string(newSize.y)});
        WaitUntil("new size", [&] { return screen::Size() == newSize; });
        size = newSize;
    }

    /// Waits for the control to appear and to come to rest.
    void Click(std::string_view control) {
        std::optional<Vec2> point;
        WaitUntil(control, [&] {
            const Ref<Object> found = ui::FindPressable(control);
            const std::optional<Vec2> before = std::exchange(point, found ? ui::ReachablePoint(*found) : std::nullopt);
            return point && point == before;
        });
        PointAt(*point);
        Do({"mousedown", "1"});
        Do({"mouseup", "1"});
    }

    void WaitForAWalk() {
        const Object& hero = PlayerController::instance->Self();
        WaitUntil("walk", [&, start = hero.Position()] { return Distance(hero.Position(), start) > 2.f; });
    }

    void LeaveFromThePause() {
        Click("Home");
        Click("Quit");
        Click("Yes");
        WaitUntil("end", [&] { return application.HasQuit(); });
    }

private:
    static std::unique_ptr<Host> OpenWindowOn(const VirtualDisplay& display) {
        display.Adopt();
        return OpenWindow({.title = "Kavo", .size = kWindowSize, .seed = 1});
    }

    const VirtualDisplay& display;
    std::unique_ptr<Host> host;
    Application application;
    std::string window;
    Int2 size = kWindowSize;
};

void PlayWithKeysAndMouse(Sitting&& game) {
    game.Click("Claim");
    game.WaitFor("OK");
    game.Press("Return");
    game.Resize({960, 540});  // the menu's buttons are where they are now drawn
    game.Click("Garage");
    game.WaitFor("Next");
    game.Press("Return");

    game.WaitUntil("captured mouse", cursor::IsCaptured);
    game.Do({"keydown", "w"});
    game.WaitForAWalk();
    game.Do({"keyup", "w"});
    game.Press("1");
    game.WaitFor("Climb");

    game.Press("Escape");
    game.WaitUntil("free mouse", [] { return !cursor::IsCaptured(); });
    game.LeaveFromThePause();
}

void ComeBackWithAFinger(Sitting&& game) {
    game.WaitFor("Missions");
    EXPECT_THAT(ui::VisibleTexts(), testing::Contains("1000")) << "the login reward";
    game.Click("Garage");
    game.WaitFor("Next");
    game.Click("Free mode");

    game.WaitFor("Jump");
    game.PointAt({100, 80});
    game.Do({"mousedown", "1"});
    game.PointAt({100, 160});
    game.WaitForAWalk();
    game.Do({"mouseup", "1"});
    game.Click("Car");
    game.WaitFor("Accelerate");
    EXPECT_FALSE(cursor::IsCaptured());

    game.Click("Pause");
    game.LeaveFromThePause();
}

TEST(NewPlayer, ClaimsTheRewardPlaysQuitsAndComesBack) {
    const log::Listener errors{
        [](log::Level level, std::string_view line) { EXPECT_FALSE(content::IsFailure(level, line)) << line; }};
    const VirtualDisplay display;
    const TemporaryFolder profile;
    PlayWithKeysAndMouse({display, {.profileFolder = profile.Path()}});
    ComeBackWithAFinger({display, {.profileFolder = profile.Path(), .touchControls = true}});
}

}  // namespace
