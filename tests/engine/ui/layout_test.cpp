/*
 * Checks how boxes are laid out by building small trees on the fixture's canvas and comparing
 * their rectangles on the screen in pixels. Several tests read a rectangle straight after
 * building, with no frame in between, so the layout has to be current whenever it is asked for.
 * Others change the screen, the tree or a text and read again. The last test turns to the search
 * for layout faults.
 */
#include "engine/ui/queries.h"
#include "interface_fixture.h"

namespace engine::ui {
namespace {

using InterfaceLayout = Interface;

TEST_F(InterfaceLayout, BoxesFollowTheirAnchorsOnAnyScreen) {
    Box& corner = AddBox(canvas, {200.f, 100.f}).Pin(kTopRight, {-20.f, -10.f});
    // The four margins are left, top, right and bottom: 610 + 40 gives the lower edge 650, and 710
    // - 20 the upper edge 690.
    Box& inner = AddBox(corner.Self()).Stretch({10.f, 20.f, 30.f, 40.f});
    EXPECT_TRUE(Covers(corner.ScreenRect(), {{1060, 610}, {1260, 710}}));
    EXPECT_TRUE(Covers(inner.ScreenRect(), {{1070, 650}, {1230, 690}}));

    // The scale is the smaller of width / 1280 and height / 720. Here that is 1.5, so the margin
    // of 20 becomes 30 pixels and the right edge lies at 2310. At 1024 x 768 it is 0.8.
    game.Resize({2340, 1080});  // the height decides
    EXPECT_TRUE(Covers(corner.ScreenRect(), {{2010, 915}, {2310, 1065}}));
    game.Resize({1024, 768});  // the width decides
    EXPECT_TRUE(Covers(corner.ScreenRect(), {{848, 680}, {1008, 760}}));
    // The offset is in canvas units, so a new screen size leaves it as it was set.
    EXPECT_NEAR(corner.Offset().x, -20.f, 0.01f);
}

TEST_F(InterfaceLayout, AWorldPositionIsAPixelAndChangesTheOffset) {
    game.Resize({1920, 1080});
    Box& knob = AddBox(canvas).Pin(kBottomLeft, {10.f, 10.f});
    game.RunFrames();
    // The scale is 1.5 on this screen, so the pixel (300, 150) is an offset of (200, 100).
    knob.Self().SetPosition({300.f, 150.f, 0.f});
    game.RunFrames();
    EXPECT_LT(Distance(knob.Offset(), Vec2{200.f, 100.f}), 0.01f);

    knob.CoverScreenRect({{30, 60}, {330, 120}});
    EXPECT_TRUE(Covers(knob.ScreenRect(), {{30, 60}, {330, 120}}));
}

TEST_F(InterfaceLayout, ASpawnedBoxKeepsItsOffsetAndAMovedOneItsPlace) {
    const Template label{"Label", [](Object& root) { Box::Of(root).Pin(kTopLeft, {10.f, -10.f}); }};
    Box& box = Box::Of(Spawn(label, canvas));
    EXPECT_TRUE(Covers(box.ScreenRect(), {{10, 610}, {110, 710}}));

    Object& other = AddImage(canvas, "Other", {{500, 100}, {700, 200}});
    game.RunFrames();
    // A new parent must not move the box on the screen. Its anchor is now the top left of Other at
    // (500, 200), so the offset has to become (-490, 510).
    box.Self().SetParent(other);
    game.RunFrames();
    EXPECT_TRUE(Covers(box.ScreenRect(), {{10, 610}, {110, 710}}));
}

TEST_F(InterfaceLayout, IsReadyForCreateHooksAndOnHiddenPanels) {
    struct Reader final : Component {
        // The hook runs inside Spawn, before a frame, so the anchors must already have been
        // applied by then.
        void OnCreate() override { position = Self().Position(); }
        Vec2 position;
    };
    const Template screen{"Screen", [](Object& root) {
                              root.Add<Canvas>();
                              AddBox(root).Pin(kTopRight).Self().Add<Reader>();
                              AddBox(root).Stretch().Self().SetActive(false);
                          }};
    Object& root = Spawn(screen);
    EXPECT_EQ(root.GetInChildren<Reader>()->position, Vec2(1280.f, 720.f));
    EXPECT_EQ(Box::Of(root.Child(1)).Size(), Vec2(1280.f, 720.f));
}

TEST_F(InterfaceLayout, ARowSharesItsRoomAndClosesItsGaps) {
    Object& row = AddImage(canvas, "Row", {{0, 0}, {500, 100}});
    row.Add<Stack>(Axis::Horizontal, 10.f).padding = 20.f;
    Box& fixed = AddBox(row, {100.f, 40.f});
    Box& first = AddBox(row).SetSizing(Sizing::Fill, Sizing::Fill);
    Box& second = AddBox(row, {0.f, 20.f}).SetSizing(Sizing::Fill, Sizing::Anchored);
    Box& floating = AddBox(row, {8.f, 8.f}).Pin(kTopRight).SetFloating(true);
    // Padding takes 40 of the 500, two gaps take 20 and the fixed box 100. The remaining 340 are
    // split into 170 for each filling box. The floating box has no share and ignores the padding.
    EXPECT_TRUE(Covers(fixed.ScreenRect(), {{20, 30}, {120, 70}}));
    EXPECT_TRUE(Covers(first.ScreenRect(), {{130, 20}, {300, 80}}));
    EXPECT_TRUE(Covers(second.ScreenRect(), {{310, 40}, {480, 60}}));
    EXPECT_TRUE(Covers(floating.ScreenRect(), {{492, 92}, {500, 100}}));

    // Both a hidden and a destroyed neighbour give up their room and their gap, which leaves 500 -
    // 40 = 460 for the first box.
    fixed.Self().SetActive(false);
    Destroy(second.Self());
    game.RunFrames();
    EXPECT_TRUE(Covers(first.ScreenRect(), {{20, 20}, {480, 80}}));
}

TEST_F(InterfaceLayout, AColumnGrowsWithTheTextThatWrapsInIt) {
    Box& column = AddBox(canvas, {200.f, 0.f}).Pin(kTopLeft).SetSizing(Sizing::Anchored, Sizing::Hug);
    column.Self().Add<Stack>(Axis::Vertical, 10.f);
    Text& text = AddBox(column.Self()).SetSizing(Sizing::Fill, Sizing::Hug).Self().Add<Text>("Short", Font{20.f});
    text.SetOverflow(Overflow::Wrap);
    Box& below = AddBox(column.Self(), {200.f, 50.f});
    // One line of this text is 26 high, so the box below starts at 720 - 26 - 10 = 684. The second
    // line pushes it down by another 26, and the column then hugs 52 + 10 + 50 = 112.
    EXPECT_TRUE(Covers(below.ScreenRect(), {{0, 634}, {200, 684}}));

    text.SetValue("Long enough to need a second line");
    EXPECT_TRUE(Covers(below.ScreenRect(), {{0, 608}, {200, 658}}));
    EXPECT_NEAR(column.Size().y, 112.f, 0.01f);
}

TEST_F(InterfaceLayout, AGridTakesAsManyColumnsAsFit) {
    Box& box = AddBox(canvas, {330.f, 0.f}).Pin(kBottomLeft).SetSizing(Sizing::Anchored, Sizing::Hug);
    Grid& grid = box.Self().Add<Grid>();
    grid.gap = {10.f, 20.f};
    grid.align = kTopLeft;
    for (int i = 0; i < 4; ++i) AddBox(box.Self());
    // Three boxes and two gaps need 320 of the 330, while a fourth would need 430 and so wraps.
    // Two rows with a gap make the box 220 high, which puts the first row at 120.
    EXPECT_TRUE(Covers(Box::Of(box.Self().Child(2)).ScreenRect(), {{220, 120}, {320, 220}}));
    EXPECT_TRUE(Covers(Box::Of(box.Self().Child(3)).ScreenRect(), {{0, 0}, {100, 100}}));
}

TEST_F(InterfaceLayout, TheCheckFindsWhatAPlayerWouldSee) {
    Object& row = AddImage(canvas, "Row", {{300, 0}, {380, 100}});
    row.Add<Stack>();
    AddBox(row, {100.f, 100.f}, "Wide").Self().Add<Button>();
    AddImage(canvas, "A", {{0, 0}, {100, 100}}).Add<Button>();
    AddImage(canvas, "B", {{90, 0}, {190, 100}}).Add<Button>();
    AddImage(canvas, "Edge", {{1200, 0}, {1300, 100}}).Add<Button>();
    AddBox(canvas, {20.f, 30.f}, "Tight").Self().Add<Text>("Much too long");
    // The order of the list counts too. Edge passes the screen by 20 pixels, A and B share 10, and
    // Wide is 20 wider than Row.
    EXPECT_EQ(FindLayoutFaults(),
              (std::vector<std::string>{"Canvas/Tight does not fit its box", "Canvas/Edge runs off the screen",
                                        "Canvas/B overlaps Canvas/A", "Canvas/Row/Wide sticks out of Row"}));

    // The new image lies in front and covers the whole screen, so the faults behind it are no
    // longer reported.
    AddImage(canvas, "Veil", {{0, 0}, {1280, 720}});
    EXPECT_TRUE(FindLayoutFaults().empty());
}

}  // namespace
}  // namespace engine::ui
