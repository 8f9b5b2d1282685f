#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/team/profile/ProfileHistoryItem.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <cstdint>

namespace vexa::game::home::team
{

// Opens the profile of a tapped name over the current one: the player's own (dialog 34) or another's
// (dialog 49); the profile's own player opens nothing.
class ProfileHistoryMediator : public ScreenMediator<ProfileHistoryItem>
{
public:
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;

private:
    void OnClickUser(std::uint32_t userId);
};

}  // namespace vexa::game::home::team
