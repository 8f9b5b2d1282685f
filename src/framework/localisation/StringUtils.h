#pragma once

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace vexa::game
{

struct StringUtils
{
    // The items' texts with `glue` between them; an empty list gives "".
    template <typename T>
    static std::string Implode(std::string_view glue, const std::vector<T>& items)
    {
        std::string text;
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            if (i > 0) text += glue;
            if constexpr (std::is_arithmetic_v<T>)
                text += std::to_string(items[i]);
            else
                text += items[i];
        }
        return text;
    }
};

struct DictionaryExtensions
{
    // Adds the pair only when the key is absent; an existing value is kept.
    template <typename Map, typename Key, typename Value>
    static void AddOnce(Map& map, Key&& key, Value&& value)
    {
        map.try_emplace(std::forward<Key>(key), std::forward<Value>(value));
    }
};

}  // namespace vexa::game
