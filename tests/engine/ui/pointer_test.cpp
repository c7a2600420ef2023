/*
 * Checks which object a finger or the mouse reaches, and what buttons, sliders, toggles and lists
 * make of it. The tests place images at two fixed squares, send input through the game and compare
 * what was heard. Recording components write down their events in order, so a missing, extra or
 * misplaced event changes the text. Hits are also asked for directly, without input, to check the
 * order of graphics and what lets a press through.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/queries.h"
#include "interface_fixture.h"

namespace engine::ui {
namespace {

// Writes each event with the pointer's id, as in "down0 up0 click0 ", so that one string shows
// both the order and the finger.
class Presses : public Component, public PressHandler {
public:
    // Empties the record as it hands it over, so the next check sees just what came later.
    std::string Take() { return std::exchange(heard, {}); }

protected:
    void Hear(const char* event, const Pointer& pointer) { heard += fmt::format("{}{} ", event, pointer.id); }

private:
    void OnPointerDown(const Pointer& pointer) override { Hear("down", pointer); }
    void OnPointerUp(const Pointer& pointer) override { Hear("up", pointer); }
    void OnClick(const Pointer& pointer) override { Hear("click", pointer); }

    std::string heard;
};

// Listens to drags as well, so a press that moves far enough turns into a drag on this object and
// gives no click.
class Pad final : public Presses, public DragHandler {
    void OnDragBegin(const Pointer& pointer) override { Hear("begin", pointer); }
    void OnDrag(const Pointer& pointer) override { Hear("drag", pointer); }
    void OnDragEnd(const Pointer& pointer) override { Hear("end", pointer); }
};

class InterfacePointer : public Interface {
protected:
    static constexpr Rect kLeft{{0, 0}, {200, 200}};
    static constexpr Rect kRight{{400, 0}, {600, 200}};
};

TEST_F(InterfacePointer, EachFingerStaysWithWhatTookItsPress) {
    Pad& left = AddImage(canvas, "Left", kLeft).Add<Pad>();
    Pad& right = AddImage(canvas, "Right", kRight).Add<Pad>();
    game.FingerDown(kLeft.Center(), 0);
    game.FingerDown(kRight.Center(), 1);
    game.RunFrames(2);
    // Finger 0 now lies over the right pad, but its events must still go to the left one, where it
    // went down. The right pad hears of finger 1 alone.
    game.FingerMove(kRight.Center(), 0);
    game.RunFrames(2);
    EXPECT_EQ(FindPointer(0)->position, kRight.Center());
    game.FingerUp(0);
    game.RunFrames();
    EXPECT_FALSE(FindPointer(0));
    game.FingerUp(1);
    game.RunFrames();
    EXPECT_EQ(left.Take(), "down0 begin0 drag0 up0 end0 ");
    EXPECT_EQ(right.Take(), "down1 up1 click1 ");
}

TEST_F(InterfacePointer, APressGoesToTheFrontMostGraphicAndUpFromThere) {
    Presses& back = AddImage(canvas, "Back", kLeft).Add<Presses>();
    Object& front = AddImage(canvas, "Front", kLeft);
    Object& child = AddImage(front, "Child", kLeft);
    Presses& handler = front.Add<Presses>();
    // Children lie in front of their parent and later siblings in front of earlier ones. The child
    // is hit first but has no handler, so the press climbs to its parent.
    EXPECT_EQ(HitTestAll(kLeft.Center()), (std::vector<Ref<Object>>{child, front, back.Self()}));
    game.TapAt(kLeft.Center());
    EXPECT_EQ(handler.Take(), "down0 up0 click0 ");

    // Switching off the handler does not open the way to the image behind: the graphic in front
    // still catches the press, and neither of them hears it.
    handler.SetEnabled(false);  // it still blocks
    game.TapAt(kLeft.Center());
    EXPECT_EQ(handler.Take() + back.Take(), "");

    Object& higher = NewCanvas();
    Object& cover = AddImage(higher, "Cover", kLeft);
    EXPECT_EQ(HitTest(kLeft.Center()), Ref{cover});
    // At equal depth the later canvas was in front. With -1 it falls behind the first one, and
    // since the group takes Front and its child out of the search, Back is what remains.
    higher.Get<Canvas>()->depth = -1;
    front.Add<Group>().blocksPointer = false;
    EXPECT_EQ(HitTest(kLeft.Center()), Ref{back.Self()});
}

TEST_F(InterfacePointer, MasksAndClearPixelsLetPressesThrough) {
    Object& window = AddBox(canvas, {100.f, 200.f}).Pin(kBottomLeft).Self();
    window.Add<Mask>();
    Image& image = *AddImage(window, "Image", kLeft).Get<Image>();
    Picture lowerHalf{{1, 2}};
    // Row 0 is the bottom row, so this makes the lower half of the stretched image opaque and
    // leaves the upper half clear.
    lowerHalf.At(0, 0).a = 255;
    image.artwork = MakeTexture(lowerHalf);
    EXPECT_TRUE(HitTest({50, 150}));
    // Until this is set, clear pixels are hit as well, as the check above shows.
    image.leastAlphaToHit = 0.2f;
    EXPECT_TRUE(HitTest({50, 50}));
    EXPECT_FALSE(HitTest({50, 150}));
    // This point is on the opaque half of the image but outside the mask, which is 100 wide.
    EXPECT_FALSE(HitTest({150, 50}));
}

TEST_F(InterfacePointer, AColliderTakesThePressesThatTheInterfaceLeaves) {
    constexpr Vec2 kMiddle{640, 360};
    CreateObject("Camera").Add<Camera>();
    Pad& model = CreateObject("Model", kForward * 5.f).Add<BoxCollider>(kOne).Self().Add<Pad>();
    // Presses have to reach the model even while game time stands still.
    time::SetScale(0.f);
    game.TapAt(kMiddle);
    EXPECT_EQ(model.Take(), "down0 up0 click0 ");
    game.Drag(kMiddle, kLeft.Center(), 0.02f);
    EXPECT_EQ(model.Take(), "down0 begin0 drag0 up0 end0 ");

    // The panel lies over the model on the screen, and the interface is asked before the
    // colliders.
    AddImage(canvas, "Panel", Rect::Around(kMiddle, {50, 50}));
    game.TapAt(kMiddle);
    EXPECT_EQ(model.Take(), "");
}

TEST_F(InterfacePointer, AButtonRunsItsActionsInOrderEvenInAPause) {
    Button& button = AddImage(canvas, "Go", kLeft).Add<Button>();
    std::string ran;
    button.Clicked.Add([&] { ran += 'a'; });
    button.Clicked.Add([&] { ran += 'b'; });
    // Added last, yet it runs before the Clicked actions, which keep the order in which they were
    // added.
    button.Used.Add([&] { ran += '!'; });
    time::SetScale(0.f);
    game.Tap("Go");
    EXPECT_EQ(ran, "!ab");

    // Three ways to get no click follow: a release outside the button, a press cut off by the loss
    // of focus, and a group that is not interactive. The text must therefore stay as it was.
    game.Drag(kLeft.Center(), kRight.Center());
    game.FingerDown(kLeft.Center());
    game.RunFrames();
    game.LoseFocus();
    game.RegainFocus();
    game.RunFrames();
    EXPECT_FALSE(button.IsPressed());
    canvas.Add<Group>().interactive = false;
    game.Tap("Go");
    EXPECT_EQ(ran, "!ab");
}

TEST_F(InterfacePointer, AnActionMayThrowOrDestroyItsButton) {
    Button& button = AddImage(canvas, "Go", kLeft).Add<Button>();
    // The action removes the button that is still handling the click and then throws. The game has
    // to go on and report the error once.
    button.Clicked.Add([&] {
        Destroy(button.Self());
        throw std::runtime_error("broken action");
    });
    game.ClickAt(kLeft.Center());
    game.RunFrames(2);
    EXPECT_EQ(game.TakeError("broken action"), 1);
}

TEST_F(InterfacePointer, OnlyTheMouseLeavesAHoverBehind) {
    Button& button = AddImage(canvas, "Go", kLeft).Add<Button>();
    button.looks.hovered.scale = 2.f;
    // A finger is gone after its tap, so no hover may remain. The mouse stays where it clicked and
    // keeps the button hovered until it moves away.
    game.Tap("Go");
    game.RunFrames(2);
    EXPECT_FALSE(button.IsHovered());

    game.ClickAt(kLeft.Center() + 5.f);
    game.Wait(0.5f);
    EXPECT_EQ(button.CurrentLook().scale, 2.f);
    game.MouseTo(kRight.Center());
    game.RunFrames();
    EXPECT_FALSE(button.IsHovered());
}

TEST_F(InterfacePointer, ValuesTellOnlyOfChanges) {
    Slider& slider = AddImage(canvas, "Slider", kLeft).Add<Slider>();
    Toggle& toggle = AddImage(canvas, "Toggle", kRight).Add<Toggle>();
    slider.SetRange(0.f, 10.f);
    std::vector<float> heard;
    slider.Changed.Add([&](float value) { heard.push_back(value); });
    toggle.Changed.Add([&](bool on) { heard.push_back(on ? 100.f : -100.f); });

    // The slider is at 0 already, so this is not heard, and the 3 is set silently. The -5 is
    // clamped to 0, which differs from 3 and is heard as 0.
    slider.SetValue(0.f);
    slider.SetValue(3.f, Notify::No);
    slider.SetValue(-5.f);
    // The press at the middle of the slider gives 5, and the move beyond its right end gives 10.
    game.Drag(kLeft.Center(), kRight.Center(), 0.02f);
    toggle.SetOn(false);
    // The silent switch to on makes the tap turn the toggle off, hence the -100 at the end.
    toggle.SetOn(true, Notify::No);
    game.Tap("Toggle");
    EXPECT_EQ(heard, (std::vector{0.f, 5.f, 10.f, -100.f}));
}

TEST_F(InterfacePointer, AListTakesADragFromItsButtonAndStopsAtItsEnds) {
    ScrollView& list = AddImage(canvas, "List", kLeft).Add<ScrollView>();
    list.content = AddBox(list.Self(), {200.f, 1000.f}).Pin(kTopLeft);
    // Measured from the bottom of the content, 800 to 1000 is its top fifth, which fills the view
    // while the offset is 0.
    Presses& item = AddImage(list.content->Self(), "Item", {{0, 800}, {200, 1000}}).Add<Presses>();

    // Four pixels are too few to start a drag, so the item keeps its click. With 160 the list
    // takes over, and the item hears the release without a click.
    game.Drag({100, 20}, {100, 24});
    EXPECT_EQ(item.Take(), "down0 up0 click0 ");
    game.Drag({100, 20}, {100, 180});
    EXPECT_EQ(item.Take(), "down0 up0 ");
    const float atRelease = list.content->Offset().y;
    game.Wait(1.f);
    // The list glides on after the release.
    EXPECT_GT(list.content->Offset().y, atRelease + 50.f);

    game.MouseTo(kLeft.Center());
    game.Scroll(-30.f);
    game.Wait(1.f);
    // Content of 1000 in a view of 200 can move by 800, and the scroll stops there. An offset
    // beyond the other end, such as -1500, is brought back to 0.
    EXPECT_NEAR(list.content->Offset().y, 800.f, 0.01f);
    list.Reveal(Box::Of(item.Self()));
    EXPECT_NEAR(list.content->Offset().y, 0.f, 0.01f);
    list.content->SetOffset({0.f, -1500.f});
    game.RunFrames();
    EXPECT_NEAR(list.content->Offset().y, 0.f, 0.01f);
}

TEST_F(InterfacePointer, WhatIsFadedCoveredOrOffTheScreenCannotBeReached) {
    Object& pad = AddImage(canvas, "Pad", kLeft);
    // This hides the centre of the pad but not its edges, so the pad can still be reached. The
    // cover added later hides the whole of it.
    AddImage(canvas, "Small", Rect::Around(kLeft.Center(), {20, 20}));
    EXPECT_TRUE(IsReachable(pad));
    Group& group = pad.Add<Group>();
    group.opacity = 0.f;
    EXPECT_FALSE(IsReachable(pad));
    group.opacity = 1.f;
    AddImage(canvas, "Cover", kLeft);
    EXPECT_FALSE(IsReachable(pad));
    EXPECT_FALSE(IsReachable(AddImage(canvas, "Away", {{-300, 0}, {-100, 200}})));
}

TEST_F(InterfacePointer, TheDebugGuiTakesPressesFirstAndSurvivesAnException) {
    struct Panel final : Component {
        void OnDebugGui() override {
            // This area is measured from the top of the screen: 520 to 720 are the lowest 200
            // pixels, right over the image behind. The click at a height of 182 is thus 18 below
            // the area's upper edge.
            gui::Area("Panel", {{0, 520}, {200, 720}}, [this] {
                clicks += gui::Button("Press");
                // The flag is cleared before the throw, so the panel fails once and must work
                // again by the time of the click.
                if (std::exchange(throws, false)) throw std::runtime_error("broken panel");
            });
        }
        int clicks = 0;
        bool throws = true;
    };
    Presses& behind = AddImage(canvas, "Behind", kLeft).Add<Presses>();
    Panel& panel = CreateObject("Panel").Add<Panel>();
    game.RunFrames(3);
    game.ClickAt({100, 182});
    EXPECT_EQ(panel.clicks, 1);
    EXPECT_EQ(behind.Take(), "");
    EXPECT_EQ(game.TakeError("broken panel"), 1);
}

}  // namespace
}  // namespace engine::ui
