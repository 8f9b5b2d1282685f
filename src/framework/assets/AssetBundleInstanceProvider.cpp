/*
 * Hands out fresh copies of one bundle template, looked up at the first request and then kept, so
 * later requests go straight to the copying.
 */
#include "framework/assets/AssetBundleInstanceProvider.h"

#include "framework/assets/AssetBundle.h"
#include "framework/NLog.h"
#include "platform/core/Transform.h"

#include <limits>

namespace vexa::game
{

AssetBundleInstanceProvider::AssetBundleInstanceProvider(std::shared_ptr<AssetBundle> assetBundle,
                                                         std::string resourceName, std::int32_t layer,
                                                         vexa::platform::Transform* parent)
    : _assetBundle(std::move(assetBundle))
    , _resourceName(std::move(resourceName))
    , _layer(layer)
    , _parent(parent != nullptr ? &parent->GetGameObject() : nullptr)
{
}

vexa::platform::Object* AssetBundleInstanceProvider::GetInstance(std::type_index /*type*/)
{
    // A failed lookup leaves the pointer null, so the next request looks again and can succeed
    // once a builder is registered.
    if (_prototype == nullptr && _assetBundle) _prototype = _assetBundle->LoadTemplate(_resourceName);
    if (_prototype == nullptr)
    {
        NLog::LogError("no instance made: the asset bundle holds no template \"" + _resourceName + "\"");
        return nullptr;
    }
    vexa::platform::GameObject* made = vexa::platform::GameObject::Instantiate(*_prototype, _parent.Get());
    // Only the copy's own layer: its children keep the template's.
    made->SetLayer(_layer);
    made->SetName(_resourceName + "_" + std::to_string(_id));
    // The count stops at its maximum because signed overflow is undefined; from there on names
    // repeat. Before that they end in _0, _1, _2.
    if (_id < std::numeric_limits<std::int32_t>::max()) ++_id;
    return made;
}

}  // namespace vexa::game
