#include "data/stores/IEntityModel.h"

#include <vector>

namespace vexa::game
{
namespace
{
// The keys of one batch removal, found by id (comparing classes costs more), each with the number of rows it
// still takes.
class RemovalKeys
{
public:
    explicit RemovalKeys(std::span<const IEntityModel::RowKey> keys)
        : _left(keys.size())
    {
        std::size_t size = 16;
        while (size < keys.size() * 2) size *= 2;
        _slots.assign(size, Slot{});
        _entries.reserve(keys.size());
        for (const IEntityModel::RowKey& key : keys)
        {
            Slot& slot = SlotFor(key.id);
            slot.id = key.id;
            std::uint32_t entry = slot.head;
            while (entry != None && _entries[entry].type != key.type) entry = _entries[entry].next;
            if (entry != None)
            {
                ++_entries[entry].remaining;
                continue;
            }
            _entries.push_back(Entry{key.type, 1, slot.head});
            slot.head = static_cast<std::uint32_t>(_entries.size() - 1);
        }
    }

    bool Done() const { return _left == 0; }

    // Whether the row is one to remove, counting it off its key.
    bool Take(const Entity& row)
    {
        const Slot& slot = SlotFor(row.id);
        for (std::uint32_t entry = slot.head; entry != None; entry = _entries[entry].next)
        {
            Entry& wanted = _entries[entry];
            if (wanted.remaining == 0 || wanted.type != std::type_index(typeid(row))) continue;
            --wanted.remaining;
            --_left;
            return true;
        }
        return false;
    }

private:
    static constexpr std::uint32_t None = 0xffffffffu;
    struct Slot
    {
        std::uint32_t id = 0;
        std::uint32_t head = None;
    };
    struct Entry
    {
        std::type_index type;
        std::size_t remaining;
        std::uint32_t next;
    };

    // The slot of the id, or the empty one where it would go.
    Slot& SlotFor(std::uint32_t id)
    {
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t i = (id * 0x9e3779b1u) & mask;; i = (i + 1) & mask)
            if (_slots[i].head == None || _slots[i].id == id) return _slots[i];
    }

    std::vector<Slot> _slots;
    std::vector<Entry> _entries;
    std::size_t _left;
};
}  // namespace

void IEntityModel::RemoveByIds(std::span<const RowKey> keys)
{
    if (keys.empty()) return;
    RemovalKeys wanted(keys);
    auto& entities = Entities();
    // The rows that stay close up in their order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entities.size(); ++i)
    {
        if (!wanted.Done() && entities[i] != nullptr && wanted.Take(*entities[i])) continue;
        if (kept != i) entities[kept] = std::move(entities[i]);
        ++kept;
    }
    if (kept == entities.size()) return;
    entities.erase(entities.begin() + static_cast<std::ptrdiff_t>(kept), entities.end());
    Reindex();
}

}  // namespace vexa::game
