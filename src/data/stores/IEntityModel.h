#pragma once

#include "data/stores/EntityIndex.h"
#include "data/rows/EntityList.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <typeindex>
#include <type_traits>
#include <typeinfo>

namespace vexa::game
{

// The names under which the stores are injected.
enum class ModelTypes : std::int32_t
{
    None = 0,
    Account = 1,
    Team = 2,
    Shop = 3,
    GameData = 4,
    Race = 5,
    RaceData = 6,
};

// An in-memory store of rows in arrival order; a replaced row keeps its position.
class IEntityModel
{
public:
    virtual ~IEntityModel() = default;

    virtual EntityList& Entities() = 0;
    virtual const EntityList& Entities() const = 0;

    // Replaces in place the T with the same id and shard, else appends. Rows of a final class (every
    // table's class) are found through an index, so that a large reply is stored in linear time; the
    // index assumes the list changes only through the store's own operations.
    template <typename T>
    void AddOrUpdate(std::shared_ptr<T> entity)
    {
        auto& entities = Entities();
        if constexpr (std::is_final_v<T>)
        {
            if (EntityPtr* stored = FindExact(typeid(T), entity->id, entity->shard))
                *stored = std::move(entity);
            else
            {
                entities.push_back(std::move(entity));
                IndexTail();
            }
            return;
        }
        for (auto& stored : entities)
            if (auto typed = std::dynamic_pointer_cast<T>(stored);
                typed && typed->id == entity->id && typed->shard == entity->shard)
            {
                stored = std::move(entity);
                return;
            }
        entities.push_back(std::move(entity));
    }
    // AddOrUpdate in one look-up, handing back what GetElementById(id) gave before the change: the first
    // stored T with the row's id, whatever its shard, or none.
    template <typename T>
    requires std::is_final_v<T> std::shared_ptr<T> AddOrUpdateAndGetPrevious(std::shared_ptr<T> entity)
    {
        EntityPtr* first = FindFirstById(typeid(T), entity->id);
        if (first == nullptr)
        {
            Entities().push_back(std::move(entity));
            IndexTail();
            return nullptr;
        }
        // The first row of the id is also the first of its shard, the one AddOrUpdate would replace: it is
        // handed over rather than shared, which spares two reference counts per row of a large reply.
        if ((*first)->shard == entity->shard)
        {
            auto previous = std::static_pointer_cast<T>(std::move(*first));
            *first = std::move(entity);
            return previous;
        }
        auto previous = std::static_pointer_cast<T>(*first);
        AddOrUpdate<T>(std::move(entity));
        return previous;
    }
    template <typename T>
    void AddOrUpdate(const std::vector<std::shared_ptr<T>>& entities)
    {
        for (const auto& entity : entities) AddOrUpdate<T>(entity);
    }

    template <typename T>
    std::shared_ptr<T> GetElement() const
    {
        return Entities().template GetElement<T>();
    }
    template <typename T>
    std::shared_ptr<T> GetElementById(std::uint32_t id) const
    {
        if constexpr (std::is_final_v<T>)
        {
            // The index belongs to the store, not to its contents: looking up through it changes nothing.
            auto* self = const_cast<IEntityModel*>(this);
            const EntityPtr* stored = self->FindFirstById(typeid(T), id);
            return stored != nullptr ? std::static_pointer_cast<T>(*stored) : nullptr;
        }
        else
            return Entities().template GetElementById<T>(id);
    }
    template <typename T>
    std::shared_ptr<T> GetElementById(std::uint32_t id, std::int32_t shard) const
    {
        return Entities().template GetElementById<T>(id, shard);
    }
    template <typename T>
    std::shared_ptr<T> GetElementByProp(std::string_view key, const CompareValue& value) const
    {
        return Entities().template GetElementByProp<T>(key, value);
    }
    template <typename T>
    EntityList GetElements() const
    {
        return Entities().template GetElements<T>();
    }
    template <typename T>
    std::optional<EntityList> GetElementsByProp(std::string_view key, const CompareValue& value) const
    {
        return Entities().template GetElementsByProp<T>(key, value);
    }
    template <typename T, typename Compare>
    std::vector<std::shared_ptr<T>> GetSortedElements(Compare compare) const
    {
        auto found = Entities().template OfType<T>();
        std::sort(found.begin(), found.end(), [&](const auto& a, const auto& b) { return compare(*a, *b); });
        return found;
    }
    // The rows of GetElementsByProp, sorted by `compare` ("a before b"; rows it holds equal keep no
    // particular order). None (not an empty list) when no row matches.
    template <typename T, typename Compare>
    std::optional<std::vector<std::shared_ptr<T>>> GetSortedElementsByProp(Compare compare,
                                                                           std::string_view key,
                                                                           const CompareValue& value) const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& entity : Entities())
            if (auto typed = EntityList::As<T>(entity); typed && EntityList::Matches(*typed, key, value))
                found.push_back(std::move(typed));
        if (found.empty()) return std::nullopt;
        std::sort(found.begin(), found.end(), [&](const auto& a, const auto& b) { return compare(*a, *b); });
        return found;
    }

    // Removes the first element equal to the entity (the same object unless its class says otherwise).
    void Remove(const Entity& entity)
    {
        auto& entities = Entities();
        auto found = std::find_if(entities.begin(), entities.end(), [&](const EntityPtr& stored) {
            return stored->Equals(entity) || entity.Equals(*stored);
        });
        if (found != entities.end())
        {
            entities.erase(found);
            Reindex();
        }
    }
    // Removes the first row of exactly this class (derived classes do not match) with this id, any shard.
    void RemoveById(std::type_index type, std::uint32_t id)
    {
        auto& entities = Entities();
        auto found = std::find_if(entities.begin(), entities.end(), [&](const EntityPtr& stored) {
            const Entity& row = *stored;
            return std::type_index(typeid(row)) == type && stored->id == id;
        });
        if (found != entities.end())
        {
            entities.erase(found);
            Reindex();
        }
    }
    // One row to remove by RemoveById's rule.
    struct RowKey
    {
        std::type_index type;
        std::uint32_t id;
    };
    // RemoveById of every key in turn, in one pass over the store and one rebuild of its index, so that a
    // batch of deletions costs as much as one: a key given n times removes the first n rows it matches.
    void RemoveByIds(std::span<const RowKey> keys);
    // A hint that a row of this class and id is looked up soon: a store of thousands of rows is mostly out
    // of the cache.
    void PrefetchById(const std::type_info& type, std::uint32_t id) const { _index.Prefetch(type, id); }
    void Clear()
    {
        Entities().clear();
        _index.Clear();
        _indexedSize = 0;
    }

private:
    // Whether the list still holds a row of exactly this class and id at this position.
    static bool Holds(const EntityList& entities, std::uint32_t position, const std::type_info& type,
                      std::uint32_t id)
    {
        if (position >= entities.size() || !entities[position]) return false;
        const Entity& row = *entities[position];
        return row.id == id && typeid(row) == type;
    }

    // The stored row of exactly this class with these keys. A list that changed behind the index (another
    // length, or a slot that no longer holds the row) is indexed again first.
    EntityPtr* FindExact(const std::type_info& type, std::uint32_t id, std::int32_t shard)
    {
        return Find(type, id, [shard](const Entity& row) { return row.shard == shard; });
    }
    // The first stored row of exactly this class with this id, whatever its shard.
    EntityPtr* FindFirstById(const std::type_info& type, std::uint32_t id)
    {
        return Find(type, id, [](const Entity&) { return true; });
    }
    template <typename Accept>
    EntityPtr* Find(const std::type_info& type, std::uint32_t id, Accept accept)
    {
        auto& entities = Entities();
        if (_indexedSize > entities.size()) Reindex();
        IndexTail();
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            bool stale = false;
            for (std::uint32_t position = _index.First(type, id); position != EntityIndex::None;
                 position = _index.Next(position))
            {
                if (!Holds(entities, position, type, id))
                {
                    stale = true;
                    break;
                }
                if (accept(*entities[position])) return &entities[position];
            }
            if (!stale) return nullptr;
            Reindex();
        }
        return nullptr;
    }
    void Reindex()
    {
        _index.Clear();
        _indexedSize = 0;
        IndexTail();
    }
    // Indexes the rows appended since the last call; the first row of a key wins, like the linear search.
    void IndexTail()
    {
        auto& entities = Entities();
        if (_indexedSize == 0) _index.Clear();
        if (_indexedSize < entities.size()) _index.Append(entities, _indexedSize);
        _indexedSize = entities.size();
    }

    EntityIndex _index;
    std::size_t _indexedSize = 0;
};

class EntityModel : public IEntityModel
{
public:
    EntityList& Entities() override { return _entities; }
    const EntityList& Entities() const override { return _entities; }

private:
    EntityList _entities;
};

class AccountModel final : public EntityModel
{
};
class ShopModel final : public EntityModel
{
};
class GameDataModel final : public EntityModel
{
};

}  // namespace vexa::game
