#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace vexa::game::race::logic
{

// Shared copies of messages in memory kept for reuse. A message handed on as a shared object (a timeline
// item that the playback queues and then plays) gives its block back when its last holder lets go of it,
// and the next message of its size takes that block: once a race has been as busy as it gets, handing on
// a message allocates nothing. The blocks live as long as the pool or a message made from it, whichever
// is longer. One thread only.
class MessagePool
{
public:
    MessagePool();
    MessagePool(const MessagePool&) = delete;
    MessagePool& operator=(const MessagePool&) = delete;
    ~MessagePool();

    template <typename T>
    std::shared_ptr<T> Make(T message)
    {
        return std::allocate_shared<T>(Allocator<T>(_blocks), std::move(message));
    }

    // The blocks taken from the heap so far, and those of them that no message holds now.
    std::size_t BlocksMade() const;
    std::size_t BlocksFree() const;

private:
    // Free blocks by size; a block goes back to the heap only with the store, once the pool and every
    // message made from it are gone. Its holders are counted without atomics: one thread only.
    class Blocks
    {
    public:
        Blocks() = default;
        Blocks(const Blocks&) = delete;
        Blocks& operator=(const Blocks&) = delete;

        static void Retain(Blocks* blocks) noexcept { ++blocks->_holders; }
        static void Release(Blocks* blocks) noexcept
        {
            if (--blocks->_holders == 0) delete blocks;
        }

        void* Take(std::size_t size);
        void Give(void* block, std::size_t size) noexcept;
        std::size_t Made() const { return _made; }
        std::size_t Free() const;

    private:
        struct FreeList
        {
            std::size_t Size = 0;
            std::size_t Made = 0;
            // Never shorter in capacity than the blocks of this size made, so that a block given back
            // finds room without an allocation.
            std::vector<void*> Blocks;
        };

        ~Blocks();
        FreeList* Find(std::size_t size) noexcept;

        std::vector<FreeList> _lists;
        std::size_t _made = 0;
        std::size_t _holders = 0;
    };

    // Kept in every message's control block: the store outlives the messages made from it.
    template <typename T>
    class Allocator
    {
    public:
        using value_type = T;
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blocks have the heap's alignment");

        explicit Allocator(Blocks* blocks) noexcept
            : _blocks(blocks)
        {
            Blocks::Retain(_blocks);
        }
        Allocator(const Allocator& other) noexcept
            : Allocator(other._blocks)
        {
        }
        template <typename U>
        Allocator(const Allocator<U>& other) noexcept
            : Allocator(other._blocks)
        {
        }
        Allocator& operator=(const Allocator& other) noexcept
        {
            Blocks::Retain(other._blocks);
            Blocks::Release(_blocks);
            _blocks = other._blocks;
            return *this;
        }
        ~Allocator() { Blocks::Release(_blocks); }

        T* allocate(std::size_t count) { return static_cast<T*>(_blocks->Take(count * sizeof(T))); }
        void deallocate(T* block, std::size_t count) noexcept { _blocks->Give(block, count * sizeof(T)); }

        template <typename U>
        bool operator==(const Allocator<U>& other) const noexcept
        {
            return _blocks == other._blocks;
        }

    private:
        template <typename>
        friend class Allocator;

        Blocks* _blocks;
    };

    Blocks* _blocks;
};

}  // namespace vexa::game::race::logic
