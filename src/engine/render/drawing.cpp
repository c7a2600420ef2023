#include "engine/render/drawing.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/host/screen.h"
#include "engine/render/internal/camera_painter.h"
#include "engine/render/internal/projection.h"
#include "engine/render/texture.h"

namespace engine::render {
namespace {

using namespace detail;

constexpr int kSamplesForSmoothEdges = 4;
constexpr GLuint kWindow = 0;
constexpr int kFramesToLetGo = 30;

bool FillsTheScreen(const Camera* camera) {
    return !camera->target && camera->background != Background::None && camera->viewport.min == Vec2{0.f} &&
           camera->viewport.max == Vec2{1.f};
}

void Copy(GLuint from, GLuint to, Int2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// Fills `to` with the smaller picture in `from`, smoothly.
void Enlarge(GLuint from, Int2 fromSize, GLuint to, Int2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

/// At least a pixel along each side.
Int2 Scaled(Int2 size, float scale) {
    return glm::max(Int2{glm::round(Vec2{size} * scale)}, Int2{1});
}

/// The allocator keeps what is freed for the next request of its size, and the buffers of a screen's size or a
/// picture's are many megabytes that no request of that size follows. Only pages that nothing holds go back.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

/// Draws whole frames, and owns all that is on the device for this run.
class FramePainter {
public:
    void Paint(GLuint framebuffer, Int2 size) {
        const Preset preset = CurrentPreset(device.IsSoftware());
        device.statistics = {};
        device.Store().Sweep();
        cameraPainter.BeginFrame(preset);
        SortCameras();

        for (const Camera* camera : ontoTextures)
            cameraPainter.Paint(*camera, device.Store().FramebufferOf(*camera->target), camera->target->Size());
        const Int2 worldSize = ontoScreen.empty() ? size : Scaled(size, preset.renderScale);
        const GLuint world = worldSize == size ? framebuffer : reducedSurface.Framebuffer(worldSize);
        switch (ontoScreen.empty() ? Edges::Plain : preset.edges) {
            case Edges::Plain: PaintScreenCameras(world, worldSize); break;
            case Edges::Filtered: PaintFiltered(world, worldSize); break;
            case Edges::Multisampled: PaintMultisampled(world, worldSize); break;
        }
        if (world != framebuffer) {
            device.Clip(std::nullopt);
            Enlarge(world, worldSize, framebuffer, size);
        }

        const Vec2 half = Vec2{screen::Size()} / 2.f;
        device.Target(framebuffer, {{}, size});
        overlayPainter.Paint(ScreenOverlay(), Orthographic(half, -1.f, 1.f) * ViewFrom({{half, 0.f}}),
                             RasterState::Depth::Ignore);
    }

    void PaintOffScreen(Int2 size) { Paint(pictureSurface.Framebuffer(size), size); }

    /// Its buffers go as soon as it is read: a window takes a picture now and then, and may be smaller by the next.
    Picture PaintPicture(Int2 size) {
        Paint(shotSurface.Framebuffer(size), size);
        Picture picture{size};
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
        for (PackedColor& pixel : picture.Pixels()) pixel.a = PackedColor{}.a;
        shotSurface.Release();
        framesToReturnMemory = kFramesToLetGo;
        return picture;
    }

    /// The driver lets the buffers of a window's old size go a few frames into the new one, once no draw of its
    /// threads still reads them; a picture is freed once it is saved. Either way, a window dragged to a new size gives
    /// them back once, when it is still.
    void PaintWindow(Int2 size) {
        if (framesToReturnMemory > 0 && --framesToReturnMemory == 0) ReturnFreedMemory();
        Paint(kWindow, size);
        if (std::exchange(windowSize, size) != size) framesToReturnMemory = kFramesToLetGo;
    }

    Statistics LastFrame() const { return device.statistics; }
    int ObjectsOfAssets() { return device.Store().ObjectsInUse(); }

private:
    /// Leaves out those that a later one would paint over.
    void SortCameras() {
        ontoTextures.clear();
        ontoScreen.clear();
        for (const Camera* camera : Camera::Running()) {
            if (camera->PixelRect().IsEmpty()) continue;
            std::vector<const Camera*>& cameras = camera->target ? ontoTextures : ontoScreen;
            cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);
        }
        const auto last = std::find_if(ontoScreen.rbegin(), ontoScreen.rend(), FillsTheScreen);
        if (last != ontoScreen.rend()) ontoScreen.erase(ontoScreen.begin(), std::prev(last.base()));
    }

    void PaintScreenCameras(GLuint framebuffer, Int2 size) {
        if (ontoScreen.empty() || !FillsTheScreen(ontoScreen.front())) {
            device.Target(framebuffer, {{}, size});
            device.Clear(kBlack.Rgba());
        }
        for (const Camera* camera : ontoScreen) cameraPainter.Paint(*camera, framebuffer, size);
    }

    void PaintFiltered(GLuint framebuffer, Int2 size) {
        if (unfiltered.Size() != size) unfiltered.Edit() = Picture{size};
        PaintScreenCameras(device.Store().FramebufferOf(unfiltered), size);
        device.Target(framebuffer, {{}, size});
        device.Set({.depth = RasterState::Depth::Ignore});
        device.Use(Shader::EdgeFilter).SetValues({Vec4{1.f / Vec2{size}, 0.f, 0.f}});
        device.Store().Bind(unfiltered);
        device.DrawOneTriangle();
    }

    /// Samples can be averaged only into a buffer of their own format, which a window's need not be. Ours are.
    void PaintMultisampled(GLuint framebuffer, Int2 size) {
        const GLuint samples = sampledSurface.Framebuffer(size, kSamplesForSmoothEdges);
        const GLuint averaged = framebuffer == kWindow ? pictureSurface.Framebuffer(size) : framebuffer;
        PaintScreenCameras(samples, size);
        device.Clip(std::nullopt);
        Copy(samples, averaged, size);
        if (averaged != framebuffer) Copy(averaged, framebuffer, size);
    }

    Device device;
    OverlayPainter overlayPainter{device};
    CameraPainter cameraPainter{device, overlayPainter};
    Surface pictureSurface;
    Surface shotSurface;
    Surface sampledSurface;
    Surface reducedSurface;
    Texture unfiltered{Picture{}};
    std::vector<const Camera*> ontoTextures;
    std::vector<const Camera*> ontoScreen;
    Int2 windowSize{0};
    int framesToReturnMemory = 0;
};

PerRun<Overlay> screenOverlay;
PerRun<FramePainter> painter;

}  // namespace

Overlay& ScreenOverlay() {
    return *screenOverlay;
}

void DrawFrame() {
    painter->PaintWindow(screen::Size());
}

Picture DrawPicture(int enlargement) {
    screen::RequireGraphics();
    GLint largestSide = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largestSide);
    const Int2 size = screen::Size();
    return painter->PaintPicture(size * std::max(1, std::min(enlargement, largestSide / std::max(size.x, size.y))));
}

void DrawUnseen() {
    screen::RequireGraphics();
    painter->PaintOffScreen(screen::Size());
    glFinish();
}

Statistics LastFrame() {
    return painter.IfMade() ? painter->LastFrame() : Statistics{};
}

int ObjectsOfAssets() {
    return painter.IfMade() ? painter->ObjectsOfAssets() : 0;
}

}  // namespace engine::render
