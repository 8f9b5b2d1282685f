#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ItemMediator.h"
#include "framework/views/ModalManagers.h"
#include "home/progression/LeagueProgressionItemView.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/Inject.h"

#include <cstdint>

namespace vexa::game::home::progression
{

// Fills a league step and opens, on a tap, the league summary, or the season information for the step
// past the highest league. A second tap before that has opened is ignored.
class LeagueProgressionItemViewMediator : public ItemMediator<LeagueProgressionItemView, std::int32_t>
{
public:
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void OnRegister() override;
    void OnViewInitialized() override;
    void UpdateLocalization() override;

private:
    void OnClicked();
    bool IsSeason(int league) const;

    bool _isInteractable = false;
};

}  // namespace vexa::game::home::progression
