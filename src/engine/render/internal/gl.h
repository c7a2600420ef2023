#pragma once

#include <span>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/math/vector.h"

namespace engine::detail {

/// Owns one object of OpenGL's. It starts empty.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() = default;
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~GlObject() {
        if (name != 0) Delete(1, &name);
    }

    bool Exists() const { return name != 0; }
    /// Makes the object on first use.
    GLuint Name() {
        if (name == 0) Generate(1, &name);
        return name;
    }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Binds the buffer and gives it new storage, so that nothing waits for draws that still read the old.
template <class Range>
void Upload(GLenum target, GlBuffer& buffer, const Range& values, GLenum usage = GL_STREAM_DRAW) {
    const auto bytes = std::as_bytes(std::span{values});
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

/// OpenGL takes offsets into a buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Feeds a shader's input from the bound array buffer: floats, or bytes that count from 0 to 1.
inline void PointAttribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

/// Whole pixels of a framebuffer.
struct PixelArea {
    Int2 corner;
    Int2 size;

    bool operator==(const PixelArea&) const = default;
};

/// Colour and depth to draw into, off the screen.
class Surface {
public:
    /// The framebuffer, made anew if the size has changed. With a texture, which must be of that size, the colour goes
    /// there.
    GLuint Framebuffer(Int2 wantedSize, int samples = 0, GLuint colorTexture = 0);
    /// Gives the device back its buffers; the next call makes them anew.
    void Release() { *this = Surface{}; }
    /// How many of OpenGL's objects it holds.
    int Objects() const { return framebuffer.Exists() + color.Exists() + depth.Exists(); }

private:
    Int2 size;
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depth;
};

}  // namespace engine::detail
