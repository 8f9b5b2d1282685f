#include "race/logic/messages/MessagePool.h"

#include <algorithm>
#include <new>

namespace vexa::game::race::logic
{

MessagePool::MessagePool()
    : _blocks(new Blocks)
{
    Blocks::Retain(_blocks);
}

MessagePool::~MessagePool() { Blocks::Release(_blocks); }

std::size_t MessagePool::BlocksMade() const { return _blocks->Made(); }

std::size_t MessagePool::BlocksFree() const { return _blocks->Free(); }

MessagePool::Blocks::~Blocks()
{
    for (FreeList& list : _lists)
        for (void* block : list.Blocks) ::operator delete(block);
}

MessagePool::Blocks::FreeList* MessagePool::Blocks::Find(std::size_t size) noexcept
{
    for (FreeList& list : _lists)
        if (list.Size == size) return &list;
    return nullptr;
}

void* MessagePool::Blocks::Take(std::size_t size)
{
    FreeList* list = Find(size);
    if (list == nullptr) list = &_lists.emplace_back(FreeList{size, 0, {}});
    if (!list->Blocks.empty())
    {
        void* block = list->Blocks.back();
        list->Blocks.pop_back();
        return block;
    }
    // Room for this block's return is made now, while allocating is expected anyway.
    if (list->Blocks.capacity() <= list->Made)
        list->Blocks.reserve(std::max<std::size_t>(2 * list->Blocks.capacity(), 8));
    void* block = ::operator new(size);
    ++list->Made;
    ++_made;
    return block;
}

void MessagePool::Blocks::Give(void* block, std::size_t size) noexcept
{
    // Every block given back was taken with its size, so its list exists and has room.
    Find(size)->Blocks.push_back(block);
}

std::size_t MessagePool::Blocks::Free() const
{
    std::size_t free = 0;
    for (const FreeList& list : _lists) free += list.Blocks.size();
    return free;
}

}  // namespace vexa::game::race::logic
