/*
 * Gives a surface its framebuffer, with storage for depth and either its own colour buffer or the
 * caller's texture, and renews that storage when the size changes.
 */
#include "engine/render/internal/gl.h"

namespace engine::detail {

GLuint Surface::Framebuffer(Int2 wantedSize, int samples, GLuint colorTexture) {
    // Only the size is compared, so a surface must keep its samples and texture until it is
    // released.
    if (std::exchange(size, wantedSize) == wantedSize) return framebuffer.Name();

    const auto attach = [&](GlRenderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (colorTexture != 0) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    } else {
        attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    return framebuffer.Name();
}

}  // namespace engine::detail
