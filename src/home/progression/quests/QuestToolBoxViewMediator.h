#pragma once

#include "data/IUiAnimationController.h"
#include "data/MainSignals.h"
#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ScreenMediator.h"
#include "home/progression/quests/QuestToolBoxView.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/Inject.h"

#include <memory>

namespace vexa::game::home::progression
{

// Shows the quest toolbox from the last state shown; new points fly in when the animation controller says,
// and a full box opens through the toolbox commands.
class QuestToolBoxViewMediator : public ScreenMediator<QuestToolBoxView>
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<shell::OpenToolboxSignal> OpenToolboxSignal{this};
    vexa::platform::Inject<IUiAnimationController> UiAnimationController{this};
    vexa::platform::Inject<::vexa::game::ToolboxSlotNotificationSignal> ToolboxSlotNotificationSignal{this};
    vexa::platform::Inject<::vexa::game::UiAnimationSignal> UiAnimationSignal{this};

    void OnRegister() override;

private:
    std::shared_ptr<ToolboxSlotEntity> Retained() const;
    void OnToolboxSlot(const std::shared_ptr<ToolboxSlotEntity>& slot);
    void OnUiAnimation(UiAnimationTypes type, const EntityPtr& actual, const EntityPtr& retained);
    void OnCollect();

    std::shared_ptr<ToolboxSlotEntity> _toolboxSlotEntity;
};

}  // namespace vexa::game::home::progression
