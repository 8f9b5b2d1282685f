#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

namespace vexa::game
{

class ZentravoxAsset;

// An asset type CreateAsset can make: default-constructible, with its own type name.
template <typename T>
concept CreatableAsset = std::derived_from<T, ZentravoxAsset> && std::default_initializable<T> &&
    std::convertible_to<decltype(T::TypeName), std::string_view>;

// Base of the client's named data assets.
class ZentravoxAsset
{
public:
    virtual ~ZentravoxAsset() = default;
    std::string Name;

    // A new, empty asset of type T, named after the type. Assets are shared: a spawned car keeps the asset
    // that drives it alive.
    template <CreatableAsset T>
    static std::shared_ptr<T> CreateAsset()
    {
        auto asset = std::make_shared<T>();
        asset->Name = std::string(T::TypeName);
        return asset;
    }
};

}  // namespace vexa::game
