#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace vexa::game
{

// Memory for row objects by size class. A login reply builds and frees thousands of rows of a few sizes at
// once, far more than the C library's per-thread cache keeps, so a freed block is kept here for the next row
// of its size instead of going back through the allocator's bins. Blocks are never handed back to the C
// library, so the memory kept is that of the most rows alive at once; a thread reuses the blocks it frees. In
// a sanitizer build a freed block is poisoned until it is handed out again, so that a row used after it was
// freed is still caught.
class RowMemory
{
public:
    static void* Allocate(std::size_t size);
    static void Deallocate(void* block, std::size_t size) noexcept;
    // Bytes this thread keeps in freed blocks, ready for the next rows.
    static std::size_t FreeBytes();

    // A row built in a block of its size.
    template <typename Row, typename... Args>
    static Row* New(Args&&... args)
    {
        void* block = Allocate(sizeof(Row));
        try
        {
            return ::new (block) Row(std::forward<Args>(args)...);
        }
        catch (...)
        {
            Deallocate(block, sizeof(Row));
            throw;
        }
    }
    template <typename Row>
    static void Delete(Row* row) noexcept
    {
        if (row == nullptr) return;
        row->~Row();
        Deallocate(row, sizeof(Row));
    }
};

// An allocator over RowMemory, for rows held by shared pointers (std::allocate_shared).
template <typename T>
struct RowAllocator
{
    using value_type = T;

    RowAllocator() = default;
    template <typename U>
    RowAllocator(const RowAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(RowMemory::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { RowMemory::Deallocate(block, count * sizeof(T)); }

    template <typename U>
    bool operator==(const RowAllocator<U>&) const noexcept
    {
        return true;
    }
};

// Deletes a row made with RowMemory::New.
struct RowDelete
{
    template <typename Row>
    void operator()(Row* row) const noexcept
    {
        RowMemory::Delete(row);
    }
};

}  // namespace vexa::game
