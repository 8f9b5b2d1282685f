#pragma once

#include "platform/ioc/TypeName.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <memory>
#include <string_view>

namespace vexa::game
{

// A configuration asset: it reads itself from its object in the configuration bundle, or gives none when
// the object does not suit it.
template <typename T>
concept ConfigurationAsset = requires(const nlohmann::json& object)
{
    {
        T::FromJson(object)
        } -> std::convertible_to<std::shared_ptr<T>>;
};

// Hands out the configuration assets of the configuration bundle.
class IServiceLocator
{
public:
    virtual ~IServiceLocator() = default;

    // The asset named after T's simple class name ("CryptoService"), read as T; none when the bundle holds
    // no such asset or it cannot be read.
    template <ConfigurationAsset T>
    std::shared_ptr<T> Get() const
    {
        constexpr std::string_view name = vexa::platform::TypeName<T>();
        const nlohmann::json* object = FindAsset(name);
        if (object == nullptr) return nullptr;
        try
        {
            return T::FromJson(*object);
        }
        catch (const nlohmann::json::exception& failure)
        {
            ReportUnreadable(name, failure.what());
            return nullptr;
        }
    }

    // The JSON object of the asset of this name, looked up as a key; none when there is no such asset.
    virtual const nlohmann::json* FindAsset(std::string_view name) const = 0;

protected:
    virtual void ReportUnreadable(std::string_view name, std::string_view why) const = 0;
};

}  // namespace vexa::game
