#pragma once

#include <map>
#include <optional>

#include "engine/render/drawing.h"
#include "engine/render/internal/gpu_store.h"
#include "engine/render/internal/shaders.h"

namespace engine::detail {

/// How triangles meet what is already drawn.
struct RasterState {
    enum class Sides : std::uint8_t { Front, Back, Both };
    enum class Depth : std::uint8_t { Ignore, Test, TestAndWrite };
    enum class Bias : std::uint8_t { None, Nearer, Farther };

    Sides sides = Sides::Both;
    Depth depth = Depth::TestAndWrite;
    Bias bias = Bias::None;
    bool blends = false;

    bool operator==(const RasterState&) const = default;
};

/// One variant of a shader, compiled. A failure is logged, and it then draws nothing.
class Program {
public:
    Program(Shader shader, std::uint32_t features);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }
    /// Both are for the program in use.
    void SetValues(const DrawUniforms& values);
    void SetTransform(const Mat4& transform) const;

private:
    GLuint name;
    GLint valuesAt = -1;
    GLint transformAt = -1;
    DrawUniforms lastValues{};
};

/// The OpenGL context as the painters share it. It leaves out changes that change nothing, and counts what is drawn.
class Device {
public:
    Device();

    bool IsSoftware() const { return software; }
    GpuStore& Store() { return store; }

    /// Compiles the variant when it is first asked for.
    Program& Use(Shader shader, std::uint32_t features = 0);
    void Set(const RasterState& wanted);
    void SetView(const ViewUniforms& view);

    /// Draws into this area of a framebuffer from now on.
    void Target(GLuint framebuffer, PixelArea area);
    const PixelArea& TargetArea() const { return targetArea; }
    /// Narrows drawing to a part of the target, or widens it again.
    void Clip(std::optional<PixelArea> area);
    /// Clears the depth, and with a colour that too, inside the clip.
    void Clear(std::optional<Vec4> color);

    /// From the bound vertex array.
    void DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount, int instances = 1);
    /// For a shader that makes its own three corners.
    void DrawOneTriangle();

    render::Statistics statistics;

private:
    void Count(int triangles);

    bool software;
    int trianglesWaiting = 0;
    GpuStore store;
    std::map<std::pair<Shader, std::uint32_t>, Program> programs;
    Program* programInUse = nullptr;
    std::optional<RasterState> state;
    PixelArea targetArea;
    GlBuffer viewBlock;
    GlVertexArray noInputs;
};

}  // namespace engine::detail
