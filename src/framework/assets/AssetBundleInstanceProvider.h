#pragma once

#include "platform/core/GameObject.h"
#include "platform/ioc/IInstanceProvider.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexa::platform
{
class Transform;
}

namespace vexa::game
{

class AssetBundle;

// Makes the objects of a pool as copies of a named template of an asset bundle: on the given layer,
// named after the template and a running number, under the parent when there is one.
class AssetBundleInstanceProvider : public vexa::platform::IInstanceProvider
{
public:
    AssetBundleInstanceProvider(std::shared_ptr<AssetBundle> assetBundle, std::string resourceName,
                                std::int32_t layer, vexa::platform::Transform* parent);

    using IInstanceProvider::GetInstance;
    // The requested type is not used. None, with an error line, when the bundle has no such template.
    vexa::platform::Object* GetInstance(std::type_index type) override;

private:
    std::shared_ptr<AssetBundle> _assetBundle;
    std::string _resourceName;
    std::int32_t _layer;
    vexa::platform::Handle<vexa::platform::GameObject> _parent;
    const vexa::platform::GameObject* _prototype = nullptr;
    std::int32_t _id = 0;
};

}  // namespace vexa::game
