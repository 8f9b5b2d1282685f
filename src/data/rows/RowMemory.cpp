#include "data/rows/RowMemory.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace vexa::game
{
namespace
{
// Sizes are rounded up to whole granules; larger objects are not pooled.
constexpr std::size_t Granule = alignof(std::max_align_t);
constexpr std::size_t LargestPooled = 512;
constexpr std::size_t Classes = LargestPooled / Granule;
// Blocks are carved from chunks of this many blocks of one class.
constexpr std::size_t BlocksPerChunk = 64;

struct FreeBlock
{
    FreeBlock* next;
};

// Every chunk is linked from here, so that the blocks of a thread that ended stay reachable. A plain pointer:
// it must still be readable after static destructors have run.
struct Chunk
{
    Chunk* next;
};
std::atomic<Chunk*> g_chunks{nullptr};

struct ThreadBlocks
{
    std::array<FreeBlock*, Classes> free{};
    std::size_t freeBytes = 0;
};

ThreadBlocks& Blocks()
{
    thread_local ThreadBlocks blocks;
    return blocks;
}

std::size_t ClassOf(std::size_t size) { return (size + Granule - 1) / Granule - 1; }

// A new chunk for a class: its first block is handed out, the rest go to the free list.
void* Carve(ThreadBlocks& blocks, std::size_t sizeClass)
{
    const std::size_t blockSize = (sizeClass + 1) * Granule;
    auto* memory = static_cast<std::byte*>(std::malloc(Granule + blockSize * BlocksPerChunk));
    if (memory == nullptr) throw std::bad_alloc();
    auto* chunk = reinterpret_cast<Chunk*>(memory);
    chunk->next = g_chunks.load(std::memory_order_relaxed);
    while (!g_chunks.compare_exchange_weak(chunk->next, chunk, std::memory_order_release,
                                           std::memory_order_relaxed))
    {
    }
    std::byte* first = memory + Granule;
    for (std::size_t i = BlocksPerChunk - 1; i >= 1; --i)
    {
        auto* block = reinterpret_cast<FreeBlock*>(first + i * blockSize);
        block->next = blocks.free[sizeClass];
        blocks.free[sizeClass] = block;
        ASAN_POISON_MEMORY_REGION(block, blockSize);
    }
    blocks.freeBytes += (BlocksPerChunk - 1) * blockSize;
    return first;
}
}  // namespace

void* RowMemory::Allocate(std::size_t size)
{
    if (size == 0 || size > LargestPooled) return ::operator new(size);
    ThreadBlocks& blocks = Blocks();
    const std::size_t sizeClass = ClassOf(size);
    FreeBlock* block = blocks.free[sizeClass];
    if (block == nullptr) return Carve(blocks, sizeClass);
    ASAN_UNPOISON_MEMORY_REGION(block, (sizeClass + 1) * Granule);
    blocks.free[sizeClass] = block->next;
    blocks.freeBytes -= (sizeClass + 1) * Granule;
    return block;
}

void RowMemory::Deallocate(void* memory, std::size_t size) noexcept
{
    if (memory == nullptr) return;
    if (size == 0 || size > LargestPooled)
    {
        ::operator delete(memory);
        return;
    }
    ThreadBlocks& blocks = Blocks();
    const std::size_t sizeClass = ClassOf(size);
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = blocks.free[sizeClass];
    blocks.free[sizeClass] = block;
    blocks.freeBytes += (sizeClass + 1) * Granule;
    // A sanitizer build reports any use of the block until it is handed out again.
    ASAN_POISON_MEMORY_REGION(block, (sizeClass + 1) * Granule);
}

std::size_t RowMemory::FreeBytes() { return Blocks().freeBytes; }

}  // namespace vexa::game
