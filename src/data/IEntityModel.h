#pragma once

#include "data/EntityList.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <typeindex>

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

    // Replaces in place the T with the same id and shard, else appends.
    template <typename T>
    void AddOrUpdate(std::shared_ptr<T> entity)
    {
        auto& entities = Entities();
        for (auto& stored : entities)
            if (auto typed = std::dynamic_pointer_cast<T>(stored);
                typed && typed->id == entity->id && typed->shard == entity->shard)
            {
                stored = std::move(entity);
                return;
            }
        entities.push_back(std::move(entity));
    }
    template <typename T>
    void AddOrUpdate(const std::vector<std::shared_ptr<T>>& entities)
    {
        for (const auto& entity : entities) AddOrUpdate<T>(entity);
    }

    template <typename T>
    std::shared_ptr<T> GetElement() const { return Entities().template GetElement<T>(); }
    template <typename T>
    std::shared_ptr<T> GetElementById(std::uint32_t id) const { return Entities().template GetElementById<T>(id); }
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
    EntityList GetElements() const { return Entities().template GetElements<T>(); }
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

    // Removes the first element equal to the entity (the same object unless its class says otherwise).
    void Remove(const Entity& entity)
    {
        auto& entities = Entities();
        auto found = std::find_if(entities.begin(), entities.end(),
                                  [&](const EntityPtr& stored) { return stored->Equals(entity) || entity.Equals(*stored); });
        if (found != entities.end()) entities.erase(found);
    }
    // Removes the first row of exactly this class (derived classes do not match) with this id, any shard.
    void RemoveById(std::type_index type, std::uint32_t id)
    {
        auto& entities = Entities();
        auto found = std::find_if(entities.begin(), entities.end(), [&](const EntityPtr& stored) {
            return std::type_index(typeid(*stored)) == type && stored->id == id;
        });
        if (found != entities.end()) entities.erase(found);
    }
    void Clear() { Entities().clear(); }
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
