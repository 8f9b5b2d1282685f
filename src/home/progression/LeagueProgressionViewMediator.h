#pragma once

#include "data/IUiAnimationController.h"
#include "data/rows/AccountRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/ScreenMediator.h"
#include "home/progression/LeagueProgressionView.h"
#include "platform/device/IAnalytics.h"
#include "platform/ioc/Inject.h"

#include <memory>
#include <string_view>

namespace vexa::game::home::progression
{

// Builds the league bar from the last shown state and plays every trophy animation on it; a rise of
// league is tracked and, at Home, announced with the league level-up overlay.
class LeagueProgressionViewMediator : public ScreenMediator<LeagueProgressionView>
{
public:
    static constexpr std::string_view LeagueChangedEvent = "league_changed";

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<vexa::platform::IAnalytics> Analytics{this};

    void OnRegister() override;

    void OnUiAnimationSignal(UiAnimationTypes type, std::shared_ptr<Entity> actual,
                             std::shared_ptr<Entity> retained);

private:
    void OnLevelUpTriggered(int rewardLevel);

    std::shared_ptr<ProgressionEntity> _oldProgressionEntity;
};

}  // namespace vexa::game::home::progression
