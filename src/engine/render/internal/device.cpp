/*
 * Keeps the OpenGL state that painters share, and skips a program, a raster state or draw values
 * that equal the last ones asked for. A painter chooses its area with Target and Clip, its program
 * with Use and its state with Set, then draws; the draw calls report to Count, which also paces a
 * software renderer. The comparisons are with what passed through here, so code that changes the
 * program or raster state by direct OpenGL calls would make a later request be skipped wrongly.
 */
#include "engine/render/internal/device.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/log.h"

namespace engine::detail {
namespace {

constexpr GLuint kViewBinding = 0;
constexpr int kTrianglesPerPortion = 4000;

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        log::Error("A shader does not compile: {}", message.data());
    }
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; it goes when its program is deleted, so
    // nobody has to keep its name.
    glDeleteShader(shader);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

Program::Program(Shader shader, std::uint32_t features) : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, VertexSource(shader, features));
    Attach(name, GL_FRAGMENT_SHADER, FragmentSource(shader, features));
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(name, message.size(), nullptr, message.data());
        log::Error("A shader does not link: {}", message.data());
        // The name becomes 0, which glDeleteProgram ignores, so the destructor needs no check.
        glDeleteProgram(std::exchange(name, 0));
        return;
    }

    // glUniform calls reach the program in use, so this must come before the texture units are
    // set.
    Use();
    // A variant that does not use the block has no index for it, and is left alone.
    if (const GLuint block = glGetUniformBlockIndex(name, "View"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(name, block, kViewBinding);
    glUniform1i(glGetUniformLocation(name, "picture"), kPictureUnit);
    glUniform1i(glGetUniformLocation(name, "shadows"), kShadowUnit);
    valuesAt = glGetUniformLocation(name, "values");
    transformAt = glGetUniformLocation(name, "transform");
}

Program::~Program() {
    glDeleteProgram(name);
}

void Program::SetValues(const DrawUniforms& values) {
    // Uniforms are zero after linking and lastValues starts at zero too, so even a first call with
    // zeros can be skipped. The values stay with the program when another is used in between.
    if (std::exchange(lastValues, values) != values)
        glUniform4fv(valuesAt, static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}

void Program::SetTransform(const Mat4& transform) const {
    glUniformMatrix4fv(transformAt, 1, GL_FALSE, glm::value_ptr(transform));
}

Device::Device() : software(IsSoftwareRenderer()), store(software) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // Colours must come already multiplied by their alpha: white at half cover is (0.5, 0.5, 0.5,
    // 0.5), and over black gives 0.5.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    SetView({});
}

Program& Device::Use(Shader shader, std::uint32_t features) {
    // A map never moves its entries, so programInUse and the references handed out stay valid as
    // more variants are added. The program is built inside the map, since it can be neither copied
    // nor moved.
    Program& program = programs.try_emplace({shader, features}, shader, features).first->second;
    if (std::exchange(programInUse, &program) != &program) program.Use();
    return program;
}

void Device::Set(const RasterState& wanted) {
    // The state starts out empty, which equals no wanted state, so the first call sets everything.
    if (std::exchange(state, wanted) == wanted) return;
    Switch(GL_CULL_FACE, wanted.sides != RasterState::Sides::Both);
    // OpenGL is told which side to drop, hence the opposite of the wanted one. For Both the value
    // does not matter, as culling is off.
    glCullFace(wanted.sides == RasterState::Sides::Back ? GL_FRONT : GL_BACK);
    Switch(GL_DEPTH_TEST, wanted.depth != RasterState::Depth::Ignore);
    glDepthMask(wanted.depth == RasterState::Depth::TestAndWrite);
    Switch(GL_BLEND, wanted.blends);
    Switch(GL_POLYGON_OFFSET_FILL, wanted.bias != RasterState::Bias::None);
    // A shadow's look-up reaches its neighbouring texels, so a sloping caster must stand back by that much.
    wanted.bias == RasterState::Bias::Farther ? glPolygonOffset(2.f, 16.f) : glPolygonOffset(-1.f, -4.f);
}

void Device::SetView(const ViewUniforms& view) {
    Upload(GL_UNIFORM_BUFFER, viewBlock, std::span{&view, 1});
    glBindBufferBase(GL_UNIFORM_BUFFER, kViewBinding, viewBlock.Name());
}

void Device::Target(GLuint framebuffer, PixelArea area) {
    targetArea = area;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(area.corner.x, area.corner.y, area.size.x, area.size.y);
    // The scissor would otherwise carry over from the last target, whose pixels mean nothing here.
    Clip(std::nullopt);
}

void Device::Clip(std::optional<PixelArea> area) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    if (area) glScissor(area->corner.x, area->corner.y, area->size.x, area->size.y);
}

void Device::Clear(std::optional<Vec4> color) {
    // This leaves the default raster state behind, so a painter must call Set after clearing, not
    // before.
    Set({});  // clearing obeys the depth mask
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount, int instances) {
    if (indexCount == 0) return;
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(std::uint32_t)), instances);
    Count(static_cast<int>(indexCount / 3) * instances);
}

void Device::DrawOneTriangle() {
    // An empty vertex array keeps the draw from reading the inputs of whichever mesh was bound
    // last.
    glBindVertexArray(noInputs.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
}

void Device::Count(int triangles) {
    statistics.triangles += triangles;
    ++statistics.drawCalls;
    // A software renderer sets triangles up on this thread, and fills them on its others only once they are handed
    // over. Doing that in portions lets both work at once.
    trianglesWaiting += triangles;
    // Two draws of 2500 triangles flush after the second, at 5000, and the count starts again from
    // 0. One large draw is not split.
    if (software && trianglesWaiting >= kTrianglesPerPortion) {
        glFlush();
        trianglesWaiting = 0;
    }
}

}  // namespace engine::detail
