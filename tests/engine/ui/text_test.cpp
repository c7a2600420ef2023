/*
 * Checks text and images by what they paint. The helpers run the painter and measure the vertices
 * and triangles of the overlay it fills, so the tests can compare extents, areas, colours and the
 * number of batches without reading pixels. Where depth matters, a screenshot is used instead.
 * Wrapping and tags are tested on their own, below the level of components.
 */
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/internal/frame.h"
#include "engine/ui/internal/painter.h"
#include "engine/ui/world_text.h"
#include "interface_fixture.h"

namespace engine::ui {
namespace {

using InterfaceText = Interface;
using InterfacePainting = Interface;

// Paints at once, so a change to a component shows without running a frame. The result is a
// reference to the renderer's overlay and not a copy.
const Overlay& Painted() {
    Paint();
    return render::ScreenOverlay();
}

// Starts from an inverted rectangle that the first vertex replaces. With no vertices it stays
// inverted and infinite, so tests for an empty picture look at the vertices or the area.
Rect Extent(const Overlay& overlay) {
    Rect extent{Vec2{kInfinity}, Vec2{-kInfinity}};
    for (const OverlayVertex& vertex : overlay.Vertices()) {
        extent = {glm::min(extent.min, vertex.position), glm::max(extent.max, vertex.position)};
    }
    return extent;
}

// Adds up the triangles, each as half the length of a cross product. The winding does not matter,
// overlapping triangles count twice, and an empty overlay gives 0.
float Area(const Overlay& overlay) {
    float area = 0.f;
    const auto corner = [&](std::size_t i) { return Vec3{overlay.Vertices()[overlay.Indices()[i]].position, 0.f}; };
    for (std::size_t i = 0; i < overlay.Indices().size(); i += 3) {
        area += Length(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2.f;
    }
    return area;
}

TEST(InterfaceMarkup, OnlyValidTagsAreTags) {
    // Text that does not form a full tag stays visible: a closing tag with nothing open, a colour
    // that is too short, a tag without its end. A character cut off in the middle of its bytes
    // becomes one replacement character.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Type : <color=#F4C500FF>Rare</color>", "Type : Rare"},
        {"<color=#ff0000>a<color=#00ff00>b</color></color>c", "abc"},
        {"1 < 2 </color>", "1 < 2 </color>"},
        {"<color=#12>x", "<color=#12>x"},
        {"<color=#123456", "<color=#123456"},
        {"Straße → 5", "Straße → 5"},
        {"cut \xE2\x82", "cut \uFFFD"},
    };
    for (const auto& [text, seen] : cases) EXPECT_EQ(WithoutTags(text), seen);
}

TEST_F(InterfaceText, WrapsBetweenWordsAndInsideOneOnlyIfItMust) {
    const auto linesOf = [](std::string_view text) {
        Paragraph paragraph;
        // The width is measured with the same paragraph, so the limit is exactly five of these
        // letters in its font.
        paragraph.SetValue("nnnnn");
        const float fiveLetters = paragraph.NaturalWidth();
        paragraph.SetValue(text);
        paragraph.Wrap(fiveLetters);
        std::string lines;
        for (const Paragraph::Line& line : paragraph.Lines()) {
            // The cast holds because the texts here are plain ASCII.
            for (const Paragraph::Letter& letter : line.letters) lines += static_cast<char>(letter.code);
            lines += '|';
        }
        return lines;
    };
    EXPECT_EQ(linesOf(""), "|");
    // The space at a break is dropped, so no line starts or ends with one. A word of seven letters
    // first moves to its own line and is split after five only there. An empty text still has one
    // line.
    EXPECT_EQ(linesOf("nnnnn nn nn n"), "nnnnn|nn nn|n|");
    EXPECT_EQ(linesOf("n nnnnnnn"), "n|nnnnn|nn|");
    EXPECT_EQ(linesOf("n\n\nn"), "n||n|");
}

TEST_F(InterfaceText, ShrinksIntoItsBox) {
    Text& text = AddBox(canvas).Self().Add<Text>("A good deal wider than its box");
    EXPECT_GT(Extent(Painted()).Size().x, 200.f);
    text.SetOverflow(Overflow::Shrink);
    // The box is 100 wide. The range of 88 to 102 asks that the text not only fits but also uses
    // most of the room.
    EXPECT_NEAR(Extent(Painted()).Size().x, 95.f, 7.f);
}

TEST_F(InterfaceText, TagsColourLettersAndGroupsFadeThem) {
    AddBox(canvas).Self().Add<Text>("a<color=#FF000080>b</color>", Font{}, Color{0.f, 0.f, 1.f});
    Group& group = canvas.Add<Group>();
    group.opacity = 0.5f;
    // The group halves the alpha: 255 becomes 128 for the first letter. The tag replaces the blue
    // and brings its own alpha of 128, which becomes 64.
    EXPECT_EQ(Painted().Vertices().front().color, (PackedColor{0, 0, 255, 128}));
    EXPECT_EQ(Painted().Vertices().back().color, (PackedColor{255, 0, 0, 64}));
    EXPECT_TRUE(game.Shows("ab"));

    group.opacity = 0.f;
    EXPECT_TRUE(Painted().Vertices().empty());
    EXPECT_FALSE(game.Shows("ab"));
}

TEST_F(InterfaceText, PutsOneTexelOnEachPixelAtAnyScale) {
    // The fractions in the offset would put the letter between pixels, so the painter has to round
    // its position.
    AddBox(canvas).SetOffset({0.3f, 0.4f}).Self().Add<Text>("H");
    for (const Int2& size : {Int2{1024, 768}, Int2{1333, 777}, Int2{3840, 2160}}) {
        game.Resize(size);
        const Overlay& overlay = Painted();
        const Rect pixels = Extent(overlay);
        // Vertices 0 and 2 are opposite corners of the letter. Their distance in the texture,
        // times its size, is the number of texels, which must equal the number of pixels covered.
        const Vec2 uvSpan = overlay.Vertices()[2].uv - overlay.Vertices()[0].uv;
        const Vec2 texels = uvSpan * Vec2{overlay.Batches().front().texture->Size()};
        EXPECT_TRUE(Covers(pixels, Rect::FromSize(glm::round(pixels.min), texels))) << size.x;
    }
}

TEST_F(InterfaceText, AFullAtlasStartsAnotherAndLosesNothing) {
    Text& text = AddBox(canvas).Self().Add<Text>("WM");
    const Asset<Texture> first = Painted().Batches().front().texture;
    // Each new size needs new letters in the atlas until a second texture is begun. The condition
    // is tested after painting, so the pass that changes the texture is checked too: two letters
    // with four vertices each.
    for (float size = 300.f; ScreenAtlas().CurrentTexture() == first; ++size) {
        text.SetFont({size});
        ASSERT_EQ(Painted().Vertices().size(), 8u);
    }
}

TEST_F(InterfaceText, StandsInTheWorldAtItsSizeInMetres) {
    WorldText& text = CreateObject("Sign", {0.f, 5.f, 0.f}).Add<WorldText>("H", 2.f);
    game.RunFrames();
    // The size of 2 is that of the font, and a capital takes the share kCapHeight of it.
    EXPECT_NEAR(text.WorldBounds().Size().y, 2.f * faces::kCapHeight, 0.1f);
    EXPECT_NEAR(text.WorldBounds().Center().y, 5.f, 0.1f);
}

TEST_F(InterfacePainting, AFillShowsItsShare) {
    Image& image = *AddImage(canvas, "Bar", {{0, 0}, {100, 100}}).Get<Image>();
    image.SetFill(0.25f);
    const std::pair<FillDirection, Rect> cases[] = {{FillDirection::Right, {{0, 0}, {25, 100}}},
                                                    {FillDirection::Down, {{0, 75}, {100, 100}}},
                                                    {FillDirection::Clockwise, {{50, 50}, {100, 100}}}};
    // A quarter to the right ends at x = 25, one downwards starts from the top edge, and one
    // clockwise is the top right quadrant.
    for (const auto& [direction, shown] : cases) {
        image.fillDirection = direction;
        EXPECT_TRUE(Covers(Extent(Painted()), shown));
    }
    // The fill is still clockwise here. At 0.625 its extent is already the whole square, so the
    // area is compared: 0.625 of 10000 is 6250. A negative fill counts as none.
    image.SetFill(0.625f);
    EXPECT_NEAR(Area(Painted()), 6250.f, 1.f);
    image.SetFill(-0.2f);
    EXPECT_EQ(Area(Painted()), 0.f);
}

TEST_F(InterfacePainting, InACamerasSpaceItStaysInPlaceBehindNearerModels) {
    constexpr PackedColor kRed{255, 0, 0, 255};
    Camera& camera = CreateObject("Camera", {3.f, 2.f, 1.f}, Euler(10.f, 70.f, 0.f)).Add<Camera>();
    // The cube is a child of the camera, 4 ahead of it, so it stays in the middle of the picture
    // although the camera is turned.
    camera.Self().AddChild("Model", kForward * 4.f).Add<MeshRenderer>(primitives::Cube());
    AddImage(canvas, "Red", {{100, 100}, {1000, 600}}).Get<Image>()->color = Unpack(kRed);
    EXPECT_EQ(game.Screenshot().At(640, 360), kRed);

    canvas.Get<Canvas>()->PlaceBefore(camera);
    const Picture picture = game.Screenshot();
    EXPECT_NE(picture.At(640, 360), kRed);
    // The image starts at (100, 100), so these two points lie just inside and just outside its
    // edge. They show that the canvas kept its place and size on the screen.
    EXPECT_EQ(picture.At(102, 102), kRed);
    EXPECT_NE(picture.At(97, 102), kRed);
}

TEST_F(InterfacePainting, MaskedShapesAndTextShareOneDrawCall) {
    Object& window = AddImage(canvas, "Window", {{100, 100}, {200, 200}});
    window.Get<Image>()->artwork = Shape{.radius = 12.f, .outlineWidth = 2.f};
    window.Add<Mask>();
    AddBox(window).Self().Add<Text>("Runs out on both sides");
    // Turned by 45 degrees, a square of 100 is about 141 wide and would stick out of the window
    // without the mask.
    AddBox(window).Self().SetLocalRotation(Euler(0.f, 0.f, 45.f)).Add<Image>();
    EXPECT_TRUE(Covers(Extent(Painted()), {{100, 100}, {200, 200}}));
    EXPECT_EQ(Painted().Batches().size(), 1u);
}

}  // namespace
}  // namespace engine::ui
