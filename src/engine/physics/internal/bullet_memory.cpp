#include "engine/physics/internal/bullet_memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <LinearMath/btAlignedAllocator.h>

namespace engine::detail {
namespace {

// Bullet frees the nodes of a tree as its leaves go, and allocates them again as others come: a traffic light that
// switches its trigger off and on would cost an allocation a few times a second. So its small blocks are kept, on the
// thread that freed them, for the next of their size. Each block has a header before it that tells its size class.
constexpr std::size_t kHeader = 16;  // bytes, which keeps Bullet's alignment of 16
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 16;  // so blocks of up to 256 bytes are kept
constexpr std::uint32_t kLarge = UINT32_MAX;

struct Header {
    std::uint32_t sizeClass;
    std::uint32_t offset;  // of the block from the start of the allocation
};
static_assert(sizeof(Header) <= kHeader);

struct FreeBlock {
    FreeBlock* next;
};
static_assert(sizeof(FreeBlock) <= kHeader);

// Trivially destructible, so that Bullet may still free blocks while the program exits.
constinit thread_local FreeBlock* freeBlocks[kClasses] = {};

void* Finish(void* allocation, std::uint32_t sizeClass, std::size_t offset) {
    char* const block = static_cast<char*>(allocation) + offset;
    *reinterpret_cast<Header*>(block - kHeader) = {sizeClass, static_cast<std::uint32_t>(offset)};
    return block;
}

void* Allocate(std::size_t size, int alignment) {
    const std::size_t align = std::max(static_cast<std::size_t>(std::max(alignment, 1)), kHeader);
    if (align == kHeader && size <= kClasses * kGranule) {
        const std::size_t sizeClass = size == 0 ? 0 : (size - 1) / kGranule;
        if (FreeBlock* const spare = freeBlocks[sizeClass]) {
            freeBlocks[sizeClass] = spare->next;
            return Finish(spare, static_cast<std::uint32_t>(sizeClass), kHeader);
        }
        void* const allocation = std::aligned_alloc(kHeader, kHeader + (sizeClass + 1) * kGranule);
        return allocation ? Finish(allocation, static_cast<std::uint32_t>(sizeClass), kHeader) : nullptr;
    }
    // The allocation is a multiple of 16 bytes and aligned to them, so the header always fits before the block.
    const std::size_t whole = (kHeader + align + size + kGranule - 1) / kGranule * kGranule;
    void* const allocation = std::aligned_alloc(kGranule, whole);
    if (!allocation) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(allocation);
    const std::uintptr_t block = (start + kHeader + align - 1) / align * align;
    return Finish(allocation, kLarge, block - start);
}

void Free(void* block) {
    if (!block) return;
    char* const headerAt = static_cast<char*>(block) - kHeader;
    const Header header = *reinterpret_cast<const Header*>(headerAt);
    if (header.sizeClass == kLarge) return std::free(static_cast<char*>(block) - header.offset);
    auto* const spare = reinterpret_cast<FreeBlock*>(headerAt);
    spare->next = freeBlocks[header.sizeClass];
    freeBlocks[header.sizeClass] = spare;
}

}  // namespace

void RecycleBulletMemory() {
    btAlignedAllocSetCustomAligned(Allocate, Free);
}

}  // namespace engine::detail
