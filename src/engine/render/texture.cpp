/*
 * Builds textures that hold at least one page.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Texture::Texture(Picture pixels, Sampling how) : sampling(how) {
    pages.push_back(std::move(pixels));
}

Texture::Texture(std::vector<Picture> stack, Sampling how) : pages(std::move(stack)), sampling(how) {
    // Size() is that of the first page. An empty stack needs its own test, because any_of is false
    // for it.
    if (pages.empty() || std::ranges::any_of(pages, [&](const Picture& page) { return page.Size() != Size(); }))
        throw std::invalid_argument("A texture needs pages of one size");
}

}  // namespace engine
