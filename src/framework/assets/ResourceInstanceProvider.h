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

// Makes the objects of a pool as copies of a built-in resource: a template built by the code registered
// under its name in AssetTemplates. Layer, naming and parenting as AssetBundleInstanceProvider.
class ResourceInstanceProvider : public vexa::platform::IInstanceProvider
{
public:
    ResourceInstanceProvider(std::string resourceName, std::int32_t layer, vexa::platform::Transform* parent);

    using IInstanceProvider::GetInstance;
    // The requested type is not used. None, with an error line, when no such resource exists.
    vexa::platform::Object* GetInstance(std::type_index type) override;

private:
    std::string _resourceName;
    std::int32_t _layer;
    vexa::platform::Handle<vexa::platform::GameObject> _parent;
    std::unique_ptr<vexa::platform::GameObject> _prototype;
    std::int32_t _id = 0;
};

}  // namespace vexa::game
