/*
 * Runs the debug GUI hooks once a frame and turns what they ask for into triangles on an overlay.
 * The Draw functions paint into a backdrop at once, while containers and widgets go through Dear
 * ImGui, whose frame begins with the first container. `RunHooks` must come before `Paint`, which
 * copies the backdrop first and the library's draw lists over it. Callers and the library measure
 * y from the top and the painter from the bottom, so places are flipped on the way in and out.
 * `hasWindows` tells all of them whether the library has a frame that may be used.
 */
#include "engine/ui/debug_gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/base/log.h"
#include "engine/host/screen.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/scene/internal/world.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "engine/ui/internal/faces.h"
#include "engine/ui/internal/frame.h"
#include "engine/ui/internal/painter.h"

namespace engine::gui {
namespace {

constexpr float kFontPixels = 16.f;
constexpr float kCornerRadius = 6.f;
constexpr float kBoxPadding = 6.f;
constexpr Color kBoxColor = Color::Hex(0x10141C, 0.8f);
constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;

// Serves twice: at the start it tells the library which slot of `KeysDown` holds each editing key,
// and in each frame it fills those slots. A key that is missing here does nothing in a text field.
constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {
    {ImGuiKey_Tab, Key::Tab},          {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},          {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Enter, Key::Enter},      {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Escape, Key::Escape},
};

struct DestroyContext {
    void operator()(ImGuiContext* context) const { ImGui::DestroyContext(context); }
};

struct State {
    Overlay backdrop;  // what the Draw functions made in this frame
    std::unique_ptr<ui::Paragraph> paragraph = std::make_unique<ui::Paragraph>();

    // Dear ImGui starts with the first container, and runs only in frames that have one.
    std::unique_ptr<ImGuiContext, DestroyContext> context;
    // The glyph atlas, with which all the library's triangles are drawn.
    Asset<Texture> fontTexture;
    // Set by the first container after `RunHooks` has cleared it. It stays set after the hooks,
    // for `Paint` and `HasPointer`.
    bool hasWindows = false;
    // Shared by `Terminated`, the typed text and the text fields, each of which overwrites it.
    // Nothing may keep a pointer into it across such a call.
    std::string scratch;
    // Both are refilled for each draw command, and are kept here to reuse their memory.
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
};

PerRun<State> state;

/// Between the GUI's pixels and the screen's, either way.
Vec2 Flipped(Vec2 point) {
    // It is its own inverse: on a screen 1080 high, 100 becomes 980 and 980 becomes 100.
    return {point.x, static_cast<float>(screen::Height()) - point.y};
}

Rect Flipped(const Rect& rect) {
    // Goes by the centre, because flipping the two corners would leave the minimum above the
    // maximum.
    return Rect::Around(Flipped(rect.Center()), rect.Size());
}

ui::Painter BackdropPainter(const ui::Placement& placement = {}) {
    ui::Painter painter{state->backdrop, ui::ScreenAtlas(), 1.f};
    painter.Begin(placement);
    return painter;
}

Asset<Texture> MakeFontTexture(ImFontAtlas& fonts) {
    // The library gives up on the whole program for a font that it cannot read.
    const std::filesystem::path file = files::DataFolder() / "fonts/Inter-Regular.otf";
    if (ui::faces::IsWholeFont(files::Read(file).value_or(""))) {
        fonts.AddFontFromFileTTF(file.c_str(), kFontPixels);
    } else {
        log::Error("The font {} cannot be read, so the debugging windows use the library's own", file.string());
        fonts.AddFontDefault();
    }
    // The library keeps ownership of these bytes, one for each texel. They are copied into the
    // alpha of the picture.
    unsigned char* alpha = nullptr;
    Int2 size;
    fonts.GetTexDataAsAlpha8(&alpha, &size.x, &size.y);
    Picture picture{size, {}};
    for (PackedColor& pixel : picture.Pixels()) pixel.a = *alpha++;
    return MakeTexture(std::move(picture));
}

void StartLibrary() {
    state->context.reset(ImGui::CreateContext());
    ImGuiIO& io = ImGui::GetIO();
    // Keeps the library from writing its window settings to a file.
    io.IniFilename = nullptr;
    for (const auto& [meaning, key] : kEditingKeys) io.KeyMap[meaning] = static_cast<int>(key);
    state->fontTexture = MakeFontTexture(*io.Fonts);
    ImGui::GetStyle().WindowRounding = kCornerRadius;
    ImGui::GetStyle().FrameRounding = ImGui::GetStyle().GrabRounding = kCornerRadius * 0.5f;
}

void BeginLibraryFrame() {
    // Only the first container of a frame gets past this line; a second `NewFrame` before `Render`
    // would be an error.
    if (std::exchange(state->hasWindows, true)) return;
    if (!state->context) StartLibrary();

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(screen::Width()), static_cast<float>(screen::Height())};
    // The library insists on a time above zero, which two frames in quick succession might not
    // give.
    io.DeltaTime = std::max(time::RealDelta(), 1e-4f);
    // The library takes -FLT_MAX for no mouse at all, so nothing lights up under a captured
    // cursor.
    const Vec2 mouse = cursor::IsCaptured() ? Vec2{-FLT_MAX} : Flipped(input::MousePosition());
    io.MousePos = {mouse.x, mouse.y};
    // The first touch plays the left mouse button.
    io.MouseDown[0] = !input::Touches().empty() && !input::Touches().front().IsOver();
    io.MouseWheel = input::Wheel();
    for (const auto& [meaning, key] : kEditingKeys) io.KeysDown[static_cast<int>(key)] = input::IsHeld(key);
    io.AddInputCharactersUTF8(state->scratch.assign(input::TypedText()).c_str());
    ImGui::NewFrame();
}

/// Good until the next call.
const char* Terminated(std::string_view text) {
    return state->scratch.assign(text).c_str();
}

/// Calls `end` also when game code throws, because the library insists on balanced calls.
void RunThen(const std::function<void()>& contents, void (*end)()) {
    try {
        contents();
    } catch (...) {
        end();
        throw;
    }
    end();
}

void Container(std::string_view name, const Rect& rect, ImGuiWindowFlags flags, const std::function<void()>& contents) {
    // Must come first, since the calls below need a context and a frame that has begun.
    BeginLibraryFrame();
    ImGui::SetNextWindowPos({rect.min.x, rect.min.y});
    ImGui::SetNextWindowSize({rect.Size().x, rect.Size().y});
    // The result can be ignored: `End` is due even if `Begin` reports that nothing is visible.
    ImGui::Begin(Terminated(name), nullptr, kFixed | flags);
    RunThen(contents, ImGui::End);
}

void RequireContainer() {
    // The library keeps a fallback window at the bottom of its stack, so a size of 1 means that no
    // container is open. `hasWindows` is tested first because the context may not exist yet.
    if (!state->hasWindows || state->context->CurrentWindowStack.Size < 2) {
        throw std::logic_error("A widget of the debug GUI must be inside a window or an area");
    }
}

/// Draws the label, and then `input()` across the rest of the row.
template <class Input>
bool EditorRow(std::string_view label, float labelWidth, Input input) {
    RequireContainer();
    // Each input is called "##input", so the label on the ID stack is what tells the rows apart.
    // Both ends are passed, so the label needs no terminating zero.
    ImGui::PushID(label.data(), label.data() + label.size());
    ImGui::AlignTextToFramePadding();
    Label(label);
    // `SameLine` measures from the window's edge, and the label starts after the padding. With a
    // column of 130 and a padding of 8, a label of 100 puts the input at 130, while one of 125 has
    // the input follow it directly.
    const bool fits = ImGui::GetItemRectSize().x + ImGui::GetStyle().WindowPadding.x < labelWidth;
    ImGui::SameLine(fits ? labelWidth : 0.f);
    // A tiny negative width reaches to the right edge.
    ImGui::SetNextItemWidth(-FLT_MIN);
    const bool changed = input();
    ImGui::PopID();
    return changed;
}

// Each command uses a run of the list's shared indices. Only the vertices between its lowest and
// highest index are copied, and the indices are counted from the lowest: 40, 41, 43 become 0, 1, 3
// with vertices 40 to 43.
void AddDrawList(const ImDrawList& list, Overlay& overlay) {
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const std::span corners{list.IdxBuffer.Data + command.IdxOffset, command.ElemCount};
        // `minmax` must not be given an empty range.
        if (corners.empty()) continue;
        const auto [first, last] = std::ranges::minmax(corners);
        state->indices.clear();
        for (const ImDrawIdx corner : corners) state->indices.push_back(static_cast<std::uint32_t>(corner - first));
        state->vertices.clear();
        for (const ImDrawVert& v : std::span{list.VtxBuffer.Data + first, list.VtxBuffer.Data + last + 1}) {
            // The colour is taken over bit for bit, so `PackedColor` must have the layout of the
            // library's 32-bit colours.
            state->vertices.push_back(
                {Flipped(Vec2{v.pos.x, v.pos.y}), {v.uv.x, v.uv.y}, std::bit_cast<PackedColor>(v.col)});
        }
        const ImVec4& clip = command.ClipRect;
        // The clip rectangle holds left, top, right and bottom, not a size.
        overlay.AddTriangles(state->vertices, state->indices, state->fontTexture,
                             Flipped(Rect{{clip.x, clip.y}, {clip.z, clip.w}}));
    }
}

}  // namespace

void RunHooks() {
    state->backdrop.Clear();
    state->hasWindows = false;
    detail::World::Get().Run(Hook::DebugGui);
    // `Render` closes the frame that the first container began; without one there is nothing to
    // close.
    if (state->hasWindows) ImGui::Render();
}

void Paint(Overlay& overlay) {
    const Overlay& backdrop = state->backdrop;
    for (const Overlay::Batch& batch : backdrop.Batches()) {
        overlay.AddTriangles(backdrop.Vertices(), backdrop.Indices().subspan(batch.firstIndex, batch.indexCount),
                             batch.texture);
    }
    // The draw data stays valid until the next `NewFrame`. Without a container in this frame it
    // would be that of an older one, or there would be no context to ask.
    const ImDrawData* drawn = state->hasWindows ? ImGui::GetDrawData() : nullptr;
    for (int i = 0; drawn && i < drawn->CmdListsCount; ++i) AddDrawList(*drawn->CmdLists[i], overlay);
}

void DrawText(const Rect& rect, std::string_view text, const TextStyle& style) {
    ui::Paragraph& paragraph = *state->paragraph;
    paragraph.SetValue(text);
    paragraph.SetFont({style.size});
    paragraph.Wrap(rect.Size().x);
    // `align` shares out the room that is left over: a text 80 wide in a rectangle of 200 starts
    // 60 from the left at 0.5. This is worked out from the top left, and flipped only afterwards.
    const Rect block = Rect::FromSize(rect.min + (rect.Size() - paragraph.Size()) * style.align, paragraph.Size());
    BackdropPainter().DrawText(paragraph, Flipped(block), 1.f, style.align.x, style.color, kTransparent);
}

void DrawBox(const Rect& rect, std::string_view text, const TextStyle& style) {
    BackdropPainter().DrawShape(Flipped(rect), {.radius = kCornerRadius}, kBoxColor);
    DrawText(rect.Grown(-kBoxPadding), text, style);
}

void DrawTexture(const Rect& rect, const Asset<Texture>& texture, Color tint, float degrees) {
    if (!texture) return;
    // The picture's up direction, with y pointing up: 0 degrees gives (0, 1), and 90 gives (1, 0),
    // which is a clockwise turn. The right direction follows as (up.y, -up.x).
    const Vec2 up{std::sin(Radians(degrees)), std::cos(Radians(degrees))};
    BackdropPainter({Flipped(rect.Center()), {up.y, -up.x}, up})
        .DrawBitmap(Rect::Around({}, rect.Size()), {{texture}}, tint);
}

void DrawClipped(const Rect& rect, const Asset<Texture>& texture, const Rect& window) {
    if (!texture || window.IsEmpty()) return;
    ui::Painter painter = BackdropPainter();
    painter.CutTo(Flipped(window));
    painter.DrawBitmap(Flipped(rect), {{texture}}, kWhite);
}

void Window(std::string_view title, const Rect& rect, const std::function<void()>& contents) {
    Container(title, rect, ImGuiWindowFlags_None, contents);
}

void Area(std::string_view name, const Rect& rect, const std::function<void()>& contents) {
    Container(name, rect, ImGuiWindowFlags_NoTitleBar, contents);
}

void Scope(std::string_view name, const std::function<void()>& contents) {
    RequireContainer();
    // The name is hashed at once, so `contents` may overwrite the scratch text.
    ImGui::PushID(Terminated(name));
    RunThen(contents, ImGui::PopID);
}

void ScrollView(std::string_view name, Vec2& position, const std::function<void()>& contents) {
    RequireContainer();
    ImGui::BeginChild(Terminated(name), {0.f, 0.f}, false, ImGuiWindowFlags_HorizontalScrollbar);
    ImGuiWindow& view = *ImGui::GetCurrentWindow();
    // What the view showed at the end of the last frame: a position that differs from it was set by the caller.
    ImGuiStorage& storage = *ImGui::GetStateStorage();
    // The IDs are made inside the child, before `contents` can change the ID stack, so they are
    // the same in each frame.
    const ImGuiID shownX = ImGui::GetID("##shownX");
    const ImGuiID shownY = ImGui::GetID("##shownY");
    // The wheel and the scroll bars have already moved `view.Scroll` by now. If 40 was shown and
    // `position` is still 40, a wheel that scrolled to 90 wins, and 90 is reported below; if the
    // caller has set 0, the view goes to 0.
    if (position != Vec2{storage.GetFloat(shownX, position.x), storage.GetFloat(shownY, position.y)}) {
        view.Scroll = {position.x, position.y};
    }
    try {
        contents();
    } catch (...) {
        ImGui::EndChild();
        throw;
    }
    position = {view.Scroll.x, view.Scroll.y};
    storage.SetFloat(shownX, position.x);
    storage.SetFloat(shownY, position.y);
    ImGui::EndChild();
}

void Label(std::string_view text) {
    RequireContainer();
    ImGui::TextUnformatted(Terminated(text));
}

void Heading(std::string_view text, float height) {
    RequireContainer();
    // An invisible item that reserves the bar's place in the layout; the frame and the text are
    // then drawn over its rectangle.
    ImGui::Dummy({ImGui::GetContentRegionAvail().x, height});
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImGui::RenderFrame(min, max, ImGui::GetColorU32(ImGuiCol_Header), false, ImGui::GetStyle().FrameRounding);
    ImGui::RenderTextClipped(min, max, Terminated(text), nullptr, nullptr, {0.5f, 0.5f});
}

bool Button(std::string_view label) {
    RequireContainer();
    return ImGui::Button(Terminated(label), {-FLT_MIN, 0.f});
}

bool Toggle(std::string_view label, bool& value, float labelWidth) {
    return EditorRow(label, labelWidth, [&] { return ImGui::Checkbox("##input", &value); });
}

bool Slider(std::string_view label, float& value, float min, float max, float labelWidth) {
    return EditorRow(label, labelWidth, [&] { return ImGui::SliderFloat("##input", &value, min, max); });
}

bool TextField(std::string_view label, std::string& value, float labelWidth) {
    constexpr std::size_t kRoomToType = 256;
    return EditorRow(label, labelWidth, [&] {
        // The library edits in place and cannot grow the string, so zeros are added as room: "abc"
        // gets a buffer of 259 bytes, the last of which is kept for the terminator. The room is
        // renewed from `value` in each frame.
        std::string& buffer = state->scratch.assign(value).append(kRoomToType, '\0');
        const bool changed = ImGui::InputText("##input", buffer.data(), buffer.size());
        // Goes through `c_str` to stop at the first zero and drop the unused room.
        if (changed) value = buffer.c_str();
        return changed;
    });
}

bool NumberFields(std::string_view label, std::span<float> values, float labelWidth) {
    return EditorRow(label, labelWidth, [&] {
        const auto count = static_cast<int>(values.size());
        return ImGui::InputScalarN("##input", ImGuiDataType_Float, values.data(), count, nullptr, nullptr, "%g");
    });
}

bool TextFields(std::string_view label, std::span<std::string> values, float labelWidth) {
    constexpr std::size_t kRoomToType = 64;
    return EditorRow(label, labelWidth, [&] {
        const float spacing = ImGui::GetStyle().ItemInnerSpacing.x;
        const float count = static_cast<float>(values.size());
        // Three fields in 200 pixels with a spacing of 4 get (200 - 8) / 3 = 64 each.
        const float width = (ImGui::GetContentRegionAvail().x - spacing * (count - 1.f)) / count;
        bool changed = false;
        for (int i = 0; std::string & value : values) {
            if (i > 0) ImGui::SameLine(0.f, spacing);
            // The fields share the name "##input", so the index tells them apart.
            ImGui::PushID(i++);
            ImGui::SetNextItemWidth(width);
            std::string& buffer = state->scratch.assign(value).append(kRoomToType, '\0');
            if (ImGui::InputText("##input", buffer.data(), buffer.size())) {
                value = buffer.c_str();
                changed = true;
            }
            ImGui::PopID();
        }
        return changed;
    });
}

bool HasPointer() {
    if (!state->hasWindows || cursor::IsCaptured()) return false;
    const Vec2 mouse = Flipped(input::MousePosition());
    return std::ranges::any_of(state->context->Windows, [&](const ImGuiWindow* window) {
        // The library also remembers windows that are no longer submitted; `Active` leaves those
        // out.
        return window->Active && !window->Hidden && window->Rect().Contains(ImVec2{mouse.x, mouse.y});
    });
}

}  // namespace engine::gui
