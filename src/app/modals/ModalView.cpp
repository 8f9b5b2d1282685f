/*
 * Ties a tap on the "ImgModal" background to OnClosed from Awake until OnDestroy; a view without
 * that child or its button gets no tap listener.
 */
#include "app/modals/ModalView.h"

#include "platform/core/GameObject.h"

namespace vexa::game::modals
{

void ModalView::Awake()
{
    if (vexa::platform::GameObject* background = GetGameObject().FindChild("ImgModal"))
        _imgModal = background->GetComponent<vexa::platform::Button>();
    if (vexa::platform::Button* background = _imgModal.Get())
        _imgModalListener = background->OnClick.AddListener([this] { OnClose(); });
    GameView::Awake();
}

void ModalView::OnDestroy()
{
    // Asked through the handle again, because the button may be gone before this view.
    if (vexa::platform::Button* background = _imgModal.Get())
        background->OnClick.RemoveListener(_imgModalListener);
    _imgModalListener = 0;
    GameView::OnDestroy();
}

void ModalView::OnClose()
{
    if (OnClosed.ListenerCount() > 0) OnClosed.Invoke();
}

}  // namespace vexa::game::modals
