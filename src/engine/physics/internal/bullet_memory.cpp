#include "engine/physics/internal/bullet_memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include <LinearMath/btAlignedAllocator.h>

namespace engine::detail {
namespace {

// Bullet frees the nodes of a tree as its leaves go, and allocates them again as others come: a traffic light that
// switches its trigger off and on would cost an allocation a few times a second. A tree that is rebuilt borrows a
// scratch array of all its leaves, which the scenery's does as streets stream in and out. So blocks are kept, on the
// thread that freed them, for the next of their size class. Each block has a header before it that tells its class.
constexpr std::size_t kHeader = 16;  // bytes, which keeps Bullet's alignment of 16
constexpr std::size_t kGranule = 16;
constexpr std::uint32_t kSmallClasses = 16;  // of 16 to 256 bytes, a granule apart
constexpr std::uint32_t kLargeClasses =
    12;                                   // of 512 bytes to 1 MiB, each twice the last: a scene's meshes are not kept
constexpr std::size_t kFirstLarge = 512;  // bytes
constexpr std::uint32_t kAllClasses = kSmallClasses + kLargeClasses;
constexpr std::uint32_t kUnkept = UINT32_MAX;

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
constinit thread_local FreeBlock* freeBlocks[kAllClasses] = {};

constexpr std::size_t BytesOf(std::uint32_t sizeClass) {
    return sizeClass < kSmallClasses ? (sizeClass + 1) * kGranule : kFirstLarge << (sizeClass - kSmallClasses);
}

std::optional<std::uint32_t> ClassOf(std::size_t size) {
    if (size <= BytesOf(kSmallClasses - 1)) return static_cast<std::uint32_t>(size == 0 ? 0 : (size - 1) / kGranule);
    for (std::uint32_t sizeClass = kSmallClasses; sizeClass < kAllClasses; ++sizeClass) {
        if (size <= BytesOf(sizeClass)) return sizeClass;
    }
    return std::nullopt;
}

void* Finish(void* allocation, std::uint32_t sizeClass, std::size_t offset) {
    char* const block = static_cast<char*>(allocation) + offset;
    *reinterpret_cast<Header*>(block - kHeader) = {sizeClass, static_cast<std::uint32_t>(offset)};
    return block;
}

void* Allocate(std::size_t size, int alignment) {
    const std::size_t align = std::max(static_cast<std::size_t>(std::max(alignment, 1)), kHeader);
    if (const std::optional<std::uint32_t> sizeClass = align == kHeader ? ClassOf(size) : std::nullopt) {
        const std::uint32_t kept = *sizeClass;
        // A rebuilt tree is often smaller than it was, so a large block may serve a request of down to a quarter of
        // its size.
        const std::uint32_t largest = kept < kSmallClasses ? kept : std::min(kept + 2, kAllClasses - 1);
        for (std::uint32_t larger = kept; larger <= largest; ++larger) {
            if (FreeBlock* const spare = freeBlocks[larger]) {
                freeBlocks[larger] = spare->next;
                return Finish(spare, larger, kHeader);
            }
        }
        void* const allocation = std::aligned_alloc(kHeader, kHeader + BytesOf(kept));
        return allocation ? Finish(allocation, kept, kHeader) : nullptr;
    }
    // The allocation is a multiple of 16 bytes and aligned to them, so the header always fits before the block.
    const std::size_t whole = (kHeader + align + size + kGranule - 1) / kGranule * kGranule;
    void* const allocation = std::aligned_alloc(kGranule, whole);
    if (!allocation) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(allocation);
    const std::uintptr_t block = (start + kHeader + align - 1) / align * align;
    return Finish(allocation, kUnkept, block - start);
}

void Free(void* block) {
    if (!block) return;
    char* const headerAt = static_cast<char*>(block) - kHeader;
    const Header header = *reinterpret_cast<const Header*>(headerAt);
    if (header.sizeClass == kUnkept) return std::free(static_cast<char*>(block) - header.offset);
    auto* const spare = reinterpret_cast<FreeBlock*>(headerAt);
    spare->next = freeBlocks[header.sizeClass];
    freeBlocks[header.sizeClass] = spare;
}

}  // namespace

void RecycleBulletMemory() {
    btAlignedAllocSetCustomAligned(Allocate, Free);
}

}  // namespace engine::detail
