/*
 * Drives a real window on a virtual display with outside commands, and checks what arrives in the
 * game. The fixture opens the window, builds an application on it and finds the ids that the
 * commands need. Commands take effect at some later moment, so each step sends one and then runs
 * frames until the game shows the result. The single test is one long session, in which each step
 * relies on the state left by the one before.
 */
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/host/window_host.h"
#include "engine/input/bindings.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "support/virtual_display.h"

namespace {

using namespace engine;

constexpr const char* kTitle = "Window test";

/// Counts what reaches the game.
class Witness final : public Component {
public:
    int pauses = 0;
    int resumes = 0;
    int quits = 0;
    Vec2 looked;

private:
    // An axis gives the motion of one frame, so the sum over frames is the whole distance looked.
    void OnFrame() override { looked += Vec2{virtual_input::Axis("Turn"), virtual_input::Axis("Tilt")}; }
    void OnPause() override { ++pauses; }
    void OnResume() override { ++resumes; }
    void OnQuit() override { ++quits; }
};

/// A button in the top right corner, which switches on a look area over the whole screen.
void BuildScene() {
    Object& canvas = CreateObject("Canvas");
    canvas.Add<ui::Canvas>();
    canvas.Add<Witness>();

    Object& button = canvas.AddChild("Play");
    ui::Box::Of(button).Pin(ui::kTopRight).SetExtraSize({80.f, 80.f});
    button.Add<ui::Image>().blocksPointer = true;

    Object& look = canvas.AddChild("Look").SetActive(false);
    ui::Box::Of(look).Stretch();
    look.Add<ui::Image>(ui::Artwork{}, kTransparent).blocksPointer = true;
    look.Add<LookBinding>("Turn", "Tilt", 1.f);
    button.Add<ui::Button>().Clicked.Add(look, [&look] { look.SetActive(true); });
}

std::unique_ptr<Host> OpenWindowOn(const VirtualDisplay& display) {
    // The display has to be adopted before the window is opened, or the window would not open on
    // it.
    display.Adopt();
    return OpenWindow({.title = kTitle, .size = {640, 360}});
}

class RealWindow : public testing::Test {
protected:
    bool PlaysUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            // The frame runs before the check, so a condition that holds is seen in the very frame
            // that made it true.
            application.RunFrame();
            return condition();
        });
    }

    std::string Find(const std::vector<std::string>& search) const {
        // Going through a number drops the line break after the id, and throws when the search
        // printed none.
        return std::to_string(std::stoul(display.Do(search)));
    }

    // The order of these members matters: the host needs the display, the application needs the
    // host, and the component and window searches need what those have created.
    VirtualDisplay display;
    std::unique_ptr<Host> host = OpenWindowOn(display);
    Application application{*host, {.scenes = {{"Only", BuildScene}}}};
    Witness& seen = *FindComponent<Witness>();
    std::string window = Find({"search", "--sync", "--name", kTitle});
    std::string desktop = Find({"search", "--maxdepth", "0", "--name", ""});
};

TEST_F(RealWindow, IsResizedClickedCapturedLeftAndClosed) {
    display.Do({"windowmove", window, "0", "0", "windowsize", window, "800", "600", "windowfocus", window});
    ASSERT_TRUE(PlaysUntil([] { return screen::Size() == Int2{800, 600}; }));
    display.Do({"keydown", "w"});
    ASSERT_TRUE(PlaysUntil([] { return input::IsHeld(Key::W); }));

    display.Do({"mousemove", "780", "20"});
    // The display counts y from the top and the game from the bottom: 600 - 20 = 580. The point
    // lies within the 80 x 80 button.
    ASSERT_TRUE(PlaysUntil([] { return Distance(input::MousePosition(), Vec2{780.f, 580.f}) < 1.f; }));
    display.Do({"click", "1"});
    ASSERT_TRUE(PlaysUntil(cursor::IsCaptured)) << "the button starts the play";

    // Far beyond the window's edge, which a captured mouse never reaches.
    for (int i = 0; i < 3; ++i) display.Do({"mousemove_relative", "--", "300", "-10"});
    ASSERT_TRUE(PlaysUntil([&] { return seen.looked.x >= 900.f; })) << seen.looked.x;
    // Three moves of 300 and -10 add up to 900 and, with y turned upwards, 30.
    EXPECT_EQ(seen.looked, Vec2(900.f, 30.f));

    display.Do({"keydown", "alt"});
    ASSERT_TRUE(PlaysUntil([] { return !cursor::IsCaptured(); }));
    // A pointer that reaches 1500, 900 has left the 800 x 600 window, so the mouse is no longer
    // confined.
    EXPECT_THAT(display.Do({"mousemove", "1500", "900", "getmouselocation"}), testing::StartsWith("x:1500 y:900"));
    display.Do({"mousemove", "400", "300", "keyup", "alt"});
    ASSERT_TRUE(PlaysUntil(cursor::IsCaptured));

    display.Do({"windowfocus", desktop});
    ASSERT_TRUE(PlaysUntil([&] { return seen.pauses == 1; }));
    EXPECT_THAT(display.Do({"mousemove", "1500", "900", "getmouselocation"}), testing::StartsWith("x:1500 y:900"));
    const std::int64_t pausedIn = time::Frame();
    // W goes up while the desktop has the focus, so the window cannot count on being told; the
    // game must have let go of the key by itself.
    display.Do({"keyup", "w", "windowfocus", window});
    ASSERT_TRUE(PlaysUntil([&] { return seen.resumes == 1; }));
    // However often RunFrame was called during the absence, the frame number has gone up by just
    // one.
    EXPECT_EQ(time::Frame(), pausedIn + 1);
    EXPECT_FALSE(input::IsHeld(Key::W));

    display.AskToClose(window);
    ASSERT_TRUE(PlaysUntil([&] { return application.HasQuit(); }));
    // Closing pauses the game once more before it quits, which makes two with the pause from the
    // lost focus.
    EXPECT_EQ(seen.pauses, 2);
    EXPECT_EQ(seen.quits, 1);
}

}  // namespace
