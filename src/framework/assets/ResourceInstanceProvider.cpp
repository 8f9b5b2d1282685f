/*
 * Builds one template object on the first request and answers each request with a numbered copy of
 * it, placed under the parent if there is one.
 */
#include "framework/assets/ResourceInstanceProvider.h"

#include "framework/assets/AssetTemplates.h"
#include "framework/NLog.h"
#include "platform/core/Transform.h"

#include <limits>

namespace vexa::game
{

ResourceInstanceProvider::ResourceInstanceProvider(std::string resourceName, std::int32_t layer,
                                                   vexa::platform::Transform* parent)
    : _resourceName(std::move(resourceName))
    , _layer(layer)
    , _parent(parent != nullptr ? &parent->GetGameObject() : nullptr)
{
}

vexa::platform::Object* ResourceInstanceProvider::GetInstance(std::type_index /*type*/)
{
    // A failed build leaves _prototype empty, so the next request tries again.
    if (!_prototype) _prototype = AssetTemplates::Build(_resourceName, _resourceName);
    if (!_prototype)
    {
        NLog::LogError("no instance made: there is no built-in resource \"" + _resourceName + "\"");
        return nullptr;
    }
    vexa::platform::GameObject* made = vexa::platform::GameObject::Instantiate(*_prototype, _parent.Get());
    // Only the copy's own layer: its children keep the template's.
    made->SetLayer(_layer);
    made->SetName(_resourceName + "_" + std::to_string(_id));
    // Copies are numbered from 0. The counter stops at its maximum because signed overflow is
    // undefined; later copies then share that last number.
    if (_id < std::numeric_limits<std::int32_t>::max()) ++_id;
    return made;
}

}  // namespace vexa::game
