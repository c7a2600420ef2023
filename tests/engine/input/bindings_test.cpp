/*
 * Checks how keys, mouse and wheel work the on-screen controls of a touch game. BuildControls lays
 * out one control for each kind of binding, and each test starts a fresh game with that scene. The
 * tests send device input, run frames and read the result through virtual_input, input and cursor.
 * The common rule is that a key works a control only while a finger could press it, and that the
 * mouse either looks and fires or points, but not both at once.
 */
#include "engine/input/bindings.h"

#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "support/playtest.h"

namespace {

using namespace engine;

Object& AddBlock(Object& parent, std::string name) {
    Object& block = parent.AddChild(std::move(name));
    ui::Box::Of(block).Stretch();
    block.Add<ui::Image>().blocksPointer = true;
    return block;
}

Object& AddControl(Object& parent, std::string name, Vec2 place) {
    Object& control = AddBlock(parent, std::move(name));
    // Pinning comes after the stretch set by AddBlock and replaces it, so that the control covers
    // a 100 x 100 patch and not its whole parent.
    ui::Box::Of(control).Pin(place).SetExtraSize({100.f, 100.f});
    return control;
}

void BuildControls() {
    Object& canvas = CreateObject("Canvas");
    canvas.Add<ui::Canvas>();
    Object& panel = canvas.AddChild("Panel");
    ui::Box::Of(panel).Stretch();
    panel.Add<ui::Group>();

    // The look area fills the panel and is added first, so that the controls added after it lie on
    // top.
    AddBlock(panel, "Look").Add<LookBinding>("Turn", "Tilt", 0.01f);
    AddControl(panel, "Stick", ui::kBottomLeft).Add<AxisBinding>("Horizontal", Keys{Key::A}, Keys{Key::D, Key::Right});
    AddControl(panel, "Jump", ui::kBottomRight).Add<ButtonBinding>("Jump", Keys{Key::Space});
    AddControl(panel, "Fire", ui::kMidRight).Add<ButtonBinding>("Fire", Keys{Key::MouseLeft});
    AddControl(panel, "Weapon", ui::kTopRight).Add<WheelBinding>("Switch");
    Object& door = AddControl(panel, "Door", ui::kTopLeft);
    door.Add<ui::Button>();
    door.Add<TapBinding>(Keys{Key::F});

    // Added after the panel, so it lies over all the controls as soon as a test switches it on.
    AddBlock(canvas, "Cover").SetActive(false);
}

GameDefinition Controls() {
    return {.scenes = {{"Controls", BuildControls}}};
}

Object& Named(std::string_view name) {
    // Inactive objects are searched too, because Cover starts switched off. A name that is not
    // found would make this dereference invalid.
    return *FindObject(name, Search::InactiveToo);
}

TEST(Bindings, WorkAndConsumeKeysOnlyWhileAFingerCouldPressTheirControl) {
    const std::pair<const char*, void (*)()> obstacles[] = {
        {"covered", [] { Named("Cover").SetActive(true); }},
        {"faded out", [] { Named("Panel").Get<ui::Group>()->opacity = 0.f; }},
        {"off the screen",
         [] {
             ui::Box::Of(Named("Panel")).SetOffset({5000.f, 0.f});
         }},
        {"switched off", [] { Named("Panel").SetActive(false); }},
    };
    for (const auto& [name, obstruct] : obstacles) {
        SCOPED_TRACE(name);
        // Each obstacle changes the scene for good, so each case gets its own game.
        Playtest game{Controls()};
        game.KeyDown(Key::Space);
        game.KeyDown(Key::D);
        game.RunFrames();
        EXPECT_TRUE(virtual_input::IsHeld("Jump"));
        EXPECT_EQ(virtual_input::Axis("Horizontal"), 1.f);
        // The binding has used up the press, so game code that asks for the key itself does not
        // see it.
        EXPECT_FALSE(input::WasPressed(Key::Space));
        EXPECT_TRUE(cursor::IsCaptured());

        // Both keys are still down here: the bindings must let go because of the obstacle, without
        // any key being released.
        obstruct();
        game.RunFrames();
        EXPECT_FALSE(virtual_input::IsHeld("Jump"));
        EXPECT_EQ(virtual_input::Axis("Horizontal"), 0.f);
        EXPECT_FALSE(cursor::IsCaptured());

        game.KeyUp(Key::Space);
        game.RunFrames();
        EXPECT_FALSE(input::WasReleased(Key::Space)) << "its press was never seen";
        game.KeyDown(Key::Space);
        game.RunFrames();
        // With the control out of reach, a new press goes to the game code as an ordinary key.
        EXPECT_TRUE(input::WasPressed(Key::Space));
        EXPECT_FALSE(virtual_input::IsHeld("Jump"));
    }
}

TEST(Bindings, AddToWhatThePadsGive) {
    Playtest game{Controls()};
    VirtualAxis stick;
    stick.Register("Horizontal");
    stick.SetValue(0.25f);
    game.KeyDown(Key::A);
    game.MouseBy({300.f, -20.f});
    game.Scroll(-3.f);
    game.RunFrames();
    // The pad's 0.25 and the key's -1 are added: -0.75.
    EXPECT_EQ(virtual_input::Axis("Horizontal"), -0.75f);
    // The mouse motion is scaled by the binding's 0.01: 300 gives 3 and -20 gives -0.2.
    EXPECT_FLOAT_EQ(virtual_input::Axis("Turn"), 3.f);
    EXPECT_FLOAT_EQ(virtual_input::Axis("Tilt"), -0.2f);
    // Three notches within one frame still give a single step, with the sign of the scroll.
    EXPECT_EQ(virtual_input::Axis("Switch"), -1.f);

    game.KeyUp(Key::A);
    game.KeyDown(Key::D);
    game.KeyDown(Key::Right);
    game.Wait(0.1f);
    // The pad still gives 0.25 and two keys push the same way, yet the sum stops at 1.
    EXPECT_EQ(virtual_input::Axis("Horizontal"), 1.f);
    EXPECT_EQ(virtual_input::Axis("Turn"), 0.f);
    EXPECT_EQ(virtual_input::Axis("Switch"), 0.f);
}

TEST(Bindings, AKeyClicksOnlyAButtonThatSawAllOfItsPress) {
    Playtest game{Controls()};
    int clicks = 0;
    const Ref<ui::Button> door = Named("Door").Get<ui::Button>();
    door->Clicked.Add([&] { ++clicks; });
    game.Press(Key::F);
    EXPECT_EQ(clicks, 1);

    // The press begins while the door is inactive, so when F is let go at the end of Hold, the
    // door has seen only the later part of it and must not click.
    door->Self().SetActive(false);
    game.KeyDown(Key::F);
    game.RunFrames();
    door->Self().SetActive(true);
    game.Hold(Key::F, 0.1f);
    EXPECT_EQ(clicks, 1) << "it appeared under a held key";

    game.KeyDown(Key::F);
    game.RunFrames();
    EXPECT_TRUE(door->IsPressed());
    // The door is pressed at this moment; losing the focus has to cancel the press, not complete
    // it as a click.
    game.LoseFocus();
    game.RegainFocus();
    EXPECT_FALSE(door->IsPressed());
    EXPECT_EQ(clicks, 1) << "the player went away";
}

TEST(Bindings, AFreedMouseClicksAndNeitherFiresNorLooks) {
    const std::pair<const char*, void (*)(Playtest&)> reasons[] = {
        {"Alt", [](Playtest& game) { game.KeyDown(Key::LeftAlt); }},
        {"a pause", [](Playtest&) { time::SetScale(0.f); }},
        {"a panel", [](Playtest&) { CreateObject("Offer").Add<CursorRequest>(); }},
        {"the scene", [](Playtest&) { cursor::SetMode(cursor::Mode::Confined); }},
    };
    for (const auto& [name, free] : reasons) {
        SCOPED_TRACE(name);
        Playtest game{Controls()};
        const Ref<ui::Button> door = Named("Door").Get<ui::Button>();
        // This spot is on the door, as the second half proves by pressing it; while the mouse is
        // captured, its button fires instead.
        game.MouseTo({50.f, 700.f});
        game.KeyDown(Key::MouseLeft);
        game.RunFrames();
        EXPECT_TRUE(virtual_input::IsHeld("Fire"));
        EXPECT_FALSE(door->IsPressed());
        game.KeyUp(Key::MouseLeft);

        free(game);
        game.RunFrames();
        // The mouse moves by (10, -10) here, which would show up in "Turn" if the look area were
        // still listening.
        game.MouseTo({60.f, 690.f});
        game.KeyDown(Key::MouseLeft);
        game.RunFrames();
        EXPECT_TRUE(door->IsPressed());
        EXPECT_FALSE(virtual_input::IsHeld("Fire"));
        EXPECT_EQ(virtual_input::Axis("Turn"), 0.f);
    }
}

TEST(Bindings, TouchControlsLeaveTheMouseFree) {
    // The same scene with its look area captures the mouse in the tests above; touch controls
    // alone make the difference.
    const Playtest game{Controls(), {}, {.touchControls = true}};
    EXPECT_FALSE(cursor::IsCaptured());
}

}  // namespace
