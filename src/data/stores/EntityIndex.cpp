/*
 * Finds a row's position in the list from its class and id through linear probing, then links
 * further rows with the same key by position. Append fills the slots and the chains together,
 * First reads the head of a chain, and Clear drops both before a full re-index. Slots are never
 * freed one by one, which is what lets a probe stop at the first empty one.
 */
#include "data/stores/EntityIndex.h"

namespace vexa::game
{

std::size_t EntityIndex::Hash(const std::type_info* type, std::uint32_t id)
{
    // By the class's address: hashing its name would cost more than the look-up.
    std::uint64_t hash = reinterpret_cast<std::uintptr_t>(type) ^ (static_cast<std::uint64_t>(id) << 20);
    // The table uses only the low bits of the hash, so the shifts fold the high bits down into
    // them.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return static_cast<std::size_t>(hash);
}

void EntityIndex::Clear()
{
    _slots.clear();
    _next.clear();
    _used = 0;
}

// Returns the key's slot or the empty one where it belongs. The table must have slots and a free
// one among them, or the probe would not end; Append calls Grow first for that.
EntityIndex::Slot& EntityIndex::SlotFor(const std::type_info* type, std::uint32_t id)
{
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t i = Hash(type, id) & mask;; i = (i + 1) & mask)
    {
        Slot& slot = _slots[i];
        if (slot.type == nullptr || (slot.type == type && slot.id == id)) return slot;
    }
}

void EntityIndex::Grow(std::size_t keys)
{
    // At most half the slots are used, so a probe ends soon.
    std::size_t size = _slots.empty() ? 64 : _slots.size();
    while (keys * 2 > size) size *= 2;
    // The size stays a power of two, as the masks require: 33 keys need more than 64 slots and get
    // 128.
    if (size == _slots.size()) return;
    std::vector<Slot> old = std::move(_slots);
    _slots.assign(size, Slot{});
    // A slot's place depends on the mask, so each is placed anew; first and last are list
    // positions, so the chains in _next stay valid.
    for (const Slot& slot : old)
        if (slot.type != nullptr) SlotFor(slot.type, slot.id) = slot;
}

void EntityIndex::Append(const EntityList& entities, std::size_t from)
{
    _next.resize(entities.size(), None);
    // Sized once for the most keys the new rows can add, rather than doubled again and again.
    if (from < entities.size()) Grow(_used + (entities.size() - from));
    for (std::size_t i = from; i < entities.size(); ++i)
    {
        // An empty entry keeps its position, with None in _next, but gets no slot.
        if (!entities[i]) continue;
        const Entity& row = *entities[i];
        const std::type_info* type = &typeid(row);
        Slot& slot = SlotFor(type, entities[i]->id);
        const auto position = static_cast<std::uint32_t>(i);
        if (slot.type == nullptr)
        {
            slot = Slot{type, entities[i]->id, position, position};
            ++_used;
        }
        else
        {
            // Rows of one key at 3, 7 and 9 give first 3, last 9, _next[3] = 7 and _next[7] = 9;
            // keeping last avoids walking the chain.
            _next[slot.last] = position;
            slot.last = position;
        }
    }
}

std::uint32_t EntityIndex::First(const std::type_info& type, std::uint32_t id) const
{
    // With no slots the mask would wrap round to the largest value and the probe would read
    // outside the table.
    if (_slots.empty()) return None;
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t i = Hash(&type, id) & mask;; i = (i + 1) & mask)
    {
        const Slot& slot = _slots[i];
        if (slot.type == nullptr) return None;
        if (slot.type == &type && slot.id == id) return slot.first;
    }
}

}  // namespace vexa::game
