#pragma once

#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/Scenes.h"
#include "framework/views/ItemMediator.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::team
{

// Base of the mediators of the stream rows: hears the row's tap once the row has its item, then fills the
// row (Fill) every time it is given one. Rows about a member open the user context menu on a tap.
template <typename TView>
class TeamStreamItemViewMediator : public ItemMediator<TView, std::shared_ptr<TeamStreamEntity>>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IPopupManager> PopupManager{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnViewInitialized() override
    {
        TView* view = this->View.Get();
        if (view == nullptr) return;
        if (!_listensToClick)
        {
            _listensToClick = true;
            this->Listen(view->OnClick, [this] { OnClick(); });
        }
        Fill(*view);
    }

    void OnRemove() override
    {
        _listensToClick = false;
        ItemMediator<TView, std::shared_ptr<TeamStreamEntity>>::OnRemove();
    }

protected:
    virtual void OnClick() {}
    virtual void Fill(TView& view) = 0;

    // The row as its own class, or null when the row is of another kind.
    template <typename TRow>
    std::shared_ptr<TRow> RowAs() const
    {
        const TView* view = this->View.Get();
        return view != nullptr ? std::dynamic_pointer_cast<TRow>(view->Item) : nullptr;
    }

    // The menu of the row's member, next to the row, as the chat opens it: the profile entry only.
    void OpenUserContextMenu()
    {
        TView* view = this->View.Get();
        if (view == nullptr || view->Item == nullptr || !PopupManager) return;
        PopupManager->Show(Scenes::UserContextMenuPopup, ContextView.Get(), &view->GetGameObject(),
                           shell::UserContextMenuVo{shell::ScreenContext::Chat, view->Item->user}, nullptr);
    }

    // Whether the row is about the player.
    bool IsOwn(const TeamStreamEntity& row) const
    {
        const auto user = RowOf<UserEntity>(AccountModel);
        return user != nullptr && row.user != nullptr && row.user->id == user->id;
    }

private:
    bool _listensToClick = false;
};

}  // namespace vexa::game::home::team
