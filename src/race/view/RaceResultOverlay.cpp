#include "race/view/RaceResultOverlay.h"

#include "platform/core/GameObject.h"

namespace vexa::game::race::view
{
namespace
{
template <typename T>
T* Part(vexa::platform::GameObject& root, std::string_view name)
{
    vexa::platform::GameObject* child = root.FindChild(name);
    return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void RaceResultOverlay::Awake()
{
    auto& root = GetGameObject();
    _btnCollect = Part<vexa::platform::Button>(root, "BtnCollect");
    _btnRematch = Part<vexa::platform::Button>(root, "BtnRematch");
    _txtTitle = Part<vexa::platform::Text>(root, "TxtTitle");
    if (auto* button = _btnCollect.Get())
        _collectListener = button->OnClick.AddListener([this] { OnCollect.Invoke(); });
    if (auto* button = _btnRematch.Get())
        _rematchListener = button->OnClick.AddListener([this] { OnRematch.Invoke(); });
    GameView::Awake();
}

void RaceResultOverlay::OnDestroy()
{
    if (auto* button = _btnCollect.Get()) button->OnClick.RemoveListener(_collectListener);
    if (auto* button = _btnRematch.Get()) button->OnClick.RemoveListener(_rematchListener);
    GameView::OnDestroy();
}

void RaceResultOverlay::SetData(std::shared_ptr<RaceRewardEntity> reward, std::shared_ptr<UserEntity> user)
{
    _reward = std::move(reward);
    _user = std::move(user);
    if (auto* title = _txtTitle.Get(); title && _user) title->SetText(_user->name);
}

}  // namespace vexa::game::race::view
