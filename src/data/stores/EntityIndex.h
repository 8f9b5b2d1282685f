#pragma once

#include "data/rows/EntityList.h"

#include <cstdint>
#include <typeinfo>
#include <vector>

namespace vexa::game
{

// Positions of a store's rows by exact class and id, in one open-addressed table: each (class, id) has a
// slot naming its first row, and rows of the same class and id under other shards follow it in a chain, in
// list order. A look-up checks every row it visits against the list, so a caller can tell a list that
// changed behind the index and index it again.
class EntityIndex
{
public:
    static constexpr std::uint32_t None = 0xffffffffu;

    // Indexes the rows of the list from `from` on, after those indexed before.
    void Append(const EntityList& entities, std::size_t from);
    void Clear();

    // The first position of a row of this class and id, None when there is none.
    std::uint32_t First(const std::type_info& type, std::uint32_t id) const;
    // Starts loading the slot of this class and id, for a look-up soon after.
    void Prefetch(const std::type_info& type, std::uint32_t id) const
    {
        if (!_slots.empty()) __builtin_prefetch(&_slots[Hash(&type, id) & (_slots.size() - 1)]);
    }
    // The position after `position` holding a row of the same class and id.
    std::uint32_t Next(std::uint32_t position) const
    {
        return position < _next.size() ? _next[position] : None;
    }

private:
    struct Slot
    {
        const std::type_info* type = nullptr;
        std::uint32_t id = 0;
        std::uint32_t first = None;
        std::uint32_t last = None;
    };

    static std::size_t Hash(const std::type_info* type, std::uint32_t id);
    Slot& SlotFor(const std::type_info* type, std::uint32_t id);
    // Makes room for this many keys.
    void Grow(std::size_t keys);

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _next;
    std::size_t _used = 0;
};

}  // namespace vexa::game
