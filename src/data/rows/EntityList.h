#pragma once

#include "data/rows/Entity.h"

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace vexa::game
{

using EntityPtr = std::shared_ptr<Entity>;

// An ordered list of rows with typed look-ups; "a T" is a row of class T or derived from it, and every
// look-up walks from the front.
class EntityList : public std::vector<EntityPtr>
{
public:
    EntityList() = default;
    explicit EntityList(std::vector<EntityPtr> entities)
        : std::vector<EntityPtr>(std::move(entities))
    {
    }

    // The row as a T, or none. A final class is recognised by its type alone, without a cast's search.
    template <typename T>
    static std::shared_ptr<T> As(const EntityPtr& entity)
    {
        if constexpr (std::is_final_v<T>)
        {
            if (entity == nullptr) return nullptr;
            const Entity& row = *entity;
            return typeid(row) == typeid(T) ? std::static_pointer_cast<T>(entity) : nullptr;
        }
        else
        {
            return std::dynamic_pointer_cast<T>(entity);
        }
    }

    template <typename T>
    std::shared_ptr<T> GetElement() const
    {
        for (const auto& entity : *this)
            if (auto typed = As<T>(entity)) return typed;
        return nullptr;
    }

    template <typename T>
    std::shared_ptr<T> GetElementById(std::uint32_t id) const
    {
        for (const auto& entity : *this)
            if (auto typed = As<T>(entity); typed && typed->id == id) return typed;
        return nullptr;
    }

    template <typename T>
    std::shared_ptr<T> GetElementById(std::uint32_t id, std::int32_t shard) const
    {
        for (const auto& entity : *this)
            if (auto typed = As<T>(entity); typed && typed->id == id && typed->shard == shard) return typed;
        return nullptr;
    }

    template <typename T>
    std::shared_ptr<T> GetElementByProp(std::string_view key, const CompareValue& compareValue) const
    {
        for (const auto& entity : *this)
            if (auto typed = As<T>(entity); typed && Matches(*typed, key, compareValue)) return typed;
        return nullptr;
    }

    template <typename T>
    EntityList GetElements() const
    {
        EntityList found;
        for (const auto& entity : *this)
            if (As<T>(entity)) found.push_back(entity);
        return found;
    }

    // None (not an empty list) when nothing matches.
    template <typename T>
    std::optional<EntityList> GetElementsByProp(std::string_view key, const CompareValue& compareValue) const
    {
        EntityList found;
        for (const auto& entity : *this)
            if (auto typed = As<T>(entity); typed && Matches(*typed, key, compareValue))
                found.push_back(entity);
        if (found.empty()) return std::nullopt;
        return found;
    }

    // The rows of the list cast to T, for callers that want typed pointers.
    template <typename T>
    std::vector<std::shared_ptr<T>> OfType() const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& entity : *this)
            if (auto typed = As<T>(entity)) found.push_back(std::move(typed));
        return found;
    }

    static bool Matches(const Entity& entity, std::string_view key, const CompareValue& compareValue)
    {
        auto value = entity.GetFieldValue(key);
        return value && IsEqualTo(*value, compareValue);
    }
};

}  // namespace vexa::game
